/*
 * Seeds each generator either from eight words of std::random_device, spread over the engine's
 * state by std::seed_seq, or from a fixed number. InRange swaps reversed ends before it draws.
 */
#include "framework/Random.h"

#include <algorithm>
#include <array>

namespace {

std::mt19937_64 EntropySeeded() {
  std::random_device device;
  std::array<std::random_device::result_type, 8> words;
  std::generate(words.begin(), words.end(), std::ref(device));
  std::seed_seq seed(words.begin(), words.end());
  return std::mt19937_64(seed);
}

}  // namespace

Random::Random() : engine_(EntropySeeded()) {}

Random::Random(uint64_t seed) : engine_(seed) {}

int64_t Random::InRange(int64_t low, int64_t high) {
  if (low > high) std::swap(low, high);
  return std::uniform_int_distribution<int64_t>(low, high)(engine_);
}

Random& SharedRandom() {
  static Random shared;
  return shared;
}
