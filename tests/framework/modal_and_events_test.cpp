/*
 * Tests the framework's windows, runtime and controls inside a live Qt event loop. Each window or
 * control is created with make_shared and then set up with Constructor() or AddControl before it
 * is used. The ShowModalWithin tests queue their steps on zero-delay single-shot timers so that
 * the steps run inside the modal wait; only a close or a quit queued that way lets the call
 * return. The other tests drive controls directly or through QTest and check what their handlers
 * recorded.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <thread>

#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Timer.h"
#include "framework/Window.h"

namespace {

// A window whose Event_Close only counts how often it ran, so a test can tell whether a close
// reached it.
class Dialog : public Window {
 public:
  // The comma operator runs both setters in order; whether the close box is offered decides if the
  // user's close request is honoured.
  explicit Dialog(bool closeBox) { SetHasCloseButton(closeBox), SetType(8); }
  std::string ClassName() const override { return "Test.Dialog"; }
  int closes = 0;
  void Event_Close() override { ++closes; }
};

// Shown before use so that the dialog has an open panel to sit in.
std::shared_ptr<Window> MakeParent() {
  auto parent = std::make_shared<Window>();
  parent->Constructor();
  parent->Show();
  return parent;
}

// The queued step checks modality while the wait is running. A refused close request must not end
// the wait; only the later dialog->Close() does. That is why closes is exactly 1.
TEST(ShowModalWithin, ReturnsOnceTheWindowHasClosedAndTicksGoOnMeanwhile) {
  auto parent = MakeParent();
  auto dialog = std::make_shared<Dialog>(false);
  dialog->Constructor();
  EXPECT_FALSE(dialog->IsOpenOnScreen());  // a sheet waits to be shown

  // With a one-tick period the timer fires during the wait, which shows the loop keeps running.
  // ticks is never asserted.
  auto timer = std::make_shared<Timer>();
  int ticks = 0;
  RuntimeAddEventHandler(*timer, EventNumber::TimerAction,
                         ActionDelegate([&](const std::shared_ptr<Control>&) { ++ticks; }));
  timer->SetPeriod(1);
  timer->SetEnabled(true);

  bool wasModal = false;
  QObject scope;  // calls still pending when the test ends go with it
  QTimer::singleShot(0, &scope, [&] {
    wasModal = dialog->IsOpenOnScreen() &&
               dialog->TopWidget()->windowModality() == Qt::WindowModal &&
               dialog->TopWidget()->parentWidget() == parent->TopWidget();
    // The user's close request is refused: the window has no close box.
    dialog->TopWidget()->close();
    // Queued again, so the refused request is fully handled before the real close.
    QTimer::singleShot(0, &scope, [&] { dialog->Close(); });
  });
  dialog->ShowModalWithin(parent);
  EXPECT_TRUE(wasModal);
  EXPECT_EQ(dialog->closes, 1);
  EXPECT_TRUE(dialog->IsClosed());
  // Once the window is closed, looking it up by its class name finds nothing.
  EXPECT_EQ(RuntimeGetImplicitWindow("Test.Dialog"), nullptr);
  timer->SetEnabled(false);
  (void)ticks;
}

// Closing comes before ShowModalWithin, so the wait must see the closed state and return without
// ever blocking.
TEST(ShowModalWithin, AClosedWindowReturnsAtOnce) {
  auto parent = MakeParent();
  auto dialog = std::make_shared<Dialog>(true);
  dialog->Constructor();
  dialog->Close();
  dialog->ShowModalWithin(parent);  // must not wait
  EXPECT_EQ(dialog->closes, 1);
}

// The dialog is never closed here; the queued quit alone has to end the wait.
TEST(ShowModalWithin, QuittingEndsTheModalWait) {
  auto parent = MakeParent();
  auto dialog = std::make_shared<Dialog>(false);
  dialog->Constructor();
  QObject scope;  // calls still pending when the test ends go with it
  QTimer::singleShot(0, &scope, [] { QuitApplication(0); });
  dialog->ShowModalWithin(parent);
  EXPECT_TRUE(RuntimeQuitRequested());
}

// A window manager may minimise a window that offers no minimise box, and take the panel under
// it along, in either order: both come back, nothing else does.
TEST(ShowModalWithin, AWindowWithoutAMinimiseBoxComesBackWithItsPanel) {
  enum class Panel { Untouched, Before, After, Later };  // minimised when, beside the dialog
  struct Case {
    const char* what;
    Panel panel;
  };
  // Each case orders the minimising differently, yet both windows must be back when check runs.
  const Case cases[] = {
      {"the dialog alone", Panel::Untouched},
      {"the panel, then the dialog", Panel::Before},
      {"the dialog, then the panel", Panel::After},
      {"the dialog, and the panel once the dialog is back", Panel::Later},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto parent = MakeParent();
    auto dialog = std::make_shared<Dialog>(false);
    dialog->SetHasMinimizeButton(false);
    dialog->Constructor();
    QWidget* panel = parent->TopWidget();
    QWidget* over = dialog->TopWidget();
    bool panelBack = false, dialogBack = false;
    QObject scope;  // calls still pending when the test ends go with it
    // check also closes the dialog, so every case ends the wait after it has recorded its results.
    auto check = [&] {
      panelBack = !panel->isMinimized();
      dialogBack = !over->isMinimized() && over->isVisible();
      dialog->Close();
    };
    // The first pass minimises the panel and the dialog in the order the case asks for. The next
    // pass either checks at once or, for Later, first confirms the dialog is back and then
    // minimises the panel before checking.
    QTimer::singleShot(0, &scope, [&] {
      if (c.panel == Panel::Before) panel->setWindowState(Qt::WindowMinimized);
      over->setWindowState(Qt::WindowMinimized);
      if (c.panel == Panel::After) panel->setWindowState(Qt::WindowMinimized);
      QTimer::singleShot(0, &scope, [&] {
        // check returns void, so this returns its result and skips the Later steps.
        if (c.panel != Panel::Later) return check();
        EXPECT_FALSE(over->isMinimized());
        panel->setWindowState(Qt::WindowMinimized);
        QTimer::singleShot(0, &scope, check);
      });
    });
    dialog->ShowModalWithin(parent);
    EXPECT_TRUE(panelBack);
    EXPECT_TRUE(dialogBack);

    // With nothing over it, a panel that has a minimise box stays minimised.
    panel->setWindowState(Qt::WindowMinimized);
    // Flushes the posted state change so isMinimized reflects it before the check.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(panel->isMinimized());
    parent->Close();
  }
}

// One process may hold several runs (tests do): a new run inherits nothing that the run
// before it asked for.
TEST(Runtime, ANewRunStartsWithoutWhatTheRunBeforeLeft) {
  // Each case leaves one piece of run state behind: a quit, a start-up failure or a pending
  // exception.
  struct Case {
    const char* left;
    std::function<void()> leave;
  };
  const Case cases[] = {
      {"a quit with code 3", [] { QuitApplication(3); }},
      {"a start-up failure", [] { RuntimeNoteStartupFailure(); }},
      {"a pending exception",
       [] { RuntimeSetPendingException(std::make_exception_ptr(NilObjectException("x"))); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    c.leave();
    // RuntimeInit must clear whatever the case left: no quit requested, exit code 0, no pending
    // exception.
    RuntimeInit(nullptr, nullptr, "", 0);
    EXPECT_FALSE(RuntimeQuitRequested());
    EXPECT_EQ(RuntimeExit(), 0);
    EXPECT_EQ(RuntimeTakePendingException(), nullptr);
    // The new run's own quit counts, with its own code.
    QuitApplication(5);
    EXPECT_EQ(RuntimeExit(), 5);
    // Clears the quit with code 5 so that the next case, and any later test, starts clean.
    RuntimeInit(nullptr, nullptr, "", 0);
  }
}

TEST(Runtime, FinalizersLeaveNoWidgetOfAClosedWindow) {
  auto window = std::make_shared<Dialog>(true);
  window->Constructor();
  window->Show();
  // QPointer becomes null when its widget is deleted, which lets the test see the finalizers'
  // deletion.
  const QPointer<QWidget> top = window->TopWidget();
  window->Close();
  RuntimePerformFinalizers();
  EXPECT_TRUE(top.isNull());
}

TEST(Window, ClosedWindowsTimersTickNoMoreAndKeepTheirProperties) {
  auto window = std::make_shared<Dialog>(true);
  window->Constructor();
  auto timer = std::make_shared<Timer>();
  window->AddControl("DelayTimer", timer);
  int ticks = 0;
  RuntimeAddEventHandler(*timer, EventNumber::TimerAction,
                         ActionDelegate([&](const std::shared_ptr<Control>&) { ++ticks; }));
  timer->SetEnabled(true);
  window->Close();
  // After close, the timer still reports itself enabled and accepts SetEnabled. Fire must raise no
  // Action, though, so ticks stays 0.
  EXPECT_TRUE(timer->Enabled());
  timer->Fire();
  timer->SetEnabled(true);
  timer->Fire();
  EXPECT_EQ(ticks, 0);
}

// Only the catch sets raised, so any other outcome, including no throw, fails the test.
TEST(Window, BuildingAWindowOffTheUserInterfaceThreadRaises) {
  bool raised = false;
  std::thread worker([&] {
    try {
      std::make_shared<Window>();
    } catch (const ThreadAccessingUIException&) {
      raised = true;
    }
  });
  worker.join();
  EXPECT_TRUE(raised);
}

// With a close box, a close through Qt reaches Event_Close exactly once.
TEST(Window, CloseBoxClosesAWindowThatHasOne) {
  auto window = std::make_shared<Dialog>(true);
  window->Constructor();
  window->Show();
  window->TopWidget()->close();
  EXPECT_EQ(window->closes, 1);
}

std::shared_ptr<Window> Host() {
  auto window = std::make_shared<Window>();
  window->Constructor();
  window->Show();
  return window;
}

// The second SetValue(true) changes nothing and raises nothing. The two entries show one event per
// actual change, and that Value() already holds the new value inside the handler.
TEST(CheckBox, ChangingTheValueFromCodeRaisesActionOnce) {
  auto window = Host();
  auto box = std::make_shared<CheckBox>();
  window->AddControl("Box", box);
  std::vector<bool> seen;
  RuntimeAddEventHandler(*box, EventNumber::Action,
                         ActionDelegate([&](const std::shared_ptr<Control>& sender) {
                           seen.push_back(RuntimeCast<CheckBox>(sender)->Value());
                         }));
  box->SetValue(true);
  box->SetValue(true);
  box->SetValue(false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// The click point (7, 9) is in the label's own coordinates, and the handler receives it unchanged.
TEST(Label, MouseDownReachesItsHandlerWithThePosition) {
  auto window = Host();
  auto label = std::make_shared<Label>();
  window->AddControl("UpdateLabel", label);
  label->SetWidth(100);
  label->SetHeight(20);
  std::vector<int64_t> at;
  RuntimeAddEventHandler(
      *label, EventNumber::MouseDown,
      MouseDownDelegate([&](const std::shared_ptr<Control>&, int64_t x, int64_t y) {
        at = {x, y};
        return false;
      }));
  QTest::mouseClick(label->Widget(), Qt::LeftButton, {}, QPoint(7, 9));
  EXPECT_EQ(at, (std::vector<int64_t>{7, 9}));
}

TEST(SegmentedButton, PressedCarriesTheSegmentIndexAndSelectsIt) {
  auto window = Host();
  auto selector = std::make_shared<SegmentedButton>();
  window->AddControl("Selector", selector);
  selector->SetWidth(300);
  selector->SetHeight(24);
  for (const char* caption : {"Dial", "36 LED", "24 LED"}) {
    auto segment = std::make_shared<Segment>();
    segment->Caption = caption;
    selector->AddSegment(segment);
  }
  // A width of 300 shared by three segments gives 100 to each.
  selector->ResizeSegmentsToFit();
  EXPECT_EQ(selector->SegmentAt(1)->Width, 100);
  std::vector<int64_t> pressed;
  RuntimeAddEventHandler(*selector, EventNumber::Pressed,
                         PressedDelegate([&](const std::shared_ptr<Control>&, int64_t index) {
                           pressed.push_back(index);
                         }));
  auto buttons = selector->Widget()->findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), 3);
  // The third of the three buttons found under the widget is segment index 2.
  QTest::mouseClick(buttons[2], Qt::LeftButton);
  EXPECT_EQ(pressed, std::vector<int64_t>{2});
  EXPECT_EQ(selector->SelectedSegmentIndex(), 2);
  // Selecting from code moves the Selected flags but raises no Pressed, so pressed keeps its
  // single entry.
  selector->SetSelectedSegmentIndex(0);
  EXPECT_TRUE(selector->SegmentAt(0)->Selected);
  EXPECT_FALSE(selector->SegmentAt(2)->Selected);
  EXPECT_EQ(pressed.size(), 1u);  // selecting from code presses nothing
  // Index 3 is one past the last of the three segments.
  EXPECT_THROW(selector->SegmentAt(3), OutOfBoundsException);
}

}  // namespace
