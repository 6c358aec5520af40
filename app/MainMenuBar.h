#pragma once

#include <memory>

#include "framework/Menu.h"

// The program's one menu bar: File with Exit, Help with About.
class MainMenuBar : public MenuBar {
 public:
  std::string ClassName() const override { return "MainMenuBar.MainMenuBar"; }

  void Constructor();
  void Untitled0();  // File menu with Exit
  void Untitled1();  // Help menu with About
};

// The one menu bar, built on the first call.
std::shared_ptr<MainMenuBar> MainMenuBarInstance();
