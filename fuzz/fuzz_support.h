#pragma once

// What every fuzz target of the project shares: a headless Qt application made once, and the
// rule that the framework's own exceptions are answers, not findings.
//
// A new target is a `fuzz_<name>.cpp` with LLVMFuzzerTestOneInput, listed in
// fuzz/CMakeLists.txt with quorvel_add_fuzz_target(<name>), and, if the program has inputs of
// its kind, a writer of seeds in seed_writer.cpp under the same <name>.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

// Makes the QApplication on the offscreen platform, once per process.
void StartQt();

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
