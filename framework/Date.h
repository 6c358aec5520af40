#pragma once

#include <cstdint>
#include <string>

// A moment as a count of seconds from 1904-01-01 00:00:00. The count is wall-clock time: no
// time zone or daylight-saving shift is applied in either direction, so a count always reads
// as the same date and time on every machine.
class Date {
 public:
  // A new date is the start of the count, 1904-01-01 00:00:00.
  Date() = default;
  explicit Date(double totalSeconds) : totalSeconds_(totalSeconds) {}

  double TotalSeconds() const { return totalSeconds_; }
  void SetTotalSeconds(double totalSeconds) { totalSeconds_ = totalSeconds; }

  // True when the count is finite and falls within the years 1 to 9999; fractions of a second
  // are dropped (the count is rounded down).
  bool IsValid() const;

  // The calendar parts (proleptic Gregorian calendar); all 0 when the date is not valid.
  int64_t Year() const;
  int64_t Month() const;   // 1 to 12
  int64_t Day() const;     // 1 to 31
  int64_t Hour() const;    // 0 to 23
  int64_t Minute() const;  // 0 to 59
  int64_t Second() const;  // 0 to 59

  // The abbreviated date: English month abbreviation, day without a leading zero, comma,
  // four-digit year, as "Dec 1, 2025". The month's name keeps day and month apart whatever
  // order the reader is used to, and the form does not change with the machine's locale.
  // "" when the date is not valid.
  std::string AbbreviatedDate() const;

 private:
  struct Parts {
    int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  };
  Parts Split() const;

  double totalSeconds_ = 0.0;
};
