#pragma once

#include <memory>
#include <span>

#include "framework/Menu.h"

// An item of a menu. Choosing a quit item quits the program; choosing any other runs the
// handler that the main window's AddMenuHandlers binds to the item's name.
struct MainMenuItem {
  const char* name;
  const char* text;
  bool quits = false;
};

// A menu of the bar with its items in their order.
struct MainMenu {
  const char* name;
  const char* text;
  std::span<const MainMenuItem> items;
};

// Each menu's items: an item in a menu is a row of its list.
inline constexpr MainMenuItem kFileMenuItems[] = {{"FileQuit", "E&xit", true}};
inline constexpr MainMenuItem kHelpMenuItems[] = {{"HelpAboutQuorvel", "About Quorvel"}};

// The bar's menus in their order, each built by one method of the bar: File by Untitled0,
// Help by Untitled1.
inline constexpr MainMenu kMainMenus[] = {
    {"FileMenu", "&File", kFileMenuItems},
    {"Help", "Help", kHelpMenuItems},
};

// The program's one menu bar: File with Exit, Help with About.
class MainMenuBar : public MenuBar {
 public:
  std::string ClassName() const override { return "MainMenuBar.MainMenuBar"; }

  // Builds the menus: Untitled0, then Untitled1.
  void Constructor();
  void Untitled0();  // the File menu
  void Untitled1();  // the Help menu
};

// The one menu bar, built on the first call.
std::shared_ptr<MainMenuBar> MainMenuBarInstance();
