/*
 * Tests of the main window built from its layout: the shared instance, its controls against the
 * control-set header, window properties and menu bar, where children sit, the scope panel's pages,
 * the timers, the control-array constructors and the window events. The fixture runs the runtime
 * initialisers and creates the application object before each test. Most tests reach the window
 * through MainWindowInstance, which the first test shows gives the same object on each call. The
 * two Program tests run the whole program through ProgramEntry and end it from inside the event
 * loop, one from the File menu and one by closing the window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "app/Kembit.h"
#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "framework/Application.h"
#include "main_window/MainWindow.h"

namespace {

// Each test starts with the runtime initialised and an application object registered, which the
// window, its menu bar and AppInstance are all reached through.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RuntimePerformInitializers();
    CreateApplicationObject();
  }
};

// The window's controls in creation order, each as its set is named: k<Name>, or k<Name><Index>
// for a member of a control array.
std::vector<std::string> Registry(MainWindow& window) {
  // A control-array member gets its index appended: a Gauge with index 2 becomes "kGauge2", while
  // UpdateTimer, which is not in an array, stays "kUpdateTimer".
  std::vector<std::string> names;
  for (const auto& control : window.Controls()) {
    std::string name = "k" + control->Name();
    if (control->Index() != Control::kNoIndex) name += std::to_string(control->Index());
    names.push_back(name);
  }
  return names;
}

// The control sets of resources/MainWindowSets.h in the header's order, which is the order the
// window creates its controls in.
std::vector<std::string> ControlSetsOfTheHeader() {
  // An unreadable header gives an empty list, and the test stops on that rather than comparing
  // against nothing.
  QFile header(QUORVEL_SOURCE_DIR "/resources/MainWindowSets.h");
  if (!header.open(QIODevice::ReadOnly)) return {};
  // A line such as "inline constexpr TimerSet kUpdateTimer{" captures "Timer" as the set type and
  // "kUpdateTimer" as the name.
  static const QRegularExpression set(R"(inline constexpr ([A-Za-z]+)Set (k\w+)\{)");
  std::vector<std::string> names;
  for (auto it = set.globalMatch(QString::fromUtf8(header.readAll())); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    // Sets of type Window are left out, as Registry lists only the window's controls.
    if (match.captured(1) != "Window") names.push_back(match.captured(2).toStdString());
  }
  return names;
}

// A control added to the panel with its set is found here without an edit of the test.
TEST_F(MainWindowTest, InstanceIsBuiltOnceAndHoldsTheControlsOfItsSetsInTheirOrder) {
  auto window = MainWindowInstance();
  EXPECT_EQ(MainWindowInstance(), window);
  const std::vector<std::string> sets = ControlSetsOfTheHeader();
  ASSERT_FALSE(sets.empty());
  const auto names = Registry(*window);
  EXPECT_EQ(names, sets);
  EXPECT_EQ(names.front(), "kUpdateTimer");
  // The highest Gauge index found among the controls; asking for one past it must throw, so the
  // array holds no extra member.
  int64_t lastGauge = 0;
  for (const auto& control : window->Controls())
    if (control->Name() == "Gauge") lastGauge = std::max(lastGauge, control->Index());
  EXPECT_THROW(window->Gauge(lastGauge + 1), NilObjectException);
}

TEST_F(MainWindowTest, WindowPropertiesAndMenuBarComeFromLayout) {
  auto window = MainWindowInstance();
  EXPECT_EQ(window->Title(), "Generator Quorvel");
  EXPECT_EQ(window->Width(), 1236);
  EXPECT_EQ(window->Height(), 614);
  EXPECT_FALSE(window->Resizeable());
  EXPECT_TRUE(window->HasCloseButton());
  EXPECT_TRUE(window->HasMinimizeButton());
  EXPECT_FALSE(window->HasMaximizeButton());
  EXPECT_EQ(window->MenuBar(), MainMenuBarInstance());
  // The content area is exactly the window's size, and no scroll area is put round it.
  EXPECT_EQ(window->ContentWidget()->size(), QSize(1236, 614));
  // On the tests' desktop-sized screen the panel fits, as on a trainee's, and does not scroll.
  EXPECT_EQ(window->Scroller(), nullptr);
  EXPECT_EQ(window->TopWidget()->width(), 1236);
  EXPECT_EQ(window->HelpAboutQuorvel()->Text(), "About Quorvel");
  EXPECT_EQ(window->FileQuit()->Text(), "E&xit");
  EXPECT_EQ(window->FileMenu()->Text(), "&File");
  EXPECT_EQ(window->Help()->Text(), "Help");
}

TEST_F(MainWindowTest, AccessorsReturnTheSameObjectAsTheDeclaredClass) {
  auto window = MainWindowInstance();
  EXPECT_EQ(window->Rectangle3(), window->Rectangle3());
  EXPECT_EQ(window->UpdateTimer()->ClassName(), "MainWindow._wrapper_UpdateTimer");
  EXPECT_EQ(window->DelayTimer()->ClassName(), "MainWindow._wrapper_DelayTimer");
  EXPECT_EQ(window->Gauge(5)->ClassName(), "MainWindow.Gauge");
  EXPECT_EQ(window->Digit(0)->ClassName(), "MainWindow.Digit");
  // Nine distinct pointers show each index of both arrays is its own object, not one shared
  // canvas.
  std::set<Canvas*> members;
  for (int64_t i : {0, 1, 2, 3}) members.insert(window->Gauge(i).get());
  for (int64_t i : {0, 1, 2, 3, 4}) members.insert(window->Digit(i).get());
  EXPECT_EQ(members.size(), 9u);
  EXPECT_EQ(window->Gauge(5)->Width(), 125);
  EXPECT_EQ(window->StepLabel7()->Text(), "41E CLOSED");
  EXPECT_FLOAT_EQ(window->StepLabel7()->FontSize(), 8.0f);
  EXPECT_EQ(window->CBOpenButton()->Caption(), "OPEN");
  EXPECT_EQ(window->Rectangle1()->FillColor(), RuntimeRGBA(255, 0, 0, 0));
  // The open handler's reset replaces the design-time lamp colours with the lamp green.
  EXPECT_EQ(window->Rectangle2()->FillColor(), RuntimeRGBA(0, 255, 0, 0));
  EXPECT_EQ(window->Rectangle7()->FillColor(), RuntimeRGBA(0, 255, 0, 0));
  EXPECT_EQ(window->Label27()->TextColor(), RuntimeRGBA(255, 255, 255, 0));
  EXPECT_EQ(window->SettingButton()->MacButtonStyle(), 0);
  EXPECT_EQ(window->CBCloseButtonNew()->MacButtonStyle(), 6);
}

TEST_F(MainWindowTest, ChildrenSitAtTheirWindowCoordinatesInsideTheirParents) {
  auto window = MainWindowInstance();
  struct Case {
    std::shared_ptr<RectControl> child, parent;
    QPoint at;
  };
  // A null parent means the child sits directly on the content widget; every point is mapped to
  // the content widget, so nested children such as Label9 inside GroupBox7 inside GroupBox6 are
  // checked in window coordinates.
  const std::vector<Case> cases = {
      {window->StepLabel1(), window->Rectangle2(), {10, 121}},
      {window->Digit(1), window->CanvasGauge(), {811, 79}},
      {window->Gauge(5), window->GroupBox4(), {551, 414}},
      {window->Label16(), window->Rectangle7(), {603, 295}},
      {window->GroupBox7(), window->GroupBox6(), {1032, 262}},
      {window->Label9(), window->GroupBox7(), {1063, 300}},
      {window->SettingButton(), nullptr, {300, 584}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.child->Name());
    QWidget* expectedParent = c.parent ? c.parent->Widget() : window->ContentWidget();
    EXPECT_EQ(c.child->Widget()->parentWidget(), expectedParent);
    EXPECT_EQ(c.child->Widget()->mapTo(window->ContentWidget(), QPoint(0, 0)), c.at);
  }
}

TEST_F(MainWindowTest, OnlyTheSelectedPageOfTheScopePanelShows) {
  auto window = MainWindowInstance();
  auto pages = window->PagePanelScope();
  EXPECT_EQ(pages->PanelCount(), 3);
  EXPECT_EQ(pages->SelectedPanelIndex(), 0);
  const std::vector<std::shared_ptr<Canvas>> canvases = {window->out(), window->Canvas1(),
                                                         window->Canvas3()};
  // Selecting a page must show only its canvas: page 0 shows out, page 1 Canvas1 and page 2
  // Canvas3.
  for (int64_t page = 0; page < 3; ++page) {
    pages->SetSelectedPanelIndex(page);
    for (int64_t i = 0; i < 3; ++i)
      EXPECT_EQ(canvases[size_t(i)]->Widget()->isVisible(), i == page) << page << " " << i;
  }
  // Checked while page 2 is still selected, so Canvas3 is visible when it is mapped.
  EXPECT_EQ(window->Canvas3()->Widget()->mapTo(window->ContentWidget(), QPoint(0, 0)),
            QPoint(763, 215));
}

// A main window whose open handler only records what it sees.
class RecordingMainWindow : public MainWindow {
 public:
  // Weak: a window holding itself would never be freed.
  std::weak_ptr<MainWindow> seenInOpen;
  int64_t updatePeriod = 0, delayPeriod = 0;
  bool updateEnabled = false, delayEnabled = false;
  // Runs during Constructor, so it captures the timers as their sets leave them and then stops
  // both, so no tick fires into the rest of the test.
  void Event_Open() override {
    seenInOpen = MainWindowInstance();
    updatePeriod = UpdateTimer()->Period();
    delayPeriod = DelayTimer()->Period();
    updateEnabled = UpdateTimer()->Enabled();
    delayEnabled = DelayTimer()->Enabled();
    UpdateTimer()->SetEnabled(false);
    DelayTimer()->SetEnabled(false);
  }
};

// The open handler already finds this window through MainWindowInstance, so the instance is
// registered before Event_Open runs.
TEST_F(MainWindowTest, OpenHandlerFindsTheWindowBeingBuiltAndTimersStartFromTheirSets) {
  auto window = std::make_shared<RecordingMainWindow>();
  window->Constructor();
  EXPECT_EQ(window->seenInOpen.lock(), window);
  EXPECT_EQ(MainWindowInstance(), window);
  EXPECT_TRUE(window->updateEnabled);
  EXPECT_TRUE(window->delayEnabled);
  EXPECT_EQ(window->updatePeriod, 25);
  EXPECT_EQ(window->delayPeriod, 1000);
  EXPECT_EQ(window->UpdateTimer()->RunMode(), Timer::Multiple);
}

TEST_F(MainWindowTest, OutOpenTurnsItsThreeSwitchesOff) {
  auto window = MainWindowInstance();
  auto out = window->out();
  EXPECT_FALSE(out->DoubleBuffer());
  EXPECT_FALSE(out->EraseBackground());
  EXPECT_FALSE(out->Transparent());
  EXPECT_TRUE(window->Canvas1()->Transparent());
}

// The timer outlives its window here; once the window is closed and the finalizers have run, the
// timer's Window() comes back empty, so the timer never held the window alive.
TEST_F(MainWindowTest, TimersKnowTheirWindowOnlyWeakly) {
  std::shared_ptr<Timer> timer;
  {
    auto window = std::make_shared<RecordingMainWindow>();
    window->Constructor();
    timer = window->UpdateTimer();
    auto pane = std::dynamic_pointer_cast<TimerWithWindow>(timer);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->Window(), window);
    window->Close();
  }
  RuntimePerformFinalizers();
  EXPECT_EQ(std::dynamic_pointer_cast<TimerWithWindow>(timer)->Window(), nullptr);
}

// Before SetWindow the window is empty; a second SetWindow replaces the first rather than failing.
TEST_F(MainWindowTest, TimerWindowIsEmptyBeforeItIsSetAndKeepsTheLastOne) {
  auto timer = std::make_shared<MainWindow::wrapper_DelayTimer>();
  EXPECT_EQ(timer->Window(), nullptr);
  auto first = std::make_shared<Window>();
  auto second = std::make_shared<Window>();
  timer->SetWindow(first);
  timer->SetWindow(second);
  EXPECT_EQ(timer->Window(), second);
  timer->SetIndex_(7);
  EXPECT_EQ(timer->Index_(), 7);
}

// A member made alone still takes its template's size and index 0, even though its Constructor
// throws for want of a window.
TEST_F(MainWindowTest, CloneConstructorsTakeTheTemplateSetAndIndexZero) {
  auto gauge = std::make_shared<class MainWindow::Gauge>();
  // A member made on its own has no window to join.
  EXPECT_THROW(gauge->Constructor(), NilObjectException);
  EXPECT_EQ(gauge->Index(), 0);
  EXPECT_EQ(gauge->Width(), 125);
  EXPECT_EQ(gauge->Height(), 110);

  auto digit = std::make_shared<class MainWindow::Digit>();
  EXPECT_THROW(digit->Constructor(), NilObjectException);
  EXPECT_EQ(digit->Width(), 38);
}

// Once AddControl has given the digit its window, Constructor places it at the template's left
// edge, gives it the paint handler and adds it to the controls a second time.
TEST_F(MainWindowTest, CloneConstructorOnAWindowAddsAMemberZeroWithItsPaintHandler) {
  auto window = MainWindowInstance();
  auto digit = std::make_shared<class MainWindow::Digit>();
  window->AddControl("Spare", digit);  // gives the new control its window
  digit->Constructor();
  EXPECT_EQ(digit->Index(), 0);
  EXPECT_EQ(digit->Left(), 811);
  EXPECT_TRUE(digit->HasHandler(EventNumber::Paint));
  int members = 0;
  for (const auto& control : window->Controls()) members += control == digit;
  EXPECT_EQ(members, 2);  // under "Spare" and again under "Digit"
}

TEST_F(MainWindowTest, IndexedConstructorSetsTheIndex) {
  auto member = std::make_shared<class MainWindow::Gauge>();
  member->Constructor(int64_t(3));
  EXPECT_EQ(member->Index(), 3);
}

TEST_F(MainWindowTest, AnswersForItsFiveWindowEvents) {
  auto window = MainWindowInstance();
  for (const char* event : {"Layout", "CreateControls", "AddMenuHandlers", "Open", "Close"})
    EXPECT_TRUE(window->IsEventImplemented(event)) << event;
  for (const char* event : {"Paint", "Activate", "Resized", "CancelClose", "NoSuchEvent"})
    EXPECT_FALSE(window->IsEventImplemented(event)) << event;
}

// A window built without Constructor runs no open handler, so its fields stay zeroed and the six
// reference tables stay empty until a reset fills them.
TEST_F(MainWindowTest, NewWindowStartsZeroedWithEmptyTables) {
  MainWindow window;
  EXPECT_EQ(window.PV, 0.0);
  EXPECT_EQ(window.TapPos, 0);
  EXPECT_TRUE(window.TurbMode.empty());
  EXPECT_TRUE(window.ResultOther.empty());
  EXPECT_FALSE(window.SyncON);
  for (const auto* table : {&window.RunSpeedRefL1, &window.RunSpeedRefL2, &window.RunSpeedRefL3,
                            &window.RunVoltRefL1, &window.RunVoltRefL2, &window.RunVoltRefL3})
    EXPECT_TRUE(table->empty());
}

// The queued call runs only once ProgramEntry's event loop has started; triggering the FileQuit
// action must end that loop with exit code 0.
TEST(Program, ExitFromTheFileMenuEndsTheRunWithCodeZero) {
  QObject scope;  // calls still pending when the test ends go with it
  QTimer::singleShot(0, &scope, [] {
    auto window = RuntimeCast<MainWindow>(RuntimeGetImplicitWindow("MainWindow.MainWindow"));
    ASSERT_NE(window, nullptr);
    auto* exit = window->QtMenuBar()->findChild<QAction*>("FileQuit");
    ASSERT_NE(exit, nullptr);
    exit->trigger();
  });
  EXPECT_EQ(ProgramEntry(nullptr, nullptr, "", 0), 0);
}

TEST(Program, ClosingTheMainWindowQuitsWithCodeZero) {
  QObject scope;  // calls still pending when the test ends go with it
  QTimer::singleShot(0, &scope, [] {
    // Closing the top-level widget, not a menu action, must end the run the same way.
    auto window = RuntimeGetImplicitWindow("MainWindow.MainWindow");
    ASSERT_NE(window, nullptr);
    window->TopWidget()->close();
  });
  EXPECT_EQ(ProgramEntry(nullptr, nullptr, "", 0), 0);
}

}  // namespace
