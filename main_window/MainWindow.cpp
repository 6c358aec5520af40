#include "main_window/MainWindow.h"

#include "app/MainMenuBar.h"
#include "framework/Application.h"
#include "framework/PropertySetWriter.h"
#include "resources/MainWindowSets.h"

using namespace main_window_sets;

namespace {
constexpr const char* kClassName = "MainWindow.MainWindow";
}

void ApplyPropertySet(Object& target, std::string_view set) {
  RuntimeMassPropertySetter(target, set);
}

void IndexedMemberConstructor(Control& member, int64_t index) {
  member.SetIndex(index);
  member.Control::Constructor();
}

MainWindow::MainWindow() {
  // Field start step: the six reference tables begin as empty arrays.
  RunSpeedRefL3 = {};
  RunVoltRefL1 = {};
  RunSpeedRefL2 = {};
  RunSpeedRefL1 = {};
  RunVoltRefL2 = {};
  RunVoltRefL3 = {};
}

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
  RuntimeRegisterClass(kClassName, "Window",
                       {"Layout", "CreateControls", "AddMenuHandlers", "Open", "Close"});
}

std::shared_ptr<MainWindow> MainWindowInstance() {
  RegisterMainWindowClass();
  if (auto open = RuntimeGetImplicitWindow(kClassName)) return RuntimeCast<MainWindow>(open);
  auto window = std::make_shared<MainWindow>();
  window->Constructor();
  return window;
}

bool MainWindow::IsEventImplemented(const std::string& eventName) const {
  return RuntimeUserIsEventHandled(kClassName, eventName);
}

// ---- Building the window ----

void MainWindow::Layout() {
  SetMenuBar(MainMenuBarInstance());
  ApplyPropertySet(*this, SetOf<kWindow>());
}

void MainWindow::CreateControls() {
  CreateControls0();
  CreateControls1();
  CreateControls2();
}

template <class Class, class As>
void MainWindow::AddControlFromSet(const std::string& name, std::string_view set) {
  auto control = std::make_shared<Class>();
  control->Constructor();
  AddControl(name, control);
  ApplyPropertySet(*RuntimeCast<As>(ControlByName(name)), set);
}

template <class Member>
void MainWindow::AddMemberFromSet(const std::string& name, int64_t index, std::string_view set) {
  auto member = std::make_shared<Member>();
  member->Constructor(index);
  AddControl(name, member);
  ApplyPropertySet(*RuntimeCast<Canvas>(ControlByNameIndex(name, index)), set);
}

template <class As, class Method>
void MainWindow::Bind(const std::string& name, int eventNumber, Method handler) {
  auto self = std::static_pointer_cast<MainWindow>(shared_from_this());
  RuntimeAddEventHandler(*RuntimeCast<As>(ControlByName(name)), eventNumber,
                         RuntimeCreateDelegate(self, handler));
}

template <class As, class Method>
void MainWindow::BindMember(const std::string& name, int64_t index, int eventNumber,
                            Method handler) {
  auto self = std::static_pointer_cast<MainWindow>(shared_from_this());
  RuntimeAddEventHandler(*RuntimeCast<As>(ControlByNameIndex(name, index)), eventNumber,
                         RuntimeCreateDelegate(self, handler));
}

void MainWindow::CreateControls0() {
  AddControlFromSet<wrapper_UpdateTimer, Timer>("UpdateTimer", SetOf<kUpdateTimer>());
  Bind<Timer>("UpdateTimer", EventNumber::TimerAction, &MainWindow::UpdateTimer_Action);
  AddControlFromSet<Rectangle>("Rectangle1", SetOf<kRectangle1>());
  AddControlFromSet<Label>("StepLabel", SetOf<kStepLabel>());
  AddControlFromSet<Rectangle>("Rectangle2", SetOf<kRectangle2>());
  AddControlFromSet<Label>("StepLabel1", SetOf<kStepLabel1>());
  AddControlFromSet<Rectangle>("Rectangle3", SetOf<kRectangle3>());
  AddControlFromSet<Label>("StepLabel2", SetOf<kStepLabel2>());
  AddControlFromSet<Label>("StepLabel7", SetOf<kStepLabel7>());
  AddControlFromSet<Rectangle>("Rectangle4", SetOf<kRectangle4>());
  AddControlFromSet<Label>("StepLabel3", SetOf<kStepLabel3>());
  AddControlFromSet<Rectangle>("Rectangle5", SetOf<kRectangle5>());
  AddControlFromSet<Label>("StepLabel4", SetOf<kStepLabel4>());
  AddControlFromSet<Rectangle>("Rectangle6", SetOf<kRectangle6>());
  AddControlFromSet<Label>("StepLabel5", SetOf<kStepLabel5>());
  AddControlFromSet<GroupBox>("GroupBox3", SetOf<kGroupBox3>());
  AddControlFromSet<PushButton>("TurbineRunUpButton", SetOf<kTurbineRunUpButton>());
  Bind<PushButton>("TurbineRunUpButton", EventNumber::Action,
                   &MainWindow::TurbineRunUpButton_Action);
  AddControlFromSet<Canvas>("Canvas2", SetOf<kCanvas2>());
  Bind<Canvas>("Canvas2", EventNumber::Paint, &MainWindow::Canvas2_Paint);
  AddControlFromSet<GroupBox>("GroupBox6", SetOf<kGroupBox6>());
  AddControlFromSet<Label>("Label12", SetOf<kLabel12>());
  AddControlFromSet<Label>("Label13", SetOf<kLabel13>());
  AddControlFromSet<Label>("Label14", SetOf<kLabel14>());
  AddControlFromSet<Label>("Label11", SetOf<kLabel11>());
  AddControlFromSet<Label>("Label20", SetOf<kLabel20>());
  AddControlFromSet<GroupBox>("GroupBox4", SetOf<kGroupBox4>());
  AddControlFromSet<Label>("Label15", SetOf<kLabel15>());
  AddControlFromSet<Label>("Label18", SetOf<kLabel18>());
  AddControlFromSet<PushButton>("TapButtonDOWN", SetOf<kTapButtonDOWN>());
  Bind<PushButton>("TapButtonDOWN", EventNumber::Action, &MainWindow::TapButtonDOWN_Action);
  AddControlFromSet<PushButton>("TapButtonUP", SetOf<kTapButtonUP>());
  Bind<PushButton>("TapButtonUP", EventNumber::Action, &MainWindow::TapButtonUP_Action);
  AddMemberFromSet<class Gauge>("Gauge", 5, SetOf<kGauge5>());
  AddControlFromSet<Label>("Label21", SetOf<kLabel21>());
}

void MainWindow::CreateControls1() {
  AddControlFromSet<Label>("Label19", SetOf<kLabel19>());
  AddControlFromSet<Label>("Label22", SetOf<kLabel22>());
  AddControlFromSet<Label>("Label23", SetOf<kLabel23>());
  AddControlFromSet<Label>("Label24", SetOf<kLabel24>());
  AddControlFromSet<GroupBox>("GroupBox7", SetOf<kGroupBox7>());
  AddControlFromSet<Label>("Label9", SetOf<kLabel9>());
  AddControlFromSet<PushButton>("SpeedButtonDOWN", SetOf<kSpeedButtonDOWN>());
  Bind<PushButton>("SpeedButtonDOWN", EventNumber::Action, &MainWindow::SpeedButtonDOWN_Action);
  AddControlFromSet<PushButton>("SpeedButtonUP", SetOf<kSpeedButtonUP>());
  Bind<PushButton>("SpeedButtonUP", EventNumber::Action, &MainWindow::SpeedButtonUP_Action);
  AddControlFromSet<GroupBox>("GroupBox2", SetOf<kGroupBox2>());
  AddControlFromSet<PushButton>("CBCloseButtonNew", SetOf<kCBCloseButtonNew>());
  Bind<PushButton>("CBCloseButtonNew", EventNumber::Action, &MainWindow::CBCloseButtonNew_Action);
  AddControlFromSet<PushButton>("CBOpenButton", SetOf<kCBOpenButton>());
  AddMemberFromSet<class Gauge>("Gauge", 1, SetOf<kGauge1>());
  AddMemberFromSet<class Gauge>("Gauge", 0, SetOf<kGauge0>());
  AddMemberFromSet<class Gauge>("Gauge", 3, SetOf<kGauge3>());
  AddMemberFromSet<class Gauge>("Gauge", 2, SetOf<kGauge2>());
  AddControlFromSet<Canvas>("CanvasGauge", SetOf<kCanvasGauge>());
  Bind<Canvas>("CanvasGauge", EventNumber::Paint, &MainWindow::CanvasGauge_Paint);
  AddMemberFromSet<class Digit>("Digit", 1, SetOf<kDigit1>());
  BindMember<Canvas>("Digit", 1, EventNumber::Paint, &MainWindow::Digit_Paint);
  AddMemberFromSet<class Digit>("Digit", 0, SetOf<kDigit0>());
  BindMember<Canvas>("Digit", 0, EventNumber::Paint, &MainWindow::Digit_Paint);
  AddMemberFromSet<class Digit>("Digit", 2, SetOf<kDigit2>());
  BindMember<Canvas>("Digit", 2, EventNumber::Paint, &MainWindow::Digit_Paint);
  AddMemberFromSet<class Digit>("Digit", 3, SetOf<kDigit3>());
  BindMember<Canvas>("Digit", 3, EventNumber::Paint, &MainWindow::Digit_Paint);
  AddMemberFromSet<class Digit>("Digit", 4, SetOf<kDigit4>());
  BindMember<Canvas>("Digit", 4, EventNumber::Paint, &MainWindow::Digit_Paint);
  AddControlFromSet<Label>("Label27", SetOf<kLabel27>());
  AddControlFromSet<GroupBox>("GroupBox5", SetOf<kGroupBox5>());
  AddControlFromSet<Rectangle>("Rectangle7", SetOf<kRectangle7>());
  AddControlFromSet<Label>("Label16", SetOf<kLabel16>());
  AddControlFromSet<Rectangle>("Rectangle8", SetOf<kRectangle8>());
  AddControlFromSet<Label>("Label17", SetOf<kLabel17>());
  AddControlFromSet<PushButton>("ExcitButtonDOWN", SetOf<kExcitButtonDOWN>());
  Bind<PushButton>("ExcitButtonDOWN", EventNumber::Action, &MainWindow::ExcitButtonDOWN_Action);
  AddControlFromSet<PushButton>("ExcitButtonUP", SetOf<kExcitButtonUP>());
  Bind<PushButton>("ExcitButtonUP", EventNumber::Action, &MainWindow::ExcitButtonUP_Action);
  AddControlFromSet<PagePanel>("PagePanelScope", SetOf<kPagePanelScope>());
}

void MainWindow::CreateControls2() {
  AddControlFromSet<Canvas>("out", SetOf<kout>());
  Bind<Canvas>("out", EventNumber::Open, &MainWindow::out_Open);
  AddControlFromSet<Canvas>("Canvas1", SetOf<kCanvas1>());
  Bind<Canvas>("Canvas1", EventNumber::Paint, &MainWindow::Canvas1_Paint);
  AddControlFromSet<Canvas>("Canvas3", SetOf<kCanvas3>());
  Bind<Canvas>("Canvas3", EventNumber::Paint, &MainWindow::Canvas3_Paint);
  AddControlFromSet<GroupBox>("GroupBox1", SetOf<kGroupBox1>());
  AddControlFromSet<PushButton>("SyncOnButton", SetOf<kSyncOnButton>());
  Bind<PushButton>("SyncOnButton", EventNumber::Action, &MainWindow::SyncOnButton_Action);
  AddControlFromSet<PushButton>("SyncOffButton", SetOf<kSyncOffButton>());
  Bind<PushButton>("SyncOffButton", EventNumber::Action, &MainWindow::SyncOffButton_Action);
  AddControlFromSet<wrapper_DelayTimer, Timer>("DelayTimer", SetOf<kDelayTimer>());
  Bind<Timer>("DelayTimer", EventNumber::TimerAction, &MainWindow::DelayTimer_Action);
  AddControlFromSet<Rectangle>("Rectangle9", SetOf<kRectangle9>());
  AddControlFromSet<Label>("StepLabel6", SetOf<kStepLabel6>());
  AddControlFromSet<PushButton>("SettingButton", SetOf<kSettingButton>());
  Bind<PushButton>("SettingButton", EventNumber::Action, &MainWindow::SettingButton_Action);
}
