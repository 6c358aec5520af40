/*
 * Shared painting helpers that make blank pictures, start antialiased painters, fill text from
 * Liberation Sans outlines, and fill discs and arrow heads. Text is laid out at pixel size 200,
 * then its outline is scaled so that a capital H reaches the requested height. LoadFonts registers
 * both font files and exits with status 2 if either fails or the bold font does not resolve to
 * Liberation Sans.
 */
#include "tools/pictures/painting.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTransform>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
};

QFont SansFont(bool bold) {
  QFont font("Liberation Sans");
  font.setPixelSize(200);  // outlines are scaled afterwards; a large size avoids rounding
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(true);
  // No hinting and no font merging keep the glyphs exactly as the font file's own outlines, with
  // none taken from another font.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
  return font;
}

double CapHeightAt200(bool bold) {
  QPainterPath h;
  // addText puts the baseline at y 0, so the height of H's box is the cap height at pixel size
  // 200. This is measured again on every TextPath call.
  h.addText(0, 0, SansFont(bold), "H");
  return h.boundingRect().height();
}

}  // namespace

void LoadFonts() {
  for (const char* file : kFontFiles) {
    if (QFontDatabase::addApplicationFont(file) < 0) {
      std::fprintf(stderr, "cannot load the font %s (install fonts-liberation2)\n", file);
      std::exit(2);
    }
  }
  const QFontInfo info(SansFont(true));
  if (info.family() != "Liberation Sans") {
    std::fprintf(stderr, "Liberation Sans is not available\n");
    std::exit(2);
  }
}

QImage NewPicture(int width, int height, bool alpha) {
  QImage picture(width, height, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  picture.fill(alpha ? Qt::transparent : Qt::black);
  return picture;
}

void BeginPainting(QPainter& painter, QImage& picture) {
  painter.begin(&picture);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QPainterPath TextPath(const QString& text, double capHeight, bool bold) {
  QPainterPath path;
  path.addText(0, 0, SansFont(bold), text);
  // Scaling by capHeight over that measurement makes an H exactly capHeight pixels tall whatever
  // the text. Because the scale is about the origin, the baseline stays at y 0.
  const double scale = capHeight / CapHeightAt200(bold);
  return QTransform::fromScale(scale, scale).map(path);
}

void FillTextCentred(QPainter& painter, const QString& text, double capHeight, QPointF centre,
                     const QColor& colour, bool bold) {
  const QPainterPath path = TextPath(text, capHeight, bold);
  const QPointF offset = centre - path.boundingRect().center();
  painter.fillPath(path.translated(offset), colour);
}

void FillTextAt(QPainter& painter, const QString& text, double capHeight, double left,
                double baseline, const QColor& colour, bool bold) {
  const QPainterPath path = TextPath(text, capHeight, bold);
  // Only x is aligned to the ink. y is shifted by the baseline alone, because the path's baseline
  // is already at 0.
  painter.fillPath(path.translated(left - path.boundingRect().left(), baseline), colour);
}

void FillDisc(QPainter& painter, QPointF centre, double diameter, const QColor& colour) {
  QPainterPath disc;
  disc.addEllipse(centre, diameter / 2, diameter / 2);
  painter.fillPath(disc, colour);
}

void FillArrowHead(QPainter& painter, QPointF tip, double directionDegrees, double length,
                   double width, const QColor& colour) {
  const double a = directionDegrees * M_PI / 180;
  // across is along turned 90 degrees clockwise on screen. The two base corners lie width/2 either
  // side of the point that is length pixels behind the tip.
  const QPointF along(std::cos(a), std::sin(a)), across(-std::sin(a), std::cos(a));
  const QPointF base = tip - along * length;
  QPainterPath head;
  head.moveTo(tip);
  head.lineTo(base + across * (width / 2));
  head.lineTo(base - across * (width / 2));
  head.closeSubpath();
  painter.fillPath(head, colour);
}
