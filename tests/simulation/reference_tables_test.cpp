/*
 * Checks the six instability reference tables, speed and voltage at levels 1 to 3, that the bus
 * reads from. Some entries are pinned to exact doubles, and the wave is shown to repeat every 36
 * entries. Every entry is compared with the same rules worked in plain double arithmetic, and the
 * integer wave tables are compared with their sine rule.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "simulation/ReferenceTables.h"

namespace {

// All tests read the tables through this one accessor.
const InstabilityTables& T() {
  return InstabilityReferenceTables();
}

TEST(ReferenceTables, TellingEntriesHoldTheNearestDoubles) {
  struct Row {
    int k;
    double s1, s2, s3, v1, v2, v3;
  };
  // Entries 0 and 109 of the speed tables sit at 3000 outside the wave. Level 3 adds its own
  // drift, so its entries differ from level 2 at the same point of the wave.
  const Row rows[] = {
      {0, 3000, 3000, 3000, 20.8, 21.6, 21.28},
      {1, 3000.1736705, 3000.347341, 3000.390911, 20.8217088075, 21.643417615, 21.318417615},
      {9, 3001, 3002, 3002.39213, 20.9249999975, 21.849999995, 21.484999995},
      {25, 2999.06011, 2998.12022, 2999.20947, 20.6825142525, 21.365028505, 20.920028505},
      {27, 2999, 2998, 2999.17639, 20.6750000225, 21.350000045, 20.895000045},
      {36, 3000.0008145, 3000.001629, 3001.570149, 20.8, 21.6, 21.1},
      {54, 2999.9995925, 2999.999185, 3002.351965, 20.7999490825, 21.599898165, 21.009898165},
      {67, 2999.2344065, 2998.468813, 3000.255183, 20.704300835, 21.40860167, 20.75360167},
      {108, 3000.0008145, 3000.001629, 3000.001629, 20.8001018375, 21.600203675, 21.273203675},
      {109, 3000, 3000, 3000, 20.8001018375, 21.600203675, 21.281203675},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.k);
    EXPECT_EQ(T().RunSpeedRefL1[r.k], r.s1);
    EXPECT_EQ(T().RunSpeedRefL2[r.k], r.s2);
    EXPECT_EQ(T().RunSpeedRefL3[r.k], r.s3);
    EXPECT_EQ(T().RunVoltRefL1[r.k], r.v1);
    EXPECT_EQ(T().RunVoltRefL2[r.k], r.v2);
    EXPECT_EQ(T().RunVoltRefL3[r.k], r.v3);
  }
}

TEST(ReferenceTables, EveryWaveRepeatsOverItsThreeCycles) {
  // The period is 36 entries: 9, 45 and 81 share the peak of 3002, and 27, 63 and 99 share the
  // trough of 2998.
  for (int k : {9, 45, 81}) EXPECT_EQ(T().RunSpeedRefL2[k], 3002.0) << k;
  for (int k : {27, 63, 99}) EXPECT_EQ(T().RunSpeedRefL2[k], 2998.0) << k;
  for (int k : {25, 61, 97}) EXPECT_EQ(T().RunSpeedRefL2[k], 2998.12022) << k;
  for (int k : {0, 36, 72}) {
    EXPECT_EQ(T().RunVoltRefL1[k], 20.8) << k;
    EXPECT_EQ(T().RunVoltRefL2[k], 21.6) << k;
  }
}

TEST(ReferenceTables, EveryTableHas110EntriesCloseToPlainDoubleArithmetic) {
  // The same rules evaluated in Double arithmetic land on the stored entry or next to it:
  // a wrong index or a wrong drift would be far off.
  const auto w = [](int k) { return SpeedWaveMillionths((k - 1) % 36 + 1) / 1e6; };
  // u reads position k % 36, so entries 0, 36 and 72 read position 0; entries 108 and 109 read
  // position 36.
  const auto u = [](int k) { return VoltWaveHundredMillionths(k <= 107 ? k % 36 : 36) / 1e8; };
  for (const auto* table : {&T().RunSpeedRefL1, &T().RunSpeedRefL2, &T().RunSpeedRefL3,
                            &T().RunVoltRefL1, &T().RunVoltRefL2, &T().RunVoltRefL3})
    ASSERT_EQ(table->size(), 110u);
  for (int k = 0; k < 110; ++k) {
    SCOPED_TRACE(k);
    // Speed levels 1 and 2 carry the wave only on entries 1 to 108.
    const bool inWave = k >= 1 && k <= 108;
    const double s2 = inWave ? 3000 + w(k) : 3000;
    const double s1 = inWave ? 3000 + w(k) / 2 : 3000;
    // Level 3 adds 0.04357 times the distance to the nearer end of 0..108. The largest addition is
    // at entry 54: 54 × 0.04357 = 2.35278 above level 2.
    const double s3 = k <= 108 ? s2 + 0.04357 * std::min(k, 108 - k) : 3000;
    const double v2 = 21.6 + 0.25 * u(k);
    const double v1 = 20.8 + 0.125 * u(k);
    // Level 3 voltage falls 0.005 per entry up to 67 and then rises 0.008 per entry. At 67 both
    // forms give v2 - 0.32 - 0.335 = v2 - 0.655.
    const double v3 = k <= 67 ? v2 - 0.32 - 0.005 * k : v2 - 0.655 + 0.008 * (k - 67);
    const double expected[] = {s1, s2, s3, v1, v2, v3};
    const double stored[] = {T().RunSpeedRefL1[k], T().RunSpeedRefL2[k], T().RunSpeedRefL3[k],
                             T().RunVoltRefL1[k],  T().RunVoltRefL2[k],  T().RunVoltRefL3[k]};
    for (int t = 0; t < 6; ++t) {
      const double gap = std::abs(stored[t] - expected[t]);
      // The allowed gap is two steps of the next representable double above the expected value.
      EXPECT_LE(gap, 2 * (std::nextafter(expected[t], 1e9) - expected[t])) << "table " << t;
    }
  }
}

TEST(ReferenceTables, WavesFollowTheirSineRule) {
  for (int j = 1; j <= 36; ++j) {
    SCOPED_TRACE(j);
    const double s = std::sin(j * 3.142 / 18);
    const auto rule = static_cast<int64_t>(std::llround(2 * s * 1e6));
    // Position 25 is the only speed entry that departs from the rounded rule, by 8 millionths;
    // every other position equals it.
    if (j == 25) {
      EXPECT_EQ(rule, -1879772);
      EXPECT_EQ(SpeedWaveMillionths(j), -1879780);
    } else {
      EXPECT_EQ(SpeedWaveMillionths(j), rule);
    }
    // Voltage entries must lie within one hundred-millionth of the sine, plus a margin for double
    // rounding.
    EXPECT_LE(std::abs(VoltWaveHundredMillionths(j) / 1e8 - s), 1e-8 + 1e-15);
  }
  EXPECT_EQ(SpeedWaveMillionths(0), 0);
  EXPECT_EQ(VoltWaveHundredMillionths(0), 0);
}

}  // namespace
