#pragma once

#include <QImage>
#include <QSize>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "resources/PictureFamilies.h"
#include "resources/pictures/pictures.h"
#include "tools/pictures/catalogue.h"

// The embedded pictures by family, in the numbering the program uses.

inline const auto& kDiagramPictures = DiagramPictures();
inline const auto& kDigitPictures = DigitPictures();
inline const auto& kRing36Faces = Ring36Faces();
inline const auto& kRing24Faces = Ring24Faces();

enum ColourType { kRgb = 2, kRgba = 6 };

struct CatalogueRow {
  std::string name;
  std::string_view text;
  int width;
  int height;
  ColourType colourType;
  QSize canvas;        // from the picture tool's catalogue
  std::string family;  // from the catalogue too
};

// Every picture with the pixel size and colour type it must have, in the order of the picture
// tool's catalogue (the catalogue test checks that the two agree), and the canvas the catalogue
// shows it on and its family there.
inline std::vector<CatalogueRow> CatalogueRows() {
  std::vector<CatalogueRow> rows;
  auto add = [&rows](std::string name, std::string_view text, int width, int height,
                     ColourType colourType) {
    rows.push_back({std::move(name), text, width, height, colourType, QSize(), ""});
  };
  for (size_t n = 0; n < kDiagramPictures.size(); ++n)
    add("diagram " + std::to_string(n), kDiagramPictures[n], 807, 1303, kRgb);
  add("bezel", kBezelPicture, 330, 212, kRgba);
  for (size_t n = 0; n < kDigitPictures.size(); ++n)
    add("digit " + std::to_string(n), kDigitPictures[n], 460, 769, kRgba);
  for (size_t n = 0; n < kRing36Faces.size(); ++n)
    add("36-lamp face " + std::to_string(n), kRing36Faces[n], 1338, 1323, kRgb);
  for (size_t n = 0; n < kRing24Faces.size(); ++n)
    add("24-lamp face " + std::to_string(n), kRing24Faces[n], 1338, 1323, kRgb);
  add("score 1", kScorePicture1, 198, 180, kRgba);
  add("score 2", kScorePicture2, 200, 188, kRgba);
  add("score 3", kScorePicture3, 196, 182, kRgba);
  add("score 4", kScorePicture4, 188, 180, kRgba);
  add("score 5", kScorePicture5, 208, 182, kRgba);
  add("score 9", kScorePicture9, 196, 199, kRgb);
  add("logo", kLogoPicture, 200, 199, kRgba);
  add("preview 1", kDialStylePreview1, 213, 214, kRgb);
  add("preview 2", kDialStylePreview2, 1338, 1323, kRgb);
  add("preview 3", kDialStylePreview3, 1338, 1323, kRgb);
  const std::vector<PictureEntry> catalogue = Catalogue();
  for (size_t n = 0; n < rows.size() && n < catalogue.size(); ++n) {
    rows[n].canvas = catalogue[n].canvas;
    rows[n].family = catalogue[n].family.toStdString();
  }
  return rows;
}

// The PNG bytes of an embedded text.
std::string PngBytes(std::string_view text);

// The picture decoded straight from its PNG, unpremultiplied, for reading exact pixels.
QImage PixelsOf(std::string_view text);
