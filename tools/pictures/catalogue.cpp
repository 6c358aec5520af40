/*
 * Builds the ordered list of every picture the tools generate: three diagram states, the bezel, 23
 * digit cells, every face of the 36- and 24-lamp rings, six score pictures, the logo and three
 * dial-style previews. Each entry carries its names, stored size, alpha flag, canvas size and a
 * drawing closure. The order of the list is the index space that copyOf refers to, so the two
 * ring-based previews are appended last, as copies of entries already in the list.
 */
#include "tools/pictures/catalogue.h"

#include "tools/pictures/drawings.h"

namespace {

// Zero-pads to two digits for file stems, e.g. 7 becomes "07" and 22 stays "22", so the numbered
// files of one family sort in order.
QString Padded(int n) {
  return QString::number(n).rightJustified(2, '0');
}

}  // namespace

std::vector<PictureEntry> Catalogue() {
  std::vector<PictureEntry> list;
  // Returns the index the entry received; the ring loop records these indices for the previews
  // below.
  auto add = [&list](PictureEntry e) {
    list.push_back(std::move(e));
    return int(list.size()) - 1;
  };

  for (int n = 0; n <= 2; ++n) {
    static const char* const states[] = {"both breakers open", "41E closed, 52G open",
                                         "both breakers closed"};
    add({"diagram", QString("kDiagramPicture%1").arg(n), QString("diagram_picture_%1").arg(n),
         QString("Single-line diagram %1: %2").arg(n).arg(states[n]), 807, 1303, false,
         QSize(272, 453), [n] { return DrawDiagram(n); }});
  }
  add({"bezel", "kBezelPicture", "bezel_picture", "Bezel of the speed display", 330, 212, true,
       QSize(270, 161), [] { return DrawBezel(); }});
  for (int n = 0; n <= 22; ++n) {
    static const char* const shows[] = {"blank", "minus"};
    // Cells 0 and 1 are blank and minus, 2 to 11 the digits 0 to 9, 12 minus with the decimal
    // point, and 13 to 22 the digits again with the point, e.g. 15 is "digit 2 with decimal
    // point".
    QString what = n <= 1    ? shows[n]
                   : n <= 11 ? QString("digit %1").arg(n - 2)
                   : n == 12 ? QString("minus with decimal point")
                             : QString("digit %1 with decimal point").arg(n - 13);
    add({"digit", QString("kDigitPicture%1").arg(n), QString("digit_picture_%1").arg(Padded(n)),
         QString("Seven-segment cell %1: %2").arg(n).arg(what), 460, 769, true, QSize(38, 62),
         [n] { return DrawDigit(n); }});
  }
  int ringFaceZero[2] = {-1, -1};
  for (int ring : {36, 24}) {
    // Each ring has ring + 2 faces: face 0 with all lamps dark, faces 1 to ring with one lamp lit,
    // and face ring + 1 with the top and SYNC lamps, so 38 faces for the 36-lamp ring and 26 for
    // the 24-lamp ring.
    for (int face = 0; face <= ring + 1; ++face) {
      QString what = face == 0      ? QString("all lamps dark")
                     : face <= ring ? QString("lamp %1 lit").arg(face)
                                    : QString("top lamp and SYNC lamp lit");
      const int index =
          add({QString("ring%1").arg(ring), QString("kRing%1Face%2").arg(ring).arg(face),
               QString("ring%1_face_%2").arg(ring).arg(Padded(face)),
               QString("%1-lamp ring face %2: %3").arg(ring).arg(face).arg(what), 1338, 1323, false,
               QSize(210, 210), [ring, face] { return DrawRingFace(ring, face); }});
      if (face == 0) ringFaceZero[ring == 36 ? 0 : 1] = index;
    }
  }
  const struct {
    int number, width, height;
    const char* what;
  } scores[] = {{1, 198, 180, "grinning face"},
                {2, 200, 188, "smiling face"},
                {3, 196, 182, "face rolling its eyes"},
                {4, 188, 180, "slightly frowning face"},
                {5, 208, 182, "weary face"},
                {9, 196, 199, "trophy"}};
  for (const auto& s : scores) {
    const int n = s.number;
    add({"score", QString("kScorePicture%1").arg(n), QString("score_picture_%1").arg(n),
         QString("Score picture %1: %2").arg(n).arg(s.what), s.width, s.height, n != 9,
         QSize(91, 80), [n] { return DrawScorePicture(n); }});
  }
  add({"logo", "kLogoPicture", "logo_picture", "Logo of the about window", 200, 199, true,
       QSize(205, 194), [] { return DrawLogo(); }});
  add({"preview", "kDialStylePreview1", "dial_style_preview_1",
       "Dial-style preview 1: the charted synchroscope", 213, 214, false, QSize(100, 100),
       [] { return DrawChartedDialPreview(); }});
  for (int n : {2, 3}) {
    // Preview 2 copies the dark face of the 36-lamp ring and preview 3 the dark face of the
    // 24-lamp ring, keeping that face's drawing, stored size and alpha; copyOf lets the picture be
    // drawn once. This relies on the ring loop having recorded both indices.
    PictureEntry copy = list[size_t(ringFaceZero[n - 2])];
    copy.family = "preview";
    copy.constant = QString("kDialStylePreview%1").arg(n);
    copy.fileStem = QString("dial_style_preview_%1").arg(n);
    copy.caption = QString("Dial-style preview %1: the %2-lamp ring, all lamps dark")
                       .arg(n)
                       .arg(n == 2 ? 36 : 24);
    copy.canvas = QSize(100, 100);
    copy.copyOf = ringFaceZero[n - 2];
    add(copy);
  }
  return list;
}
