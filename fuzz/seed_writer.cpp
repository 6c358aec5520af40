// Writes the seed corpora of the fuzz targets from the program's own inputs: every property
// set of its windows (in both key orders), every embedded picture, the number patterns it
// formats with, version records of the update check and command lines.
//
//   quorvel_fuzz_seeds DIR   writes DIR/<target>/<seed> for each target

#include <libdeflate.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Picture.h"
#include "framework/PropertySetWriter.h"
#include "resources/pictures/pictures.h"
// Every resources/*Sets.h, found by fuzz/CMakeLists.txt.
#include "fuzz_seed_headers.inc"

namespace {

std::filesystem::path root;

void Write(const std::string& target, const std::string& name, std::string_view bytes) {
  const std::filesystem::path dir = root / target;
  std::filesystem::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// The class byte of the property-set target for each kind of set.
template <class Set>
constexpr uint8_t ClassByte() {
  if constexpr (std::is_same_v<Set, WindowSet>) return 0;
  if constexpr (std::is_same_v<Set, TimerSet>) return 1;
  if constexpr (std::is_same_v<Set, RectangleSet>) return 2;
  if constexpr (std::is_same_v<Set, OvalSet>) return 3;
  if constexpr (std::is_same_v<Set, LabelSet>) return 4;
  if constexpr (std::is_same_v<Set, GroupBoxSet>) return 5;
  if constexpr (std::is_same_v<Set, PushButtonSet>) return 6;
  if constexpr (std::is_same_v<Set, CheckBoxSet>) return 7;
  if constexpr (std::is_same_v<Set, RadioButtonSet>) return 8;
  if constexpr (std::is_same_v<Set, CanvasSet>) return 9;
  if constexpr (std::is_same_v<Set, PagePanelSet>) return 10;
  return 11;
}

std::string RecordOf(uint8_t classByte, std::string_view set) {
  std::string record;
  record += char(classByte);
  record += char(set.size() & 0xFF);
  record += char(set.size() >> 8);
  record += set;
  return record;
}

// One window's sets, applied in the order the window applies them, as one input; and each
// set alone in both key orders.
struct WindowSeeds {
  std::string name;
  std::string all;

  template <const auto& Desc>
  void Add(const char* setName) {
    using Set = std::remove_cvref_t<decltype(Desc)>;
    const uint8_t classByte = ClassByte<Set>();
    all += RecordOf(classByte, SetOf<Desc>());
    Write("property_set", name + "_" + setName, RecordOf(classByte, SetOf<Desc>()));
    Write("property_set", name + "_" + setName + "_sorted",
          RecordOf(classByte, SortedSetOf<Desc>()));
  }
  void Finish() {
    // The fuzz target takes eight records at most; longer windows are cut into parts.
    size_t part = 0;
    std::string_view rest = all;
    while (!rest.empty()) {
      std::string chunk;
      for (int n = 0; n < 8 && !rest.empty(); ++n) {
        const size_t length = size_t(uint8_t(rest[1])) | size_t(uint8_t(rest[2])) << 8;
        chunk += rest.substr(0, 3 + length);
        rest.remove_prefix(3 + length);
      }
      Write("property_set", name + "_window_" + std::to_string(part++), chunk);
    }
  }
};

uint32_t ReadBigEndian(std::string_view bytes, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void AppendBigEndian(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out += char(value >> (24 - 8 * i));
}

void AppendChunk(std::string& png, std::string_view type, std::string_view body) {
  AppendBigEndian(png, uint32_t(body.size()));
  const size_t start = png.size();
  png += type;
  png += body;
  AppendBigEndian(png, libdeflate_crc32(0, png.data() + start, png.size() - start));
}

// The top rows of a plain picture (8-bit RGB or RGBA) as a PNG whose image data is stored, not
// compressed, in `parts` chunks: a changed byte of such a file changes a row filter or a pixel
// instead of breaking the compressed stream. Empty for other pictures.
std::string StoredTopRows(std::string_view png, size_t maxRowBytes, size_t parts) {
  if (png.size() < 33 || png.substr(12, 4) != "IHDR") return {};
  const std::string_view header = png.substr(16, 13);
  const uint32_t width = ReadBigEndian(header, 0), height = ReadBigEndian(header, 4);
  const int channels = header[9] == 2 ? 3 : header[9] == 6 ? 4 : 0;
  if (header[8] != 8 || channels == 0 || header[12] != 0 || height == 0) return {};
  std::string stream;
  for (size_t at = 8; at + 12 <= png.size();) {
    const uint32_t length = ReadBigEndian(png, at);
    if (png.substr(at + 4, 4) == "IDAT") stream += png.substr(at + 8, length);
    at += 12 + size_t(length);
  }
  const size_t rowBytes = size_t(width) * size_t(channels) + 1;
  std::string rows(rowBytes * height, '\0');
  libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
  const libdeflate_result result = libdeflate_zlib_decompress(
      decompressor, stream.data(), stream.size(), rows.data(), rows.size(), nullptr);
  libdeflate_free_decompressor(decompressor);
  if (result != LIBDEFLATE_SUCCESS) return {};
  // The first row's filter reads no row above it, so any number of top rows is a picture.
  const uint32_t kept = uint32_t(std::clamp<size_t>(maxRowBytes / rowBytes, 1, height));
  rows.resize(rowBytes * kept);

  std::string data = "\x78\x01";  // zlib, no compression
  for (size_t at = 0; at < rows.size(); at += 0xFFFF) {
    const size_t length = std::min<size_t>(0xFFFF, rows.size() - at);
    data += char(at + length == rows.size() ? 1 : 0);
    data += char(length & 0xFF);
    data += char(length >> 8);
    data += char(~length & 0xFF);
    data += char((~length >> 8) & 0xFF);
    data.append(rows, at, length);
  }
  AppendBigEndian(data, libdeflate_adler32(1, rows.data(), rows.size()));

  std::string out(png.substr(0, 8));
  std::string newHeader(header);
  for (int i = 0; i < 4; ++i) newHeader[size_t(4 + i)] = char(kept >> (24 - 8 * i));
  AppendChunk(out, "IHDR", newHeader);
  const size_t part = data.size() / parts + 1;
  for (size_t at = 0; at < data.size(); at += part)
    AppendChunk(out, "IDAT", std::string_view(data).substr(at, part));
  AppendChunk(out, "IEND", {});
  return out;
}

// The picture target's first byte: bit 0 set for PNG bytes rather than base64 text, bit 1 set
// to leave the checksums as they are rather than make them right after a mutation, bit 2 set
// to draw the picture at its own size.
void WritePicture(const std::string& name, std::string_view text) {
  const std::string png = DecodeBase64(text);
  // Large pictures slow every run down: the small ones carry every feature the decoder meets.
  if (png.size() <= 48 * 1024) {
    Write("picture", name + "_text", std::string("\x00\x20\x20", 3) + std::string(text));
    Write("picture", name + "_png", std::string("\x01\x10\x30", 3) + png);
    Write("picture", name + "_png_as_is", std::string("\x03\x10\x30", 3) + png);
  }
  if (const std::string stored = StoredTopRows(png, 6 * 1024, 1); !stored.empty()) {
    Write("picture", name + "_stored", std::string("\x01\x08\x02", 3) + stored);
    Write("picture", name + "_stored_own_size", std::string("\x05\x08\x02", 3) + stored);
    Write("picture", name + "_stored_in_parts",
          std::string("\x01\x08\x02", 3) + StoredTopRows(png, 6 * 1024, 3));
  }
}

void WritePattern(const std::string& name, double value, std::string_view pattern) {
  std::string input(8, '\0');
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  for (int i = 0; i < 8; ++i) input[size_t(i)] = char(bits >> (8 * i));
  Write("string_format", name, input + std::string(pattern));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  root = argv[1];
#include "fuzz_seed_list.inc"
  const struct {
    const char* name;
    double value;
    const char* pattern;
  } patterns[] = {{"speed", 3000.0 / 60, "#.00"},
                  {"volts", 21.04, "#.0"},
                  {"result", -1.5, "0.00"},
                  {"score", 0.873, "#%"},
                  {"display", 300.04, "##0.00"},
                  {"zero_score", 0, "#%"},
                  {"grouped", 1234567.891, "#,##0.00"},
                  {"negative", -0.004, "-0.00;(0.00)"}};
  for (const auto& p : patterns) WritePattern(p.name, p.value, p.pattern);
  const struct {
    const char* name;
    const char* reply;
  } replies[] = {{"current", "Quorvel*Generator*3.0.1"},
                 {"later", "Quorvel*Generator*3.0.2*notes"},
                 {"longer_tag", "QuorvelSim*Generator*4.0.0\r\n"},
                 {"leading_blank", " Quorvel*Generator*3.0.2"},
                 {"sentinel", "XXXX"},
                 {"site", "https://www.quorvel.example"},
                 {"site_with_port", "http://127.0.0.1:8080/"}};
  for (const auto& r : replies) Write("update_reply", r.name, r.reply);

  // Argument lists as the command-line target reads them: each argument with its backslashes
  // doubled, ended by a backslash and one other byte.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
  } argumentLists[] = {{"style", {"-style", "fusion"}},
                       {"blank_inside", {"-qwindowtitle", "Two Words"}},
                       {"empty", {"a", "", "b"}},
                       {"quotes", {"say \"hi\"", "\"", "\"\""}},
                       {"backslashes", {"C:\\path\\", "\\\\", "\\\""}},
                       {"tabs_and_lines", {"tab\there", "new\nline", " edge "}},
                       {"utf8", {"\xc3\xbcmlaut", "\xe6\x97\xa5\xe6\x9c\xac"}}};
  for (const auto& list : argumentLists) {
    std::string input;
    for (const std::string& argument : list.arguments) {
      for (char c : argument) input += c == '\\' ? std::string("\\\\") : std::string(1, c);
      input += "\\ ";
    }
    Write("command_line", list.name, input);
  }
  // Lines typed by hand, which the same bytes also stand for.
  const struct {
    const char* name;
    const char* line;
  } lines[] = {{"typed_quoted", "  one \"two words\"\tpre\"quoted part\"post \"\" x"},
               {"typed_escapes", "a\\ b \"say \\\"hi\\\"\" trailing\\"},
               {"typed_unterminated", "\"unterminated quote"}};
  for (const auto& l : lines) Write("command_line", l.name, l.line);
  return 0;
}
