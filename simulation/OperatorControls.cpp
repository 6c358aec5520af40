#include "app/Kembit.h"
#include "framework/Strings.h"
#include "main_window/MainWindow.h"
#include "simulation/EngineMath.h"
#include "windows/SettingsWindow.h"

namespace {
// After a tap step: the new voltage, shown plainly while the excitation is on.
void TapMoved(MainWindow& w) {
  w.incomingVolt = engine::GeneratorVoltage(w.TapPos, w.ExcitPos, AppInstance()->VoltOffSet);
  if (ExcitationOn(w))
    w.Label14()->SetText(StringStrDouble(w.incomingVolt));
  else
    w.Label14()->SetText(StringStrInt64(0));
  w.Label15()->SetText(StringStrInt64(w.TapPos));
}

// After an excitation step: the opposite limit's lamp goes out and the voltage is shown.
void ExcitationMoved(MainWindow& w, Rectangle& oppositeLimit) {
  oppositeLimit.SetFillColor(kGreen);
  w.incomingVolt = engine::GeneratorVoltage(w.TapPos, w.ExcitPos, AppInstance()->VoltOffSet);
  w.Label14()->SetText(StringStrDouble(w.incomingVolt));
}
}  // namespace

void MainWindow::TurbineRunUpButton_Action(std::shared_ptr<PushButton>) {
  TurbMode = "RUNUP";
  SP = 105;
  TurbineRunUpButton()->SetEnabled(false);
}

void MainWindow::TapButtonDOWN_Action(std::shared_ptr<PushButton>) {
  if (!(TapPos > 1)) return;
  TapPos = TapPos - 1;
  TapMoved(*this);
}

void MainWindow::TapButtonUP_Action(std::shared_ptr<PushButton>) {
  if (!(TapPos < 13)) return;
  TapPos = TapPos + 1;
  TapMoved(*this);
}

// Click acceleration: each press adds to its accumulator, and the set-point moves by a
// fraction of the new total; the tick takes the accumulators back down.
void MainWindow::SpeedButtonDOWN_Action(std::shared_ptr<PushButton>) {
  if (!(incomingSpeed > engine::kSpeedDownGuard)) return;
  TESTdownsp = TESTdownsp + 1.3;
  SP = SP - 0.25 * TESTdownsp;
}

void MainWindow::SpeedButtonUP_Action(std::shared_ptr<PushButton>) {
  TESTsp = TESTsp + 1.6;
  SP = SP + 0.35 * TESTsp;
}

void MainWindow::ExcitButtonDOWN_Action(std::shared_ptr<PushButton>) {
  if (ExcitPos > 1) {
    ExcitPos = ExcitPos - 1;
    ExcitationMoved(*this, *Rectangle7());
  }
  if (ExcitPos == 1) Rectangle8()->SetFillColor(kRed);
}

void MainWindow::ExcitButtonUP_Action(std::shared_ptr<PushButton>) {
  if (ExcitPos < 20) {
    ExcitPos = ExcitPos + 1;
    ExcitationMoved(*this, *Rectangle8());
  }
  if (ExcitPos == 20) Rectangle7()->SetFillColor(kRed);
}

void MainWindow::SyncOnButton_Action(std::shared_ptr<PushButton>) {
  SyncON = true;
  SyncClockPos = 0;
  SyncOnButton()->SetEnabled(false);
  SyncOffButton()->SetEnabled(true);
  CBCloseButtonNew()->SetEnabled(true);
}

void MainWindow::SyncOffButton_Action(std::shared_ptr<PushButton>) {
  SyncON = false;
  SyncClockPos = 0;
  SyncOffButton()->SetEnabled(false);
  SyncOnButton()->SetEnabled(true);
}

void MainWindow::SettingButton_Action(std::shared_ptr<PushButton>) {
  if (modalOverPanel) return;
  ShowModalOverPanel(SettingsWindowInstance());
}
