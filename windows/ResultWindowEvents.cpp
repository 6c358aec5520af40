/*
 * Scores a synchronisation attempt when the result window opens and paints the matching grade
 * picture. Event_Open passes the main window's recorded speed, phase, voltage, instability levels
 * and failure text to engine::ScoreClosing. It then shows the penalties, the total, the banner and
 * the failure page, and stores the grade code in score. Canvas1_Paint reads score to pick the
 * picture.
 */
#include <string_view>

#include "framework/Strings.h"
#include "instruments/EmbeddedPicture.h"
#include "main_window/MainWindow.h"
#include "resources/pictures/pictures.h"
#include "simulation/Scoring.h"
#include "windows/ResultWindow.h"

void ResultWindow::Event_Open() {
  // The main window is fetched once and read for every value below.
  auto main = MainWindowInstance();
  Label1()->SetText(StringFormat(main->ResultSpeed, "0.00"));
  Label2()->SetText(StringFormat(main->ResultVolt, "0.00"));
  Label3()->SetText(StringFormat(main->ResultPhase, "0.00"));

  // The argument order is speed, phase, volt, not the speed, volt, phase order of the labels
  // above.
  const engine::ClosingScore result =
      engine::ScoreClosing(main->ResultSpeed, main->ResultPhase, main->ResultVolt,
                           main->ResultFregInstab, main->ResultVoltInstab, main->ResultOther);

  // A failed attempt switches to page 1 and shows its failure text; otherwise the text is cleared.
  PagePanel1()->SetSelectedPanelIndex(result.failed ? 1 : 0);
  Label13()->SetText(result.failed ? main->ResultOther : "");
  Label7()->SetText(StringStrDouble(result.speedPenalty));
  Label9()->SetText(StringStrDouble(result.phasePenalty));
  Label8()->SetText(StringStrDouble(result.voltPenalty));
  // A negative total shows as 0%, never as a negative percentage.
  ScoreLabel()->SetText(StringFormat(result.total > 0 ? result.total / 100 : 0, "#%"));
  BannerLabel()->SetText(result.banner);
  // score is written last, and a paint before this point finds 0.
  score = result.code;
}

void ResultWindow::Canvas1_Paint(std::shared_ptr<Canvas>, Graphics& g, const std::vector<Rect>&) {
  std::string_view text;
  // Any code other than 1, 2, 3, 4, 5 or 9 falls to default.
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
  // The picture is decoded at every paint and stretched to the canvas's size.
  const PicturePtr picture = DecodeEmbeddedPicture(text);
  const double width = double(Canvas1()->Width());
  const double height = double(Canvas1()->Height());
  DrawWholePicture(g, *picture, width, height);
}
