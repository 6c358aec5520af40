/*
 * Checks the settings window. It covers the controls the window builds and what each button, the
 * style selector and the sync box write into the application object and the main window. It also
 * covers how opening selects the controls from those values and corrects values it cannot show,
 * the Tab order, and the run-up target drawn when OK is pressed. Most tests use the WindowsTest
 * fixture, whose FreshSettingsWindow gives a window that has already been opened; the last two
 * build the application themselves. Ovals, Selected and the group helpers read indicators and
 * radio groups so that whole groups can be compared at once.
 */
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <set>

#include "framework/Random.h"
#include "instruments/EmbeddedPicture.h"
#include "resources/pictures/pictures.h"
#include "tests/support/keyboard_focus.h"
#include "tests/support/loopback_server.h"
#include "tests/windows/windows_fixture.h"

namespace {

// The fill the indicators have before opening colours one of them red and the rest green.
constexpr Color kWhite = RuntimeRGBA(255, 255, 255, 0);

using SettingsWindowTest = WindowsTest;

std::vector<Color> Ovals(SettingsWindow& window) {
  return {window.OvalIndicator(0)->FillColor(), window.OvalIndicator(1)->FillColor(),
          window.OvalIndicator(2)->FillColor()};
}

// The buttons of one group that are selected, by caption.
std::vector<std::string> Selected(const std::vector<std::shared_ptr<RadioButton>>& group) {
  // Captions are returned, not buttons: an empty result means none is selected, and two entries
  // would mean the group broke its one-selection rule.
  std::vector<std::string> selected;
  for (const auto& button : group)
    if (button->Value()) selected.push_back(button->Caption());
  return selected;
}

std::vector<std::shared_ptr<RadioButton>> VoltGroup(SettingsWindow& w) {
  return {w.VoltButton1(), w.VoltButton2(), w.VoltButton3(), w.VoltButton4()};
}
std::vector<std::shared_ptr<RadioButton>> FreqGroup(SettingsWindow& w) {
  return {w.FreqButton1(), w.FreqButton2(), w.FreqButton3(), w.FreqButton4()};
}
std::vector<std::shared_ptr<RadioButton>> HzGroup(SettingsWindow& w) {
  return {w.RadioHZbutton(0), w.RadioHZbutton(1)};
}

TEST_F(SettingsWindowTest, ControlsAreBuiltInOrderAndNothingIsSelectedBeforeTheOpenHandler) {
  // The window is built by hand, Layout then CreateControls, and never opened. What it shows is
  // therefore the state before the open handler: nothing selected, every indicator white and the
  // update label's placeholder.
  auto window = std::make_shared<SettingsWindow>();
  window->Layout();
  window->CreateControls();
  std::vector<std::pair<std::string, int64_t>> names;
  for (const auto& control : window->Controls())
    names.emplace_back(control->Name(), control->Index());
  const int64_t none = Control::kNoIndex;
  const std::vector<std::pair<std::string, int64_t>> expected{
      {"PushButton1", none},     {"GroupBox1", none},
      {"VoltButton1", none},     {"VoltButton2", none},
      {"VoltButton3", none},     {"VoltButton4", none},
      {"GroupBox2", none},       {"FreqButton1", none},
      {"FreqButton2", none},     {"FreqButton3", none},
      {"FreqButton4", none},     {"GroupBox11", none},
      {"RadioHZbutton", 0},      {"RadioHZbutton", 1},
      {"GroupBox12", none},      {"OvalIndicator", 0},
      {"OvalIndicator", 1},      {"OvalIndicator", 2},
      {"Canvas2", none},         {"Canvas1", none},
      {"Canvas3", none},         {"SegmentedButtonDial", none},
      {"CheckBoxSyncWin", none}, {"UpdateLabel", none}};
  EXPECT_EQ(names, expected);

  EXPECT_EQ(window->Title(), "Settings");
  EXPECT_EQ(window->Width(), 579);
  EXPECT_EQ(window->Height(), 489);
  EXPECT_EQ(window->Type(), 8);
  EXPECT_FALSE(window->HasCloseButton());
  EXPECT_FALSE(window->HasMinimizeButton());
  EXPECT_FALSE(window->HasMaximizeButton());
  EXPECT_FALSE(window->Resizeable());

  EXPECT_TRUE(Selected(VoltGroup(*window)).empty());
  EXPECT_TRUE(Selected(FreqGroup(*window)).empty());
  EXPECT_TRUE(Selected(HzGroup(*window)).empty());
  EXPECT_EQ(Ovals(*window), (std::vector<Color>{kWhite, kWhite, kWhite}));
  EXPECT_EQ(window->OvalIndicator(1)->BorderColor(), RuntimeRGBA(0, 0, 0, 0));
  EXPECT_FALSE(window->CheckBoxSyncWin()->Value());
  EXPECT_EQ(window->UpdateLabel()->Text(), "XX");
  EXPECT_EQ(window->UpdateLabel()->TextAlignment(), 2);
  EXPECT_TRUE(window->PushButton1()->Default());
  EXPECT_EQ(window->VoltButton4()->Caption(), "Heavy (Difficult)");
  EXPECT_EQ(window->FreqButton4()->Width(), 128);
  EXPECT_EQ(window->RadioHZbutton(1)->Caption(), "60 Hz");
  EXPECT_EQ(window->RadioHZbutton(0)->ClassName(), "SettingsWindow.RadioHZbutton");
  EXPECT_EQ(window->OvalIndicator(2)->ClassName(), "SettingsWindow.OvalIndicator");
  EXPECT_EQ(window->GroupBox12()->Caption(), "Scope dial type");

  auto dial = window->SegmentedButtonDial();
  EXPECT_EQ(dial->SelectedSegmentIndex(), -1);
  ASSERT_EQ(dial->SegmentCount(), 3);
  // The three segments are each 74 wide and together fill the dial, which the Tab test relies on
  // to click the middle of a segment.
  int64_t total = 0;
  for (int64_t i = 0; i < 3; ++i) {
    EXPECT_EQ(dial->SegmentAt(i)->Caption, "Option " + std::to_string(i + 1));
    EXPECT_EQ(dial->SegmentAt(i)->Width, 74);
    total += dial->SegmentAt(i)->Width;
  }
  EXPECT_EQ(total, dial->Width());
  window->Close();
}

TEST_F(SettingsWindowTest, InstabilityButtonsWriteTheirLevelAndNothingElse) {
  struct Case {
    const char* button;
    bool voltage;
    int64_t level;
  };
  const Case cases[] = {{"VoltButton1", true, 0},  {"VoltButton2", true, 1},
                        {"VoltButton3", true, 2},  {"VoltButton4", true, 3},
                        {"FreqButton1", false, 0}, {"FreqButton2", false, 1},
                        {"FreqButton3", false, 2}, {"FreqButton4", false, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Level 7 lies outside 0 to 3, so no button starts selected and setting one is a real change.
    // Both fields start at 7, so a write to the wrong field shows.
    main->VoltInstab = 7;
    main->FregInstab = 7;
    auto window = FreshSettingsWindow();  // selects no instability button for level 7
    const auto hz = Selected(HzGroup(*window));
    const auto otherGroup = Selected(c.voltage ? FreqGroup(*window) : VoltGroup(*window));
    const int64_t busHz = AppInstance()->BusHZ;

    // Setting the value fires the button's action as a click would. The other group, the frequency
    // buttons and BusHZ must stay as they were.
    RuntimeCast<RadioButton>(window->ControlByName(c.button))->SetValue(true);

    EXPECT_EQ(c.voltage ? main->VoltInstab : main->FregInstab, c.level);
    EXPECT_EQ(c.voltage ? main->FregInstab : main->VoltInstab, 7);
    EXPECT_EQ(Selected(HzGroup(*window)), hz);
    EXPECT_EQ(Selected(c.voltage ? FreqGroup(*window) : VoltGroup(*window)), otherGroup);
    EXPECT_EQ(AppInstance()->BusHZ, busHz);
  }
}

TEST_F(SettingsWindowTest, FrequencyButtonsWriteBusHzAndRedrawOnlyTheGeneratorMeter) {
  struct Case {
    int64_t member;
    int64_t busHz;
    int64_t meterHeight;  // 150 for the 50 Hz meter, 160 for the 60 Hz one
  };
  // Member 0 is the 50 Hz button and member 1 the 60 Hz one.
  for (const Case c : {Case{0, 50, 150}, Case{1, 60, 160}}) {
    SCOPED_TRACE(c.member);
    auto window = FreshSettingsWindow();
    // Leave the other button selected, then select this one.
    window->RadioHZbutton(1 - c.member)->SetValue(true);
    // The generator meter's backdrop is cleared and the bus meter gets one the test can recognise,
    // so the checks can tell which meter was redrawn. The run-up target is set so that a new draw
    // would show.
    main->Gauge(3)->SetBackdrop(nullptr);
    auto busMeter = std::make_shared<Picture>(1, 1);
    main->Gauge(2)->SetBackdrop(busMeter);
    main->RunUpTarget = 1234;

    window->RadioHZbutton(c.member)->SetValue(true);

    EXPECT_EQ(AppInstance()->BusHZ, c.busHz);
    ASSERT_TRUE(main->Gauge(3)->Backdrop());
    EXPECT_EQ(main->Gauge(3)->Backdrop()->Height(), c.meterHeight);
    // The new backdrop matches, pixel for pixel, the image main->Render gives for this member's
    // meter.
    EXPECT_EQ(main->Gauge(3)->Backdrop()->Image(),
              main->Render(c.member == 0 ? 3 : 7, 0.0)->Image());
    EXPECT_EQ(main->Gauge(2)->Backdrop(), busMeter);
    EXPECT_EQ(main->RunUpTarget, 1234);
    EXPECT_FALSE(window->RadioHZbutton(1 - c.member)->Value());
  }
}

TEST_F(SettingsWindowTest, AFrequencyButtonOfAnotherIndexDoesNothing) {
  auto window = FreshSettingsWindow();
  // A button of the RadioHZbutton class built with index 2, which no member of the window has, is
  // passed to the handler.
  auto stray = std::make_shared<class SettingsWindow::RadioHZbutton>();
  stray->Constructor(2);
  AppInstance()->BusHZ = 50;
  auto before = main->Gauge(3)->Backdrop();
  // An index other than 0 or 1 leaves BusHZ at 50 and the meter backdrop unchanged.
  window->RadioHZbutton_Action(stray);
  EXPECT_EQ(AppInstance()->BusHZ, 50);
  EXPECT_EQ(main->Gauge(3)->Backdrop(), before);
  // A plain radio button is not a member of the array: the cast fails.
  EXPECT_THROW(window->RadioHZbutton_Action(std::make_shared<RadioButton>()), IllegalCastException);
}

TEST_F(SettingsWindowTest, PressedSegmentSetsStyleThenPageThenOvals) {
  struct Case {
    int64_t dialTypeBefore;
    int64_t segment;
    int64_t dialTypeAfter;
    int64_t page;
    std::vector<Color> ovals;
  };
  // For segments 0 to 2 the style becomes segment + 1, so segment 1 gives style 2; the scope page
  // and the red oval then follow the style as style - 1. Each case first selects a different page,
  // so a page left untouched fails the case.
  const Case cases[] = {
      {3, 0, 1, 0, {kRed, kGreen, kGreen}},
      {1, 1, 2, 1, {kGreen, kRed, kGreen}},
      {1, 2, 3, 2, {kGreen, kGreen, kRed}},
      // Outside 0 to 2: the style stays and is shown again.
      {2, 3, 2, 1, {kGreen, kRed, kGreen}},
      {1, -1, 1, 0, {kRed, kGreen, kGreen}},
      {3, 99, 3, 2, {kGreen, kGreen, kRed}},
      // A style outside 1 to 3 shows as the third.
      {0, 5, 0, 2, {kGreen, kGreen, kRed}},
  };
  auto window = FreshSettingsWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.dialTypeBefore << ", segment " << c.segment);
    AppInstance()->dialTYPE = c.dialTypeBefore;
    main->PagePanelScope()->SetSelectedPanelIndex(c.page == 0 ? 1 : 0);
    window->SegmentedButtonDial_Pressed(window->SegmentedButtonDial(), c.segment);
    EXPECT_EQ(AppInstance()->dialTYPE, c.dialTypeAfter);
    EXPECT_EQ(main->PagePanelScope()->SelectedPanelIndex(), c.page);
    EXPECT_EQ(Ovals(*window), c.ovals);
  }
  // A click on the middle segment reaches the handler with its index.
  AppInstance()->dialTYPE = 1;
  // Press goes through the dial control itself, which shows that the handler is wired to it.
  window->SegmentedButtonDial()->Press(1);
  EXPECT_EQ(AppInstance()->dialTYPE, 2);
}

// The Tab key goes round the buttons and the box and passes the style selector by, also once a
// style has been chosen with the mouse: it is no Tab stop, and a key pressed there would change
// the style without the trainee choosing it.
TEST_F(SettingsWindowTest, TheTabKeyGoesRoundTheButtonsAndPassesTheStyleSelectorBy) {
  // One stop for each radio group: the button last focused in it, at first the top one.
  const std::vector<std::string> forwards = {"VoltButton1", "FreqButton1", "RadioHZbutton(0)",
                                             "CheckBoxSyncWin", "PushButton1"};
  const std::vector<std::string> backwards = {"CheckBoxSyncWin", "RadioHZbutton(0)", "FreqButton1",
                                              "VoltButton1", "PushButton1"};
  for (const int64_t style : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "style " << style);
    // The style before the click differs from the one clicked, so the click must change it: 3
    // before style 1, and 1 before the other two.
    AppInstance()->dialTYPE = style == 1 ? 3 : 1;
    auto window = FreshSettingsWindow();
    ShowActive(*window);
    QWidget* row = window->SegmentedButtonDial()->Widget();
    // 74 * (style - 1) + 37 is the middle of segment style - 1, for example x = 111 for style 2;
    // childAt finds the widget under that point.
    QWidget* segment = row->childAt(int(74 * (style - 1) + 37), row->height() / 2);
    ASSERT_NE(segment, nullptr);
    QTest::mouseClick(segment, Qt::LeftButton, {}, segment->rect().center());
    ASSERT_EQ(AppInstance()->dialTYPE, style);

    // TabRound starts at OK. Forwards the stops are each radio group, the box and OK again;
    // backwards they come in reverse. Either way the style must be unchanged afterwards.
    EXPECT_EQ(TabRound(*window, *window->PushButton1()), forwards);
    EXPECT_EQ(TabRound(*window, *window->PushButton1(), true), backwards);
    EXPECT_EQ(AppInstance()->dialTYPE, style);
    window->Close();
  }
}

TEST_F(SettingsWindowTest, SyncWindowBoxWritesTheSetting) {
  auto window = FreshSettingsWindow();
  // The box writes SyncWindow on every change, in both directions.
  window->CheckBoxSyncWin()->SetValue(true);
  EXPECT_TRUE(AppInstance()->SyncWindow);
  window->CheckBoxSyncWin()->SetValue(false);
  EXPECT_FALSE(AppInstance()->SyncWindow);
}

TEST_F(SettingsWindowTest, OkDrawsARunUpTargetForTheFrequencyAndCloses) {
  struct Case {
    int64_t busHz;
    int64_t low, high;
  };
  // At 50 Hz the target lies in 2950 to 2990. At 60 Hz, and also for a BusHZ of 0, it lies in 3575
  // to 3590.
  for (const Case c : {Case{50, 2950, 2990}, Case{60, 3575, 3590}, Case{0, 3575, 3590}}) {
    SCOPED_TRACE(c.busHz);
    auto window = FreshSettingsWindow();
    const int64_t levels[] = {main->VoltInstab, main->FregInstab};
    AppInstance()->BusHZ = c.busHz;
    std::set<int64_t> drawn;
    // PushButton1_Action is called directly 200 times, although the window already closes on the
    // first press; every press still draws a target in range.
    for (int i = 0; i < 200; ++i) {
      main->RunUpTarget = 0;
      window->PushButton1_Action(window->PushButton1());
      EXPECT_GE(main->RunUpTarget, c.low);
      EXPECT_LE(main->RunUpTarget, c.high);
      drawn.insert(main->RunUpTarget);
    }
    EXPECT_GT(drawn.size(), 5u);  // drawn afresh each time
    EXPECT_TRUE(window->IsClosed());
    // OK changes only the run-up target; BusHZ and both instability levels keep their values.
    EXPECT_EQ(AppInstance()->BusHZ, c.busHz);
    EXPECT_EQ(main->VoltInstab, levels[0]);
    EXPECT_EQ(main->FregInstab, levels[1]);
  }
}

TEST_F(SettingsWindowTest, EnterPressesOkAndTheNextRequestBuildsANewWindow) {
  auto window = FreshSettingsWindow();
  EXPECT_EQ(SettingsWindowInstance(), window);
  window->Show();
  // Return reaches OK as the default button. Once the window is closed, SettingsWindowInstance
  // builds a new window instead of returning the closed one.
  QTest::keyClick(window->TopWidget(), Qt::Key_Return);
  EXPECT_TRUE(window->IsClosed());
  auto next = SettingsWindowInstance();
  EXPECT_NE(next, window);
  EXPECT_FALSE(next->IsClosed());
}

TEST_F(SettingsWindowTest, TitleBarCloseRequestLeavesOkAsTheOnlyWayOut) {
  auto window = FreshSettingsWindow();
  window->Show();
  window->TopWidget()->close();  // what a title-bar close or Alt+F4 asks for
  QCoreApplication::processEvents();
  // Events are processed so the close request is handled before the check; the window refuses it
  // and stays open.
  EXPECT_FALSE(window->IsClosed());
  EXPECT_TRUE(window->IsOpenOnScreen());
  window->PushButton1()->Push();
  EXPECT_TRUE(window->IsClosed());
}

TEST_F(SettingsWindowTest, OpeningSelectsTheInstabilityLevels) {
  // Level -> the caption selected in its group ("" for none); the field keeps its value.
  const std::pair<int64_t, std::string> cases[] = {
      {0, "None (Easy)"}, {1, "Light"}, {2, "Medium"}, {3, "Heavy (Difficult)"},
      {-1, ""},           {4, ""},      {99, ""}};
  for (const auto& [level, caption] : cases) {
    SCOPED_TRACE(level);
    // Frequency and voltage get different levels, to catch a mix-up of the two.
    const int64_t other = level == 1 ? 2 : 1;
    main->FregInstab = level;
    main->VoltInstab = other;
    auto window = FreshSettingsWindow();
    const auto freq = Selected(FreqGroup(*window));
    EXPECT_EQ(freq, caption.empty() ? std::vector<std::string>{} : std::vector{caption});
    EXPECT_EQ(main->FregInstab, level);
    EXPECT_EQ(main->VoltInstab, other);

    main->FregInstab = other;
    main->VoltInstab = level;
    window = FreshSettingsWindow();
    const auto volt = Selected(VoltGroup(*window));
    EXPECT_EQ(volt, caption.empty() ? std::vector<std::string>{} : std::vector{caption});
    EXPECT_EQ(main->VoltInstab, level);
    EXPECT_EQ(main->FregInstab, other);
  }
}

TEST_F(SettingsWindowTest, OpeningSelectsTheSystemFrequencyAndRedrawsTheMeter) {
  struct Case {
    int64_t busHz;
    std::string selected;
    int64_t busHzAfter;
    int64_t meterHeight;
  };
  // A BusHZ other than 50, here 0 or 55, shows as 60 Hz, is rewritten to 60 and gets the 160-high
  // meter.
  for (const Case& c : {Case{50, "50 Hz", 50, 150}, Case{60, "60 Hz", 60, 160},
                        Case{0, "60 Hz", 60, 160}, Case{55, "60 Hz", 60, 160}}) {
    SCOPED_TRACE(c.busHz);
    AppInstance()->BusHZ = c.busHz;
    main->Gauge(3)->SetBackdrop(nullptr);
    auto window = FreshSettingsWindow();
    EXPECT_EQ(Selected(HzGroup(*window)), std::vector{c.selected});
    EXPECT_EQ(AppInstance()->BusHZ, c.busHzAfter);
    ASSERT_TRUE(main->Gauge(3)->Backdrop());
    EXPECT_EQ(main->Gauge(3)->Backdrop()->Height(), c.meterHeight);
  }
}

TEST_F(SettingsWindowTest, OpeningShowsTheStyleWithoutChangingTheMainWindowPage) {
  struct Case {
    int64_t dialType;
    int64_t dialTypeAfter;
    int64_t segment;
    std::vector<Color> ovals;
  };
  // A style outside 1 to 3, here 0 or 4, is rewritten to 1 and shown as the first segment with the
  // first oval red. Unlike a press, opening leaves the main window's scope page at 1.
  const Case cases[] = {{0, 1, 0, {kRed, kGreen, kGreen}},
                        {1, 1, 0, {kRed, kGreen, kGreen}},
                        {2, 2, 1, {kGreen, kRed, kGreen}},
                        {3, 3, 2, {kGreen, kGreen, kRed}},
                        {4, 1, 0, {kRed, kGreen, kGreen}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialType);
    AppInstance()->dialTYPE = c.dialType;
    main->PagePanelScope()->SetSelectedPanelIndex(1);
    auto window = FreshSettingsWindow();
    EXPECT_EQ(AppInstance()->dialTYPE, c.dialTypeAfter);
    EXPECT_EQ(window->SegmentedButtonDial()->SelectedSegmentIndex(), c.segment);
    EXPECT_EQ(Ovals(*window), c.ovals);
    EXPECT_EQ(main->PagePanelScope()->SelectedPanelIndex(), 1);
  }
}

TEST_F(SettingsWindowTest, OpeningShowsTheSyncWindowUncheckedAndTheSettingFollowsTheBox) {
  for (bool before : {false, true}) {
    SCOPED_TRACE(before);
    AppInstance()->SyncWindow = before;
    auto window = FreshSettingsWindow();
    // Opening clears the box and also sets SyncWindow to false, whatever it was before.
    EXPECT_FALSE(window->CheckBoxSyncWin()->Value());
    // What the window shows is what is in force.
    EXPECT_FALSE(AppInstance()->SyncWindow);
  }
}

TEST_F(SettingsWindowTest, PreviewsShowTheirPictureSqueezedOverTheCanvas) {
  auto window = FreshSettingsWindow();
  // Canvas3 shows the first preview, Canvas1 the second and Canvas2 the third. Each is compared
  // with its picture drawn straight onto a 100 by 100 image.
  const std::pair<std::shared_ptr<Canvas>, std::string_view> cases[] = {
      {window->Canvas3(), kDialStylePreview1},
      {window->Canvas1(), kDialStylePreview2},
      {window->Canvas2(), kDialStylePreview3}};
  std::vector<QImage> shown;
  for (const auto& [canvas, text] : cases) {
    QImage expected(100, 100, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
      QPainter painter(&expected);
      Graphics g(painter, 100, 100);
      DrawEmbeddedPicture(g, text, 100, 100);
    }
    const QImage painted = Painted(*canvas);
    EXPECT_EQ(painted, expected);
    shown.push_back(painted);
  }
  // Neighbouring previews differ, so the equality checks above really tell the three pictures
  // apart.
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_NE(shown[1], shown[2]);
}

TEST_F(SettingsWindowTest, AnyFailureOfTheCheckStillCompletesTheOpening) {
  // The replaced request throws four kinds of exception, one of them not derived from
  // std::exception.
  const std::function<std::string(const std::string&, int)> failures[] = {
      [](const std::string&, int) -> std::string { throw std::bad_alloc(); },
      [](const std::string&, int) -> std::string { throw InvalidArgumentException("bad"); },
      [](const std::string&, int) -> std::string { throw std::runtime_error("odd"); },
      [](const std::string&, int) -> std::string { throw 42; },
  };
  int n = 0;
  for (const auto& failure : failures) {
    SCOPED_TRACE(n++);
    SetVersionRequest(failure);
    // After each failure the rest of the opening still runs: level 2 selects FreqButton3, a BusHZ
    // of 0 becomes 60 and style 9 becomes 1.
    main->FregInstab = 2;
    AppInstance()->BusHZ = 0;
    AppInstance()->dialTYPE = 9;
    auto window = FreshSettingsWindow();
    EXPECT_FALSE(window->IsClosed());
    EXPECT_EQ(window->UpdateLabel()->Text(), kUnableToCheckText);
    // The rest of the opening ran.
    EXPECT_TRUE(window->FreqButton3()->Value());
    EXPECT_EQ(AppInstance()->BusHZ, 60);
    EXPECT_EQ(AppInstance()->dialTYPE, 1);
  }
}

TEST_F(SettingsWindowTest, InstanceReturnsTheOpenWindowWithoutASecondOpening) {
  int requests = 0;
  // Requests are counted, so the test can see that each opening makes exactly one check.
  SetVersionRequest([&](const std::string&, int) {
    ++requests;
    return std::string("Quorvel*Generator*3.0.1");
  });
  auto window = FreshSettingsWindow();
  EXPECT_EQ(requests, 1);
  main->FregInstab = 0;
  EXPECT_EQ(SettingsWindowInstance(), window);
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(main->FregInstab, 0);  // no second opening selected the buttons again
  window->PushButton1()->Push();
  auto next = SettingsWindowInstance();
  EXPECT_NE(next, window);
  EXPECT_EQ(requests, 2);
  // The new window opens from the level 0 set above, so its first frequency button is selected.
  EXPECT_TRUE(next->FreqButton1()->Value());
}

}  // namespace

namespace {

// This test has no fixture. It initialises the runtime, builds the application object and asks for
// the main window itself, with the site setting pointed at a loopback server so the one check
// stays local.
TEST(SettingsWindowStartUpTest, RunStartsAtFiftyHertzWithHeavyLevelsAfterOneCheck) {
  LoopbackServer server(LoopbackServer::Reply("Quorvel*Generator*3.0.1"));
  ScopedSetting site(kSiteVariable, server.Site());
  RuntimePerformInitializers();
  CreateApplicationObject();
  auto main = MainWindowInstance();

  EXPECT_EQ(server.Requests(), 1);
  EXPECT_EQ(AppInstance()->BusHZ, 50);
  EXPECT_EQ(main->FregInstab, 3);
  EXPECT_EQ(main->VoltInstab, 3);
  EXPECT_EQ(AppInstance()->dialTYPE, 1);
  EXPECT_FALSE(AppInstance()->SyncWindow);
  ASSERT_TRUE(main->Gauge(3)->Backdrop());
  EXPECT_EQ(main->Gauge(3)->Backdrop()->Height(), 150);  // the 50 Hz meter

  // The settings window already exists, so fetching it sends no second request. It shows the
  // start-up values: both Heavy buttons, 50 Hz, and the first segment with its oval red.
  auto settings = SettingsWindowInstance();
  EXPECT_EQ(server.Requests(), 1);
  EXPECT_FALSE(settings->IsOpenOnScreen());  // built at start-up, shown by the Settings button
  EXPECT_TRUE(settings->VoltButton4()->Value());
  EXPECT_TRUE(settings->FreqButton4()->Value());
  EXPECT_TRUE(settings->RadioHZbutton(0)->Value());
  EXPECT_FALSE(settings->RadioHZbutton(1)->Value());
  EXPECT_EQ(settings->SegmentedButtonDial()->SelectedSegmentIndex(), 0);
  EXPECT_EQ(settings->OvalIndicator(0)->FillColor(), RuntimeRGBA(255, 0, 0, 0));
  EXPECT_FALSE(settings->CheckBoxSyncWin()->Value());
  EXPECT_EQ(settings->UpdateLabel()->Text(), kCurrentVersionText);
}

TEST(SettingsWindowStartUpTest, SettingsButtonShowsTheStartUpWindowModallyUntilOk) {
  RuntimePerformInitializers();
  CreateApplicationObject();
  auto main = MainWindowInstance();
  auto settings = SettingsWindowInstance();
  bool wasModal = false;
  QObject scope;  // calls still pending when the test ends go with it
  // The timer runs inside the modal wait that the Settings button starts; it picks 60 Hz and
  // presses Return, which presses OK.
  QTimer::singleShot(0, &scope, [&] {
    wasModal =
        settings->IsOpenOnScreen() && settings->TopWidget()->windowModality() == Qt::WindowModal;
    settings->RadioHZbutton(1)->SetValue(true);
    QTest::keyClick(settings->TopWidget(), Qt::Key_Return);
  });
  main->SettingButton()->Push();
  EXPECT_TRUE(wasModal);
  EXPECT_TRUE(settings->IsClosed());
  // OK drew a run-up target for the 60 Hz chosen during the wait, and the next request replaces
  // the closed window.
  EXPECT_EQ(AppInstance()->BusHZ, 60);
  EXPECT_GE(main->RunUpTarget, 3575);
  EXPECT_LE(main->RunUpTarget, 3590);
  EXPECT_NE(SettingsWindowInstance(), settings);
}

}  // namespace
