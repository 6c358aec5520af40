#include "windows/SettingsWindow.h"

#include "app/Kembit.h"
#include "framework/Random.h"
#include "instruments/EmbeddedPicture.h"
#include "main_window/MainWindow.h"
#include "resources/pictures/pictures.h"
#include "simulation/EngineMath.h"
#include "windows/UpdateCheck.h"

namespace {

// The oval under the chosen style red, the other two green: style 1 the left one, 2 the
// middle one, any other the right one.
void MarkDialType(SettingsWindow& window, int64_t dialType) {
  const int64_t red = dialType == 1 ? 0 : dialType == 2 ? 1 : 2;
  for (int64_t i = 0; i < 3; ++i) window.OvalIndicator(i)->SetFillColor(i == red ? kRed : kGreen);
}

}  // namespace

// ---- OK ----

void SettingsWindow::PushButton1_Action(std::shared_ptr<PushButton>) {
  const engine::FrequencyLimits& limits = engine::LimitsAt(AppInstance()->BusHZ);
  MainWindowInstance()->RunUpTarget =
      SharedRandom().InRange(limits.runUpTargetLowest, limits.runUpTargetHighest);
  Close();
}

// ---- Instability levels: each button writes its level and nothing else ----

void SettingsWindow::VoltButton1_Action(std::shared_ptr<RadioButton>) {
  MainWindowInstance()->VoltInstab = 0;
}
void SettingsWindow::VoltButton2_Action(std::shared_ptr<RadioButton>) {
  MainWindowInstance()->VoltInstab = 1;
}
void SettingsWindow::VoltButton3_Action(std::shared_ptr<RadioButton>) {
  MainWindowInstance()->VoltInstab = 2;
}
void SettingsWindow::VoltButton4_Action(std::shared_ptr<RadioButton>) {
  MainWindowInstance()->VoltInstab = 3;
}
void SettingsWindow::FreqButton1_Action(std::shared_ptr<RadioButton>) {
  MainWindowInstance()->FregInstab = 0;
}
void SettingsWindow::FreqButton2_Action(std::shared_ptr<RadioButton>) {
  MainWindowInstance()->FregInstab = 1;
}
void SettingsWindow::FreqButton3_Action(std::shared_ptr<RadioButton>) {
  MainWindowInstance()->FregInstab = 2;
}
void SettingsWindow::FreqButton4_Action(std::shared_ptr<RadioButton>) {
  MainWindowInstance()->FregInstab = 3;
}

// ---- System frequency ----

void SettingsWindow::RadioHZbutton_Action(std::shared_ptr<RadioButton> sender) {
  const int64_t index = RuntimeCast<class RadioHZbutton>(sender)->Index();
  if (index == 0) {
    AppInstance()->BusHZ = engine::kBusHz50;
    auto gauge = MainWindowInstance()->Gauge(3);
    gauge->SetBackdrop(MainWindowInstance()->Render(engine::kFrequencyMeter50Hz, 0.0));
  } else if (index == 1) {
    AppInstance()->BusHZ = engine::kBusHz60;
    auto gauge = MainWindowInstance()->Gauge(3);
    gauge->SetBackdrop(MainWindowInstance()->Render(engine::kFrequencyMeter60Hz, 0.0));
  }
}

// ---- Style previews: the whole picture squeezed over the whole canvas, decoded at every paint

void SettingsWindow::Canvas2_Paint(std::shared_ptr<Canvas>, Graphics& g, const std::vector<Rect>&) {
  auto canvas = Canvas2();
  DrawEmbeddedPicture(g, kDialStylePreview3, double(canvas->Width()), double(canvas->Height()));
}

void SettingsWindow::Canvas1_Paint(std::shared_ptr<Canvas>, Graphics& g, const std::vector<Rect>&) {
  auto canvas = Canvas1();
  DrawEmbeddedPicture(g, kDialStylePreview2, double(canvas->Width()), double(canvas->Height()));
}

void SettingsWindow::Canvas3_Paint(std::shared_ptr<Canvas>, Graphics& g, const std::vector<Rect>&) {
  auto canvas = Canvas3();
  DrawEmbeddedPicture(g, kDialStylePreview1, double(canvas->Width()), double(canvas->Height()));
}

// ---- Synchroscope style ----

void SettingsWindow::SegmentedButtonDial_Pressed(std::shared_ptr<SegmentedButton>, int64_t index) {
  if (index == 0) {
    AppInstance()->dialTYPE = 1;
  } else if (index == 1) {
    AppInstance()->dialTYPE = 2;
  } else if (index == 2) {
    AppInstance()->dialTYPE = 3;
  }
  const int64_t dialType = AppInstance()->dialTYPE;
  MainWindowInstance()->PagePanelScope()->SetSelectedPanelIndex(dialType == 1   ? 0
                                                                : dialType == 2 ? 1
                                                                                : 2);
  MarkDialType(*this, dialType);
}

// ---- Sync window ----

void SettingsWindow::CheckBoxSyncWin_Action(std::shared_ptr<CheckBox>) {
  AppInstance()->SyncWindow = CheckBoxSyncWin()->Value();
}

// ---- Update link ----

bool SettingsWindow::UpdateLabel_MouseDown(std::shared_ptr<Label>, int64_t, int64_t) {
  OpenMakerPageIfUpdateShown(*UpdateLabel());
  return false;
}

std::string SettingsWindow::CheckVersion() {
  return FetchVersionRecord();
}

// ---- Opening ----

void SettingsWindow::Event_Open() {
  // 1. The update verdict.
  ShowUpdateVerdict(*UpdateLabel(), [this] { return CheckVersion(); });

  // 2-4. Select the buttons of the current values; each selection runs its handler.
  switch (MainWindowInstance()->FregInstab) {
    case 0:
      FreqButton1()->SetValue(true);
      break;
    case 1:
      FreqButton2()->SetValue(true);
      break;
    case 2:
      FreqButton3()->SetValue(true);
      break;
    case 3:
      FreqButton4()->SetValue(true);
      break;
    default:
      break;
  }
  switch (MainWindowInstance()->VoltInstab) {
    case 0:
      VoltButton1()->SetValue(true);
      break;
    case 1:
      VoltButton2()->SetValue(true);
      break;
    case 2:
      VoltButton3()->SetValue(true);
      break;
    case 3:
      VoltButton4()->SetValue(true);
      break;
    default:
      break;
  }
  if (engine::Is50Hz(AppInstance()->BusHZ)) {
    RadioHZbutton(0)->SetValue(true);
  } else {
    RadioHZbutton(1)->SetValue(true);
  }

  // 5-6. The synchroscope style; the main window's page stays as it is.
  if (AppInstance()->dialTYPE < 1 || AppInstance()->dialTYPE > 3) AppInstance()->dialTYPE = 1;
  const int64_t dialType = AppInstance()->dialTYPE;
  SegmentedButtonDial()->SetSelectedSegmentIndex(dialType - 1);
  MarkDialType(*this, dialType);

  // 7. The box starts unchecked, and the setting in force follows the box: a window never
  // shows the sync window off while it is on.
  CheckBoxSyncWin()->SetValue(false);
  CheckBoxSyncWin_Action(CheckBoxSyncWin());
}
