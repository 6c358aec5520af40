#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Color.h"
#include "framework/ControlFactory.h"
#include "framework/Controls.h"
#include "framework/Graphics.h"
#include "framework/Menu.h"
#include "framework/Picture.h"
#include "framework/Timer.h"
#include "framework/Window.h"

// The generator control panel and the owner of the whole simulation state.
class MainWindow : public Window {
 public:
  class Gauge;
  class Digit;
  class wrapper_UpdateTimer;
  class wrapper_DelayTimer;

  MainWindow();
  ~MainWindow() override;
  // The class's name with the runtime, and the window events its handlers serve.
  static constexpr const char* kClassName = "MainWindow.MainWindow";
  static constexpr const char* kHandledEvents[] = {"Layout", "CreateControls", "AddMenuHandlers",
                                                   "Open", "Close"};
  std::string ClassName() const override { return kClassName; }

  // ---- Building the window ----
  void Layout() override;
  void CreateControls() override;
  void CreateControls0();
  void CreateControls1();
  void CreateControls2();

  // ---- Control accessors ----
  std::shared_ptr<Timer> UpdateTimer();
  std::shared_ptr<Rectangle> Rectangle1();
  std::shared_ptr<Label> StepLabel();
  std::shared_ptr<Rectangle> Rectangle2();
  std::shared_ptr<Label> StepLabel1();
  std::shared_ptr<Rectangle> Rectangle3();
  std::shared_ptr<Label> StepLabel2();
  std::shared_ptr<Label> StepLabel7();
  std::shared_ptr<Rectangle> Rectangle4();
  std::shared_ptr<Label> StepLabel3();
  std::shared_ptr<Rectangle> Rectangle5();
  std::shared_ptr<Label> StepLabel4();
  std::shared_ptr<Rectangle> Rectangle6();
  std::shared_ptr<Label> StepLabel5();
  std::shared_ptr<::GroupBox> GroupBox3();
  std::shared_ptr<PushButton> TurbineRunUpButton();
  std::shared_ptr<Canvas> Canvas2();
  std::shared_ptr<::GroupBox> GroupBox6();
  std::shared_ptr<Label> Label12();
  std::shared_ptr<Label> Label13();
  std::shared_ptr<Label> Label14();
  std::shared_ptr<Label> Label11();
  std::shared_ptr<Label> Label20();
  std::shared_ptr<::GroupBox> GroupBox4();
  std::shared_ptr<Label> Label15();
  std::shared_ptr<Label> Label18();
  std::shared_ptr<PushButton> TapButtonDOWN();
  std::shared_ptr<PushButton> TapButtonUP();
  std::shared_ptr<Canvas> Gauge(int64_t index);
  std::shared_ptr<Label> Label21();
  std::shared_ptr<Label> Label19();
  std::shared_ptr<Label> Label22();
  std::shared_ptr<Label> Label23();
  std::shared_ptr<Label> Label24();
  std::shared_ptr<::GroupBox> GroupBox7();
  std::shared_ptr<Label> Label9();
  std::shared_ptr<PushButton> SpeedButtonDOWN();
  std::shared_ptr<PushButton> SpeedButtonUP();
  std::shared_ptr<::GroupBox> GroupBox2();
  std::shared_ptr<PushButton> CBCloseButtonNew();
  std::shared_ptr<PushButton> CBOpenButton();
  std::shared_ptr<Canvas> CanvasGauge();
  std::shared_ptr<Canvas> Digit(int64_t index);
  std::shared_ptr<Label> Label27();
  std::shared_ptr<::GroupBox> GroupBox5();
  std::shared_ptr<Rectangle> Rectangle7();
  std::shared_ptr<Label> Label16();
  std::shared_ptr<Rectangle> Rectangle8();
  std::shared_ptr<Label> Label17();
  std::shared_ptr<PushButton> ExcitButtonDOWN();
  std::shared_ptr<PushButton> ExcitButtonUP();
  std::shared_ptr<PagePanel> PagePanelScope();
  std::shared_ptr<Canvas> out();
  std::shared_ptr<Canvas> Canvas1();
  std::shared_ptr<Canvas> Canvas3();
  std::shared_ptr<::GroupBox> GroupBox1();
  std::shared_ptr<PushButton> SyncOnButton();
  std::shared_ptr<PushButton> SyncOffButton();
  std::shared_ptr<Timer> DelayTimer();
  std::shared_ptr<Rectangle> Rectangle9();
  std::shared_ptr<Label> StepLabel6();
  std::shared_ptr<PushButton> SettingButton();

  // ---- Control handlers ----
  void UpdateTimer_Action(std::shared_ptr<Timer> sender);
  void TurbineRunUpButton_Action(std::shared_ptr<PushButton> sender);
  void Canvas2_Paint(std::shared_ptr<Canvas> sender, Graphics& g, const std::vector<Rect>& areas);
  void TapButtonDOWN_Action(std::shared_ptr<PushButton> sender);
  void TapButtonUP_Action(std::shared_ptr<PushButton> sender);
  void SpeedButtonDOWN_Action(std::shared_ptr<PushButton> sender);
  void SpeedButtonUP_Action(std::shared_ptr<PushButton> sender);
  void CBCloseButtonNew_Action(std::shared_ptr<PushButton> sender);
  void CanvasGauge_Paint(std::shared_ptr<Canvas> sender, Graphics& g,
                         const std::vector<Rect>& areas);
  void Digit_Paint(std::shared_ptr<Canvas> sender, Graphics& g, const std::vector<Rect>& areas);
  void ExcitButtonDOWN_Action(std::shared_ptr<PushButton> sender);
  void ExcitButtonUP_Action(std::shared_ptr<PushButton> sender);
  void out_Open(std::shared_ptr<Canvas> sender);
  void Canvas1_Paint(std::shared_ptr<Canvas> sender, Graphics& g, const std::vector<Rect>& areas);
  void Canvas3_Paint(std::shared_ptr<Canvas> sender, Graphics& g, const std::vector<Rect>& areas);
  void SyncOnButton_Action(std::shared_ptr<PushButton> sender);
  void SyncOffButton_Action(std::shared_ptr<PushButton> sender);
  void DelayTimer_Action(std::shared_ptr<Timer> sender);
  void SettingButton_Action(std::shared_ptr<PushButton> sender);

  // ---- Menus ----
  std::shared_ptr<MenuItem> Help();
  std::shared_ptr<MenuItem> HelpAboutQuorvel();
  std::shared_ptr<MenuItem> FileMenu();
  std::shared_ptr<QuitMenuItem> FileQuit();
  void AddMenuHandlers(std::shared_ptr<Object> target) override;

  // ---- Window events ----
  void Event_Open() override;
  void Event_Close() override;
  bool HelpAboutQuorvel_Action();

  // ---- The window's own methods ----
  PicturePtr Render(int64_t kind, double value);
  void Initialise();
  void RenderDial1(int64_t angle);
  void RenderDial2(int64_t angle);

  // Shows `window` modally within the panel. Until it has closed, ticks and the delayed result
  // hold still, so no second modal window opens on top of it.
  void ShowModalOverPanel(const std::shared_ptr<Window>& window);
  bool modalOverPanel = false;

  // ---- State, in declared order ----
  double incomingSpeed = 0;  // generator speed, rpm
  double runningSpeed = 0;   // bus speed, rpm
  double Kp = 0;
  double Ki = 0;
  double Kd = 0;
  double PV = 0;  // turbine speed, rpm
  double SP = 0;  // speed set-point, rpm
  double error = 0;
  double integral = 0;
  double derivative = 0;
  double output = 0;
  double preerror = 0;
  double Dt = 0;
  std::string TurbMode;  // "TURNING", "RUNUP", "FSNL" or "SYNC"
  double SpeedDiff = 0;
  bool SyncON = false;
  double SyncClockPos = 0;  // synchroscope angle, degrees
  double RunningVolt = 0;   // bus voltage, kV
  double incomingVolt = 0;  // generator voltage, kV
  int64_t TapPos = 0;
  double ResultSpeed = 0;
  double ResultVolt = 0;
  double ResultPhase = 0;
  // The instability levels in force at the closing: they grade it, even when others are chosen
  // before its result.
  int64_t ResultVoltInstab = 0;
  int64_t ResultFregInstab = 0;
  int64_t ExcitPos = 0;
  int64_t RunningSpeedPos = 0;
  std::vector<double> RunSpeedRefL3;
  std::vector<double> RunVoltRefL1;
  int64_t RunningVoltPos = 0;
  int64_t VoltInstab = 0;
  int64_t FregInstab = 0;
  double values = 0;
  double TESTsp = 0;
  double TESTdownsp = 0;
  std::vector<double> RunSpeedRefL2;
  std::vector<double> RunSpeedRefL1;
  std::vector<double> RunVoltRefL2;
  std::vector<double> RunVoltRefL3;
  int64_t RunUpTarget = 0;
  std::string ResultOther;
};

// The members of the window's two control arrays.
class MainWindow::Gauge : public Canvas {
 public:
  std::string ClassName() const override { return "MainWindow.Gauge"; }
  // Makes a further member from the template set of member 5 and adds it to its window.
  void Constructor() override;
  void Constructor(int64_t index) { IndexedMemberConstructor(*this, index); }
};

class MainWindow::Digit : public Canvas {
 public:
  std::string ClassName() const override { return "MainWindow.Digit"; }
  // Makes a further member from the template set of member 1 and adds it to its window.
  void Constructor() override;
  void Constructor(int64_t index) { IndexedMemberConstructor(*this, index); }
};

// The window's timers: they know their window only weakly and carry an index.
class TimerWithWindow : public Timer, public PaneChild {
 public:
  int64_t Index = 0;
  WeakRef ownerWindow;

  void SetWindow(const std::shared_ptr<Object>& window) override { ownerWindow = WeakRef(window); }
  std::shared_ptr<::Window> Window() const override;
  int64_t Index_() const override { return Index; }
  void SetIndex_(int64_t index) override { Index = index; }
  void Constructor() override {}
};

class MainWindow::wrapper_UpdateTimer : public TimerWithWindow {
 public:
  std::string ClassName() const override { return "MainWindow._wrapper_UpdateTimer"; }
};

class MainWindow::wrapper_DelayTimer : public TimerWithWindow {
 public:
  std::string ClassName() const override { return "MainWindow._wrapper_DelayTimer"; }
};

// The excitation is on while its lamp (Rectangle3) is lit: the panel keeps that state nowhere
// else.
inline bool ExcitationOn(MainWindow& window) {
  return window.Rectangle3()->FillColor() == kRed;
}

// Registers "MainWindow.MainWindow" with the runtime (a second registration does nothing).
void RegisterMainWindowClass();

// The one main window, created and opened on the first call; also the window still being
// built while its own open handler runs.
std::shared_ptr<MainWindow> MainWindowInstance();
