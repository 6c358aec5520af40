#include "simulation/ReferenceTables.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "simulation/EngineMath.h"

namespace {

// Step 25 of the speed wave is -1.879780, not the -1.879772 that the sine gives.
constexpr std::array<int64_t, 37> kSpeedWave = {
    0,        347341,   684125,   1000118,  1285714,  1532234,  1732187,  1879494,
    1969678,  2000000,  1969537,  1879215,  1731779,  1531711,  1285090,  999412,
    683360,   346539,   -815,     -348143,  -684891,  -1000823, -1286338, -1532758,
    -1732594, -1879780, -1969820, -2000000, -1969395, -1878936, -1731371, -1531187,
    -1284465, -998706,  -682594,  -345736,  1629};

constexpr std::array<int64_t, 37> kVoltWave = {
    0,         17367046,  34206268,  50005880,  64285696,  76611718,  86609328,  93974678,
    98483918,  99999998,  98476844,  93960746,  86588958,  76585530,  64254488,  49970600,
    34167988,  17326930,  -40734,    -17407160, -34244542, -50041152, -64316892, -76637890,
    -86629684, -93988598, -98490976, -99999982, -98469752, -93946796, -86568574, -76559332,
    -64223270, -49935312, -34129702, -17286810, 81470};

// Every entry is a whole number of these units (1e-11), small enough for 64-bit integers.
constexpr int64_t kUnit = 100000000000;  // units per 1

// The speed the waves ride on: the tables hold 50 Hz bus speeds.
constexpr int64_t kSynchronousSpeedUnits = int64_t(engine::kSynchronousSpeed50Hz) * kUnit;

// The Double nearest to units x 1e-11: the C library's decimal conversion rounds correctly.
double NearestDouble(int64_t units) {
  char text[48];
  std::snprintf(text, sizeof text, "%lldE-11", static_cast<long long>(units));
  return std::strtod(text, nullptr);
}

InstabilityTables Build() {
  constexpr int n = kReferenceTableSize;
  std::array<int64_t, n> speedL1{}, speedL2{}, speedL3{}, voltL1{}, voltL2{}, voltL3{};
  for (int k = 0; k < n; ++k) {
    // Speed: three whole waves over entries 1 to 108; entries 0 and 109 stand at rest.
    const int64_t w = (k >= 1 && k <= 108) ? kSpeedWave[(k - 1) % 36 + 1] : 0;
    speedL2[k] = kSynchronousSpeedUnits + w * 100000;
    speedL1[k] = kSynchronousSpeedUnits + w * 100000 / 2;
    speedL3[k] = k <= 108 ? speedL2[k] + 4357000000 * std::min(k, 108 - k) : kSynchronousSpeedUnits;

    // Voltage: entries 108 and 109 both take the last step of the wave.
    const int64_t u = k <= 107 ? kVoltWave[k % 36] : kVoltWave[36];
    voltL2[k] = 2160000000000 + u * 250;  // 21.6 + 0.25 u
    voltL1[k] = 2080000000000 + u * 125;  // 20.8 + 0.125 u
    voltL3[k] = k <= 67 ? voltL2[k] - 32000000000 - 500000000 * int64_t(k)
                        : voltL2[k] - 65500000000 + 800000000 * int64_t(k - 67);
  }
  InstabilityTables tables;
  auto store = [](const std::array<int64_t, n>& units, std::vector<double>& into) {
    into.reserve(n);
    for (int64_t v : units) into.push_back(NearestDouble(v));
  };
  store(speedL1, tables.RunSpeedRefL1);
  store(speedL2, tables.RunSpeedRefL2);
  store(speedL3, tables.RunSpeedRefL3);
  store(voltL1, tables.RunVoltRefL1);
  store(voltL2, tables.RunVoltRefL2);
  store(voltL3, tables.RunVoltRefL3);
  return tables;
}

}  // namespace

const InstabilityTables& InstabilityReferenceTables() {
  static const InstabilityTables tables = Build();
  return tables;
}

int64_t SpeedWaveMillionths(int j) {
  return kSpeedWave.at(j);
}

int64_t VoltWaveHundredMillionths(int j) {
  return kVoltWave.at(j);
}
