#pragma once

#include <cstdint>
#include <random>

// A generator of random integers (64-bit Mersenne Twister).
class Random {
 public:
  // Seeded from the system's entropy source (std::random_device, the kernel's generator on
  // Linux), so two generators made in the same instant still differ.
  Random();
  // A fixed seed gives a repeatable sequence; for tests.
  explicit Random(uint64_t seed);

  // An integer from low to high, both included, every one equally likely (no modulo bias).
  // The ends may come in either order: InRange(5, 1) draws from 1 to 5.
  int64_t InRange(int64_t low, int64_t high);

 private:
  std::mt19937_64 engine_;
};

// The one generator of the run, made (and seeded from entropy) on first use.
Random& SharedRandom();
