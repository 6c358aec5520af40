/*
 * Tests engine::ScoreClosing, which turns a closing's speed, phase and voltage differences, the
 * two instability levels and a failure text into three penalties, a total, a banner and a code.
 * Cases sit on both sides of each penalty boundary and on the grade boundaries, so a moved
 * comparison shows up. Further cases cover the trophy rule and the failure text, which is counted
 * in characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "simulation/Scoring.h"

namespace {

using engine::ClosingScore;
using engine::ScoreClosing;

// Every field defaults to zero or empty, so each case names only the inputs it varies.
struct Attempt {
  double speed = 0, phase = 0, volt = 0;
  std::string other = {};
  int64_t freqInstab = 0, voltInstab = 0;
};

// Keeps the argument order of ScoreClosing in one place.
ClosingScore Score(const Attempt& a) {
  return ScoreClosing(a.speed, a.phase, a.volt, a.freqInstab, a.voltInstab, a.other);
}

// Fed to SCOPED_TRACE so that a failing case prints all its inputs.
std::string Describe(const Attempt& a) {
  return "speed " + std::to_string(a.speed) + ", phase " + std::to_string(a.phase) + ", volt " +
         std::to_string(a.volt) + ", other \"" + a.other + "\", levels " +
         std::to_string(a.freqInstab) + "/" + std::to_string(a.voltInstab);
}

// ---- Penalties at the edges of their rules ----

struct PenaltyCase {
  double difference;
  double penalty;
};

TEST(ClosingScoreTest, SpeedPenaltyAtTheEdgesOfItsRules) {
  // A positive speed difference costs 20, or 70 at 1.5. From 0 down to -2 it is free. Below that
  // the cost is 2 through -4, then 12 at -4.5, 32 at -6.5 and 82 at -10, jumping to 182 at -10.5.
  const PenaltyCase cases[] = {
      {1.5, 70}, {1, 20},    {0.01, 20}, {0, 0},    {-2, 0},      {-2.5, 2},
      {-4, 2},   {-4.5, 12}, {-6.5, 32}, {-10, 82}, {-10.5, 182},
  };
  for (const auto& c : cases) {
    // Phase 355 with no voltage difference is penalty-free, as the two other asserts confirm.
    const ClosingScore score = Score({.speed = c.difference, .phase = 355});
    EXPECT_EQ(score.speedPenalty, c.penalty) << c.difference;
    EXPECT_EQ(score.phasePenalty, 0) << c.difference;
    EXPECT_EQ(score.voltPenalty, 0) << c.difference;
  }
}

TEST(ClosingScoreTest, PhasePenaltyAtTheEdgesOfItsRules) {
  // Phase 0 is free. The cost is 10 from 0.5 to 5, 20 at 10 and 40 at 15, then 140 from 15.5
  // through 329.9. Nearing 360 it falls to 30 at 330 and 10 from 340 to 349.5, and it is free from
  // 350.
  const PenaltyCase cases[] = {
      {0, 0},       {0.5, 10}, {5, 10},   {10, 20},    {15, 40}, {15.5, 140}, {180, 140},
      {329.9, 140}, {330, 30}, {340, 10}, {349.5, 10}, {350, 0}, {360, 0},
  };
  for (const auto& c : cases) {
    // A speed difference of -1 costs nothing.
    const ClosingScore score = Score({.speed = -1, .phase = c.difference});
    EXPECT_EQ(score.phasePenalty, c.penalty) << c.difference;
    EXPECT_EQ(score.speedPenalty, 0) << c.difference;
  }
}

TEST(ClosingScoreTest, VoltagePenaltyAtTheEdgesOfItsRulesWhateverTheSign) {
  // Only the size of the voltage difference counts. It is free up to 0.2, costs 10 from 0.25 to
  // 0.4, 30 at 0.5, 70 from 0.7 to 0.8 and 170 at 0.85.
  const PenaltyCase cases[] = {
      {0.2, 0},   {-0.2, 0}, {0.25, 10}, {-0.25, 10}, {0.4, 10},   {0.5, 30},
      {-0.5, 30}, {0.7, 70}, {-0.7, 70}, {0.8, 70},   {0.85, 170}, {-0.85, 170},
  };
  for (const auto& c : cases) {
    const ClosingScore score = Score({.speed = -1, .phase = 355, .volt = c.difference});
    EXPECT_EQ(score.voltPenalty, c.penalty) << c.difference;
  }
}

// ---- Totals and grades ----

struct Graded {
  Attempt attempt;
  double speedPenalty, phasePenalty, voltPenalty, total;
  const char* banner;
  int64_t code;
};

// A graded case must not fail and must match every penalty, the total, the banner and the code.
void ExpectGraded(const Graded& g) {
  SCOPED_TRACE(Describe(g.attempt));
  const ClosingScore score = Score(g.attempt);
  EXPECT_FALSE(score.failed);
  EXPECT_EQ(score.speedPenalty, g.speedPenalty);
  EXPECT_EQ(score.phasePenalty, g.phasePenalty);
  EXPECT_EQ(score.voltPenalty, g.voltPenalty);
  EXPECT_EQ(score.total, g.total);
  EXPECT_EQ(score.banner, g.banner);
  EXPECT_EQ(score.code, g.code);
}

TEST(ClosingScoreTest, TotalsOnTheGradeBoundaries) {
  // Each total is 100 less the three penalties; for example, 100 - 20 - 20 - 10 = 50 lands on the
  // boundary of the lowest grade.
  const Graded cases[] = {
      // 90 is not above 90, 80 not above 80, 50 not above 50.
      {{-0.5, 5, 0}, 0, 10, 0, 90, "Not to Bad", 3},
      {{0.5, 355, 0}, 20, 0, 0, 80, "Needs More Practice", 4},
      {{0.5, 10, 0.3}, 20, 20, 10, 50, "Turbine/Generator Destroyed", 5},
      {{-5, 355, 0.3}, 12, 0, 10, 78, "Needs More Practice", 4},
      {{-3, 345, 0}, 2, 10, 0, 88, "Not to Bad", 3},
      {{0.5, 345, 0.25}, 20, 10, 10, 60, "Needs More Practice", 4},
  };
  for (const auto& c : cases) ExpectGraded(c);
}

// Penalties of 70 + 140 + 170 = 380 give 100 - 380 = -280.
TEST(ClosingScoreTest, ATotalBelowZeroIsKeptAsItIs) {
  // The window shows it as 0%; the rule itself does not clip it.
  ExpectGraded({{2, 20, 1.0}, 70, 140, 170, -280, "Turbine/Generator Destroyed", 5});
}

TEST(ClosingScoreTest, TrophyOnlyForAnExcellentClosingWithBothLevelsHeavy) {
  struct Case {
    double speed;
    int64_t freqInstab, voltInstab;
    int64_t code;
  };
  // Code 9 needs a penalty-free closing with both levels at 3; with any level below 3 the code
  // stays 1. With 0.5 the speed penalty of 20 lowers the total to 80, giving code 4 even at heavy
  // levels.
  const Case cases[] = {
      {-1, 3, 3, 9}, {-1, 3, 2, 1}, {-1, 2, 3, 1},
      {-1, 0, 0, 1}, {-1, 3, 0, 1}, {0.5, 3, 3, 4},  // heavy levels alone earn nothing
  };
  for (const auto& c : cases) {
    const ClosingScore score = Score(
        {.speed = c.speed, .phase = 0, .freqInstab = c.freqInstab, .voltInstab = c.voltInstab});
    EXPECT_EQ(score.code, c.code) << c.freqInstab << "/" << c.voltInstab << " at " << c.speed;
  }
}

// ---- The failure text ----

TEST(ClosingScoreTest, ATripTextFailsTheAttemptWhateverTheDifferences) {
  const std::string trip = "Turbine Overspeed TRIP - try again";
  // A text of three characters or more fails the attempt here even when every difference is
  // perfect.
  for (const Attempt& a :
       {Attempt{2, 20, 1.0, trip}, Attempt{-1.5, 355, 0, trip, 3, 3}, Attempt{0, 0, 0, "abc"}}) {
    SCOPED_TRACE(Describe(a));
    const ClosingScore score = Score(a);
    EXPECT_TRUE(score.failed);
    EXPECT_EQ(score.speedPenalty, 0);
    EXPECT_EQ(score.phasePenalty, 0);
    EXPECT_EQ(score.voltPenalty, 0);
    EXPECT_EQ(score.total, 0);
    // Each failing case gets zero penalties, a zero total and the "Needs More Practice" banner
    // with code 4.
    EXPECT_EQ(score.banner, "Needs More Practice");
    EXPECT_EQ(score.code, 4);
  }
}

TEST(ClosingScoreTest, AShortTextCountedInCharactersIsGradedNormally) {
  // "ÄÖ" is four bytes but two characters.
  for (const char* other : {"", "x", "ab", "\xC3\x84\xC3\x96"})
    ExpectGraded({{-0.5, 5, 0.1, other}, 0, 10, 0, 90, "Not to Bad", 3});
}

}  // namespace
