/*
 * Gathers the embedded picture constants into four fixed-size arrays, one per family, and hands
 * each out by const reference, so callers index pictures by the numbering the header gives. Each
 * array is a function-local static. It is built on the first call, with thread-safe
 * initialisation, and kept until the program ends, so repeated calls return the same object. The
 * array size is part of each return type, so callers can check an index against size() at compile
 * time or at run time.
 */
#include "resources/PictureFamilies.h"

#include "resources/pictures/pictures.h"

const std::array<std::string_view, 3>& DiagramPictures() {
  static const std::array<std::string_view, 3> pictures = {kDiagramPicture0, kDiagramPicture1,
                                                           kDiagramPicture2};
  return pictures;
}

const std::array<std::string_view, 23>& DigitPictures() {
  static const std::array<std::string_view, 23> pictures = {
      kDigitPicture0,  kDigitPicture1,  kDigitPicture2,  kDigitPicture3,  kDigitPicture4,
      kDigitPicture5,  kDigitPicture6,  kDigitPicture7,  kDigitPicture8,  kDigitPicture9,
      kDigitPicture10, kDigitPicture11, kDigitPicture12, kDigitPicture13, kDigitPicture14,
      kDigitPicture15, kDigitPicture16, kDigitPicture17, kDigitPicture18, kDigitPicture19,
      kDigitPicture20, kDigitPicture21, kDigitPicture22};
  return pictures;
}

const std::array<std::string_view, 38>& Ring36Faces() {
  // The order of the initialiser is the index: kRing36Face37 is element 37, and 38 counts the dark
  // face, the 36 lamps and the combined face.
  static const std::array<std::string_view, 38> faces = {
      kRing36Face0,  kRing36Face1,  kRing36Face2,  kRing36Face3,  kRing36Face4,  kRing36Face5,
      kRing36Face6,  kRing36Face7,  kRing36Face8,  kRing36Face9,  kRing36Face10, kRing36Face11,
      kRing36Face12, kRing36Face13, kRing36Face14, kRing36Face15, kRing36Face16, kRing36Face17,
      kRing36Face18, kRing36Face19, kRing36Face20, kRing36Face21, kRing36Face22, kRing36Face23,
      kRing36Face24, kRing36Face25, kRing36Face26, kRing36Face27, kRing36Face28, kRing36Face29,
      kRing36Face30, kRing36Face31, kRing36Face32, kRing36Face33, kRing36Face34, kRing36Face35,
      kRing36Face36, kRing36Face37};
  return faces;
}

const std::array<std::string_view, 26>& Ring24Faces() {
  static const std::array<std::string_view, 26> faces = {
      kRing24Face0,  kRing24Face1,  kRing24Face2,  kRing24Face3,  kRing24Face4,  kRing24Face5,
      kRing24Face6,  kRing24Face7,  kRing24Face8,  kRing24Face9,  kRing24Face10, kRing24Face11,
      kRing24Face12, kRing24Face13, kRing24Face14, kRing24Face15, kRing24Face16, kRing24Face17,
      kRing24Face18, kRing24Face19, kRing24Face20, kRing24Face21, kRing24Face22, kRing24Face23,
      kRing24Face24, kRing24Face25};
  return faces;
}
