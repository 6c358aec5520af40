#pragma once

#include <QImage>
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

// What the chunks of a whole PNG file say, before any pixel is decoded.
struct PngLayout {
  uint32_t width = 0;
  uint32_t height = 0;
  int bitDepth = 0;
  int colourType = 0;
  int compression = 0;
  int filter = 0;
  int interlace = 0;
  // True when every chunk is one whose meaning the plain decoder knows and none of them
  // changes how the pixels look (no palette, transparency key, gamma or colour profile).
  bool onlyPlainChunks = true;
  // True when the image data chunks follow one another without anything between them.
  bool dataContiguous = true;
  // The image data chunks' total size, and where the first one starts in the file.
  size_t dataSize = 0;
  size_t firstDataOffset = 0;
};

// Walks the chunks of a PNG file: signature, header first, every chunk complete with a
// matching CRC, up to the end chunk (bytes after it do not matter). Returns nothing when the
// file is not a whole PNG: a decoder would otherwise return the rows it got from a truncated
// or damaged file as if it were whole.
std::optional<PngLayout> ReadPngLayout(std::string_view file);

// A PNG file of the plain form the program's own pictures take: 8-bit RGB or RGBA, not
// interlaced, and no chunk that changes how its pixels look. Read, checked and inflated, its
// rows still filtered: the pixels are made only when drawn, straight at the size they are
// drawn at, so a full-size image never exists on that path.
class PlainPng {
 public:
  // True when a file of this layout is of the plain form.
  static bool IsPlain(const PngLayout& layout);

  // Inflates the image data of a whole plain PNG file (the layout that ReadPngLayout gave for
  // it). Raises NilObjectException when the data does not inflate, with its checksum, to
  // exactly the size the header gives, when a row names an unknown filter, or when the
  // picture would be larger than a decoded image may be or than a QImage can hold.
  PlainPng(std::string_view file, const PngLayout& layout);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool HasAlpha() const { return channels_ == 4; }

  // The whole picture, premultiplied ARGB32.
  QImage ToImage() const;

  // True when Shrunk can make a picture of this size straight from the rows of a source
  // rectangle of that size: neither side grows, the rectangle holds at most 2^32 / 255 pixels
  // and its height shrinks by less than 256, so that no sum can overflow.
  static bool CanShrink(const QSize& source, const QSize& target);
  // The source rectangle averaged down to the target size, each target pixel the mean of the
  // source area it covers, in premultiplied ARGB32. Where CanShrink says no, the whole picture
  // is decoded and scaled by Qt instead. A null image when the rectangle is not inside the
  // picture or the target is empty.
  QImage Shrunk(const QRect& source, const QSize& target) const;

 private:
  // Calls back with each row of the picture, unfiltered, from the top down to the last row
  // asked for (a row's filter can depend on the row above).
  template <typename RowFn>
  void ForEachRow(int lastRow, RowFn&& fn) const;

  int width_ = 0;
  int height_ = 0;
  int channels_ = 0;
  size_t rowBytes_ = 0;  // one row's pixels, without its filter byte
  std::unique_ptr<uint8_t[]> rows_;
};
