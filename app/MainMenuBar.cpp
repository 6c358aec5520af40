/*
 * Builds the program's single menu bar from the kMainMenus table. Constructor calls Untitled0 and
 * then Untitled1, and each adds one table entry as a top-level menu with its item rows under it.
 * MainMenuBarInstance creates, constructs and caches the bar on its first call, so every later
 * call returns the same object.
 */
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

// Adds the menu with its items to the bar.
void AddMenuWithItems(MenuBar& bar, const MainMenu& menu) {
  auto added = std::make_shared<MenuItem>();
  Describe(*added, menu.name, menu.text);
  bar.AddMenu(added);
  for (const MainMenuItem& row : menu.items) {
    // The quits flag picks the item's class: a QuitMenuItem for quitting rows, otherwise a plain
    // MenuItem whose name the main window binds a handler to.
    auto item = row.quits ? std::make_shared<QuitMenuItem>() : std::make_shared<MenuItem>();
    Describe(*item, row.name, row.text);
    added->AddMenu(item);
  }
}

}  // namespace

void MainMenuBar::Constructor() {
  Untitled0();
  Untitled1();
}

void MainMenuBar::Untitled0() {
  AddMenuWithItems(*this, kMainMenus[0]);
}

void MainMenuBar::Untitled1() {
  AddMenuWithItems(*this, kMainMenus[1]);
}

std::shared_ptr<MainMenuBar> MainMenuBarInstance() {
  // The static pointer keeps the one bar; the class is registered before the bar is constructed.
  static std::shared_ptr<MainMenuBar> instance;
  if (!instance) {
    RuntimeRegisterClass("MainMenuBar.MainMenuBar", "MenuBar");
    auto bar = std::make_shared<MainMenuBar>();
    bar->Constructor();
    instance = bar;
  }
  return instance;
}
