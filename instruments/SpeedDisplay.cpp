#include <array>
#include <string>
#include <string_view>

#include "framework/Exceptions.h"
#include "framework/Strings.h"
#include "instruments/EmbeddedPicture.h"
#include "main_window/MainWindow.h"
#include "resources/PictureFamilies.h"
#include "resources/pictures/pictures.h"

namespace {

constexpr int64_t kDark = 0;
constexpr int64_t kNoCell = -1;

// The digit picture for one character of the display text. A character that is neither a
// minus nor a digit only comes from a speed that is no number; its cell stays dark.
int64_t PictureOfCharacter(const std::string& character, bool withPoint) {
  if (character == "-") return withPoint ? 12 : 1;
  if (character.size() != 1 || character[0] < '0' || character[0] > '9') return kDark;
  const int64_t digit = StringToInt64(character);
  return (withPoint ? 13 : 2) + digit;
}

// The first of the last `fromRight` characters of the text.
std::string CharacterFromRight(const std::string& text, int64_t fromRight) {
  return StringDBCSLeft(StringDBCSRight(text, fromRight), 1);
}

// The digit picture a cell shows for the display text, or kNoCell for an index that is no cell.
// The text is PV / 10 with two decimals, so its separator stands one place left of the
// display's point and is never read.
int64_t PictureOfCell(const std::string& text, int64_t cell) {
  switch (cell) {
    case 0:
      if (StringDBCSLen(text) < 6) return kDark;
      return PictureOfCharacter(CharacterFromRight(text, 6), false);
    case 1:
      if (StringDBCSLen(text) < 5) return kDark;
      return PictureOfCharacter(CharacterFromRight(text, 5), false);
    case 2:
      return PictureOfCharacter(CharacterFromRight(text, 4), false);
    case 3:
      return PictureOfCharacter(CharacterFromRight(text, 2), true);
    case 4:
      return PictureOfCharacter(StringDBCSRight(text, 1), false);
    default:
      return kNoCell;
  }
}

}  // namespace

void MainWindow::Digit_Paint(std::shared_ptr<Canvas> sender, Graphics& g,
                             const std::vector<Rect>&) {
  const auto member = RuntimeCast<class MainWindow::Digit>(sender);
  if (!member) throw NilObjectException("a speed display cell was painted without its canvas");
  const std::string text = StringFormat(PV / 10.0, "##0.00");
  const int64_t picture = PictureOfCell(text, member->Index());
  if (picture == kNoCell) return;
  const double width = double(member->Width());
  const double height = double(member->Height());
  DrawEmbeddedPicture(g, DigitPictures()[size_t(picture)], width, height);
}

void MainWindow::CanvasGauge_Paint(std::shared_ptr<Canvas>, Graphics& g, const std::vector<Rect>&) {
  const PicturePtr bezel = DecodeEmbeddedPicture(kBezelPicture);
  const double width = double(CanvasGauge()->Width());
  const double height = double(CanvasGauge()->Height());
  DrawWholePicture(g, *bezel, width, height);
}
