/*
 * Tests drive windows, controls, events, Tab navigation, timers and menus through live Qt widgets.
 * Most tests call Build, which stores a script on a ProbeWindow and calls Constructor. ProbeWindow
 * records which creation and close hooks run, and in what order. The script adds controls by name
 * and sets them up either with setters or by applying compile-time property sets. Event handlers
 * are closures that capture the test's locals by reference. Tests that show the window then send
 * QTest mouse and key events to its widgets.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Graphics.h"
#include "framework/Menu.h"
#include "framework/PropertySetWriter.h"
#include "framework/Runtime.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "tests/support/keyboard_focus.h"

namespace {

// A small window whose events are recorded, and which adds controls from a script.
class ProbeWindow : public Window {
 public:
  // The name RuntimeGetImplicitWindow finds this window by; the tests query the same string.
  std::string ClassName() const override { return "Probe.ProbeWindow"; }
  // Hook names in call order; after a successful Constructor they are Layout, CreateControls,
  // AddMenuHandlers(self), Open.
  std::vector<std::string> events;
  // Script that CreateControls runs to add controls; when empty, the window has none.
  std::function<void(ProbeWindow&)> build;
  std::function<void(ProbeWindow&)> onOpen;
  // Weak: a window holding itself would never be freed.
  std::weak_ptr<Window> foundWhileBuilding;

  // Looks the window up by class name while it is still being built; the first test expects this
  // to find the window itself. The 400 x 300 set here is the content size later tests measure.
  void Layout() override {
    events.push_back("Layout");
    foundWhileBuilding = RuntimeGetImplicitWindow("Probe.ProbeWindow");
    SetWidth(400);
    SetHeight(300);
  }
  void CreateControls() override {
    events.push_back("CreateControls");
    if (build) build(*this);
  }
  // Records only whether the target passed in is this window itself.
  void AddMenuHandlers(std::shared_ptr<Object> target) override {
    events.push_back(target.get() == this ? "AddMenuHandlers(self)" : "AddMenuHandlers(other)");
  }
  void Event_Open() override {
    events.push_back("Open");
    if (onOpen) onOpen(*this);
  }
  void Event_Close() override { events.push_back("Close"); }
};

// Adds the control to the window under the name first, then applies the property set to it.
template <class C>
std::shared_ptr<C> Add(Window& window, const std::string& name, std::string_view set) {
  auto control = std::make_shared<C>();
  window.AddControl(name, control);
  RuntimeMassPropertySetter(*control, set);
  return control;
}

// The script must be stored before Constructor, because Constructor calls CreateControls, which
// runs it.
std::shared_ptr<ProbeWindow> Build(std::function<void(ProbeWindow&)> build = {}) {
  auto window = std::make_shared<ProbeWindow>();
  window->build = std::move(build);
  window->Constructor();
  return window;
}

// A bar with one menu, "&File".
std::shared_ptr<MenuBar> FileMenuBar() {
  // A bar holding one top-level item with no handlers, enough for the size and visibility checks.
  auto bar = std::make_shared<MenuBar>();
  auto file = std::make_shared<MenuItem>();
  file->SetName("FileMenu");
  file->SetText("&File");
  bar->AddMenu(file);
  return bar;
}

// Constructor runs the four hooks in this fixed order. The window is found both during Layout and
// afterwards, and an unknown class name gives null.
TEST(Window, ConstructorRunsTheCreationEventsInOrderAndIsFoundWhileBuilt) {
  auto window = Build();
  EXPECT_EQ(window->events, (std::vector<std::string>{"Layout", "CreateControls",
                                                      "AddMenuHandlers(self)", "Open"}));
  EXPECT_EQ(window->foundWhileBuilding.lock(), window);
  EXPECT_EQ(RuntimeGetImplicitWindow("Probe.ProbeWindow"), window);
  EXPECT_EQ(RuntimeGetImplicitWindow("Other.Other"), nullptr);
}

// A second Close raises no second Close event, and a closed window is no longer found by name.
TEST(Window, ClosedWindowRunsCloseOnceAndIsNoLongerFound) {
  auto window = Build();
  window->Close();
  window->Close();
  EXPECT_EQ(std::count(window->events.begin(), window->events.end(), "Close"), 1);
  EXPECT_EQ(RuntimeGetImplicitWindow("Probe.ProbeWindow"), nullptr);
}

// An exception from the script leaves Constructor unchanged, and no window stays registered under
// the class name.
TEST(Window, FailedConstructionLeavesNoOpenWindow) {
  auto window = std::make_shared<ProbeWindow>();
  window->build = [](ProbeWindow&) { throw NilObjectException("missing"); };
  EXPECT_THROW(window->Constructor(), NilObjectException);
  EXPECT_EQ(RuntimeGetImplicitWindow("Probe.ProbeWindow"), nullptr);
}

// The 400 x 300 set in Layout is the content widget's size, and the content starts at or below the
// bar's height, so the bar takes nothing from it.
TEST(Window, ContentAreaIsTheSetSizeBelowTheMenuBar) {
  auto bar = FileMenuBar();
  auto window = Build();
  window->SetMenuBar(bar);
  window->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window->TopWidget()));
  EXPECT_EQ(window->ContentWidget()->size(), QSize(400, 300));
  ASSERT_NE(window->QtMenuBar(), nullptr);
  EXPECT_GE(window->ContentWidget()->y(), window->QtMenuBar()->height());
}

TEST(Window, MenuBarVisibleHidesAndShowsTheBarAndKeepsTheBarItAlreadyShows) {
  auto bar = FileMenuBar();
  auto window = Build();
  window->SetMenuBar(bar);
  // QPointer becomes null if the widget is deleted, so the checks below can tell whether the bar
  // on screen was kept or rebuilt.
  const QPointer<QMenuBar> built = window->QtMenuBar();
  ASSERT_NE(built, nullptr);

  // A window's set names the bar as shown: the bar on screen stays as it is.
  window->SetMenuBarVisible(true);
  EXPECT_FALSE(built.isNull());
  EXPECT_EQ(window->QtMenuBar(), built.data());

  // Hiding removes the Qt bar, and the content then starts at y = 0.
  window->SetMenuBarVisible(false);
  EXPECT_EQ(window->QtMenuBar(), nullptr);
  window->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window->TopWidget()));
  EXPECT_EQ(window->ContentWidget()->y(), 0);

  // Showing again builds a bar from the same MenuBar object, with its one File item, and the
  // content size stays 400 x 300.
  window->SetMenuBarVisible(true);
  ASSERT_NE(window->QtMenuBar(), nullptr);
  ASSERT_EQ(window->QtMenuBar()->actions().size(), 1);
  EXPECT_EQ(window->QtMenuBar()->actions()[0]->text(), "&File");
  EXPECT_EQ(window->ContentWidget()->size(), QSize(400, 300));
}

// Left and Top are window coordinates even for a child: Inner at (110, 83) inside Frame at (100,
// 50) must sit at (10, 33) within the frame's widget.
inline constexpr GroupBoxSet kFrame{
    .Name = "Frame", .Left = 100, .Top = 50, .Width = 200, .Height = 150, .Caption = "Frame"};
inline constexpr LabelSet kInner{.Name = "Inner",
                                 .Left = 110,
                                 .Top = 83,
                                 .Width = 80,
                                 .Height = 20,
                                 .Text = "inside",
                                 .InitialParent = "Frame"};
inline constexpr PagePanelSet kPages{
    .Name = "Pages", .Left = 10, .Top = 10, .Width = 80, .Height = 80, .PanelCount = 3};
inline constexpr CanvasSet kOnPage0{.Name = "P0",
                                    .Left = 15,
                                    .Top = 15,
                                    .Width = 40,
                                    .Height = 40,
                                    .TabPanelIndex = 1,
                                    .InitialParent = "Pages"};
// P2's TabPanelIndex 3 is the page that SetSelectedPanelIndex(2) below shows, so the two
// numberings differ by one.
inline constexpr CanvasSet kOnPage2{.Name = "P2",
                                    .Left = 15,
                                    .Top = 15,
                                    .Width = 40,
                                    .Height = 40,
                                    .TabPanelIndex = 3,
                                    .InitialParent = "Pages"};

TEST(Window, ChildrenSitAtWindowCoordinatesInsideTheirParent) {
  std::shared_ptr<Label> inner;
  std::shared_ptr<GroupBox> frame;
  auto window = Build([&](ProbeWindow& w) {
    frame = Add<GroupBox>(w, "Frame", SetOf<kFrame>());
    inner = Add<Label>(w, "Inner", SetOf<kInner>());
  });
  EXPECT_EQ(inner->Widget()->parentWidget(), frame->Widget());
  EXPECT_EQ(inner->Widget()->pos(), QPoint(10, 33));
  EXPECT_EQ(inner->Widget()->mapTo(window->ContentWidget(), QPoint(0, 0)), QPoint(110, 83));
}

TEST(Window, PagePanelShowsOnlyTheSelectedPage) {
  std::shared_ptr<PagePanel> pages;
  std::shared_ptr<Canvas> p0, p2;
  auto window = Build([&](ProbeWindow& w) {
    pages = Add<PagePanel>(w, "Pages", SetOf<kPages>());
    p0 = Add<Canvas>(w, "P0", SetOf<kOnPage0>());
    p2 = Add<Canvas>(w, "P2", SetOf<kOnPage2>());
  });
  window->Show();
  EXPECT_TRUE(p0->Widget()->isVisible());
  EXPECT_FALSE(p2->Widget()->isVisible());
  pages->SetSelectedPanelIndex(2);
  EXPECT_FALSE(p0->Widget()->isVisible());
  EXPECT_TRUE(p2->Widget()->isVisible());
  // A control on a page still maps to its window coordinates, (15, 15), not to coordinates inside
  // the panel.
  EXPECT_EQ(p2->Widget()->mapTo(window->ContentWidget(), QPoint(0, 0)), QPoint(15, 15));
}

TEST(Window, LookupsByNameAndIndexAndTheCastTest) {
  std::shared_ptr<Canvas> second;
  auto window = Build([&](ProbeWindow& w) {
    // Members share the name Gauge and are added out of order, so the lookup must go by index
    // value, not by position in the window.
    for (int index : {5, 1, 0}) {
      auto member = std::make_shared<Canvas>();
      member->SetIndex(index);
      w.AddControl("Gauge", member);
      if (index == 1) second = member;
    }
    w.AddControl("Caption", std::make_shared<Label>());
  });
  EXPECT_EQ(window->ControlByNameIndex("Gauge", 1), second);
  // Repeated lookups return the same object.
  EXPECT_EQ(window->ControlByNameIndex("Gauge", 1), window->ControlByNameIndex("Gauge", 1));
  EXPECT_THROW(window->ControlByNameIndex("Gauge", 4), NilObjectException);
  EXPECT_THROW(window->ControlByName("Nothing"), NilObjectException);
  EXPECT_NE(RuntimeCast<Label>(window->ControlByName("Caption")), nullptr);
  // RuntimeCast throws on the wrong kind instead of returning null.
  EXPECT_THROW(RuntimeCast<Canvas>(window->ControlByName("Caption")), IllegalCastException);
}

// ---- Events ----

TEST(RadioButton, SelectingFromCodeRunsOnlyTheSelectedButtonsActionBeforeReturning) {
  std::shared_ptr<RadioButton> a, b;
  std::vector<std::string> calls;
  auto window = Build([&](ProbeWindow& w) {
    auto group = std::make_shared<GroupBox>();
    w.AddControl("Group", group);
    group->SetWidth(200);
    group->SetHeight(100);
    // Both buttons share the group box as parent, which makes them one exclusive group.
    for (auto* button : {&a, &b}) {
      *button = std::make_shared<RadioButton>();
      w.AddControl(button == &a ? "A" : "B", *button);
      (*button)->SetInitialParent("Group");
      (*button)->SetTop(button == &a ? 20 : 50);
      (*button)->SetWidth(100);
      (*button)->SetHeight(20);
      (*button)->SetCaption(button == &a ? "50 Hz" : "60 Hz");
      RuntimeAddEventHandler(**button, EventNumber::Action,
                             ActionDelegate([&calls](const std::shared_ptr<Control>& sender) {
                               calls.push_back(sender->Name());
                             }));
    }
  });
  // Selecting from code raises Action before SetValue returns, only for the newly selected button,
  // and clears the other one.
  a->SetValue(true);
  EXPECT_EQ(calls, std::vector<std::string>{"A"});
  b->SetValue(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(a->Value());
  EXPECT_TRUE(b->Value());
  b->SetValue(true);  // already selected: nothing new
  EXPECT_EQ(calls.size(), 2u);

  // A click selects too and raises Action for the clicked button only.
  window->Show();
  // The click goes to a point inside button A, which selects it and clears B.
  QTest::mouseClick(static_cast<QRadioButton*>(a->Widget()), Qt::LeftButton, {}, QPoint(8, 10));
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A"}));
  EXPECT_FALSE(b->Value());
}

// Selecting a disabled button from code changes its value and raises no Action.
template <class Button>
void ExpectDisabledSelectionIsSilent() {
  std::shared_ptr<Button> button;
  int actions = 0;
  auto window = Build([&](ProbeWindow& w) {
    button = std::make_shared<Button>();
    w.AddControl("Choice", button);
    RuntimeAddEventHandler(*button, EventNumber::Action,
                           ActionDelegate([&](const std::shared_ptr<Control>&) { ++actions; }));
  });
  // Disabled before SetValue, so the change happens on a disabled control.
  button->SetEnabled(false);
  button->SetValue(true);
  EXPECT_TRUE(button->Value());
  EXPECT_EQ(actions, 0);
  button->SetEnabled(true);
  button->SetValue(false);
  button->SetValue(true);
  // At least one Action once enabled again; the change to false may raise one as well.
  EXPECT_GE(actions, 1);
}

TEST(RadioButton, DisabledButtonSelectedFromCodeRaisesNoAction) {
  ExpectDisabledSelectionIsSilent<RadioButton>();
}

TEST(CheckBox, DisabledBoxCheckedFromCodeRaisesNoAction) {
  ExpectDisabledSelectionIsSilent<CheckBox>();
}

// SetDefault makes Return on the top widget press the button; once disabled, neither Push nor
// Return counts.
TEST(PushButton, DisabledButtonRaisesNoActionAndEnterPressesTheDefault) {
  std::shared_ptr<PushButton> ok;
  int presses = 0;
  auto window = Build([&](ProbeWindow& w) {
    ok = std::make_shared<PushButton>();
    w.AddControl("OKButton", ok);
    ok->SetWidth(80);
    ok->SetHeight(20);
    ok->SetDefault(true);
    RuntimeAddEventHandler(*ok, EventNumber::Action,
                           ActionDelegate([&](const std::shared_ptr<Control>&) { ++presses; }));
  });
  window->Show();
  QTest::keyClick(window->TopWidget(), Qt::Key_Return);
  EXPECT_EQ(presses, 1);
  ok->SetEnabled(false);
  ok->Push();
  QTest::keyClick(window->TopWidget(), Qt::Key_Return);
  EXPECT_EQ(presses, 1);
}

// Refresh(true) paints at once, nested canvases included, while Refresh(false) only schedules, so
// events must be processed before checking.
TEST(Canvas, RefreshPaintsTheCanvasAndTheCanvasesInsideIt) {
  std::shared_ptr<Canvas> outer, inner;
  std::vector<std::string> painted;
  auto paint = PaintDelegate([&](const std::shared_ptr<Control>& sender, Graphics&,
                                 const std::vector<Rect>&) { painted.push_back(sender->Name()); });
  auto window = Build([&](ProbeWindow& w) {
    outer = std::make_shared<Canvas>();
    w.AddControl("Outer", outer);
    outer->SetWidth(100);
    outer->SetHeight(100);
    inner = std::make_shared<Canvas>();
    w.AddControl("Inner", inner);
    inner->SetInitialParent("Outer");
    inner->SetLeft(10);
    inner->SetTop(10);
    inner->SetWidth(20);
    inner->SetHeight(20);
    RuntimeAddEventHandler(*outer, EventNumber::Paint, paint);
    RuntimeAddEventHandler(*inner, EventNumber::Paint, paint);
  });
  window->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window->TopWidget()));
  // Clearing drops the paints from first showing the window, so only the refresh below is counted.
  painted.clear();
  outer->Refresh(true);
  EXPECT_NE(std::find(painted.begin(), painted.end(), "Outer"), painted.end());
  EXPECT_NE(std::find(painted.begin(), painted.end(), "Inner"), painted.end());

  // A scheduled refresh reaches the inner canvas too, once events are processed.
  painted.clear();
  outer->Refresh(false);
  QCoreApplication::processEvents();
  EXPECT_NE(std::find(painted.begin(), painted.end(), "Inner"), painted.end());
}

TEST(Canvas, BackdropIsShownWithoutAPaintHandler) {
  std::shared_ptr<Canvas> canvas;
  auto window = Build([&](ProbeWindow& w) {
    canvas = std::make_shared<Canvas>();
    w.AddControl("Meter", canvas);
    canvas->SetWidth(20);
    canvas->SetHeight(10);
  });
  // The picture is filled after construction because a sized Picture starts fully transparent.
  auto picture = std::make_shared<Picture>(20, 10);
  picture->Image().fill(QColor(0, 0, 200));
  canvas->SetBackdrop(picture);
  window->Show();
  const QImage shot = canvas->Widget()->grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(0, 0, 200));
}

// The scoped reporter receives exceptions that escape a handler as class name and message; the
// assignment made before the throw stays in place.
TEST(Runtime, ExceptionInAHandlerReachesTheUnhandledHandlerAndKeepsEarlierChanges) {
  std::vector<std::string> reports;
  ScopedUnhandledExceptionReporter reporter(
      [&](const std::string& className, const std::string& message) {
        reports.push_back(className + ": " + message);
      });
  std::shared_ptr<PushButton> button;
  int changed = 0;
  auto window = Build([&](ProbeWindow& w) {
    button = std::make_shared<PushButton>();
    w.AddControl("Start", button);
    button->SetWidth(50);
    button->SetHeight(20);
    RuntimeAddEventHandler(*button, EventNumber::Action,
                           ActionDelegate([&](const std::shared_ptr<Control>&) {
                             changed = 1;
                             throw NilObjectException("no meter");
                           }));
  });
  window->Show();
  QTest::mouseClick(static_cast<QAbstractButton*>(button->Widget()), Qt::LeftButton);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(reports, std::vector<std::string>{"NilObjectException: no meter"});
}

// ---- The Tab key ----

// Adds a control of the kind under test at (10, 40), 240 x 24; TabStop is set twice, the other
// value first, and before the control's parts are added.
using AddUnderTest = std::function<std::shared_ptr<RectControl>(Window&, bool tabStop)>;

// TabStop is set to the opposite value first, so the final value is a real change rather than
// whatever the control starts with.
template <class Kind>
AddUnderTest Plain() {
  return [](Window& window, bool tabStop) {
    auto control = std::make_shared<Kind>();
    window.AddControl("Middle", control);
    control->SetTop(40);
    control->SetLeft(10);
    control->SetWidth(240);
    control->SetHeight(24);
    control->SetTabStop(!tabStop);
    control->SetTabStop(tabStop);
    return control;
  };
}

// Three segments "A", "B" and "C", added after TabStop is set (as a window's creation code
// does) or before it.
AddUnderTest Segmented(bool segmentsFirst) {
  // The row is built with TabStop true; where segments come first, it is then toggled to the
  // wanted value after they are added, otherwise set before them.
  return [segmentsFirst](Window& window, bool tabStop) {
    auto row = std::static_pointer_cast<SegmentedButton>(Plain<SegmentedButton>()(window, true));
    if (!segmentsFirst) row->SetTabStop(tabStop);
    for (const char* caption : {"A", "B", "C"}) {
      auto segment = std::make_shared<Segment>();
      segment->Caption = caption;
      row->AddSegment(segment);
    }
    // Sizes the segments to share the row, so the click at the row's centre lands on the middle
    // segment, B.
    row->ResizeSegmentsToFit();
    if (segmentsFirst) {
      row->SetTabStop(!tabStop);
      row->SetTabStop(tabStop);
    }
    return std::static_pointer_cast<RectControl>(row);
  };
}

// Between two push buttons, a control of each kind, clicked first (in its middle, or on segment
// "B"): where TabStop is false, Tab and Shift+Tab go from one button to the other, and a click
// has not made the control a stop; where it is true, they stop at a control that takes the focus.
TEST(TabStop, EveryKindOfControlIsPassedByWhenFalseAndOnlyThen) {
  struct Case {
    const char* kind;
    AddUnderTest add;
    // Focus stops visited between First and Last when TabStop is true; "Middle B" names segment B
    // of Middle, the one the click focused.
    std::vector<std::string> stopsWhenTrue;
  };
  const Case cases[] = {
      {"Label", Plain<Label>(), {}},
      {"PushButton", Plain<PushButton>(), {"Middle"}},
      {"RadioButton", Plain<RadioButton>(), {"Middle"}},
      {"CheckBox", Plain<CheckBox>(), {"Middle"}},
      {"GroupBox", Plain<GroupBox>(), {}},
      {"Rectangle", Plain<Rectangle>(), {}},
      {"Oval", Plain<Oval>(), {}},
      {"Canvas", Plain<Canvas>(), {}},
      {"PagePanel", Plain<PagePanel>(), {}},
      // The segments form one exclusive group: the one last focused is its stop.
      {"SegmentedButton", Segmented(false), {"Middle B"}},
      {"SegmentedButton, TabStop set after the segments", Segmented(true), {"Middle B"}},
  };
  for (const Case& c : cases) {
    for (const bool tabStop : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.kind << ", TabStop " << tabStop);
      std::shared_ptr<PushButton> first, last;
      std::shared_ptr<RectControl> middle;
      auto window = Build([&](ProbeWindow& w) {
        for (auto* button : {&first, &last}) {
          *button = std::make_shared<PushButton>();
          w.AddControl(button == &first ? "First" : "Last", *button);
          (*button)->SetCaption(button == &first ? "First" : "Last");
          (*button)->SetLeft(10);
          (*button)->SetTop(button == &first ? 10 : 80);
          (*button)->SetWidth(80);
          (*button)->SetHeight(20);
          // Middle is added between the two buttons, which puts it between them in the tab order.
          if (button == &first) middle = c.add(w, tabStop);
        }
      });
      ShowActive(*window);
      QWidget* target = middle->Widget();
      // On a segmented row the click goes to the child widget at the centre, segment B.
      if (dynamic_cast<SegmentedButton*>(middle.get()))
        target = target->childAt(target->width() / 2, target->height() / 2);
      ASSERT_NE(target, nullptr);
      QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());

      // Example for a push button with TabStop true: forwards is Middle, Last, First. Backwards
      // reverses it without its final First and ends on First: Last, Middle, First.
      std::vector<std::string> forwards = tabStop ? c.stopsWhenTrue : std::vector<std::string>{};
      forwards.insert(forwards.end(), {"Last", "First"});
      std::vector<std::string> backwards(forwards.rbegin() + 1, forwards.rend());
      backwards.push_back("First");
      EXPECT_EQ(TabRound(*window, *first), forwards);
      EXPECT_EQ(TabRound(*window, *first, true), backwards);
      // Closed before the next case builds another window of the same class.
      window->Close();
    }
  }
}

// ---- Timers ----

TEST(Timer, RepeatsWhileEnabledAndStopsWhenDisabled) {
  auto shared = std::make_shared<Timer>();
  Timer& timer = *shared;
  int ticks = 0;
  RuntimeAddEventHandler(timer, EventNumber::TimerAction,
                         ActionDelegate([&](const std::shared_ptr<Control>&) { ++ticks; }));
  timer.SetRunMode(Timer::Multiple);
  timer.SetPeriod(500);
  timer.SetEnabled(true);
  // Fire runs a tick at once, so the 500 ms period is never waited for; a disabled timer ignores
  // it.
  timer.Fire();
  timer.Fire();
  EXPECT_EQ(ticks, 2);
  timer.SetEnabled(false);
  timer.Fire();
  EXPECT_EQ(ticks, 2);
}

TEST(Timer, OneActionAtATimeAndSingleModeFiresOnce) {
  auto timer = std::make_shared<Timer>();
  int ticks = 0;
  RuntimeAddEventHandler(*timer, EventNumber::TimerAction,
                         ActionDelegate([&](const std::shared_ptr<Control>& sender) {
                           // The nested Fire inside the handler is skipped, so one outer Fire
                           // gives one tick.
                           ++ticks;
                           // A tick falling due inside the handler (a modal wait) is skipped.
                           RuntimeCast<Timer>(sender)->Fire();
                         }));
  timer->SetEnabled(true);
  timer->Fire();
  EXPECT_EQ(ticks, 1);
  // In Single mode the timer runs once, so two Fire calls add only one tick, for a total of 2.
  timer->SetRunMode(Timer::Single);
  timer->Fire();
  timer->Fire();
  EXPECT_EQ(ticks, 2);
}

// ---- Menus ----

TEST(Menu, LookupSearchesTheWholeTreeAndChildOnlyDirectChildren) {
  auto bar = std::make_shared<MenuBar>();
  auto help = std::make_shared<MenuItem>();
  help->SetName("Help");
  bar->AddMenu(help);
  auto about = std::make_shared<MenuItem>();
  about->SetName("HelpAboutQuorvel");
  help->AddMenu(about);
  // Lookup searches nested items, while Child sees only items added directly to the bar.
  EXPECT_EQ(bar->Lookup("HelpAboutQuorvel"), about);
  EXPECT_EQ(bar->Child("HelpAboutQuorvel"), nullptr);
  EXPECT_EQ(bar->Child("Help"), help);
  EXPECT_EQ(bar->Lookup("Nothing"), nullptr);
  EXPECT_THROW(bar->AddMenu(nullptr), NilObjectException);
}

TEST(Menu, ChoosingAnItemRunsItsWindowHandlerAndTheQuitItemQuits) {
  auto window = Build();
  int abouts = 0;
  // The handler returns true to report the item as handled; an item with no handler makes
  // ChooseMenuItem return false.
  window->AddMenuHandler("HelpAboutQuorvel", [&] { return ++abouts, true; });
  auto about = std::make_shared<MenuItem>();
  about->SetName("HelpAboutQuorvel");
  auto other = std::make_shared<MenuItem>();
  other->SetName("Other");
  EXPECT_TRUE(window->ChooseMenuItem(about));
  EXPECT_FALSE(window->ChooseMenuItem(other));
  EXPECT_EQ(abouts, 1);
  EXPECT_FALSE(RuntimeQuitRequested());
  EXPECT_TRUE(window->ChooseMenuItem(std::make_shared<QuitMenuItem>()));
  EXPECT_TRUE(RuntimeQuitRequested());
  QuitApplication(3);  // a second quit does no harm and keeps the first code
  // The exit code stays 0, from the first quit, not the later 3.
  EXPECT_EQ(RuntimeExit(), 0);
}

TEST(Color, RGBAComparesAllFourParts) {
  // The packed value puts the fourth part in the top byte; 16, 255, 105 become 0x10, 0xFF, 0x69.
  EXPECT_EQ(RuntimeRGBA(16, 255, 105, 0), Color(0x0010FF69));
  EXPECT_FALSE(RuntimeRGBA(255, 0, 0, 0) == RuntimeRGBA(255, 0, 0, 1));
  // A fourth part of 0 becomes Qt alpha 255, so that part counts transparency: 0 is opaque.
  EXPECT_EQ(RuntimeRGBA(255, 0, 0, 0).ToQColor(), QColor(255, 0, 0, 255));
}

}  // namespace
