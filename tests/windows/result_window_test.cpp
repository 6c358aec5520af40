/*
 * Checks the report of a synchronisation attempt. The attempt is written into the fields of a main
 * window that was never built, and ResultWindowInstance scores it while building the window. The
 * tests then read back the labels, the chosen page, the score code, the painted grade picture, the
 * layout of the controls and how the window behaves in a modal wait. A window that is still open
 * is returned as it is, unscored, so the helpers close each window they score before the next
 * attempt is recorded. The modal tests act from a zero-delay timer, which runs inside the wait
 * that ShowModalWithin starts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "framework/Application.h"
#include "framework/Graphics.h"
#include "framework/Strings.h"
#include "instruments/EmbeddedPicture.h"
#include "main_window/MainWindow.h"
#include "resources/pictures/pictures.h"
#include "windows/ResultWindow.h"

namespace {

// One attempt as the main window records it. Other holds the failure text and is empty on a normal
// attempt; freqInstab and voltInstab go into the main window's two instability result fields.
struct Attempt {
  double speed = 0, phase = 0, volt = 0;
  std::string other = {};
  int64_t freqInstab = 0, voltInstab = 0;
};

class ResultWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RuntimePerformInitializers();
    CreateApplicationObject();
    // The scoring reads nothing but the main window's fields: an open main window that was
    // never built keeps these tests clear of its own open handler.
    main = std::make_shared<MainWindow>();
    RuntimeEnterOpenWindow(main);
  }
  void TearDown() override { RuntimeLeaveOpenWindow(main.get()); }

  // Every field is written, defaults included, so nothing from an earlier attempt is left to be
  // scored.
  void Record(const Attempt& a) {
    main->ResultSpeed = a.speed;
    main->ResultPhase = a.phase;
    main->ResultVolt = a.volt;
    main->ResultOther = a.other;
    main->ResultFregInstab = a.freqInstab;
    main->ResultVoltInstab = a.voltInstab;
  }

  // Records the attempt, lets a new window score it and closes that window again, so that the
  // next call builds a new one.
  std::shared_ptr<ResultWindow> Score(const Attempt& a) {
    Record(a);
    auto window = ResultWindowInstance();
    // The shared pointer outlives the close, so the caller can still read the labels and score of
    // the closed window.
    window->Close();
    return window;
  }

  std::shared_ptr<MainWindow> main;
};

// std::to_string writes six decimals, so 0.5 becomes 0.500000; the text only names the attempt in
// a failure message.
std::string Describe(const Attempt& a) {
  return "speed " + std::to_string(a.speed) + ", phase " + std::to_string(a.phase) + ", volt " +
         std::to_string(a.volt) + ", other \"" + a.other + "\"";
}

// ---- Whole reports ----
// The rule's own boundaries are checked on the rule; here the window writes what it returned.

struct Report {
  Attempt attempt;
  // Expected texts: the three differences with two decimals, the three penalties in percent, the
  // score with a percent sign and the banner. Code is the window's score field, which also picks
  // the grade picture.
  const char* speed;
  const char* phase;
  const char* volt;
  const char* speedPenalty;
  const char* phasePenalty;
  const char* voltPenalty;
  const char* score;
  const char* banner;
  int64_t code;
};

// A normal report shows page 0 and leaves the failure text empty. The label numbers do not follow
// the table order: Label3 holds the phase and Label2 the voltage.
void ExpectReport(ResultWindow& w, const Report& r) {
  SCOPED_TRACE(Describe(r.attempt));
  EXPECT_EQ(w.PagePanel1()->SelectedPanelIndex(), 0);
  EXPECT_EQ(w.Label13()->Text(), "");
  EXPECT_EQ(w.Label1()->Text(), r.speed);
  EXPECT_EQ(w.Label3()->Text(), r.phase);
  EXPECT_EQ(w.Label2()->Text(), r.volt);
  EXPECT_EQ(w.Label7()->Text(), r.speedPenalty);
  EXPECT_EQ(w.Label9()->Text(), r.phasePenalty);
  EXPECT_EQ(w.Label8()->Text(), r.voltPenalty);
  EXPECT_EQ(w.ScoreLabel()->Text(), r.score);
  EXPECT_EQ(w.BannerLabel()->Text(), r.banner);
  EXPECT_EQ(w.score, r.code);
}

TEST_F(ResultWindowTest, WorkedExamplesEndToEnd) {
  // The score is 100 less the three penalties. For speed 0.5, phase 5 and voltage 0.1 the
  // penalties are 20, 10 and 0, so 100 - 30 gives 70% and code 4. The same excellent attempt with
  // both instability levels at 3 keeps its texts but gets code 9 instead of 1. For speed 2, phase
  // 20 and voltage 1.0 the penalties add up to 70 + 140 + 170 = 380, and 100 - 380 shows as 0%.
  const Report reports[] = {
      {{0.5, 5, 0.1}, "0.50", "5.00", "0.10", "20", "10", "0", "70%", "Needs More Practice", 4},
      {{-0.5, 5, 0.1}, "-0.50", "5.00", "0.10", "0", "10", "0", "90%", "Not to Bad", 3},
      {{-1.5, 355, -0.15}, "-1.50", "355.00", "-0.15", "0", "0", "0", "100%", "Excellent Job", 1},
      {{-1.5, 355, -0.15, "", 3, 3},
       "-1.50",
       "355.00",
       "-0.15",
       "0",
       "0",
       "0",
       "100%",
       "Excellent Job",
       9},
      {{-3, 358, 0.1}, "-3.00", "358.00", "0.10", "2", "0", "0", "98%", "Excellent Job", 1},
      {{-3, 358, 0.1, "", 3, 3},
       "-3.00",
       "358.00",
       "0.10",
       "2",
       "0",
       "0",
       "98%",
       "Excellent Job",
       9},
      {{-3, 12, 0.5},
       "-3.00",
       "12.00",
       "0.50",
       "2",
       "40",
       "30",
       "28%",
       "Turbine/Generator Destroyed",
       5},
      // A total of -280 shows as no score at all, never as a negative percentage.
      {{2, 20, 1.0},
       "2.00",
       "20.00",
       "1.00",
       "70",
       "140",
       "170",
       "0%",
       "Turbine/Generator Destroyed",
       5},
  };
  for (const auto& r : reports) ExpectReport(*Score(r.attempt), r);
}

// ---- The failure page ----

TEST_F(ResultWindowTest, ATripTextShowsTheFailurePageWhateverTheDifferences) {
  // Any non-empty other text selects the failure page, even one with no trip in it such as abc,
  // whatever the differences are. The penalties are then all 0, the score 0% and the code 4.
  const std::string trip = "Turbine Overspeed TRIP - try again";
  for (const Attempt& a :
       {Attempt{2, 20, 1.0, trip}, Attempt{-1.5, 355, 0, trip, 3, 3}, Attempt{0, 0, 0, "abc"}}) {
    SCOPED_TRACE(Describe(a));
    auto w = Score(a);
    // Page index 1 is the failure page; Label13 shows the other text exactly as it was recorded.
    EXPECT_EQ(w->PagePanel1()->SelectedPanelIndex(), 1);
    EXPECT_EQ(w->Label13()->Text(), a.other);
    // The differences are written before the page is chosen.
    EXPECT_EQ(w->Label1()->Text(), StringFormat(a.speed, "0.00"));
    EXPECT_EQ(w->Label3()->Text(), StringFormat(a.phase, "0.00"));
    EXPECT_EQ(w->Label2()->Text(), StringFormat(a.volt, "0.00"));
    EXPECT_EQ(w->Label7()->Text(), "0");
    EXPECT_EQ(w->Label9()->Text(), "0");
    EXPECT_EQ(w->Label8()->Text(), "0");
    EXPECT_EQ(w->ScoreLabel()->Text(), "0%");
    EXPECT_EQ(w->BannerLabel()->Text(), "Needs More Practice");
    EXPECT_EQ(w->score, 4);
  }
}

TEST_F(ResultWindowTest, OnTheFailurePageBannerPictureAndScoreStayInView) {
  Record({.speed = 1, .phase = 1, .volt = 1, .other = "Turbine Overspeed TRIP - try again"});
  auto w = ResultWindowInstance();
  // The window is shown so that visibility is real. The banner, picture, score, OK button and
  // failure text stay visible, while the difference table's labels are hidden along with their
  // page.
  w->Show();
  for (const char* name :
       {"BannerLabel", "Canvas1", "Label10", "ScoreLabel", "OKButton", "Label13"})
    EXPECT_TRUE(RuntimeCast<RectControl>(w->ControlByName(name))->Widget()->isVisible()) << name;
  for (const char* name : {"Label1", "Label7", "Label4", "Label11"})
    EXPECT_FALSE(RuntimeCast<RectControl>(w->ControlByName(name))->Widget()->isVisible()) << name;
  w->Close();
}

// ---- The score picture ----

QImage Painted(const std::function<void(Graphics&)>& draw) {
  // 91 by 80 is the size of the score canvas. Both sides of each comparison are painted through
  // this helper onto the same transparent image, so they can differ only in what was drawn.
  QImage image(91, 80, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  Graphics g(painter, 91, 80);
  draw(g);
  painter.end();
  return image;
}

TEST_F(ResultWindowTest, CanvasPaintsThePictureOfTheGradeStretchedOverItself) {
  auto w = ResultWindowInstance();
  const struct {
    int64_t code;
    std::string_view text;
  } pictures[] = {
      {1, kScorePicture1}, {2, kScorePicture2}, {3, kScorePicture3},
      {4, kScorePicture4}, {5, kScorePicture5}, {9, kScorePicture9},
  };
  // Each code that has a picture draws it stretched over the canvas. Score is set directly, so
  // Canvas1_Paint runs without any scoring.
  for (const auto& picture : pictures) {
    w->score = picture.code;
    const QImage painted = Painted([&](Graphics& g) { w->Canvas1_Paint(w->Canvas1(), g, {}); });
    const QImage expected =
        Painted([&](Graphics& g) { DrawEmbeddedPicture(g, picture.text, 91, 80); });
    EXPECT_EQ(painted, expected) << picture.code;
  }
  QImage empty(91, 80, QImage::Format_ARGB32_Premultiplied);
  empty.fill(Qt::transparent);
  // Codes between and around those with pictures paint nothing and leave the image transparent.
  for (int64_t code : {0, 6, 7, 8, 10}) {
    w->score = code;
    EXPECT_EQ(Painted([&](Graphics& g) { w->Canvas1_Paint(w->Canvas1(), g, {}); }), empty) << code;
  }
  w->Close();
}

// ---- The window and its life ----

TEST_F(ResultWindowTest, BuiltFromItsSetsWithEighteenControlsInCreationOrder) {
  auto w = ResultWindowInstance();
  EXPECT_EQ(w->Title(), "Synchronisation Attempt Report");
  EXPECT_EQ(w->ContentWidget()->size(), QSize(468, 410));
  EXPECT_EQ(w->Type(), 8);
  EXPECT_FALSE(w->HasCloseButton());
  EXPECT_FALSE(w->HasMinimizeButton());
  EXPECT_FALSE(w->HasMaximizeButton());
  EXPECT_FALSE(w->Resizeable());
  EXPECT_FALSE(w->IsOpenOnScreen());  // waits for its caller to show it
  // Only the Open event has a handler; nothing runs on Close.
  EXPECT_TRUE(w->IsEventImplemented("Open"));
  EXPECT_FALSE(w->IsEventImplemented("Close"));

  struct Placed {
    const char* name;
    int left, top, width, height;
    int64_t page;  // TabPanelIndex: 1 the difference table, 2 the failure text
  };
  // Page 0 means the control lies on the window itself. Pages 1 and 2 are the panel's first and
  // second page, which SelectedPanelIndex counts as 0 and 1. Positions are measured in the content
  // widget, so a control inside the panel is checked where it appears on the window.
  const Placed placed[] = {
      {"OKButton", 367, 370, 80, 20, 0}, {"ScoreLabel", 270, 328, 100, 20, 0},
      {"Label10", 172, 329, 67, 20, 0},  {"BannerLabel", 20, 27, 428, 20, 0},
      {"Canvas1", 190, 70, 91, 80, 0},   {"PagePanel1", 72, 162, 340, 152, 0},
      {"Label11", 187, 175, 67, 20, 1},  {"Label12", 295, 175, 82, 20, 1},
      {"Label8", 309, 269, 100, 20, 1},  {"Label9", 309, 237, 100, 20, 1},
      {"Label7", 309, 204, 100, 20, 1},  {"Label2", 197, 268, 100, 20, 1},
      {"Label3", 197, 236, 100, 20, 1},  {"Label1", 197, 204, 100, 20, 1},
      {"Label5", 75, 268, 100, 20, 1},   {"Label6", 75, 236, 100, 20, 1},
      {"Label4", 75, 204, 100, 20, 1},   {"Label13", 92, 223, 300, 32, 2},
  };
  const auto controls = w->Controls();
  // Controls lists all eighteen controls in creation order, so the order of the table is checked
  // along with the positions.
  ASSERT_EQ(controls.size(), std::size(placed));
  for (size_t i = 0; i < controls.size(); ++i) {
    const Placed& p = placed[i];
    auto control = RuntimeCast<RectControl>(controls[i]);
    EXPECT_EQ(control->Name(), p.name) << i;
    EXPECT_EQ(control->Index(), Control::kNoIndex) << p.name;
    EXPECT_EQ(control->TabPanelIndex(), p.page) << p.name;
    const QPoint at = control->Widget()->mapTo(w->ContentWidget(), QPoint(0, 0));
    EXPECT_EQ(QRect(at, control->Widget()->size()), QRect(p.left, p.top, p.width, p.height))
        << p.name;
  }
  EXPECT_EQ(w->PagePanel1()->PanelCount(), 2);
  EXPECT_TRUE(w->OKButton()->Default());
  // OK is the default button but not the cancel button: Return and Enter press it and Escape does
  // not, as the modal tests check.
  EXPECT_FALSE(w->OKButton()->Cancel());
  EXPECT_EQ(w->OKButton()->Caption(), "OK");
  EXPECT_TRUE(w->ScoreLabel()->Bold());
  EXPECT_EQ(w->ScoreLabel()->FontSize(), 18.0f);
  EXPECT_FALSE(w->Label13()->Bold());
  EXPECT_EQ(w->Label13()->FontSize(), 18.0f);
  EXPECT_EQ(w->Label4()->Text(), "Speed (rpm):");
  EXPECT_EQ(w->Label6()->Text(), "Phase (deg):");
  EXPECT_EQ(w->Label5()->Text(), "Voltage (kV):");
  EXPECT_EQ(w->Label11()->Text(), "Difference");
  EXPECT_EQ(w->Label12()->Text(), "Penalty (%)");
  EXPECT_EQ(w->Label10()->Text(), "Score:");
  w->Close();
}

TEST_F(ResultWindowTest, AWindowFoundOpenIsReturnedUnscoredAgainAndANewOneScoresAfresh) {
  Record({.speed = 0.5, .phase = 5, .volt = 0.1});
  auto first = ResultWindowInstance();
  EXPECT_EQ(first->score, 4);
  // This attempt would score 9, but the open window is returned as it is and still shows 70% from
  // the first attempt.
  Record({.speed = -1.5, .phase = 355, .volt = -0.15, .freqInstab = 3, .voltInstab = 3});
  EXPECT_EQ(ResultWindowInstance(), first);  // still open: not built or scored again
  EXPECT_EQ(first->ScoreLabel()->Text(), "70%");

  first->Show();
  // A real click on OK closes the window and removes it from the implicit windows. The next
  // instance is therefore built anew and scores the second attempt: 100% and code 9.
  QTest::mouseClick(first->OKButton()->Widget(), Qt::LeftButton);
  EXPECT_TRUE(first->IsClosed());
  EXPECT_EQ(RuntimeGetImplicitWindow("ResultWindow.ResultWindow"), nullptr);

  auto second = ResultWindowInstance();
  EXPECT_NE(second, first);
  EXPECT_EQ(second->score, 9);
  EXPECT_EQ(second->ScoreLabel()->Text(), "100%");
  EXPECT_EQ(second->BannerLabel()->Text(), "Excellent Job");
  EXPECT_EQ(second->Label1()->Text(), "-1.50");
  second->Close();
}

// How the user dismisses the report inside the modal wait.
enum class Dismissal { EnterKey, ReturnKey, ClickOK };

class ResultWindowModalTest : public ResultWindowTest,
                              public ::testing::WithParamInterface<Dismissal> {};

TEST_P(ResultWindowModalTest, ShowModalWithinReturnsOnlyOnceTheUserHasDismissedIt) {
  Record({.speed = -0.5, .phase = 5, .volt = 0.1});
  auto w = ResultWindowInstance();

  bool sawItOpen = false, refusedClose = false, dismissedInside = false, stuck = false;
  QObject scope;  // calls still pending when the test ends go with it
  // The timer is queued before ShowModalWithin starts its wait, so the lambda runs inside that
  // wait and sees the window open and modal.
  QTimer::singleShot(0, &scope, [&] {
    QWidget* top = w->TopWidget();
    // The report must be window-modal, parented to the main window's top widget and without a
    // close box.
    sawItOpen = w->IsOpenOnScreen() && top->windowModality() == Qt::WindowModal &&
                top->parentWidget() == main->TopWidget() &&
                !(top->windowFlags() & Qt::WindowCloseButtonHint);
    // No close box: asking the window manager to close it does nothing.
    top->close();
    refusedClose = !w->IsClosed();
    switch (GetParam()) {
      case Dismissal::EnterKey:
      case Dismissal::ReturnKey: {
        QWidget* focus = QApplication::focusWidget();
        // The key goes to the focused control if it lies inside the report, otherwise to the
        // report itself, as a user's key press would.
        QWidget* target = focus && top->isAncestorOf(focus) ? focus : top;
        QTest::keyClick(target, GetParam() == Dismissal::EnterKey ? Qt::Key_Enter : Qt::Key_Return);
        break;
      }
      case Dismissal::ClickOK:
        QTest::mouseClick(w->OKButton()->Widget(), Qt::LeftButton);
        break;
    }
    dismissedInside = w->IsClosed();
    // Never leave the test waiting on a window that would not go.
    QTimer::singleShot(0, &scope, [&] {
      if (!w->IsClosed()) stuck = true, w->Close();
    });
  });
  w->ShowModalWithin(main);

  EXPECT_TRUE(sawItOpen);
  EXPECT_TRUE(refusedClose);
  EXPECT_TRUE(dismissedInside);
  EXPECT_FALSE(stuck);
  EXPECT_TRUE(w->IsClosed());
  EXPECT_EQ(RuntimeGetImplicitWindow("ResultWindow.ResultWindow"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Dismissals, ResultWindowModalTest,
                         ::testing::Values(Dismissal::EnterKey, Dismissal::ReturnKey,
                                           Dismissal::ClickOK),
                         [](const ::testing::TestParamInfo<Dismissal>& info) {
                           switch (info.param) {
                             case Dismissal::EnterKey:
                               return std::string("EnterKey");
                             case Dismissal::ReturnKey:
                               return std::string("ReturnKey");
                             case Dismissal::ClickOK:
                               break;
                           }
                           return std::string("ClickOK");
                         });

enum class EscapeTarget { FocusedControl, Window };

// Dialogs commonly go on Escape; the report must not, or the trainee would lose it unread.
TEST_F(ResultWindowTest, EscapeLeavesTheReportOpenAndOnlyOkEndsTheModalWait) {
  // One attempt serves both cases; each case gets its own window because OK closed the previous
  // one.
  Record({.speed = 0.5, .phase = 5, .volt = 0.1});
  for (const EscapeTarget to : {EscapeTarget::FocusedControl, EscapeTarget::Window}) {
    SCOPED_TRACE(to == EscapeTarget::Window ? "Escape at the window" : "Escape at the focus");
    auto w = ResultWindowInstance();
    bool returned = false, openAfterEscape = false, waitingAfterEscape = false;
    bool dismissedByOk = false, stuck = false;
    QObject scope;  // calls still pending when the case ends go with it
    QTimer::singleShot(0, &scope, [&] {
      QWidget* top = w->TopWidget();
      QWidget* focus = QApplication::focusWidget();
      QWidget* target =
          to == EscapeTarget::FocusedControl && focus && top->isAncestorOf(focus) ? focus : top;
      QTest::keyClick(target, Qt::Key_Escape);
      // Events are processed after the Escape so that whatever it queued has run before the window
      // is checked.
      QCoreApplication::processEvents();
      openAfterEscape = !w->IsClosed() && w->IsOpenOnScreen();
      // ShowModalWithin has not come back yet, so returned is still false here; true would mean
      // Escape had ended the wait.
      waitingAfterEscape = !returned;
      QTest::mouseClick(w->OKButton()->Widget(), Qt::LeftButton);
      dismissedByOk = w->IsClosed();
      // Never leave the test waiting on a window that would not go.
      QTimer::singleShot(0, &scope, [&] {
        if (!w->IsClosed()) stuck = true, w->Close();
      });
    });
    w->ShowModalWithin(main);
    returned = true;

    EXPECT_TRUE(openAfterEscape);
    EXPECT_TRUE(waitingAfterEscape);
    EXPECT_TRUE(dismissedByOk);
    EXPECT_FALSE(stuck);
    EXPECT_EQ(RuntimeGetImplicitWindow("ResultWindow.ResultWindow"), nullptr);
  }
}

}  // namespace
