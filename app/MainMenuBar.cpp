#include "app/MainMenuBar.h"

#include "framework/Application.h"

namespace {

void Describe(MenuItem& item, const std::string& name, const std::string& text) {
  item.SetName(name);
  item.SetAutoEnabled(true);
  item.SetText(text);
  item.SetVisible(true);
  item.SetShortcut("");
}

// Adds the entry's item to its menu, and the menu to the bar first if the bar has none of
// that name yet.
void AddEntry(MenuBar& bar, const MainMenuEntry& entry) {
  if (!bar.Child(entry.menuName)) {
    auto menu = std::make_shared<MenuItem>();
    Describe(*menu, entry.menuName, entry.menuText);
    bar.AddMenu(menu);
  }
  auto item = entry.quits ? std::make_shared<QuitMenuItem>() : std::make_shared<MenuItem>();
  Describe(*item, entry.itemName, entry.itemText);
  bar.Child(entry.menuName)->AddMenu(item);
}

}  // namespace

void MainMenuBar::Constructor() {
  for (const MainMenuEntry& entry : kMainMenuItems) AddEntry(*this, entry);
}

std::shared_ptr<MainMenuBar> MainMenuBarInstance() {
  static std::shared_ptr<MainMenuBar> instance;
  if (!instance) {
    RuntimeRegisterClass("MainMenuBar.MainMenuBar", "MenuBar");
    auto bar = std::make_shared<MainMenuBar>();
    bar->Constructor();
    instance = bar;
  }
  return instance;
}
