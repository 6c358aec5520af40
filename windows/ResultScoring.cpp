#include <string_view>

#include "framework/Strings.h"
#include "instruments/EmbeddedPicture.h"
#include "main_window/MainWindow.h"
#include "resources/pictures/pictures.h"
#include "windows/ResultWindow.h"

// The rules of each penalty are cumulative: every rule whose test holds adds its amount.

void ResultWindow::Event_Open() {
  Label1()->SetText(StringFormat(MainWindowInstance()->ResultSpeed, "0.00"));
  Label2()->SetText(StringFormat(MainWindowInstance()->ResultVolt, "0.00"));
  Label3()->SetText(StringFormat(MainWindowInstance()->ResultPhase, "0.00"));

  // Speed, bus minus generator: a generator up to 2 rpm fast is free, any slower one costs.
  double speedPenalty = 0;
  const double s = MainWindowInstance()->ResultSpeed;
  if (s > 1) speedPenalty = speedPenalty + 50;
  if (s > 0) speedPenalty = speedPenalty + 20;
  if (s < -2) speedPenalty = speedPenalty + 2;
  if (s < -4) speedPenalty = speedPenalty + 10;
  if (s < -6) speedPenalty = speedPenalty + 20;
  if (s < -8) speedPenalty = speedPenalty + 50;
  if (s < -10) speedPenalty = speedPenalty + 100;

  // Phase, degrees on the synchroscope: up to 10 degrees before in-phase (350..360) is free.
  double phasePenalty = 0;
  const double p = MainWindowInstance()->ResultPhase;
  if (p > 0 && p < 350) phasePenalty = phasePenalty + 10;
  if (p < 340 && p > 15) phasePenalty = phasePenalty + 20;
  if (p < 330 && p > 15) phasePenalty = phasePenalty + 40;
  if (p > 5 && p < 330) phasePenalty = phasePenalty + 10;
  if (p > 10 && p < 330) phasePenalty = phasePenalty + 20;
  if (p > 15 && p < 330) phasePenalty = phasePenalty + 40;

  // Voltage: the size of the difference counts, not its sign.
  double voltPenalty = 0;
  const double v = MainWindowInstance()->ResultVolt;
  if (v > 0.2 || v < -0.2) voltPenalty = voltPenalty + 10;
  if (v > 0.4 || v < -0.4) voltPenalty = voltPenalty + 20;
  if (v > 0.6 || v < -0.6) voltPenalty = voltPenalty + 40;
  if (v > 0.8 || v < -0.8) voltPenalty = voltPenalty + 100;

  const double totalScore = 100 - speedPenalty - phasePenalty - voltPenalty;

  if (StringDBCSLen(MainWindowInstance()->ResultOther) > 2) {
    PagePanel1()->SetSelectedPanelIndex(1);
    Label13()->SetText(MainWindowInstance()->ResultOther);
    Label7()->SetText(StringStrInt64(0));
    Label9()->SetText(StringStrInt64(0));
    Label8()->SetText(StringStrInt64(0));
    ScoreLabel()->SetText(StringFormat(0, "#%"));
    BannerLabel()->SetText("Needs More Practice");
    score = 4;
    return;
  }

  PagePanel1()->SetSelectedPanelIndex(0);
  Label13()->SetText("");
  Label7()->SetText(StringStrDouble(speedPenalty));
  Label9()->SetText(StringStrDouble(phasePenalty));
  Label8()->SetText(StringStrDouble(voltPenalty));
  // A negative total shows as 0%, never as a negative percentage.
  if (totalScore > 0)
    ScoreLabel()->SetText(StringFormat(totalScore / 100, "#%"));
  else
    ScoreLabel()->SetText(StringFormat(0, "#%"));

  if (totalScore < 51) {
    BannerLabel()->SetText("Turbine/Generator Destroyed");
    score = 5;
  } else if (totalScore > 95) {
    BannerLabel()->SetText("Excellent Job");
    // The trophy is kept for a clean closing against the most unsteady bus.
    if (MainWindowInstance()->FregInstab == 3 && MainWindowInstance()->VoltInstab == 3)
      score = 9;
    else
      score = 1;
  } else if (totalScore > 90) {
    BannerLabel()->SetText("Pretty Good");
    score = 2;
  } else if (totalScore > 80) {
    BannerLabel()->SetText("Not to Bad");
    score = 3;
  } else if (totalScore > 50) {
    BannerLabel()->SetText("Needs More Practice");
    score = 4;
  }
}

void ResultWindow::Canvas1_Paint(std::shared_ptr<Canvas>, Graphics& g, const std::vector<Rect>&) {
  std::string_view text;
  switch (score) {
    case 1:
      text = kScorePicture1;
      break;
    case 2:
      text = kScorePicture2;
      break;
    case 3:
      text = kScorePicture3;
      break;
    case 4:
      text = kScorePicture4;
      break;
    case 5:
      text = kScorePicture5;
      break;
    case 9:
      text = kScorePicture9;
      break;
    default:
      return;  // no grade yet: the canvas stays empty
  }
  const PicturePtr picture = DecodeEmbeddedPicture(text);
  const double width = double(Canvas1()->Width());
  const double height = double(Canvas1()->Height());
  DrawWholePicture(g, *picture, width, height);
}
