/*
 * Converts a count of seconds from 1904 into proleptic Gregorian calendar parts and an abbreviated
 * date. Split checks validity and floors the count. It then divides the count into whole days and
 * seconds of the day, moves the days to a 1970 base and hands them to CivilFromDays. Each accessor
 * calls Split again and returns one field.
 */
#include "framework/Date.h"

#include <cmath>

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// 0001-01-01 00:00:00 and 9999-12-31 23:59:59 as counts from 1904.
constexpr double kFirstValid = -60052752000.0;
constexpr double kLastValid = 255485145599.0;

// Days from 1970-01-01 to a civil date and back (Howard Hinnant's algorithms), exact for every
// day of the valid range.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Counts the year from March, so January and February belong to the previous year and the leap
  // day falls at the year's end.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = yoe + era * 400 + (m <= 2);
}

}  // namespace

bool Date::IsValid() const {
  // Compares against kLastValid + 1 so that fractions within the last second of 9999 stay valid.
  return std::isfinite(totalSeconds_) && totalSeconds_ >= kFirstValid &&
         totalSeconds_ < kLastValid + 1.0;
}

Date::Parts Date::Split() const {
  Parts p;
  if (!IsValid()) return p;
  const int64_t seconds = int64_t(std::floor(totalSeconds_));
  int64_t days = seconds / kSecondsPerDay;
  int64_t rest = seconds % kSecondsPerDay;
  // Integer division truncates toward zero, so a negative count borrows a day. For example, -1
  // gives days 0 and rest -1, which becomes days -1 and rest 86399, that is 1903-12-31 23:59:59.
  if (rest < 0) {
    rest += kSecondsPerDay;
    --days;
  }
  // DaysFromCivil(1904, 1, 1) is -24107, which moves the day count from the 1904 base to the 1970
  // base that CivilFromDays expects.
  CivilFromDays(days + DaysFromCivil(1904, 1, 1), p.year, p.month, p.day);
  p.hour = rest / 3600;
  p.minute = rest / 60 % 60;
  p.second = rest % 60;
  return p;
}

int64_t Date::Year() const {
  return Split().year;
}
int64_t Date::Month() const {
  return Split().month;
}
int64_t Date::Day() const {
  return Split().day;
}
int64_t Date::Hour() const {
  return Split().hour;
}
int64_t Date::Minute() const {
  return Split().minute;
}
int64_t Date::Second() const {
  return Split().second;
}

std::string Date::AbbreviatedDate() const {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const Parts p = Split();
  // An invalid date leaves month 0 in the parts, so this returns "".
  if (p.month < 1 || p.month > 12) return {};
  std::string year = std::to_string(p.year);
  // Pads years below 1000 to four digits, so year 5 becomes "0005".
  if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
  return std::string(kMonths[p.month - 1]) + " " + std::to_string(p.day) + ", " + year;
}
