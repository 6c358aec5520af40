#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// What the result window shows of one closing of the breaker.
struct ClosingScore {
  bool failed = false;  // the failure text is shown instead of the difference table
  // Penalty points, 0 on a failure.
  double speedPenalty = 0;
  double phasePenalty = 0;
  double voltPenalty = 0;
  double total = 0;  // 100 less the penalties, 0 on a failure; may be negative
  int64_t code = 0;  // the grade and its picture: 1, 2, 3, 4, 5 or 9
  std::string banner;
};

// Scores a closing from the differences recorded at it (bus minus generator speed in rpm, the
// synchroscope angle in degrees, bus minus generator voltage in kV), the two instability
// levels in force at it and the failure text: a text of more than two characters (a trip)
// ends the attempt without a score.
ClosingScore ScoreClosing(double speed, double phase, double volt, int64_t freqInstab,
                          int64_t voltInstab, std::string_view failure);

}  // namespace engine
