#include <array>
#include <string_view>

#include "app/Kembit.h"
#include "instruments/EmbeddedPicture.h"
#include "main_window/MainWindow.h"
#include "resources/PictureFamilies.h"

namespace {

// Where each lamp sits, in degrees clockwise from the top; index 0 stands for the top at 0
// degrees, so that the last lamp (the top one, at 360) closes the ring.
constexpr std::array<int64_t, 37> kRing36Places = {
    0,   10,  20,  30,  40,  50,  60,  70,  80,  90,  100, 110, 120, 130, 140, 150, 160, 170, 180,
    190, 200, 210, 220, 230, 240, 250, 260, 270, 280, 290, 300, 310, 320, 330, 340, 350, 360};

// Nine degrees apart within 36 degrees of the top, eighteen elsewhere.
constexpr std::array<int64_t, 25> kRing24Places = {0,   9,   18,  27,  36,  54,  72,  90,  108,
                                                   126, 144, 162, 180, 198, 216, 234, 252, 270,
                                                   288, 306, 324, 333, 342, 351, 360};

// The lamp nearest to an angle of 1 to 359 degrees; half-way between two lamps goes to the one
// further clockwise, and near 0 the top lamp (the last) wins.
template <size_t N>
int64_t NearestLamp(const std::array<int64_t, N>& places, int64_t angle) {
  const int64_t topLamp = int64_t(N) - 1;
  int64_t lamp = topLamp;
  for (int64_t k = 1; k <= topLamp; ++k) {
    // Twice the angle against the sum avoids halving odd gaps.
    if (2 * angle >= places[k - 1] + places[k]) lamp = k;
  }
  return lamp == 0 ? topLamp : lamp;
}

// An angle of 0 leaves the ring as it is: after a reset it stays dark, after the closing of the
// breaker the top and SYNC lamps stay lit.
bool MovesTheRing(int64_t angle) {
  return angle > 0 && angle < 360;
}

// The face a ring position shows: 1 to the lamp count that lamp, 50 the face with the top and
// SYNC lamps (the family's last), anything else the dark face 0.
size_t FaceOf(size_t faceCount, int64_t position) {
  const int64_t lamps = int64_t(faceCount) - 2;
  if (position >= 1 && position <= lamps) return size_t(position);
  if (position == 50) return faceCount - 1;
  return 0;
}

// The face for the ring position, read once at the start of the paint. Only the face that is
// drawn is decoded: decoding the dark face as a default and throwing it away when a lamp is lit
// would double the cost of every lit paint and draw the same pixels.
template <size_t Faces>
PicturePtr RingFace(const std::array<std::string_view, Faces>& faces, int64_t (*position)()) {
  return DecodeEmbeddedPicture(faces[FaceOf(Faces, position())]);
}

int64_t Dial1Position() {
  return AppInstance()->dial1POS;
}

int64_t Dial2Position() {
  return AppInstance()->dial2POS;
}

}  // namespace

void MainWindow::RenderDial1(int64_t angle) {
  if (MovesTheRing(angle)) AppInstance()->dial1POS = NearestLamp(kRing36Places, angle);
  Canvas1()->Refresh(true);
}

void MainWindow::RenderDial2(int64_t angle) {
  if (MovesTheRing(angle)) AppInstance()->dial2POS = NearestLamp(kRing24Places, angle);
  Canvas3()->Refresh(true);
}

void MainWindow::Canvas1_Paint(std::shared_ptr<Canvas>, Graphics& g, const std::vector<Rect>&) {
  const PicturePtr face = RingFace(Ring36Faces(), Dial1Position);
  const double width = double(Canvas1()->Width());
  const double height = double(Canvas1()->Height());
  DrawWholePicture(g, *face, width, height);
}

void MainWindow::Canvas3_Paint(std::shared_ptr<Canvas>, Graphics& g, const std::vector<Rect>&) {
  const PicturePtr face = RingFace(Ring24Faces(), Dial2Position);
  const double width = double(Canvas3()->Width());
  const double height = double(Canvas3()->Height());
  DrawWholePicture(g, *face, width, height);
}
