#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Controls.h"
#include "framework/Graphics.h"
#include "framework/Window.h"

// Title, logo, version with its release stage, copyright, build date, a link to the maker's
// site and the update verdict. It keeps no fields: everything it shows is in its controls.
class AboutWindow : public Window {
 public:
  class InfoLabel;

  // The class's name with the runtime, and the window events its handlers serve.
  static constexpr const char* kClassName = "AboutWindow.AboutWindow";
  static constexpr const char* kHandledEvents[] = {"Layout", "CreateControls", "Open"};
  std::string ClassName() const override { return kClassName; }

  // ---- Building the window ----
  void Layout() override;
  void CreateControls() override;
  void CreateControls0();

  // ---- Control accessors ----
  std::shared_ptr<PushButton> PushButton1();
  std::shared_ptr<Canvas> Canvas1();
  std::shared_ptr<Label> InfoLabel(int64_t index);
  std::shared_ptr<Label> UpdateLabel();

  // ---- Handlers ----
  void PushButton1_Action(std::shared_ptr<PushButton> sender);
  void Canvas1_Paint(std::shared_ptr<Canvas> sender, Graphics& g, const std::vector<Rect>& areas);
  bool InfoLabel_MouseDown(std::shared_ptr<Label> sender, int64_t x, int64_t y);
  bool UpdateLabel_MouseDown(std::shared_ptr<Label> sender, int64_t x, int64_t y);
  void Event_Open() override;

  // The version request of the update check: the reply's body, or "XXXX".
  std::string CheckVersion();
};

// The five information labels.
class AboutWindow::InfoLabel : public Label {
 public:
  std::string ClassName() const override { return "AboutWindow.InfoLabel"; }
  // Makes a further member from the set of member 0 and adds it to its window.
  void Constructor() override;
  void Constructor(int64_t index);
};

// Registers the about window's classes with the runtime (a second registration does nothing).
void RegisterAboutWindowClasses();

// The open about window, or a new one, built and opened (update check included) before it
// is returned.
std::shared_ptr<AboutWindow> AboutWindowInstance();
