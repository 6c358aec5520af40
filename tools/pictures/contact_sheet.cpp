/*
 * Renders contact sheets: one PNG per catalogue family, laid out in a grid at canvas size, plus a
 * speed_display.png that composes the bezel and five digit cells as the main window shows them.
 * The decoded images must run parallel to the catalogue list, because the family lambda picks
 * pictures by the same index as the entries. Every save is attempted even after one fails, and the
 * result is false if any save failed.
 */
#include "tools/pictures/contact_sheet.h"

#include <QDir>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace {

const QColor kWindowGrey(239, 239, 239);

// As the program's DrawPicture does it: an area-averaging shrink to the canvas size.
void DrawStretched(QPainter& p, const QImage& picture, QRect canvas) {
  p.drawImage(canvas.topLeft(),
              picture.scaled(canvas.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage Sheet(int width, int height) {
  QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(kWindowGrey);
  return sheet;
}

// Lays the pictures of one family out in rows of `columns`, each at its canvas size.
QImage FamilySheet(const std::vector<const PictureEntry*>& entries,
                   const std::vector<QImage>& pictures, int columns, const QColor& behind) {
  // Every entry is laid out at the first entry's canvas size, so entries must be non-empty and the
  // whole family is laid out on that one canvas size.
  const QSize canvas = entries.front()->canvas;
  const int gap = 8;
  // Rounds up: 38 ring36 faces in 7 columns give 6 rows, and the sheet is 8 + 7 × 218 = 1534
  // pixels wide.
  const int rows = (int(entries.size()) + columns - 1) / columns;
  QImage sheet =
      Sheet(gap + columns * (canvas.width() + gap), gap + rows * (canvas.height() + gap));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  for (size_t i = 0; i < entries.size(); ++i) {
    const QRect box(gap + int(i) % columns * (canvas.width() + gap),
                    gap + int(i) / columns * (canvas.height() + gap), canvas.width(),
                    canvas.height());
    // An invalid colour (a default QColor) leaves the grey sheet showing behind the picture.
    if (behind.isValid()) p.fillRect(box, behind);
    DrawStretched(p, pictures[i], box);
  }
  return sheet;
}

}  // namespace

bool WriteContactSheets(const QString& dir, const std::vector<PictureEntry>& list,
                        const std::vector<QImage>& decoded) {
  QDir().mkpath(dir);
  auto family = [&](const QString& name, std::vector<QImage>* pictures) {
    std::vector<const PictureEntry*> entries;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].family != name) continue;
      entries.push_back(&list[i]);
      pictures->push_back(decoded[i]);
    }
    return entries;
  };
  bool ok = true;
  // One sheet for each family of the catalogue; the bezel shows only under the digit cells.
  const struct {
    const char* name;
    int columns;
    QColor behind;
  } layouts[] = {{"diagram", 3, QColor()}, {"ring36", 7, QColor()},  {"ring24", 7, QColor()},
                 {"score", 6, QColor()},   {"preview", 3, QColor()}, {"digit", 12, Qt::black}};
  QStringList names;
  // Families are taken in order of first appearance. The bezel gets no sheet of its own and
  // appears only in the speed display.
  for (const PictureEntry& entry : list)
    if (entry.family != "bezel" && !names.contains(entry.family)) names.append(entry.family);
  for (const QString& name : names) {
    std::vector<QImage> pictures;
    const auto entries = family(name, &pictures);
    // A family missing from layouts gets up to six columns and no backing colour.
    int columns = std::min(int(entries.size()), 6);
    QColor behind;
    for (const auto& layout : layouts) {
      if (name == layout.name) {
        columns = layout.columns;
        behind = layout.behind;
      }
    }
    ok &= FamilySheet(entries, pictures, columns, behind).save(dir + "/" + name + ".png", "PNG");
  }

  // The speed display as the main window shows it: the bezel with five cells over it.
  std::vector<QImage> bezel, digits;
  family("bezel", &bezel);
  family("digit", &digits);
  // Each row indexes digit cells, e.g. {5, 2, 2, 13, 2} shows the cells for 3, 0, 0, 0 with the
  // point, and 0, which reads 300.0.
  const int readings[][5] = {{5, 2, 2, 13, 2}, {4, 11, 7, 13, 7},    {0, 0, 5, 18, 2},
                             {1, 4, 7, 13, 2}, {10, 10, 10, 21, 10}, {0, 3, 2, 13, 2}};
  const int count = int(std::size(readings));
  QImage sheet = Sheet(8 + count * (270 + 8), 8 + 161 + 8);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  for (int r = 0; r < count; ++r) {
    const QPoint origin(8 + r * (270 + 8), 8);
    DrawStretched(p, bezel.front(), QRect(origin, QSize(270, 161)));
    for (int cell = 0; cell < 5; ++cell)
      DrawStretched(p, digits[size_t(readings[r][cell])],
                    QRect(origin + QPoint(42 + 37 * cell, 46), QSize(38, 62)));
    p.setPen(Qt::white);
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    p.setFont(font);
    p.drawText(QRect(origin + QPoint(69, 139), QSize(131, 20)), Qt::AlignCenter,
               "Turbine Speed (rpm)");
  }
  p.end();
  ok &= sheet.save(dir + "/speed_display.png", "PNG");
  return ok;
}
