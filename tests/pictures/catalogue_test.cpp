#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "instruments/EmbeddedPicture.h"
#include "tests/pictures/picture_table.h"
#include "tools/pictures/catalogue.h"

namespace {

uint32_t BigEndian(const std::string& bytes, size_t at) {
  return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
         uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}

struct Chunk {
  std::string type;
  std::string data;
};

// The chunks of a PNG file in order; empty when the signature or a length is wrong.
std::vector<Chunk> Chunks(const std::string& png) {
  static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
  std::vector<Chunk> chunks;
  if (png.compare(0, 8, kSignature) != 0) return {};
  for (size_t at = 8; at + 12 <= png.size();) {
    const uint32_t length = BigEndian(png, at);
    if (at + 12 + length > png.size()) return {};
    chunks.push_back({png.substr(at + 4, 4), png.substr(at + 8, length)});
    at += 12 + length;
  }
  return chunks;
}

// The tests' table and the picture tool's catalogue list the same pictures in the same order.
TEST(EmbeddedPictureCatalogue, TheTableListsTheCataloguesPicturesInItsOrder) {
  const std::vector<CatalogueRow> rows = CatalogueRows();
  const std::vector<PictureEntry> catalogue = Catalogue();
  ASSERT_EQ(rows.size(), catalogue.size());
  for (size_t n = 0; n < rows.size(); ++n) {
    SCOPED_TRACE(rows[n].name + " / " + catalogue[n].constant.toStdString());
    EXPECT_EQ(rows[n].width, catalogue[n].width);
    EXPECT_EQ(rows[n].height, catalogue[n].height);
    EXPECT_EQ(rows[n].colourType == kRgba, catalogue[n].alpha);
  }
}

TEST(EmbeddedPictureCatalogue, EveryTextIsALeanPngOfItsSizeAndColourType) {
  for (const CatalogueRow& row : CatalogueRows()) {
    SCOPED_TRACE(row.name);
    const std::string png = PngBytes(row.text);
    const std::vector<Chunk> chunks = Chunks(png);
    ASSERT_GE(chunks.size(), 3u);
    ASSERT_EQ(chunks.front().type, "IHDR");
    const std::string& header = chunks.front().data;
    ASSERT_EQ(header.size(), 13u);
    EXPECT_EQ(BigEndian(header, 0), uint32_t(row.width));
    EXPECT_EQ(BigEndian(header, 4), uint32_t(row.height));
    EXPECT_EQ(header[8], 8) << "bits per channel";
    EXPECT_EQ(header[9], row.colourType);
    EXPECT_EQ(header[12], 0) << "interlaced";
    // Nothing but the image: every byte more is decoded at every paint.
    for (size_t i = 1; i + 1 < chunks.size(); ++i) EXPECT_EQ(chunks[i].type, "IDAT");
    EXPECT_EQ(chunks.back().type, "IEND");

    const PicturePtr picture = DecodeEmbeddedPicture(row.text);
    EXPECT_EQ(picture->Width(), row.width);
    EXPECT_EQ(picture->Height(), row.height);
  }
}

TEST(EmbeddedPictureCatalogue, TextsAreStandardBase64BrokenAfterEvery76thCharacter) {
  for (const CatalogueRow& row : CatalogueRows()) {
    SCOPED_TRACE(row.name);
    const std::string text(row.text);
    ASSERT_EQ(text.find('\r'), std::string::npos);
    std::string flat;
    size_t lineStart = 0;
    for (size_t feed = text.find('\n'); feed != std::string::npos;
         feed = text.find('\n', lineStart)) {
      ASSERT_EQ(feed - lineStart, 76u) << "line starting at " << lineStart;
      flat += text.substr(lineStart, 76);
      lineStart = feed + 1;
    }
    const std::string last = text.substr(lineStart);
    EXPECT_LT(last.size(), 76u);
    flat += last;
    // A text of whole lines ends with its line feed; otherwise the short last line has none.
    EXPECT_EQ(last.empty(), flat.size() % 76 == 0);
    // Standard alphabet, "=" padding: the canonical encoding of the decoded bytes.
    const QByteArray bytes = QByteArray::fromStdString(PngBytes(row.text));
    EXPECT_EQ(flat, bytes.toBase64().toStdString());
  }
}

// The framework reads the bytes past the last full line in a text of whole lines too.
TEST(EmbeddedPictureCatalogue, ATextOfWholeLinesWithItsFinalLineFeedDecodesAndDraws) {
  std::string png = PngBytes(kDigitPicture9);
  // Pad with a private ancillary chunk so that the base64 fills whole lines (57 bytes each).
  const size_t iend = png.size() - 12;
  size_t padding = (57 - (png.size() + 12) % 57) % 57;
  std::string chunk = std::string("\0\0\0", 3) + char(padding) + "quOr" + std::string(padding, 'x');
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 4; i < chunk.size(); ++i) {
    crc ^= uint8_t(chunk[i]);
    for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  crc = ~crc;
  for (int shift = 24; shift >= 0; shift -= 8) chunk += char(crc >> shift);
  png.insert(iend, chunk);
  ASSERT_EQ(png.size() % 57, 0u);
  const std::string flat = QByteArray::fromStdString(png).toBase64().toStdString();
  std::string text;
  for (size_t i = 0; i < flat.size(); i += 76) text += flat.substr(i, 76) + "\n";
  ASSERT_EQ(text.back(), '\n');

  QImage canvas(38, 62, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    Graphics g(painter, 38, 62);
    DrawEmbeddedPicture(g, text);
  }
  // Digit 7 lights the top bar: something orange-red is drawn near the top.
  bool litTop = false;
  for (int x = 0; x < 38; ++x) {
    const QRgb px = canvas.pixel(x, 7);
    litTop |= qAlpha(px) == 255 && qRed(px) > 200 && qGreen(px) < 80;
  }
  EXPECT_TRUE(litTop);
}

// The program draws the numbered families by index, the picture tool draws and stores every
// picture: the n-th text of a family is the one the tool stored for its n-th entry of that family.
TEST(EmbeddedPictureCatalogue, TheProgramsFamiliesHoldTheToolsPicturesInItsOrder) {
  const std::vector<PictureEntry> catalogue = Catalogue();
  const struct {
    const char* family;
    std::vector<std::string_view> texts;
  } families[] = {
      {"diagram", {kDiagramPictures.begin(), kDiagramPictures.end()}},
      {"digit", {kDigitPictures.begin(), kDigitPictures.end()}},
      {"ring36", {kRing36Faces.begin(), kRing36Faces.end()}},
      {"ring24", {kRing24Faces.begin(), kRing24Faces.end()}},
  };
  for (const auto& f : families) {
    SCOPED_TRACE(f.family);
    std::vector<const PictureEntry*> entries;
    for (const PictureEntry& entry : catalogue)
      if (entry.family == f.family) entries.push_back(&entry);
    ASSERT_EQ(entries.size(), f.texts.size());
    for (size_t n = 0; n < entries.size(); ++n) {
      QFile stored(QUORVEL_SOURCE_DIR "/resources/pictures/" + entries[n]->fileStem + ".cpp");
      ASSERT_TRUE(stored.open(QIODevice::ReadOnly)) << stored.fileName().toStdString();
      const QByteArray text(f.texts[n].data(), qsizetype(f.texts[n].size()));
      EXPECT_EQ(stored.readAll(), PictureSourceFile(*entries[n], text))
          << n << ": " << entries[n]->constant.toStdString();
    }
  }
}

TEST(EmbeddedPictureCatalogue, PreviewsTwoAndThreeAreTheDarkRingFacesByteForByte) {
  EXPECT_EQ(PngBytes(kDialStylePreview2), PngBytes(kRing36Face0));
  EXPECT_EQ(PngBytes(kDialStylePreview3), PngBytes(kRing24Face0));
  EXPECT_NE(PngBytes(kDialStylePreview2), PngBytes(kDialStylePreview3));
}

// Only the pictures the catalogue stores as copies of another repeat one.
TEST(EmbeddedPictureCatalogue, EveryPictureButTheCataloguesCopiesIsDistinct) {
  std::set<std::string> distinct;
  for (const CatalogueRow& row : CatalogueRows()) distinct.insert(PngBytes(row.text));
  const std::vector<PictureEntry> catalogue = Catalogue();
  EXPECT_EQ(distinct.size(),
            size_t(std::count_if(catalogue.begin(), catalogue.end(),
                                 [](const PictureEntry& e) { return e.copyOf < 0; })));
}

TEST(EmbeddedPictureCatalogue, ATextThatHoldsNoPictureRaisesAndDrawsNothing) {
  QImage canvas(20, 20, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  Graphics g(painter, 20, 20);
  const std::string truncated(kDigitPicture3.substr(0, kDigitPicture3.size() / 2));
  for (std::string_view bad :
       {std::string_view("not a picture"), std::string_view(truncated), std::string_view()}) {
    EXPECT_THROW(DrawEmbeddedPicture(g, bad), NilObjectException);
  }
  painter.end();
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(qAlpha(canvas.pixel(x, y)), 0);
}

}  // namespace
