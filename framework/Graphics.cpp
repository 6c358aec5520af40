#include "framework/Graphics.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

#include "framework/Picture.h"
#include "framework/PngDecoder.h"

namespace {

bool AllFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

bool IsWhole(double v) {
  return std::floor(v) == v;
}

}  // namespace

void Graphics::DrawPicture(const Picture& picture, double x, double y, double destWidth,
                           double destHeight, double sourceX, double sourceY, double sourceWidth,
                           double sourceHeight) {
  if (picture.Width() <= 0 || picture.Height() <= 0 ||
      !AllFinite({x, y, destWidth, destHeight, sourceX, sourceY, sourceWidth, sourceHeight}) ||
      destWidth <= 0 || destHeight <= 0 || sourceWidth <= 0 || sourceHeight <= 0) {
    return;
  }

  // Only the part of the source inside the picture is drawn, into the matching part of the
  // destination, so nothing outside the picture is ever read.
  const double scaleX = destWidth / sourceWidth;
  const double scaleY = destHeight / sourceHeight;
  const double left = std::max(sourceX, 0.0);
  const double top = std::max(sourceY, 0.0);
  const double right = std::min(sourceX + sourceWidth, double(picture.Width()));
  const double bottom = std::min(sourceY + sourceHeight, double(picture.Height()));
  if (right <= left || bottom <= top) return;
  const QRectF source(left, top, right - left, bottom - top);
  const QRectF target(x + (left - sourceX) * scaleX, y + (top - sourceY) * scaleY,
                      source.width() * scaleX, source.height() * scaleY);

  painter_.save();
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);

  // The painter's smooth transform samples only four source pixels per target pixel, which
  // aliases badly when shrinking a lot (a 1338-pixel face into 210). Shrinking first with an
  // area-averaging scale to the device size keeps thin lines and lamps intact.
  const QTransform device = painter_.deviceTransform();
  const bool wholePixels = std::floor(left) == left && std::floor(top) == top &&
                           std::floor(right) == right && std::floor(bottom) == bottom;
  if (device.type() <= QTransform::TxScale && wholePixels) {
    const QRect pixels(int(left), int(top), int(right - left), int(bottom - top));
    const double deviceWidth = std::round(target.width() * std::fabs(device.m11()));
    const double deviceHeight = std::round(target.height() * std::fabs(device.m22()));
    if (deviceWidth >= 1 && deviceHeight >= 1 && !pixels.isEmpty() &&
        (deviceWidth < pixels.width() || deviceHeight < pixels.height())) {
      const QSize size(int(std::min(deviceWidth, double(pixels.width()))),
                       int(std::min(deviceHeight, double(pixels.height()))));
      QImage shrunk;
      if (const PlainPng* png = picture.Png(); png && PlainPng::CanShrink(pixels.size(), size)) {
        // Straight from the file's rows to the drawn size: no full-size image is made.
        shrunk = png->Shrunk(pixels, size);
      } else {
        const QImage& image = picture.Image();
        const QImage part = pixels == image.rect() ? image : image.copy(pixels);
        shrunk = part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      }
      // Drawn pixel for pixel, the smooth transform has nothing to smooth, but it keeps Qt off
      // its plain copy and on a general blend that it splits over a pool of threads.
      const QRectF onDevice = device.mapRect(target);
      if (onDevice.width() == double(shrunk.width()) &&
          onDevice.height() == double(shrunk.height()) && IsWhole(onDevice.x()) &&
          IsWhole(onDevice.y())) {
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
      }
      painter_.drawImage(target, shrunk, QRectF(shrunk.rect()));
      painter_.restore();
      return;
    }
  }
  painter_.drawImage(target, picture.Image(), source);
  painter_.restore();
}

void Graphics::DrawPicture(const Picture& picture, double x, double y) {
  if (picture.Image().isNull() || !AllFinite({x, y})) return;
  painter_.drawImage(QPointF(x, y), picture.Image());
}
