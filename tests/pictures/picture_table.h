#pragma once

#include <QImage>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "resources/pictures/pictures.h"

// The embedded pictures by family, in the numbering the program uses.

inline const std::array<std::string_view, 3> kDiagramPictures = {kDiagramPicture0, kDiagramPicture1,
                                                                 kDiagramPicture2};

inline const std::array<std::string_view, 23> kDigitPictures = {
    kDigitPicture0,  kDigitPicture1,  kDigitPicture2,  kDigitPicture3,  kDigitPicture4,
    kDigitPicture5,  kDigitPicture6,  kDigitPicture7,  kDigitPicture8,  kDigitPicture9,
    kDigitPicture10, kDigitPicture11, kDigitPicture12, kDigitPicture13, kDigitPicture14,
    kDigitPicture15, kDigitPicture16, kDigitPicture17, kDigitPicture18, kDigitPicture19,
    kDigitPicture20, kDigitPicture21, kDigitPicture22};

inline const std::array<std::string_view, 38> kRing36Faces = {
    kRing36Face0,  kRing36Face1,  kRing36Face2,  kRing36Face3,  kRing36Face4,  kRing36Face5,
    kRing36Face6,  kRing36Face7,  kRing36Face8,  kRing36Face9,  kRing36Face10, kRing36Face11,
    kRing36Face12, kRing36Face13, kRing36Face14, kRing36Face15, kRing36Face16, kRing36Face17,
    kRing36Face18, kRing36Face19, kRing36Face20, kRing36Face21, kRing36Face22, kRing36Face23,
    kRing36Face24, kRing36Face25, kRing36Face26, kRing36Face27, kRing36Face28, kRing36Face29,
    kRing36Face30, kRing36Face31, kRing36Face32, kRing36Face33, kRing36Face34, kRing36Face35,
    kRing36Face36, kRing36Face37};

inline const std::array<std::string_view, 26> kRing24Faces = {
    kRing24Face0,  kRing24Face1,  kRing24Face2,  kRing24Face3,  kRing24Face4,  kRing24Face5,
    kRing24Face6,  kRing24Face7,  kRing24Face8,  kRing24Face9,  kRing24Face10, kRing24Face11,
    kRing24Face12, kRing24Face13, kRing24Face14, kRing24Face15, kRing24Face16, kRing24Face17,
    kRing24Face18, kRing24Face19, kRing24Face20, kRing24Face21, kRing24Face22, kRing24Face23,
    kRing24Face24, kRing24Face25};

enum ColourType { kRgb = 2, kRgba = 6 };

struct CatalogueRow {
  std::string name;
  std::string_view text;
  int width;
  int height;
  ColourType colourType;
};

// Every picture with the pixel size and colour type it must have.
inline std::vector<CatalogueRow> CatalogueRows() {
  std::vector<CatalogueRow> rows;
  for (size_t n = 0; n < kDiagramPictures.size(); ++n)
    rows.push_back({"diagram " + std::to_string(n), kDiagramPictures[n], 807, 1303, kRgb});
  rows.push_back({"bezel", kBezelPicture, 330, 212, kRgba});
  for (size_t n = 0; n < kDigitPictures.size(); ++n)
    rows.push_back({"digit " + std::to_string(n), kDigitPictures[n], 460, 769, kRgba});
  for (size_t n = 0; n < kRing36Faces.size(); ++n)
    rows.push_back({"36-lamp face " + std::to_string(n), kRing36Faces[n], 1338, 1323, kRgb});
  for (size_t n = 0; n < kRing24Faces.size(); ++n)
    rows.push_back({"24-lamp face " + std::to_string(n), kRing24Faces[n], 1338, 1323, kRgb});
  rows.push_back({"score 1", kScorePicture1, 198, 180, kRgba});
  rows.push_back({"score 2", kScorePicture2, 200, 188, kRgba});
  rows.push_back({"score 3", kScorePicture3, 196, 182, kRgba});
  rows.push_back({"score 4", kScorePicture4, 188, 180, kRgba});
  rows.push_back({"score 5", kScorePicture5, 208, 182, kRgba});
  rows.push_back({"score 9", kScorePicture9, 196, 199, kRgb});
  rows.push_back({"logo", kLogoPicture, 200, 199, kRgba});
  rows.push_back({"preview 1", kDialStylePreview1, 213, 214, kRgb});
  rows.push_back({"preview 2", kDialStylePreview2, 1338, 1323, kRgb});
  rows.push_back({"preview 3", kDialStylePreview3, 1338, 1323, kRgb});
  return rows;
}

// The PNG bytes of an embedded text.
std::string PngBytes(std::string_view text);

// The picture decoded straight from its PNG, unpremultiplied, for reading exact pixels.
QImage PixelsOf(std::string_view text);
