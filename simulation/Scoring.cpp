#include "simulation/Scoring.h"

#include "framework/Strings.h"

namespace engine {

// The rules of each penalty are cumulative: every rule whose test holds adds its amount.
ClosingScore ScoreClosing(double speed, double phase, double volt, int64_t freqInstab,
                          int64_t voltInstab, std::string_view failure) {
  // Speed, bus minus generator: a generator up to 2 rpm fast is free, any slower one costs.
  double speedPenalty = 0;
  const double s = speed;
  if (s > 1) speedPenalty = speedPenalty + 50;
  if (s > 0) speedPenalty = speedPenalty + 20;
  if (s < -2) speedPenalty = speedPenalty + 2;
  if (s < -4) speedPenalty = speedPenalty + 10;
  if (s < -6) speedPenalty = speedPenalty + 20;
  if (s < -8) speedPenalty = speedPenalty + 50;
  if (s < -10) speedPenalty = speedPenalty + 100;

  // Phase, degrees on the synchroscope: up to 10 degrees before in-phase (350..360) is free.
  double phasePenalty = 0;
  const double p = phase;
  if (p > 0 && p < 350) phasePenalty = phasePenalty + 10;
  if (p < 340 && p > 15) phasePenalty = phasePenalty + 20;
  if (p < 330 && p > 15) phasePenalty = phasePenalty + 40;
  if (p > 5 && p < 330) phasePenalty = phasePenalty + 10;
  if (p > 10 && p < 330) phasePenalty = phasePenalty + 20;
  if (p > 15 && p < 330) phasePenalty = phasePenalty + 40;

  // Voltage: the size of the difference counts, not its sign.
  double voltPenalty = 0;
  const double v = volt;
  if (v > 0.2 || v < -0.2) voltPenalty = voltPenalty + 10;
  if (v > 0.4 || v < -0.4) voltPenalty = voltPenalty + 20;
  if (v > 0.6 || v < -0.6) voltPenalty = voltPenalty + 40;
  if (v > 0.8 || v < -0.8) voltPenalty = voltPenalty + 100;

  const double totalScore = 100 - speedPenalty - phasePenalty - voltPenalty;

  if (StringDBCSLen(failure) > 2)
    return {.failed = true,
            .speedPenalty = 0,
            .phasePenalty = 0,
            .voltPenalty = 0,
            .total = 0,
            .code = 4,
            .banner = "Needs More Practice"};

  ClosingScore score;
  score.speedPenalty = speedPenalty;
  score.phasePenalty = phasePenalty;
  score.voltPenalty = voltPenalty;
  score.total = totalScore;
  // The total is a whole number, so these bands cover every total.
  if (totalScore < 51) {
    score.banner = "Turbine/Generator Destroyed";
    score.code = 5;
  } else if (totalScore > 95) {
    score.banner = "Excellent Job";
    // The trophy is kept for a clean closing against the most unsteady bus.
    score.code = freqInstab == 3 && voltInstab == 3 ? 9 : 1;
  } else if (totalScore > 90) {
    score.banner = "Pretty Good";
    score.code = 2;
  } else if (totalScore > 80) {
    score.banner = "Not to Bad";
    score.code = 3;
  } else if (totalScore > 50) {
    score.banner = "Needs More Practice";
    score.code = 4;
  }
  return score;
}

}  // namespace engine
