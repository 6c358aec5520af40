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

// Builds a menu with its one item and adds both to the bar.
template <class ItemClass>
void AddMenuWithItem(MenuBar& bar, const std::string& menuName, const std::string& menuText,
                     const std::string& itemName, const std::string& itemText) {
  auto menu = std::make_shared<MenuItem>();
  Describe(*menu, menuName, menuText);
  bar.AddMenu(menu);
  auto item = std::make_shared<ItemClass>();
  Describe(*item, itemName, itemText);
  auto holder = bar.Child(menuName);
  if (!holder) throw NilObjectException("menu bar has no menu " + menuName);
  holder->AddMenu(item);
}

}  // namespace

void MainMenuBar::Constructor() {
  Untitled0();
  Untitled1();
}

void MainMenuBar::Untitled0() {
  AddMenuWithItem<QuitMenuItem>(*this, "FileMenu", "&File", "FileQuit", "E&xit");
}

void MainMenuBar::Untitled1() {
  AddMenuWithItem<MenuItem>(*this, "Help", "Help", "HelpAboutQuorvel", "About Quorvel");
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
