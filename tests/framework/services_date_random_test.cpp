#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "framework/Date.h"
#include "framework/Random.h"

namespace {

TEST(DateTest, CountsSecondsFrom1904) {
  const struct {
    double totalSeconds;
    int64_t year, month, day, hour, minute, second;
    const char* abbreviated;
  } cases[] = {
      {3847420404.0, 2025, 12, 1, 7, 53, 24, "Dec 1, 2025"},  // the build stamp
      {3847420404.9, 2025, 12, 1, 7, 53, 24, "Dec 1, 2025"},  // fractions are dropped
      {0.0, 1904, 1, 1, 0, 0, 0, "Jan 1, 1904"},
      {-1.0, 1903, 12, 31, 23, 59, 59, "Dec 31, 1903"},
      {-0.5, 1903, 12, 31, 23, 59, 59, "Dec 31, 1903"},
      {59 * 86400.0, 1904, 2, 29, 0, 0, 0, "Feb 29, 1904"},  // 1904 is a leap year
      {3029529600.0, 2000, 1, 1, 0, 0, 0, "Jan 1, 2000"},
      {3029529600.0 + 59 * 86400.0, 2000, 2, 29, 0, 0, 0, "Feb 29, 2000"},
      {-60052752000.0, 1, 1, 1, 0, 0, 0, "Jan 1, 0001"},
      {255485145599.0, 9999, 12, 31, 23, 59, 59, "Dec 31, 9999"},
  };
  for (const auto& c : cases) {
    const Date date(c.totalSeconds);
    SCOPED_TRACE(c.totalSeconds);
    EXPECT_TRUE(date.IsValid());
    EXPECT_EQ(date.Year(), c.year);
    EXPECT_EQ(date.Month(), c.month);
    EXPECT_EQ(date.Day(), c.day);
    EXPECT_EQ(date.Hour(), c.hour);
    EXPECT_EQ(date.Minute(), c.minute);
    EXPECT_EQ(date.Second(), c.second);
    EXPECT_EQ(date.AbbreviatedDate(), c.abbreviated);
    EXPECT_EQ(date.TotalSeconds(), c.totalSeconds);
  }
}

TEST(DateTest, CountsOutsideTheCalendarGiveNoText) {
  for (double totalSeconds :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), 1e300, -1e300, -60052752000.5, 255485145600.0}) {
    const Date date(totalSeconds);
    EXPECT_FALSE(date.IsValid()) << totalSeconds;
    EXPECT_EQ(date.AbbreviatedDate(), "") << totalSeconds;
    EXPECT_EQ(date.Year(), 0) << totalSeconds;
  }
}

TEST(DateTest, NewDateStartsAtTheEpochAndTakesANewCount) {
  Date date;
  EXPECT_EQ(date.TotalSeconds(), 0.0);
  date.SetTotalSeconds(3847420404.0);
  EXPECT_EQ(date.TotalSeconds(), 3847420404.0);
  EXPECT_EQ(date.AbbreviatedDate(), "Dec 1, 2025");
}

// Draws many values and checks every integer of the range comes up, ends included, with
// roughly equal frequency.
void ExpectUniformOver(Random& random, int64_t low, int64_t high, int drawsPerValue) {
  const int64_t values = high - low + 1;
  std::map<int64_t, int> counts;
  for (int64_t i = 0; i < values * drawsPerValue; ++i) {
    const int64_t v = random.InRange(low, high);
    ASSERT_GE(v, low);
    ASSERT_LE(v, high);
    ++counts[v];
  }
  ASSERT_EQ(int64_t(counts.size()), values);
  for (const auto& [value, count] : counts) {
    EXPECT_NEAR(count, drawsPerValue, 6 * std::sqrt(double(drawsPerValue))) << value;
  }
}

TEST(RandomTest, InRangeCoversBothEndsUniformly) {
  const struct {
    int64_t low, high;
  } ranges[] = {{2950, 2990}, {3575, 3590}, {1, 13}, {1, 20}, {0, 31}, {0, 53}, {-3, 3}};
  Random seeded(20251201);
  for (const auto& r : ranges) {
    SCOPED_TRACE(testing::Message() << r.low << ".." << r.high);
    ExpectUniformOver(seeded, r.low, r.high, 1000);
    ExpectUniformOver(SharedRandom(), r.low, r.high, 1000);
  }
}

TEST(RandomTest, OddRanges) {
  Random random(7);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(random.InRange(5, 5), 5);
    const int64_t swapped = random.InRange(5, 1);
    EXPECT_GE(swapped, 1);
    EXPECT_LE(swapped, 5);
  }
  // The whole Int64 range must neither overflow nor always give the same value.
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  std::vector<int64_t> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(random.InRange(kMin, kMax));
  EXPECT_NE(draws.front(), draws.back());
  bool sawNegative = false, sawPositive = false;
  for (int i = 0; i < 200; ++i) {
    const int64_t v = random.InRange(kMin, kMax);
    sawNegative |= v < 0;
    sawPositive |= v > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, SeedsRepeatAndEntropyDiffers) {
  Random a(42), b(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.InRange(0, 1000000), b.InRange(0, 1000000));

  // Two generators made one after the other draw different sequences.
  Random c, d;
  std::vector<int64_t> fromC, fromD;
  for (int i = 0; i < 8; ++i) {
    fromC.push_back(c.InRange(0, std::numeric_limits<int64_t>::max()));
    fromD.push_back(d.InRange(0, std::numeric_limits<int64_t>::max()));
  }
  EXPECT_NE(fromC, fromD);
  EXPECT_EQ(&SharedRandom(), &SharedRandom());
}

}  // namespace
