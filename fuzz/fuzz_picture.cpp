// Decodes a picture as the program does: base64 text to PNG bytes to a picture, then draws it
// the way a canvas does. The first byte's bits choose: 1, PNG bytes rather than base64 text;
// 2, the PNG's checksums left as they are rather than made right again before decoding; 4, the
// picture drawn at its own size (up to 1024 pixels a side) rather than shrunk. The next two
// bytes give the shrunk size.
//
// A mutated PNG almost never keeps its checksums, so without the repair nearly every input
// ends at the first CRC check and the inflating, unfiltering and shrinking behind it go
// untried. Inputs that keep their checksums as they are still try the checks themselves.

#include <libdeflate.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "fuzz/fuzz_support.h"

namespace {

uint32_t ReadBigEndian(const std::string& bytes, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void WriteBigEndian(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = char(value >> (24 - 8 * i));
}

struct Chunk {
  size_t offset;    // of its length field
  uint32_t length;  // of its body
  std::string_view Type(const std::string& png) const {
    return std::string_view(png).substr(offset + 4, 4);
  }
  size_t Body() const { return offset + 8; }
};

// The chunks as far as they are whole, up to the end chunk.
std::vector<Chunk> ChunksOf(const std::string& png) {
  std::vector<Chunk> chunks;
  size_t offset = 8;
  while (png.size() >= offset && png.size() - offset >= 12) {
    const uint32_t length = ReadBigEndian(png, offset);
    if (length > png.size() - offset - 12) break;
    chunks.push_back({offset, length});
    if (chunks.back().Type(png) == "IEND") break;
    offset += 12 + size_t(length);
  }
  return chunks;
}

// At most how many bytes the image data inflates to, from what the header says: twice the
// rows of a plain picture leaves room for interlacing; bounded so a huge header costs little.
size_t InflatedBound(const std::string& png, const std::vector<Chunk>& chunks, size_t dataSize) {
  uint64_t bound = uint64_t(dataSize) * 1032 + 64;
  if (!chunks.empty() && chunks[0].Type(png) == "IHDR" && chunks[0].length == 13) {
    const size_t body = chunks[0].Body();
    const uint64_t width = ReadBigEndian(png, body), height = ReadBigEndian(png, body + 4);
    const unsigned depth = uint8_t(png[body + 8]), colourType = uint8_t(png[body + 9]);
    const unsigned channels = colourType == 0 || colourType == 3 ? 1
                              : colourType == 4                  ? 2
                              : colourType == 2                  ? 3
                                                                 : 4;
    const uint64_t rowBytes = (width * channels * std::max(depth, 1u) + 7) / 8 + 1;
    const double rows = 2.0 * double(rowBytes) * double(height) + 64;
    if (rows < double(bound)) bound = uint64_t(rows);
  }
  return size_t(std::min<uint64_t>(bound, 16 << 20));
}

// The zlib stream of the image data: its header check, and the Adler-32 of what it inflates
// to, written where the deflate data ends.
void RepairImageData(std::string& png, const std::vector<Chunk>& chunks) {
  std::string stream;
  std::vector<size_t> where;  // each byte of the stream's place in the file
  for (const Chunk& chunk : chunks) {
    if (chunk.Type(png) != "IDAT") continue;
    stream.append(png, chunk.Body(), chunk.length);
    for (size_t i = 0; i < chunk.length; ++i) where.push_back(chunk.Body() + i);
  }
  if (stream.size() < 2) return;
  const unsigned cmf = uint8_t(stream[0]);
  unsigned flg = uint8_t(stream[1]) & 0xE0u;
  flg |= (31 - (cmf * 256 + flg) % 31) % 31;
  png[where[1]] = char(flg);

  static libdeflate_decompressor* const decompressor = libdeflate_alloc_decompressor();
  const size_t capacity = InflatedBound(png, chunks, stream.size());
  const std::unique_ptr<uint8_t[]> out(new uint8_t[capacity]);
  size_t in = 0, produced = 0;
  if (libdeflate_deflate_decompress_ex(decompressor, stream.data() + 2, stream.size() - 2,
                                       out.get(), capacity, &in, &produced) != LIBDEFLATE_SUCCESS)
    return;
  const size_t at = 2 + in;
  if (stream.size() < at + 4) return;
  const uint32_t adler = libdeflate_adler32(1, out.get(), produced);
  for (size_t i = 0; i < 4; ++i) png[where[at + i]] = char(adler >> (24 - 8 * i));
}

void RepairChecksums(std::string& png) {
  const std::vector<Chunk> chunks = ChunksOf(png);
  RepairImageData(png, chunks);
  for (const Chunk& chunk : chunks) {
    const size_t typeAt = chunk.offset + 4;
    WriteBigEndian(png, typeAt + 4 + chunk.length,
                   libdeflate_crc32(0, png.data() + typeAt, size_t(chunk.length) + 4));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartQt();
  if (size < 3) return 0;
  const bool base64 = (data[0] & 1) == 0;
  const bool repair = (data[0] & 2) == 0;
  const bool ownSize = (data[0] & 4) != 0;
  const std::string_view rest = fuzz::Bytes(data + 3, size - 3);
  std::string png = base64 ? DecodeBase64(rest) : std::string(rest);
  if (repair) RepairChecksums(png);
  try {
    const PicturePtr picture = Picture::FromData(MemoryBlock(png));
    if (!picture) return 0;
    const int width = ownSize ? int(std::min<int64_t>(picture->Width(), 1024)) : 1 + data[1] % 64;
    const int height = ownSize ? int(std::min<int64_t>(picture->Height(), 1024)) : 1 + data[2] % 64;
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
