#pragma once

#include <cstdint>
#include <vector>

// The bus-instability reference tables: 110 entries each, rebuilt (with the same content) at
// every reset. Entries are worked out in exact decimal arithmetic and each holds the Double
// nearest to its exact value.
struct InstabilityTables {
  std::vector<double> RunSpeedRefL1, RunSpeedRefL2, RunSpeedRefL3;
  std::vector<double> RunVoltRefL1, RunVoltRefL2, RunVoltRefL3;
};

// Built once per run; every reset copies them.
const InstabilityTables& InstabilityReferenceTables();

inline constexpr int kReferenceTableSize = 110;

// The two waves of 36 steps the tables are made of, j = 0 to 36: the speed wave in millionths
// (2 sin(j x 3.142 / 18) to six decimals) and the voltage wave in hundred-millionths
// (sin(j x 3.142 / 18) to eight decimals); step 0 of both is 0.
int64_t SpeedWaveMillionths(int j);
int64_t VoltWaveHundredMillionths(int j);
