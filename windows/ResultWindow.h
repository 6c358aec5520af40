#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Controls.h"
#include "framework/Graphics.h"
#include "framework/Window.h"

// The report of one synchronisation attempt: it scores what the main window recorded while it
// is being built, and OK, its only way out, closes it for good.
class ResultWindow : public Window {
 public:
  // The class's name with the runtime, and the window events its handlers serve.
  static constexpr const char* kClassName = "ResultWindow.ResultWindow";
  static constexpr const char* kHandledEvents[] = {"Layout", "CreateControls", "Open"};
  std::string ClassName() const override { return kClassName; }

  // ---- Building the window ----
  void Layout() override;
  void CreateControls() override;
  void CreateControls0();

  // ---- Control accessors ----
  std::shared_ptr<PushButton> OKButton();
  std::shared_ptr<Label> ScoreLabel();
  std::shared_ptr<Label> Label10();
  std::shared_ptr<Label> BannerLabel();
  std::shared_ptr<Canvas> Canvas1();
  std::shared_ptr<PagePanel> PagePanel1();
  std::shared_ptr<Label> Label11();
  std::shared_ptr<Label> Label12();
  std::shared_ptr<Label> Label8();
  std::shared_ptr<Label> Label9();
  std::shared_ptr<Label> Label7();
  std::shared_ptr<Label> Label2();
  std::shared_ptr<Label> Label3();
  std::shared_ptr<Label> Label1();
  std::shared_ptr<Label> Label5();
  std::shared_ptr<Label> Label6();
  std::shared_ptr<Label> Label4();
  std::shared_ptr<Label> Label13();

  // ---- Control handlers ----
  void OKButton_Action(std::shared_ptr<PushButton> sender);
  void Canvas1_Paint(std::shared_ptr<Canvas> sender, Graphics& g, const std::vector<Rect>& areas);

  // ---- Window events ----
  // Scores the attempt: the difference table and penalties, or the failure text.
  void Event_Open() override;

  // Grade code of the attempt: 1, 2, 3, 4, 5 or 9 once the open event has run, 0 before.
  int64_t score = 0;
};

// Registers "ResultWindow.ResultWindow" with the runtime (a second registration does nothing).
void RegisterResultWindowClass();

// The open result window, or a new one that has already scored the main window's values.
std::shared_ptr<ResultWindow> ResultWindowInstance();
