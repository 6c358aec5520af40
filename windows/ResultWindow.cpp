#include "windows/ResultWindow.h"

#include "framework/Application.h"
#include "main_window/MainWindow.h"
#include "resources/ResultWindowSets.h"

using namespace result_window_sets;

namespace {
constexpr const char* kClassName = "ResultWindow.ResultWindow";
}

void RegisterResultWindowClass() {
  RuntimeRegisterClass(kClassName, "Window", {"Layout", "CreateControls", "Open"});
}

std::shared_ptr<ResultWindow> ResultWindowInstance() {
  RegisterResultWindowClass();
  if (auto open = RuntimeGetImplicitWindow(kClassName)) return RuntimeCast<ResultWindow>(open);
  auto window = std::make_shared<ResultWindow>();
  window->Constructor();
  return window;
}

bool ResultWindow::IsEventImplemented(const std::string& eventName) const {
  return RuntimeUserIsEventHandled(kClassName, eventName);
}

// ---- Building the window ----

void ResultWindow::Layout() {
  ApplyPropertySet(*this, SetOf<kWindow>());
}

void ResultWindow::CreateControls() {
  CreateControls0();
}

template <class Class>
void ResultWindow::AddControlFromSet(const std::string& name, std::string_view set) {
  auto control = std::make_shared<Class>();
  control->Constructor();
  AddControl(name, control);
  ApplyPropertySet(*RuntimeCast<Class>(ControlByName(name)), set);
}

template <class As, class Method>
void ResultWindow::Bind(const std::string& name, int eventNumber, Method handler) {
  auto self = std::static_pointer_cast<ResultWindow>(shared_from_this());
  RuntimeAddEventHandler(*RuntimeCast<As>(ControlByName(name)), eventNumber,
                         RuntimeCreateDelegate(self, handler));
}

void ResultWindow::CreateControls0() {
  AddControlFromSet<PushButton>("OKButton", SetOf<kOKButton>());
  Bind<PushButton>("OKButton", EventNumber::Action, &ResultWindow::OKButton_Action);
  AddControlFromSet<Label>("ScoreLabel", SetOf<kScoreLabel>());
  AddControlFromSet<Label>("Label10", SetOf<kLabel10>());
  AddControlFromSet<Label>("BannerLabel", SetOf<kBannerLabel>());
  AddControlFromSet<Canvas>("Canvas1", SetOf<kCanvas1>());
  Bind<Canvas>("Canvas1", EventNumber::Paint, &ResultWindow::Canvas1_Paint);
  AddControlFromSet<PagePanel>("PagePanel1", SetOf<kPagePanel1>());
  AddControlFromSet<Label>("Label11", SetOf<kLabel11>());
  AddControlFromSet<Label>("Label12", SetOf<kLabel12>());
  AddControlFromSet<Label>("Label8", SetOf<kLabel8>());
  AddControlFromSet<Label>("Label9", SetOf<kLabel9>());
  AddControlFromSet<Label>("Label7", SetOf<kLabel7>());
  AddControlFromSet<Label>("Label2", SetOf<kLabel2>());
  AddControlFromSet<Label>("Label3", SetOf<kLabel3>());
  AddControlFromSet<Label>("Label1", SetOf<kLabel1>());
  AddControlFromSet<Label>("Label5", SetOf<kLabel5>());
  AddControlFromSet<Label>("Label6", SetOf<kLabel6>());
  AddControlFromSet<Label>("Label4", SetOf<kLabel4>());
  AddControlFromSet<Label>("Label13", SetOf<kLabel13>());
}

// ---- Handlers ----

void ResultWindow::OKButton_Action(std::shared_ptr<PushButton>) {
  Close();
}
