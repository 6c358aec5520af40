// Decodes a picture as the program does: base64 text to PNG bytes to a picture, then draws it
// shrunk the way a canvas does. The first byte chooses whether the rest is base64 text or the
// PNG bytes themselves; the next two give the drawn size.

#include <QImage>
#include <QPainter>
#include <string>

#include "framework/Exceptions.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartQt();
  if (size < 3) return 0;
  const bool base64 = data[0] % 2 == 0;
  const int width = 1 + data[1] % 64;
  const int height = 1 + data[2] % 64;
  const std::string_view rest = fuzz::Bytes(data + 3, size - 3);
  const std::string png = base64 ? DecodeBase64(rest) : std::string(rest);
  try {
    const PicturePtr picture = Picture::FromData(MemoryBlock(png));
    if (!picture) return 0;
    QImage surface(width, height, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    Graphics graphics(painter, width, height);
    graphics.DrawPicture(*picture, 0, 0, width, height, 0, 0, double(picture->Width()),
                         double(picture->Height()));
  } catch (const RuntimeException&) {
    // Not a whole PNG, or too large: refused with the framework's exception.
  }
  return 0;
}
