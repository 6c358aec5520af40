// Writes the seed corpora of the fuzz targets from the program's own inputs: every property
// set of its windows (in both key orders), every embedded picture, the number patterns it
// formats with, and version records of the update check.
//
//   quorvel_fuzz_seeds DIR   writes DIR/<target>/<seed> for each target

#include <bit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "framework/Picture.h"
#include "framework/PropertySetWriter.h"
#include "resources/AboutWindowSets.h"
#include "resources/MainWindowSets.h"
#include "resources/ResultWindowSets.h"
#include "resources/SettingsWindowSets.h"
#include "resources/pictures/pictures.h"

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

void WritePicture(const std::string& name, std::string_view text) {
  const std::string png = DecodeBase64(text);
  // Large pictures slow every run down: the small ones carry every feature the decoder meets.
  if (png.size() > 48 * 1024) return;
  Write("picture", name + "_text", std::string("\x00\x20\x20", 3) + std::string(text));
  Write("picture", name + "_png", std::string("\x01\x10\x30", 3) + png);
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
  return 0;
}
