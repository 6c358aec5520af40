/*
 * Records what a paint puts on a surface instead of rasterising it. RecordPaint builds a
 * RecordingDevice whose RecordingEngine appends each image to a PaintRecord, with the painter's
 * transform applied to the target, and counts every other drawing. RecordPicture runs the
 * embedded-picture draw through the same path to give a reference record, and DrewExactly compares
 * a handler's record with it. CountPaints wraps a control's Paint handler so that a shared counter
 * rises on each call before the earlier handler runs.
 */
#include <gtest/gtest.h>

#include "tests/instruments/paint_recorder.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <variant>

#include "framework/Control.h"
#include "framework/Graphics.h"
#include "instruments/EmbeddedPicture.h"

namespace {

class RecordingEngine : public QPaintEngine {
 public:
  // Claiming every feature keeps QPainter from emulating operations through other calls, so each
  // drawing reaches one override once.
  explicit RecordingEngine(PaintRecord& record)
      : QPaintEngine(QPaintEngine::AllFeatures), record_(record) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  Type type() const override { return QPaintEngine::User; }

  void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags) override {
    // The device has no transform of its own, but the painter may: record where it lands.
    const QTransform t = state ? state->transform() : QTransform();
    // A deep copy keeps the recorded pixels independent of the buffer the painter passed in, which
    // can change once the call returns.
    record_.images.push_back({t.mapRect(target), image.copy(), source});
  }
  void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
    // Pixmaps take the image path, so DrewExactly sees the same record whether a handler drew a
    // QImage or a QPixmap.
    drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
  }
  void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { Other(); }
  void drawRects(const QRect*, int) override { Other(); }
  void drawRects(const QRectF*, int) override { Other(); }
  void drawLines(const QLine*, int) override { Other(); }
  void drawLines(const QLineF*, int) override { Other(); }
  void drawEllipse(const QRectF&) override { Other(); }
  void drawEllipse(const QRect&) override { Other(); }
  void drawPath(const QPainterPath&) override { Other(); }
  void drawPoints(const QPointF*, int) override { Other(); }
  void drawPoints(const QPoint*, int) override { Other(); }
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override { Other(); }
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override { Other(); }
  void drawTextItem(const QPointF&, const QTextItem&) override { Other(); }

 private:
  // Anything that is not an image is only counted, so DrewExactly can refuse a handler that also
  // drew shapes, lines or text.
  void Other() { ++record_.otherDrawings; }
  PaintRecord& record_;
};

class RecordingDevice : public QPaintDevice {
 public:
  RecordingDevice(int width, int height, PaintRecord& record)
      : width_(width), height_(height), engine_(record) {}
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  // Reports a 96 dpi surface of the given pixel size with a pixel ratio of 1. The millimetre sizes
  // follow from that: 210 px gives 210*254/960 = 55 in integer division.
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return width_;
      case PdmHeight:
        return height_;
      case PdmWidthMM:
        return width_ * 254 / 960;
      case PdmHeightMM:
        return height_ * 254 / 960;
      case PdmNumColors:
        return 0;
      case PdmDepth:
        return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
      default:
        return 0;
    }
  }

 private:
  int width_, height_;
  // Mutable because paintEngine() is const but must hand out a non-const engine pointer.
  mutable RecordingEngine engine_;
};

}  // namespace

PaintRecord RecordPaint(int width, int height, const std::function<void(Graphics&)>& paint) {
  PaintRecord record;
  RecordingDevice device(width, height, record);
  // The painter begins on the device here, which calls the engine's begin().
  QPainter painter(&device);
  Graphics g(painter, width, height);
  paint(g);
  // Ending the painter while the device and engine still exist finishes the paint before the
  // record is returned.
  painter.end();
  return record;
}

PaintRecord RecordPicture(std::string_view text, int width, int height) {
  return RecordPaint(width, height, [&](Graphics& g) {
    DrawEmbeddedPicture(g, text, double(width), double(height));
  });
}

::testing::AssertionResult DrewExactly(const PaintRecord& record, std::string_view text, int width,
                                       int height) {
  if (record.otherDrawings != 0)
    return ::testing::AssertionFailure() << record.otherDrawings << " drawings besides pictures";
  if (record.images.size() != 1)
    return ::testing::AssertionFailure() << record.images.size() << " pictures drawn, not 1";
  // The reference is drawn over a surface of the same size, so its target rectangle is the one a
  // whole-canvas draw must hit.
  const PaintRecord expected = RecordPicture(text, width, height);
  if (expected.images.size() != 1)
    return ::testing::AssertionFailure() << "the reference drew " << expected.images.size();
  const RecordedImage& got = record.images.front();
  const RecordedImage& want = expected.images.front();
  if (got.target != want.target)
    return ::testing::AssertionFailure()
           << "drawn at " << got.target.x() << "," << got.target.y() << " " << got.target.width()
           << "x" << got.target.height() << " instead of " << want.target.width() << "x"
           << want.target.height();
  // QImage equality compares format and pixels, so the same text decoded twice compares equal.
  if (got.image != want.image || got.source != want.source)
    return ::testing::AssertionFailure() << "another picture was drawn";
  return ::testing::AssertionSuccess();
}

std::shared_ptr<int> CountPaints(Control& control) {
  auto count = std::make_shared<int>(0);
  // The bound handler is kept only if it is a paint delegate, so the counter wraps it rather than
  // silencing the control.
  const EventDelegate* bound = control.Handler(EventNumber::Paint);
  PaintDelegate old;
  if (bound && std::holds_alternative<PaintDelegate>(*bound)) old = std::get<PaintDelegate>(*bound);
  RuntimeAddEventHandler(control, EventNumber::Paint,
                         PaintDelegate([count, old](const std::shared_ptr<Control>& sender,
                                                    Graphics& g, const std::vector<Rect>& areas) {
                           // The call is counted before the old handler runs, so it still counts
                           // if that handler throws.
                           ++*count;
                           if (old) old(sender, g, areas);
                         }));
  // Shared ownership lets the test read the count while the delegate, held by the control, keeps
  // raising it.
  return count;
}
