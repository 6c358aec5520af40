#pragma once

#include <memory>

#include "framework/Menu.h"

// One item of the bar, under the menu it goes in; the first row that names a menu adds that
// menu after the others. Choosing a quit item quits the program; choosing any other runs the
// handler that the main window's AddMenuHandlers binds to the item's name.
struct MainMenuEntry {
  const char* menuName;
  const char* menuText;
  const char* itemName;
  const char* itemText;
  bool quits = false;
};

// The bar's items in the order they are added: an item, in a menu of the bar or in a new one,
// is a row here.
inline constexpr MainMenuEntry kMainMenuItems[] = {
    {"FileMenu", "&File", "FileQuit", "E&xit", true},
    {"Help", "Help", "HelpAboutQuorvel", "About Quorvel"},
};

// The program's one menu bar: File with Exit, Help with About.
class MainMenuBar : public MenuBar {
 public:
  std::string ClassName() const override { return "MainMenuBar.MainMenuBar"; }

  // Adds the items of kMainMenuItems, and their menus, in order.
  void Constructor();
};

// The one menu bar, built on the first call.
std::shared_ptr<MainMenuBar> MainMenuBarInstance();
