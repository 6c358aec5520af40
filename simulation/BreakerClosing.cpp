#include "app/Kembit.h"
#include "main_window/MainWindow.h"
#include "windows/ResultWindow.h"

void MainWindow::CBCloseButtonNew_Action(std::shared_ptr<PushButton>) {
  const bool syncWindow = AppInstance()->SyncWindow;
  // The sync window: the ten degrees just before the top of the dial, both ends excluded.
  if (syncWindow && !(SyncClockPos > 350 && SyncClockPos < 360)) return;

  CBCloseButtonNew()->SetEnabled(false);
  ResultSpeed = runningSpeed - incomingSpeed;
  ResultVolt = RunningVolt - incomingVolt;
  ResultPhase = SyncClockPos;
  ResultVoltInstab = VoltInstab;
  ResultFregInstab = FregInstab;
  SyncClockPos = 0;
  TurbMode = "SYNC";
  DelayTimer()->SetPeriod(2000);
  DelayTimer()->SetEnabled(true);
}

void MainWindow::DelayTimer_Action(std::shared_ptr<Timer>) {
  // Another modal window is open over the panel: the timer stays enabled, and the result
  // comes at a later firing, once that window has closed.
  if (modalOverPanel) return;
  DelayTimer()->SetEnabled(false);
  ShowModalOverPanel(ResultWindowInstance());
  Initialise();
}

void MainWindow::ShowModalOverPanel(const std::shared_ptr<Window>& window) {
  if (!window || modalOverPanel) return;
  struct Held {
    bool& flag;
    ~Held() { flag = false; }
  } held{modalOverPanel};
  modalOverPanel = true;
  window->ShowModalWithin(std::static_pointer_cast<Window>(shared_from_this()));
}
