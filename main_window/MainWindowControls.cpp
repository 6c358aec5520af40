/*
 * Implements the main window's control and menu accessors, the constructors that add members to
 * the Gauge and Digit control arrays at run time, the timers' window lookup and the About menu
 * handler. Control accessors cache nothing: each call resolves the control through ControlByName
 * or ControlByNameIndex and passes the result through RuntimeCast. A new array member takes the
 * template property set from MainWindowSets.h and is given index 0. It is then registered with its
 * window under the array's name before Control::Constructor runs. Every menu accessor goes through
 * the window's menu bar and throws when there is none.
 */
#include "main_window/MainWindow.h"

#include "framework/Application.h"
#include "resources/MainWindowSets.h"
#include "windows/AboutWindow.h"

// Every accessor looks its control up anew and converts it with a test of class.

#define QUORVEL_ACCESSOR(Class, Name)                \
  std::shared_ptr<Class> MainWindow::Name() {        \
    return RuntimeCast<Class>(ControlByName(#Name)); \
  }

// The string looked up is the accessor's own name (#Name), so renaming an accessor also changes
// which control it finds; it must stay equal to the Name in the control's property set.
QUORVEL_ACCESSOR(Timer, UpdateTimer)
QUORVEL_ACCESSOR(Rectangle, Rectangle1)
QUORVEL_ACCESSOR(Label, StepLabel)
QUORVEL_ACCESSOR(Rectangle, Rectangle2)
QUORVEL_ACCESSOR(Label, StepLabel1)
QUORVEL_ACCESSOR(Rectangle, Rectangle3)
QUORVEL_ACCESSOR(Label, StepLabel2)
QUORVEL_ACCESSOR(Label, StepLabel7)
QUORVEL_ACCESSOR(Rectangle, Rectangle4)
QUORVEL_ACCESSOR(Label, StepLabel3)
QUORVEL_ACCESSOR(Rectangle, Rectangle5)
QUORVEL_ACCESSOR(Label, StepLabel4)
QUORVEL_ACCESSOR(Rectangle, Rectangle6)
QUORVEL_ACCESSOR(Label, StepLabel5)
QUORVEL_ACCESSOR(::GroupBox, GroupBox3)
QUORVEL_ACCESSOR(PushButton, TurbineRunUpButton)
QUORVEL_ACCESSOR(Canvas, Canvas2)
QUORVEL_ACCESSOR(::GroupBox, GroupBox6)
QUORVEL_ACCESSOR(Label, Label12)
QUORVEL_ACCESSOR(Label, Label13)
QUORVEL_ACCESSOR(Label, Label14)
QUORVEL_ACCESSOR(Label, Label11)
QUORVEL_ACCESSOR(Label, Label20)
QUORVEL_ACCESSOR(::GroupBox, GroupBox4)
QUORVEL_ACCESSOR(Label, Label15)
QUORVEL_ACCESSOR(Label, Label18)
QUORVEL_ACCESSOR(PushButton, TapButtonDOWN)
QUORVEL_ACCESSOR(PushButton, TapButtonUP)
std::shared_ptr<Canvas> MainWindow::Gauge(int64_t index) {
  // Gauge members share one name and differ only by index; the property sets declare indices 0, 1,
  // 2, 3 and 5.
  return RuntimeCast<Canvas>(ControlByNameIndex("Gauge", index));
}
QUORVEL_ACCESSOR(Label, Label21)
QUORVEL_ACCESSOR(Label, Label19)
QUORVEL_ACCESSOR(Label, Label22)
QUORVEL_ACCESSOR(Label, Label23)
QUORVEL_ACCESSOR(Label, Label24)
QUORVEL_ACCESSOR(::GroupBox, GroupBox7)
QUORVEL_ACCESSOR(Label, Label9)
QUORVEL_ACCESSOR(PushButton, SpeedButtonDOWN)
QUORVEL_ACCESSOR(PushButton, SpeedButtonUP)
QUORVEL_ACCESSOR(::GroupBox, GroupBox2)
QUORVEL_ACCESSOR(PushButton, CBCloseButtonNew)
QUORVEL_ACCESSOR(PushButton, CBOpenButton)
QUORVEL_ACCESSOR(Canvas, CanvasGauge)
std::shared_ptr<Canvas> MainWindow::Digit(int64_t index) {
  // Digit members are declared with indices 0 to 4, all inside CanvasGauge.
  return RuntimeCast<Canvas>(ControlByNameIndex("Digit", index));
}
QUORVEL_ACCESSOR(Label, Label27)
QUORVEL_ACCESSOR(::GroupBox, GroupBox5)
QUORVEL_ACCESSOR(Rectangle, Rectangle7)
QUORVEL_ACCESSOR(Label, Label16)
QUORVEL_ACCESSOR(Rectangle, Rectangle8)
QUORVEL_ACCESSOR(Label, Label17)
QUORVEL_ACCESSOR(PushButton, ExcitButtonDOWN)
QUORVEL_ACCESSOR(PushButton, ExcitButtonUP)
QUORVEL_ACCESSOR(PagePanel, PagePanelScope)
QUORVEL_ACCESSOR(Canvas, out)
QUORVEL_ACCESSOR(Canvas, Canvas1)
QUORVEL_ACCESSOR(Canvas, Canvas3)
QUORVEL_ACCESSOR(::GroupBox, GroupBox1)
QUORVEL_ACCESSOR(PushButton, SyncOnButton)
QUORVEL_ACCESSOR(PushButton, SyncOffButton)
QUORVEL_ACCESSOR(Timer, DelayTimer)
QUORVEL_ACCESSOR(Rectangle, Rectangle9)
QUORVEL_ACCESSOR(Label, StepLabel6)
QUORVEL_ACCESSOR(PushButton, SettingButton)

#undef QUORVEL_ACCESSOR

// ---- Array members ----

void MainWindow::Gauge::Constructor() {
  // The whole set of member 5 is applied, including its Left, Top and InitialParent, so a new
  // member starts at member 5's place in GroupBox4.
  ApplyPropertySet(*this, SetOf<main_window_sets::kGauge5>());
  // The index taken from the template set is replaced by 0 before the member is added to the
  // array.
  SetIndex(0);
  auto window = Canvas::Window();
  // A member that has no window yet cannot be registered, so construction stops here with
  // NilObjectException.
  if (!window) throw NilObjectException("a new Gauge member has no window");
  window->AddControl("Gauge", std::static_pointer_cast<Control>(shared_from_this()));
  Control::Constructor();
}

void MainWindow::Digit::Constructor() {
  ApplyPropertySet(*this, SetOf<main_window_sets::kDigit1>());
  // The window must convert to MainWindow, because the paint delegate binds
  // MainWindow::Digit_Paint; a null result throws before any handler is attached.
  auto window = RuntimeCast<MainWindow>(Canvas::Window());
  if (!window) throw NilObjectException("a new Digit member has no window");
  // The Paint handler is attached before the member joins the array, so every Digit member paints
  // through Digit_Paint. Gauge::Constructor attaches no handler.
  RuntimeAddEventHandler(*this, EventNumber::Paint,
                         RuntimeCreateDelegate(window, &MainWindow::Digit_Paint));
  SetIndex(0);
  // The window is looked up and checked again after SetIndex, and only that second result is used
  // for AddControl.
  window = RuntimeCast<MainWindow>(Canvas::Window());
  if (!window) throw NilObjectException("a new Digit member has no window");
  window->AddControl("Digit", std::static_pointer_cast<Control>(shared_from_this()));
  Control::Constructor();
}

// ---- Timers ----

std::shared_ptr<Window> TimerWithWindow::Window() const {
  // Converts the window held by the weak reference back to a Window with the runtime's class test.
  return RuntimeCast<::Window>(ownerWindow.Value());
}

// ---- Menus ----

namespace {

std::shared_ptr<MenuItem> LookupMenuItem(const std::shared_ptr<MenuBar>& bar,
                                         const std::string& name) {
  // All four menu accessors share this check, so a window without a menu bar makes each of them
  // throw the same exception.
  if (!bar) throw NilObjectException("the window has no menu bar");
  return bar->Lookup(name);
}

}  // namespace

std::shared_ptr<MenuItem> MainWindow::Help() {
  return RuntimeCast<MenuItem>(LookupMenuItem(MenuBar(), "Help"));
}

std::shared_ptr<MenuItem> MainWindow::HelpAboutQuorvel() {
  return RuntimeCast<MenuItem>(LookupMenuItem(MenuBar(), "HelpAboutQuorvel"));
}

std::shared_ptr<MenuItem> MainWindow::FileMenu() {
  return RuntimeCast<MenuItem>(LookupMenuItem(MenuBar(), "FileMenu"));
}

std::shared_ptr<QuitMenuItem> MainWindow::FileQuit() {
  return RuntimeCast<QuitMenuItem>(LookupMenuItem(MenuBar(), "FileQuit"));
}

void MainWindow::AddMenuHandlers(std::shared_ptr<Object> target) {
  auto window = RuntimeCast<MainWindow>(target);
  // The handler captures only a weak_ptr, so the menu bar never keeps the window alive; once the
  // window is gone, lock() fails and the handler returns false.
  std::weak_ptr<MainWindow> weak = window;
  window->AddMenuHandler("HelpAboutQuorvel", [weak] {
    auto w = weak.lock();
    return w && w->HelpAboutQuorvel_Action();
  });
}

// The About item shows the about window, the open one or a new one that has already run its
// update check, and does not wait for it to close.
bool MainWindow::HelpAboutQuorvel_Action() {
  auto about = AboutWindowInstance();
  about->Show();
  return true;
}
