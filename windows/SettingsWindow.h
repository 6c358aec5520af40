#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Controls.h"
#include "framework/Graphics.h"
#include "framework/Window.h"

// The dialog that chooses the bus instability levels, the system frequency, the
// synchroscope style and the sync window. It keeps no settings of its own: each control
// writes its field of Kembit or MainWindow at once, and a new window selects its controls
// from those fields when it opens.
class SettingsWindow : public Window {
 public:
  class RadioHZbutton;
  class OvalIndicator;

  // The class's name with the runtime, and the window events its handlers serve.
  static constexpr const char* kClassName = "SettingsWindow.SettingsWindow";
  static constexpr const char* kHandledEvents[] = {"Layout", "CreateControls", "Open"};
  std::string ClassName() const override { return kClassName; }

  // ---- Building the window ----
  void Layout() override;
  void CreateControls() override;
  void CreateControls0();

  // ---- Control accessors ----
  std::shared_ptr<PushButton> PushButton1();
  std::shared_ptr<::GroupBox> GroupBox1();
  std::shared_ptr<RadioButton> VoltButton1();
  std::shared_ptr<RadioButton> VoltButton2();
  std::shared_ptr<RadioButton> VoltButton3();
  std::shared_ptr<RadioButton> VoltButton4();
  std::shared_ptr<::GroupBox> GroupBox2();
  std::shared_ptr<RadioButton> FreqButton1();
  std::shared_ptr<RadioButton> FreqButton2();
  std::shared_ptr<RadioButton> FreqButton3();
  std::shared_ptr<RadioButton> FreqButton4();
  std::shared_ptr<::GroupBox> GroupBox11();
  std::shared_ptr<RadioButton> RadioHZbutton(int64_t index);
  std::shared_ptr<::GroupBox> GroupBox12();
  std::shared_ptr<Oval> OvalIndicator(int64_t index);
  std::shared_ptr<Canvas> Canvas2();
  std::shared_ptr<Canvas> Canvas1();
  std::shared_ptr<Canvas> Canvas3();
  std::shared_ptr<SegmentedButton> SegmentedButtonDial();
  std::shared_ptr<CheckBox> CheckBoxSyncWin();
  std::shared_ptr<Label> UpdateLabel();

  // ---- Handlers ----
  void PushButton1_Action(std::shared_ptr<PushButton> sender);
  void VoltButton1_Action(std::shared_ptr<RadioButton> sender);
  void VoltButton2_Action(std::shared_ptr<RadioButton> sender);
  void VoltButton3_Action(std::shared_ptr<RadioButton> sender);
  void VoltButton4_Action(std::shared_ptr<RadioButton> sender);
  void FreqButton1_Action(std::shared_ptr<RadioButton> sender);
  void FreqButton2_Action(std::shared_ptr<RadioButton> sender);
  void FreqButton3_Action(std::shared_ptr<RadioButton> sender);
  void FreqButton4_Action(std::shared_ptr<RadioButton> sender);
  void RadioHZbutton_Action(std::shared_ptr<RadioButton> sender);
  void Canvas2_Paint(std::shared_ptr<Canvas> sender, Graphics& g, const std::vector<Rect>& areas);
  void Canvas1_Paint(std::shared_ptr<Canvas> sender, Graphics& g, const std::vector<Rect>& areas);
  void Canvas3_Paint(std::shared_ptr<Canvas> sender, Graphics& g, const std::vector<Rect>& areas);
  void SegmentedButtonDial_Pressed(std::shared_ptr<SegmentedButton> sender, int64_t index);
  void CheckBoxSyncWin_Action(std::shared_ptr<CheckBox> sender);
  bool UpdateLabel_MouseDown(std::shared_ptr<Label> sender, int64_t x, int64_t y);
  void Event_Open() override;

  // The version request of the update check: the reply's body, or "XXXX".
  std::string CheckVersion();
};

// The "50 Hz" and "60 Hz" buttons.
class SettingsWindow::RadioHZbutton : public RadioButton {
 public:
  std::string ClassName() const override { return "SettingsWindow.RadioHZbutton"; }
  // Makes a further member from the set of member 0 and adds it to its window.
  void Constructor() override;
  void Constructor(int64_t index);
};

// The ovals under the three style previews.
class SettingsWindow::OvalIndicator : public Oval {
 public:
  std::string ClassName() const override { return "SettingsWindow.OvalIndicator"; }
  // Makes a further member from the set of member 0 and adds it to its window.
  void Constructor() override;
  void Constructor(int64_t index);
};

// Registers the settings window's classes with the runtime (a second registration does nothing).
void RegisterSettingsWindowClasses();

// The open settings window, or a new one, built and opened (update check included) before
// it is returned.
std::shared_ptr<SettingsWindow> SettingsWindowInstance();
