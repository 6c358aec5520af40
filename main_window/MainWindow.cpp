/*
 * Builds the main window. The constructor and destructor set up and empty its reference tables and
 * other containers, and Layout attaches the menu bar and applies the window's own property set.
 * CreateControls adds every control from its property set in three batches. Each event binding
 * names a control added just before it, wiring timers, push buttons and canvases to MainWindow
 * handlers. Gauge and Digit are added as indexed members, and Digit_Paint reads that index back.
 * MainWindowInstance registers the class and hands out the single shared window.
 */
#include "main_window/MainWindow.h"

#include "app/MainMenuBar.h"
#include "framework/Application.h"
#include "framework/ControlFactory.h"
#include "framework/PropertySetWriter.h"
#include "resources/MainWindowSets.h"

using namespace main_window_sets;
using namespace control_factory;

// Sets the six speed and voltage reference tables empty before any handler reads them; TurbMode
// and ResultOther are not touched here.
MainWindow::MainWindow() {
  // Field start step: the six reference tables begin as empty arrays.
  RunSpeedRefL3 = {};
  RunVoltRefL1 = {};
  RunSpeedRefL2 = {};
  RunSpeedRefL1 = {};
  RunVoltRefL2 = {};
  RunVoltRefL3 = {};
}

// Empties the containers explicitly, in this order, before the members themselves are destroyed.
MainWindow::~MainWindow() {
  // Field release step.
  TurbMode.clear();
  RunSpeedRefL3.clear();
  RunVoltRefL1.clear();
  RunSpeedRefL2.clear();
  RunSpeedRefL1.clear();
  RunVoltRefL2.clear();
  RunVoltRefL3.clear();
  ResultOther.clear();
}

void RegisterMainWindowClass() {
  RegisterWindowClass<MainWindow>();
}

// Registers the window class on every call, then returns the one shared MainWindow from
// SingleInstance.
std::shared_ptr<MainWindow> MainWindowInstance() {
  RegisterMainWindowClass();
  return SingleInstance<MainWindow>();
}

// ---- Building the window ----

void MainWindow::Layout() {
  // Layout touches only the window itself; controls come from CreateControls.
  SetMenuBar(MainMenuBarInstance());
  ApplyPropertySet(*this, SetOf<kWindow>());
}

void MainWindow::CreateControls() {
  // The three batches run in this order, which is the order in which controls are added to the
  // window.
  CreateControls0();
  CreateControls1();
  CreateControls2();
}

void MainWindow::CreateControls0() {
  // shared_from_this needs the window to be owned by a shared_ptr already; self is handed to each
  // Bind below.
  auto self = std::static_pointer_cast<MainWindow>(shared_from_this());
  // The timer is made as wrapper_UpdateTimer; the Bind below addresses it by its name as a Timer.
  AddFromSet<wrapper_UpdateTimer, Timer>(*this, "UpdateTimer", SetOf<kUpdateTimer>());
  // Each Bind finds its control by the name given, so it stays after the AddFromSet that made that
  // control.
  Bind<Timer>(self, "UpdateTimer", EventNumber::TimerAction, &MainWindow::UpdateTimer_Action);
  AddFromSet<Rectangle>(*this, "Rectangle1", SetOf<kRectangle1>());
  AddFromSet<Label>(*this, "StepLabel", SetOf<kStepLabel>());
  AddFromSet<Rectangle>(*this, "Rectangle2", SetOf<kRectangle2>());
  AddFromSet<Label>(*this, "StepLabel1", SetOf<kStepLabel1>());
  AddFromSet<Rectangle>(*this, "Rectangle3", SetOf<kRectangle3>());
  AddFromSet<Label>(*this, "StepLabel2", SetOf<kStepLabel2>());
  AddFromSet<Label>(*this, "StepLabel7", SetOf<kStepLabel7>());
  AddFromSet<Rectangle>(*this, "Rectangle4", SetOf<kRectangle4>());
  AddFromSet<Label>(*this, "StepLabel3", SetOf<kStepLabel3>());
  AddFromSet<Rectangle>(*this, "Rectangle5", SetOf<kRectangle5>());
  AddFromSet<Label>(*this, "StepLabel4", SetOf<kStepLabel4>());
  AddFromSet<Rectangle>(*this, "Rectangle6", SetOf<kRectangle6>());
  AddFromSet<Label>(*this, "StepLabel5", SetOf<kStepLabel5>());
  AddFromSet<GroupBox>(*this, "GroupBox3", SetOf<kGroupBox3>());
  AddFromSet<PushButton>(*this, "TurbineRunUpButton", SetOf<kTurbineRunUpButton>());
  Bind<PushButton>(self, "TurbineRunUpButton", EventNumber::Action,
                   &MainWindow::TurbineRunUpButton_Action);
  AddFromSet<Canvas>(*this, "Canvas2", SetOf<kCanvas2>());
  Bind<Canvas>(self, "Canvas2", EventNumber::Paint, &MainWindow::Canvas2_Paint);
  AddFromSet<GroupBox>(*this, "GroupBox6", SetOf<kGroupBox6>());
  AddFromSet<Label>(*this, "Label12", SetOf<kLabel12>());
  AddFromSet<Label>(*this, "Label13", SetOf<kLabel13>());
  AddFromSet<Label>(*this, "Label14", SetOf<kLabel14>());
  AddFromSet<Label>(*this, "Label11", SetOf<kLabel11>());
  AddFromSet<Label>(*this, "Label20", SetOf<kLabel20>());
  AddFromSet<GroupBox>(*this, "GroupBox4", SetOf<kGroupBox4>());
  AddFromSet<Label>(*this, "Label15", SetOf<kLabel15>());
  AddFromSet<Label>(*this, "Label18", SetOf<kLabel18>());
  AddFromSet<PushButton>(*this, "TapButtonDOWN", SetOf<kTapButtonDOWN>());
  Bind<PushButton>(self, "TapButtonDOWN", EventNumber::Action, &MainWindow::TapButtonDOWN_Action);
  AddFromSet<PushButton>(*this, "TapButtonUP", SetOf<kTapButtonUP>());
  Bind<PushButton>(self, "TapButtonUP", EventNumber::Action, &MainWindow::TapButtonUP_Action);
  // Gauge members are made by index. Index 5 comes here and 0 to 3 come in the next batch, so no
  // Gauge with index 4 is added.
  AddMemberFromSet<class Gauge, Canvas>(*this, "Gauge", 5, SetOf<kGauge5>());
  AddFromSet<Label>(*this, "Label21", SetOf<kLabel21>());
}

void MainWindow::CreateControls1() {
  auto self = std::static_pointer_cast<MainWindow>(shared_from_this());
  AddFromSet<Label>(*this, "Label19", SetOf<kLabel19>());
  AddFromSet<Label>(*this, "Label22", SetOf<kLabel22>());
  AddFromSet<Label>(*this, "Label23", SetOf<kLabel23>());
  AddFromSet<Label>(*this, "Label24", SetOf<kLabel24>());
  AddFromSet<GroupBox>(*this, "GroupBox7", SetOf<kGroupBox7>());
  AddFromSet<Label>(*this, "Label9", SetOf<kLabel9>());
  AddFromSet<PushButton>(*this, "SpeedButtonDOWN", SetOf<kSpeedButtonDOWN>());
  Bind<PushButton>(self, "SpeedButtonDOWN", EventNumber::Action,
                   &MainWindow::SpeedButtonDOWN_Action);
  AddFromSet<PushButton>(*this, "SpeedButtonUP", SetOf<kSpeedButtonUP>());
  Bind<PushButton>(self, "SpeedButtonUP", EventNumber::Action, &MainWindow::SpeedButtonUP_Action);
  AddFromSet<GroupBox>(*this, "GroupBox2", SetOf<kGroupBox2>());
  AddFromSet<PushButton>(*this, "CBCloseButtonNew", SetOf<kCBCloseButtonNew>());
  Bind<PushButton>(self, "CBCloseButtonNew", EventNumber::Action,
                   &MainWindow::CBCloseButtonNew_Action);
  // No Action handler is bound to CBOpenButton in any of the three batches.
  AddFromSet<PushButton>(*this, "CBOpenButton", SetOf<kCBOpenButton>());
  // Gauges are added in the order 1, 0, 3, 2 rather than by index.
  AddMemberFromSet<class Gauge, Canvas>(*this, "Gauge", 1, SetOf<kGauge1>());
  AddMemberFromSet<class Gauge, Canvas>(*this, "Gauge", 0, SetOf<kGauge0>());
  AddMemberFromSet<class Gauge, Canvas>(*this, "Gauge", 3, SetOf<kGauge3>());
  AddMemberFromSet<class Gauge, Canvas>(*this, "Gauge", 2, SetOf<kGauge2>());
  AddFromSet<Canvas>(*this, "CanvasGauge", SetOf<kCanvasGauge>());
  Bind<Canvas>(self, "CanvasGauge", EventNumber::Paint, &MainWindow::CanvasGauge_Paint);
  // All five Digit cells share Digit_Paint, which tells them apart by Index(). Cell 0 is the
  // leftmost digit and is shown only when the speed text has six characters; cell 4 is the last.
  // Adding 1 before 0 does not change which digit a cell shows.
  AddMemberFromSet<class Digit, Canvas>(*this, "Digit", 1, SetOf<kDigit1>());
  BindMember<Canvas>(self, "Digit", 1, EventNumber::Paint, &MainWindow::Digit_Paint);
  AddMemberFromSet<class Digit, Canvas>(*this, "Digit", 0, SetOf<kDigit0>());
  BindMember<Canvas>(self, "Digit", 0, EventNumber::Paint, &MainWindow::Digit_Paint);
  AddMemberFromSet<class Digit, Canvas>(*this, "Digit", 2, SetOf<kDigit2>());
  BindMember<Canvas>(self, "Digit", 2, EventNumber::Paint, &MainWindow::Digit_Paint);
  AddMemberFromSet<class Digit, Canvas>(*this, "Digit", 3, SetOf<kDigit3>());
  BindMember<Canvas>(self, "Digit", 3, EventNumber::Paint, &MainWindow::Digit_Paint);
  AddMemberFromSet<class Digit, Canvas>(*this, "Digit", 4, SetOf<kDigit4>());
  BindMember<Canvas>(self, "Digit", 4, EventNumber::Paint, &MainWindow::Digit_Paint);
  AddFromSet<Label>(*this, "Label27", SetOf<kLabel27>());
  AddFromSet<GroupBox>(*this, "GroupBox5", SetOf<kGroupBox5>());
  AddFromSet<Rectangle>(*this, "Rectangle7", SetOf<kRectangle7>());
  AddFromSet<Label>(*this, "Label16", SetOf<kLabel16>());
  AddFromSet<Rectangle>(*this, "Rectangle8", SetOf<kRectangle8>());
  AddFromSet<Label>(*this, "Label17", SetOf<kLabel17>());
  AddFromSet<PushButton>(*this, "ExcitButtonDOWN", SetOf<kExcitButtonDOWN>());
  Bind<PushButton>(self, "ExcitButtonDOWN", EventNumber::Action,
                   &MainWindow::ExcitButtonDOWN_Action);
  AddFromSet<PushButton>(*this, "ExcitButtonUP", SetOf<kExcitButtonUP>());
  Bind<PushButton>(self, "ExcitButtonUP", EventNumber::Action, &MainWindow::ExcitButtonUP_Action);
  AddFromSet<PagePanel>(*this, "PagePanelScope", SetOf<kPagePanelScope>());
}

void MainWindow::CreateControls2() {
  auto self = std::static_pointer_cast<MainWindow>(shared_from_this());
  AddFromSet<Canvas>(*this, "out", SetOf<kout>());
  // out takes its Open event rather than Paint, so out_Open sets its drawing flags when it opens.
  Bind<Canvas>(self, "out", EventNumber::Open, &MainWindow::out_Open);
  // Canvas1 and Canvas3 show the two lamp rings; RenderDial1 and RenderDial2 refresh them, and
  // that makes these handlers repaint.
  AddFromSet<Canvas>(*this, "Canvas1", SetOf<kCanvas1>());
  Bind<Canvas>(self, "Canvas1", EventNumber::Paint, &MainWindow::Canvas1_Paint);
  AddFromSet<Canvas>(*this, "Canvas3", SetOf<kCanvas3>());
  Bind<Canvas>(self, "Canvas3", EventNumber::Paint, &MainWindow::Canvas3_Paint);
  AddFromSet<GroupBox>(*this, "GroupBox1", SetOf<kGroupBox1>());
  AddFromSet<PushButton>(*this, "SyncOnButton", SetOf<kSyncOnButton>());
  Bind<PushButton>(self, "SyncOnButton", EventNumber::Action, &MainWindow::SyncOnButton_Action);
  AddFromSet<PushButton>(*this, "SyncOffButton", SetOf<kSyncOffButton>());
  Bind<PushButton>(self, "SyncOffButton", EventNumber::Action, &MainWindow::SyncOffButton_Action);
  // DelayTimer, like UpdateTimer, is made through its wrapper type and bound to its TimerAction.
  AddFromSet<wrapper_DelayTimer, Timer>(*this, "DelayTimer", SetOf<kDelayTimer>());
  Bind<Timer>(self, "DelayTimer", EventNumber::TimerAction, &MainWindow::DelayTimer_Action);
  AddFromSet<Rectangle>(*this, "Rectangle9", SetOf<kRectangle9>());
  AddFromSet<Label>(*this, "StepLabel6", SetOf<kStepLabel6>());
  AddFromSet<PushButton>(*this, "SettingButton", SetOf<kSettingButton>());
  Bind<PushButton>(self, "SettingButton", EventNumber::Action, &MainWindow::SettingButton_Action);
}
