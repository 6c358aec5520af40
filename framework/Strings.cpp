/*
 * Implements the number-to-text and UTF-8 string functions declared in Strings.h. A double goes
 * through ToDecimal into a digit string with a decimal-point position, RoundToDigits rounds that
 * string, and StringFormat and StringStrDouble lay it out by reading positions through DigitAt,
 * which reads any position outside the digits as a zero. The character functions count and cut
 * text with CharLength, which steps over one well-formed UTF-8 sequence or else a single byte, so
 * counts and offsets always agree. No state is kept between calls.
 */
#include "framework/Strings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// A finite number as decimal digits: value = 0.digits x 10^point, sign aside. No digits means
// zero. Working on these digits instead of the binary value is what makes rounding follow the
// decimal value the user would read.
struct Decimal {
  // No leading zero (to_chars starts a nonzero value with a nonzero digit) and, after stripping,
  // no trailing zero; empty exactly for zero.
  std::string digits;
  // Digits before the decimal point, possibly zero or negative: 0.0123 is digits "123" with point
  // -1.
  int64_t point = 0;
  bool negative = false;

  bool IsZero() const { return digits.empty(); }
};

// Example: 299.996 prints as "2.99996e+02", giving digits "299996", exponent 2 and point 3, that
// is 0.299996 x 10^3.
Decimal ToDecimal(double value) {
  Decimal d;
  // signbit marks -0.0 as negative too; callers drop the sign whenever the digits are empty.
  d.negative = std::signbit(value);
  // Shortest round-trip form, e.g. "2.99996e+02"; to_chars ignores the locale.
  char buffer[64];
  // The shortest scientific form of a double takes well under 64 bytes, so the conversion cannot
  // run out of room.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific);
  const std::string_view text(buffer, size_t(result.ptr - buffer));
  const size_t e = text.find('e');
  // Copies only digits, skipping the "." after the first one; the size check also covers an e of
  // npos.
  for (size_t i = 0; i < e && i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') d.digits += text[i];
  }
  int exponent = 0;
  if (e != std::string_view::npos) {
    size_t i = e + 1;
    bool negativeExponent = false;
    // from_chars on an int does not take a leading "+", so the sign is read here.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    std::from_chars(text.data() + i, text.data() + text.size(), exponent);
    if (negativeExponent) exponent = -exponent;
  }
  // Exponent e puts the first digit at 10^e, so one more digit sits before the point.
  d.point = int64_t(exponent) + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  // Keeps every zero in the same form, with point 0.
  if (d.digits.empty()) d.point = 0;
  return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the dropped ones.
void RoundToDigits(Decimal& d, int64_t keep) {
  // `keep` counts digits from the first one; nothing to drop when it reaches the end.
  if (keep >= int64_t(d.digits.size())) return;
  // The rounding position lies two or more places above the first digit, so the value is below a
  // tenth of that unit and becomes zero.
  if (keep < 0) {
    d.digits.clear();
    d.point = 0;
    return;
  }
  // Digits hold the magnitude, so only the first dropped digit decides, and up means away from
  // zero.
  const bool up = d.digits[size_t(keep)] >= '5';
  d.digits.resize(size_t(keep));
  if (up) {
    int64_t i = keep - 1;
    while (i >= 0 && d.digits[size_t(i)] == '9') d.digits[size_t(i--)] = '0';
    if (i >= 0) {
      ++d.digits[size_t(i)];
    } else {
      // All nines carried over: 999.996 becomes "1" with point 4, that is 1000.
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.point = 0;
}

// Positions before the first digit or past the last read as '0', which supplies leading zeros of
// small values and trailing zeros of integers.
char DigitAt(const Decimal& d, int64_t position) {
  return position >= 0 && position < int64_t(d.digits.size()) ? d.digits[size_t(position)] : '0';
}

// One digit per position below the point, so a point of zero or less gives no digits before
// padding.
std::string IntegerDigits(const Decimal& d, size_t minimumDigits) {
  std::string out;
  for (int64_t i = 0; i < d.point; ++i) out += DigitAt(d, i);
  if (out.size() < minimumDigits) out.insert(0, minimumDigits - out.size(), '0');
  return out;
}

const char* NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Inf" : "Inf";
}

bool IsPlaceholder(char c) {
  return c == '#' || c == '0';
}

bool IsAsciiSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Bytes taken by the character that starts at `i` (i < text.size()): a well-formed UTF-8
// sequence, or one byte for anything else.
size_t CharLength(std::string_view text, size_t i) {
  // The second-byte ranges reject overlong forms, surrogates and code points past U+10FFFF; leads
  // C0, C1 and F5 to FF and stray continuation bytes count as one byte each.
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return 1;
  }
  // A sequence cut off by the end counts its lead as one byte, so no byte past the end is read.
  if (length > text.size() - i) return 1;
  const unsigned char second = static_cast<unsigned char>(text[i + 1]);
  if (second < low || second > high) return 1;
  for (size_t k = 2; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

// Byte offset just past the first `count` characters (or the end of the text).
size_t OffsetAfterChars(std::string_view text, int64_t count) {
  size_t offset = 0;
  // Stops at the end of the text, so a count beyond the length gives text.size().
  for (int64_t n = 0; n < count && offset < text.size(); ++n) offset += CharLength(text, offset);
  return offset;
}

}  // namespace

std::string StringFormat(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return NonFiniteText(value);

  // Locate the number field.
  size_t begin = pattern.size();
  // The field starts at the first placeholder, or at a "." directly followed by one, as in ".00".
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (IsPlaceholder(pattern[i]) ||
        (pattern[i] == '.' && i + 1 < pattern.size() && IsPlaceholder(pattern[i + 1]))) {
      begin = i;
      break;
    }
  }
  if (begin == pattern.size()) return StringStrDouble(value);
  size_t end = begin;
  size_t dot = std::string_view::npos;
  // Placeholders and the first "." extend the field; a second "." ends it. "##0.00 kg" gives begin
  // 0, dot 3, end 6.
  while (end < pattern.size()) {
    if (IsPlaceholder(pattern[end])) {
      ++end;
    } else if (pattern[end] == '.' && dot == std::string_view::npos) {
      dot = end++;
    } else {
      break;
    }
  }
  const size_t integerEnd = dot == std::string_view::npos ? end : dot;
  size_t integerZeros = 0;
  // Every "0" before the dot counts, wherever it stands: "#0#" asks for one digit.
  for (size_t i = begin; i < integerEnd; ++i) integerZeros += pattern[i] == '0';
  size_t maxDecimals = 0, minDecimals = 0;
  if (dot != std::string_view::npos) {
    maxDecimals = end - dot - 1;
    for (size_t k = 0; k < maxDecimals; ++k) {
      // minDecimals is the place of the last "0" after the dot, so "0.#0" always keeps two
      // decimals.
      if (pattern[dot + 1 + k] == '0') minDecimals = k + 1;
    }
  }

  Decimal d = ToDecimal(value);
  // Times 100 by moving the point, exact in decimal; zero is skipped to keep its point at 0.
  if (pattern.find('%') != std::string_view::npos && !d.IsZero()) d.point += 2;
  // Keeps the digits down to the last decimal: 2.675 with "0.00" has digits "2675" and point 1, so
  // keep is 3; the dropped '5' rounds up to "268".
  RoundToDigits(d, d.point + int64_t(maxDecimals));

  std::string fraction;
  for (size_t k = 0; k < maxDecimals; ++k) fraction += DigitAt(d, d.point + int64_t(k));
  while (fraction.size() > minDecimals && fraction.back() == '0') fraction.pop_back();

  std::string out;
  // The sign comes before the prefix text ("$#.00" of -2 gives "-$2.00") and only if rounding left
  // a nonzero value.
  if (d.negative && !d.IsZero()) out += '-';
  out += pattern.substr(0, begin);
  out += IntegerDigits(d, std::max<size_t>(integerZeros, 1));
  if (!fraction.empty()) out += '.' + fraction;
  // Everything after the field, including "%" and any later placeholders, is copied as it stands.
  out += pattern.substr(end);
  return out;
}

std::string StringStrDouble(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  Decimal d = ToDecimal(value);
  // Rounds to 7 significant digits before choosing the layout, so 9999999.5 becomes 1e7 and takes
  // the exponent form.
  RoundToDigits(d, 7);
  if (d.IsZero()) return "0";

  std::string out = d.negative ? "-" : "";
  // 12345678 rounds to digits "1234568" with point 8, exponent 7, giving "1.234568e+07".
  const int64_t exponent = d.point - 1;
  if (exponent < -4 || exponent >= 7) {
    out += d.digits[0];
    if (d.digits.size() > 1) out += '.' + d.digits.substr(1);
    out += exponent < 0 ? "e-" : "e+";
    const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    // The exponent has at least two digits, as in "1e-05".
    if (magnitude.size() < 2) out += '0';
    out += magnitude;
    return out;
  }
  out += IntegerDigits(d, 1);
  // Positions before the first digit read as zeros, so 0.00123 needs no special case.
  std::string fraction;
  // A negative point starts the loop at zeros: 0.00123 has point -2, so positions -2 to 2 give
  // "00123".
  for (int64_t position = d.point; position < int64_t(d.digits.size()); ++position) {
    fraction += DigitAt(d, position);
  }
  if (!fraction.empty()) out += '.' + fraction;
  return out;
}

std::string StringStrInt64(int64_t value) {
  // 24 bytes hold the 20 characters of the lowest int64 value.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string Int64ToString(int64_t value) {
  return StringStrInt64(value);
}

int64_t StringToInt64(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsAsciiSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // The negative limit is one larger, so that -9223372036854775808 can be read.
  const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                  : uint64_t(std::numeric_limits<int64_t>::max());
  uint64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const unsigned digit = unsigned(text[i] - '0');
    // Same as magnitude * 10 + digit > limit, without overflowing; the value saturates and the
    // remaining digits are ignored.
    if (magnitude > (limit - digit) / 10) {
      magnitude = limit;
      break;
    }
    magnitude = magnitude * 10 + digit;
  }
  if (!negative) return int64_t(magnitude);
  // A magnitude of 2^63 cannot be negated as an int64, hence the explicit minimum.
  return magnitude == limit ? std::numeric_limits<int64_t>::min() : -int64_t(magnitude);
}

int64_t StringDBCSLen(std::string_view text) {
  int64_t count = 0;
  for (size_t offset = 0; offset < text.size(); offset += CharLength(text, offset)) ++count;
  return count;
}

std::string StringDBCSLeft(std::string_view text, int64_t count) {
  if (count <= 0) return {};
  return std::string(text.substr(0, OffsetAfterChars(text, count)));
}

std::string StringDBCSRight(std::string_view text, int64_t count) {
  if (count <= 0) return {};
  const int64_t length = StringDBCSLen(text);
  if (count >= length) return std::string(text);
  // Skips length - count characters from the front, since UTF-8 can only be walked forward.
  return std::string(text.substr(OffsetAfterChars(text, length - count)));
}

std::string NthField(std::string_view text, std::string_view separator, int64_t index) {
  if (index < 1) return {};
  if (separator.empty()) return index == 1 ? std::string(text) : std::string();
  size_t start = 0;
  // Skips index - 1 separators; fewer separators than that means the field does not exist.
  for (int64_t field = 1; field < index; ++field) {
    const size_t next = text.find(separator, start);
    if (next == std::string_view::npos) return {};
    start = next + separator.size();
  }
  const size_t next = text.find(separator, start);
  // The last field runs to the end of the text.
  return std::string(text.substr(start, next == std::string_view::npos ? text.npos : next - start));
}

std::string Trim(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && IsAsciiSpace(text[first])) ++first;
  while (last > first && IsAsciiSpace(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}
