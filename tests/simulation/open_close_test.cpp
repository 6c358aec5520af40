/*
 * Checks the main window's life cycle. The fixture's freshly opened window is checked for its
 * starting settings, timers, meters and run-up values. The close event must stop the tick and
 * request quit. The settings button opens its window modally, and the model holds still until OK
 * is pressed.
 */
#include <QTimer>

#include "framework/Application.h"
#include "tests/simulation/engine_fixture.h"
#include "windows/SettingsWindow.h"

namespace {

using OpenCloseTest = EngineTest;

TEST_F(OpenCloseTest, OpeningPresetsHeavyInstabilityAt50HzAndStartsTheTick) {
  EXPECT_EQ(app->BusHZ, 50);
  // Both instability levels open at 3, and the fourth radio button of each group is selected to
  // match.
  EXPECT_EQ(w->FregInstab, 3);
  EXPECT_EQ(w->VoltInstab, 3);
  EXPECT_EQ(app->dialTYPE, 1);
  EXPECT_FALSE(app->SyncWindow);
  auto settings = SettingsWindowInstance();
  EXPECT_TRUE(settings->FreqButton4()->Value());
  EXPECT_TRUE(settings->VoltButton4()->Value());
  EXPECT_TRUE(settings->RadioHZbutton(0)->Value());
  EXPECT_FALSE(settings->RadioHZbutton(1)->Value());
  EXPECT_TRUE(w->UpdateTimer()->Enabled());
  EXPECT_EQ(w->UpdateTimer()->Period(), 500);
  EXPECT_FALSE(w->DelayTimer()->Enabled());
  EXPECT_EQ(w->PagePanelScope()->SelectedPanelIndex(), 0);
  EXPECT_EQ(w->values, 0.0);
  ASSERT_TRUE(w->out()->Backdrop());
  EXPECT_EQ(w->out()->Backdrop()->Width(), 210);
  EXPECT_EQ(w->Gauge(3)->Backdrop()->Height(), 150);  // the 50 Hz meter
  EXPECT_GE(w->RunUpTarget, 2950);
  EXPECT_LE(w->RunUpTarget, 2990);
  EXPECT_EQ(w->runningSpeed, 3000);
  EXPECT_EQ(w->RunningVolt, 21);
  EXPECT_EQ(w->TurbMode, "TURNING");
}

TEST_F(OpenCloseTest, ClosingStopsTheTickAndQuitsLeavingTheDelayAlone) {
  w->DelayTimer()->SetEnabled(true);
  w->Event_Close();
  EXPECT_FALSE(w->UpdateTimer()->Enabled());
  // Closing stops only the tick; the delay timer keeps the state it had.
  EXPECT_TRUE(w->DelayTimer()->Enabled());
  EXPECT_TRUE(RuntimeQuitRequested());
  w->Event_Close();  // a second quit does no harm
  EXPECT_TRUE(RuntimeQuitRequested());
}

TEST_F(OpenCloseTest, SettingsButtonWaitsForOkWhileTheModelHoldsStill) {
  w->TESTsp = 3;
  bool inside = false;
  QObject scope;  // calls still pending when the test ends go with it
  // The zero-delay shot runs inside the modal loop that the SettingButton_Action call below
  // starts, so the lambda executes while the settings window is open.
  QTimer::singleShot(0, &scope, [&] {
    inside = true;
    Tick();
    // A tick while the window is open leaves the click accumulator at 3.
    EXPECT_EQ(w->TESTsp, 3);
    w->SettingButton_Action(nullptr);  // no second settings window on top
    SettingsWindowInstance()->PressDefaultButton();
  });
  w->SettingButton_Action(w->SettingButton());
  EXPECT_TRUE(inside);
  // modalOverPanel is cleared once OK closes the window, and the next tick acts again, taking
  // TESTsp from 3 to 2.
  EXPECT_FALSE(w->modalOverPanel);
  Tick();
  EXPECT_EQ(w->TESTsp, 2);
}

}  // namespace
