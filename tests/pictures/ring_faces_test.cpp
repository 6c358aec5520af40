/*
 * Checks the 36- and 24-lamp ring faces pixel by pixel. Each ring has lamps + 2 faces: face 0 is
 * all dark, face k lights lamp k, and the last face lights the final lamp together with the SYNC
 * lamp. Lamp centres come from each ring's centre and radius plus a per-lamp angle, and the exact
 * lit and dark colours are sampled there. A second test compares every face with face 0 and allows
 * changed pixels only near the lit centres.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <cmath>
#include <string>
#include <vector>

#include "tests/pictures/picture_table.h"

namespace {

const QRgb kLit = qRgb(35, 246, 31), kDark = qRgb(175, 44, 49);

struct Ring {
  const char* name;
  int lamps;
  std::vector<std::string_view> faces;
  double centreX, centreY, radius;
};

std::vector<Ring> Rings() {
  return {{"36-lamp", 36, {kRing36Faces.begin(), kRing36Faces.end()}, 661, 662, 475},
          {"24-lamp", 24, {kRing24Faces.begin(), kRing24Faces.end()}, 663, 662, 472}};
}

// Degrees clockwise from the top.
double LampAngle(int lamps, int k) {
  if (lamps == 36) return 10.0 * k;
  // The 24-lamp ring is spaced unevenly: 9 degrees apart up to lamp 4 at 36, 18 apart through lamp
  // 20 at 324, then 9 again, so lamp 24 lands at 360, the top.
  if (k <= 4) return 9.0 * k;
  if (k <= 20) return 18.0 * k - 36;
  return 9.0 * k + 144;
}

QPoint LampCentre(const Ring& ring, int k) {
  const double a = LampAngle(ring.lamps, k) * M_PI / 180;
  // Screen y grows downwards, so the cosine term is subtracted; lround picks the nearest pixel.
  return QPoint(int(std::lround(ring.centreX + ring.radius * std::sin(a))),
                int(std::lround(ring.centreY - ring.radius * std::cos(a))));
}

const QPoint kSyncLamp(661, 254);

TEST(RingFaces, LampKIsLitOnFaceKAloneAndTheSyncLampOnTheLastFaceAlone) {
  for (const Ring& ring : Rings()) {
    ASSERT_EQ(int(ring.faces.size()), ring.lamps + 2);
    for (int face = 0; face <= ring.lamps + 1; ++face) {
      SCOPED_TRACE(std::string(ring.name) + " face " + std::to_string(face));
      const QImage pixels = PixelsOf(ring.faces[size_t(face)]);
      const bool last = face == ring.lamps + 1;
      for (int k = 1; k <= ring.lamps; ++k) {
        const bool lit = k == face || (last && k == ring.lamps);
        EXPECT_EQ(pixels.pixel(LampCentre(ring, k)), lit ? kLit : kDark) << "lamp " << k;
      }
      EXPECT_EQ(pixels.pixel(kSyncLamp), last ? kLit : kDark) << "SYNC lamp";
    }
  }
}

// The faces of a ring differ only in their lamps: nothing else is redrawn between them.
TEST(RingFaces, FacesDifferFromTheDarkFaceOnlyInsideTheirLitLamps) {
  for (const Ring& ring : Rings()) {
    const QImage dark = PixelsOf(ring.faces[0]);
    for (int face = 1; face <= ring.lamps + 1; ++face) {
      SCOPED_TRACE(std::string(ring.name) + " face " + std::to_string(face));
      std::vector<QPoint> lit{face <= ring.lamps ? LampCentre(ring, face)
                                                 : LampCentre(ring, ring.lamps)};
      if (face > ring.lamps) lit.push_back(kSyncLamp);
      const QImage pixels = PixelsOf(ring.faces[size_t(face)]);
      int changed = 0, stray = 0;
      for (int y = 0; y < pixels.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(dark.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
          if (a[x] == b[x]) continue;
          ++changed;
          bool near = false;
          // A changed pixel farther than 26 pixels from every lit centre counts as stray.
          for (const QPoint& c : lit) near |= std::hypot(x - c.x(), y - c.y()) <= 26;
          stray += near ? 0 : 1;
        }
      }
      EXPECT_GT(changed, 1000 * int(lit.size()));
      EXPECT_EQ(stray, 0);
    }
  }
}

}  // namespace
