// Formats a number with a pattern: the first eight bytes are the Double (little-endian), the
// rest is the pattern.

#include <bit>

#include "framework/Exceptions.h"
#include "framework/Strings.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= uint64_t(data[i]) << (8 * i);
  const double value = std::bit_cast<double>(bits);
  try {
    StringFormat(value, fuzz::Bytes(data + 8, size - 8));
  } catch (const RuntimeException&) {
    // A pattern the formatter refuses is an answer, not a finding.
  }
  return 0;
}
