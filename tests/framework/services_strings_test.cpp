/*
 * Table-driven tests fix how the text helpers turn numbers into display text and how they read,
 * measure, cut and split strings. Each test walks an array of rows through one function and
 * streams the input on failure, so a new case is one more row. The rows pin edge behaviour:
 * rounding direction, the sign of values that round to zero, NaN and infinities, saturation at the
 * int64 bounds, and malformed UTF-8.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "framework/Strings.h"

namespace {

// Quiet NaN and infinity feed the special-value rows; unary minus on kNaN checks that a NaN with
// its sign bit set still prints without a sign.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// The int64 bounds check saturation when parsing, and that counts and indexes at the extremes are
// treated as out of range rather than wrapping.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// One row for the three StringFormat tables: the double, the pattern, and the exact text expected
// back.
struct FormatCase {
  double value;
  const char* pattern;
  const char* expected;
};

TEST(StringFormatTest, PatternsOfTheProgram) {
  const FormatCase cases[] = {
      // Speed display: PV / 10 with "##0.00".
      {2999.96 / 10, "##0.00", "300.00"},
      {3000.0 / 10, "##0.00", "300.00"},
      {2950.5 / 10, "##0.00", "295.05"},
      {35.0 / 10, "##0.00", "3.50"},
      {0.0 / 10, "##0.00", "0.00"},
      {99.96 / 10, "##0.00", "10.00"},
      {5.04 / 10, "##0.00", "0.50"},
      {-12.3 / 10, "##0.00", "-1.23"},
      {-250.0 / 10, "##0.00", "-25.00"},
      {-5.0 / 10, "##0.00", "-0.50"},
      {12345.6 / 10, "##0.00", "1234.56"},
      // Result window: "0.00" and "#%".
      {-0.5, "0.00", "-0.50"},
      {0.5, "0.00", "0.50"},
      {5.0, "0.00", "5.00"},
      {0.1, "0.00", "0.10"},
      {355.0, "0.00", "355.00"},
      {0.7, "#%", "70%"},
      {0.98, "#%", "98%"},
      {1.0, "#%", "100%"},
      {0.0, "#%", "0%"},
      {0.28, "#%", "28%"},
      // Read-outs: "#.00" and "#.0".
      {50.0, "#.00", "50.00"},
      {3000.0 / 60, "#.00", "50.00"},
      {3600.0 / 60, "#.00", "60.00"},
      {229.95, "#.0", "230.0"},
      {230.04, "#.0", "230.0"},
      {0.5, "#.00", "0.50"},
      {-0.5, "#.00", "-0.50"},
  };
  // Each failure names both the value and the pattern, since the same value appears under several
  // patterns.
  for (const auto& c : cases) {
    EXPECT_EQ(StringFormat(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
  }
}

// Rounding follows the decimal text of the double, not its exact binary value: 2.675 is stored
// just below 2.675 yet must give 2.68. Ties go away from zero, so -2.5 with 0 gives -3. A carry
// may add a digit: 999.95 with #.0 becomes 1000.0.
TEST(StringFormatTest, RoundsHalfAwayFromZeroOnTheDecimalValue) {
  const FormatCase cases[] = {
      {2.675, "0.00", "2.68"},  // binary value lies just below 2.675
      {-2.675, "0.00", "-2.68"},
      {50.005, "#.00", "50.01"},  // binary value lies just below 50.005
      {0.285, "#%", "29%"},       // 0.285 * 100 is 28.499999999999996 in binary
      {0.955, "#%", "96%"},
      {0.005, "0.00", "0.01"},
      {0.0049, "0.00", "0.00"},
      {9.995, "#.00", "10.00"},
      {99.995, "##0.00", "100.00"},
      {0.5, "#", "1"},
      {0.4, "#", "0"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {1.5, "#", "2"},
      {999.95, "#.0", "1000.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringFormat(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
  }
}

// A value that rounds to zero loses its minus (-0.001 gives 0.00), and the minus goes before
// literal prefix text (-$5.00). A 0 placeholder pads (7 gives 007), optional # decimals drop
// trailing zeros, no thousands grouping is added, and large values such as 1e20 are written out in
// full rather than with an exponent.
TEST(StringFormatTest, SignsLiteralsAndOptionalDecimals) {
  const FormatCase cases[] = {
      {-0.001, "0.00", "0.00"},  // rounds to zero: no minus
      {-0.0, "0.00", "0.00"},
      {-0.004, "#%", "0%"},
      {-0.5, "#%", "-50%"},
      {1234567.891, "##0.00", "1234567.89"},  // never grouped
      {5.0, "$#.00 kV", "$5.00 kV"},
      {-5.0, "$#.00", "-$5.00"},
      {7.0, "000", "007"},
      {7.25, ".00", "7.25"},
      {1.5, "0.0#", "1.5"},
      {1.25, "0.0#", "1.25"},
      {1.0, "#.##", "1"},
      {1.5, "", "1.5"},  // no placeholder: plain text of the number
      {2.0, "abc", "2"},
      {1e20, "0.00", "100000000000000000000.00"},
      {5e-324, "0.00", "0.00"},
      {1e-300, "#%", "0%"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringFormat(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
  }
}

// NaN of either sign gives NaN, and infinities give Inf or -Inf, whatever the pattern, the empty
// one included.
TEST(StringFormatTest, NotANumberAndInfinitiesGiveFixedTexts) {
  for (const char* pattern : {"##0.00", "0.00", "#%", "#.0", "#.00", ""}) {
    EXPECT_EQ(StringFormat(kNaN, pattern), "NaN") << pattern;
    EXPECT_EQ(StringFormat(-kNaN, pattern), "NaN") << pattern;
    EXPECT_EQ(StringFormat(kInf, pattern), "Inf") << pattern;
    EXPECT_EQ(StringFormat(-kInf, pattern), "-Inf") << pattern;
  }
}

// The largest double has 309 integer digits, so 0.00 gives 309 + 3 characters. Only the leading 17
// digits and the 0.00 tail are checked.
TEST(StringFormatTest, LargestDoubleWritesAllItsDigits) {
  const std::string text = StringFormat(std::numeric_limits<double>::max(), "0.00");
  EXPECT_EQ(text.size(), 309u + 3u);
  EXPECT_EQ(text.substr(0, 17), "17976931348623157");
  EXPECT_EQ(text.substr(text.size() - 4), "0.00");
  EXPECT_EQ(StringFormat(-std::numeric_limits<double>::max(), "#")[0], '-');
}

TEST(StringStrDoubleTest, SevenSignificantDigitsWithoutTrailingZeros) {
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {2.0, "2"},
      {100.0, "100"},
      {-3.25, "-3.25"},
      {0.1 + 0.2, "0.3"},
      {230.37, "230.37"},
      {(242 - 2.46 * 5) + 0.23 * 12 + 0.3, "232.76"},
      {1234567.8, "1234568"},
      {9999999.4, "9999999"},
      {9999999.5, "1e+07"},
      {12345678.0, "1.234568e+07"},
      {0.0001, "0.0001"},
      {0.00012345678, "0.0001234568"},
      {0.00001, "1e-05"},
      {-1.5e-7, "-1.5e-07"},
      {1e100, "1e+100"},
      {kNaN, "NaN"},
      {kInf, "Inf"},
      {-kInf, "-Inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(StringStrDouble(c.value), c.expected) << c.value;
}

// Both writers must give the same plain digits, and parsing each text must return the value,
// including kMin, whose magnitude has no positive int64 counterpart.
TEST(StringStrInt64Test, PlainDecimalDigits) {
  const struct {
    int64_t value;
    const char* expected;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {-1, "-1"},
      {3000, "3000"},
      {kMax, "9223372036854775807"},
      {kMin, "-9223372036854775808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringStrInt64(c.value), c.expected);
    EXPECT_EQ(Int64ToString(c.value), c.expected);
    EXPECT_EQ(StringToInt64(c.expected), c.value) << "round trip of " << c.expected;
  }
}

// Reading skips leading ASCII white space, takes an optional sign and then digits up to the first
// non-digit. No digits gives 0, and a space after the sign also gives 0 ("- 5"). Values beyond the
// range clamp to kMax or kMin instead of wrapping.
TEST(StringToInt64Test, LeadingDigitsOrZero) {
  const struct {
    const char* text;
    int64_t expected;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"+", 0},
      {" ", 0},
      {"42", 42},
      {"  \t42", 42},
      {"42abc", 42},
      {"2\n", 2},
      {"2\r\n", 2},
      {"1.9", 1},
      {"-17", -17},
      {"+5", 5},
      {"007", 7},
      {"- 5", 0},
      {"x5", 0},
      {"9223372036854775807", kMax},
      {"9223372036854775808", kMax},
      {"99999999999999999999999", kMax},
      {"-9223372036854775808", kMin},
      {"-99999999999999999999999", kMin},
      {"\xd9\xa3", 0},  // a non-ASCII digit is not a digit here
  };
  for (const auto& c : cases) EXPECT_EQ(StringToInt64(c.text), c.expected) << '"' << c.text << '"';
}

// A well-formed UTF-8 sequence counts as one character. Each byte of an ill-formed one (a stray
// byte, a cut-short, overlong or surrogate sequence) counts on its own. An embedded NUL is a
// character, so the length does not stop at a zero byte.
TEST(StringDBCSTest, LengthCountsCharactersNotBytes) {
  const struct {
    std::string text;
    int64_t length;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {"300.00", 6},
      {"\xc3\xa9", 1},                  // é
      {"\xe6\x97\xa5\xe6\x9c\xac", 2},  // two CJK characters
      {"\xf0\x9f\x98\x80", 1},          // emoji outside the BMP
      {"\xff", 1},                      // a byte that starts nothing
      {"\xe6\x97", 2},                  // a sequence cut short: each byte alone
      {"a\xe6", 2},
      {"\xc0\xaf", 2},      // overlong form
      {"\xed\xa0\x80", 3},  // encoded surrogate
      {std::string("a\0b", 3), 3},
  };
  for (const auto& c : cases) EXPECT_EQ(StringDBCSLen(c.text), c.length) << c.text;
}

// Left and Right take whole characters from each end. Counts above the length give the whole text,
// and zero, negatives and kMin give empty text. Bytes of a cut-short sequence count singly, so
// Right of 1 on "a" plus two stray bytes is the last byte alone.
TEST(StringDBCSTest, LeftAndRightAtTheirBounds) {
  const std::string text = "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e";  // three characters
  const struct {
    std::string text;
    int64_t count;
    std::string left, right;
  } cases[] = {
      {"300.00", 1, "3", "0"},
      {"300.00", 2, "30", "00"},
      {"300.00", 6, "300.00", "300.00"},
      {"300.00", 7, "300.00", "300.00"},
      {"300.00", 0, "", ""},
      {"300.00", -1, "", ""},
      {"300.00", kMax, "300.00", "300.00"},
      {"300.00", kMin, "", ""},
      {"", 3, "", ""},
      {text, 1, "\xe6\x97\xa5", "\xe8\xaa\x9e"},
      {text, 2, "\xe6\x97\xa5\xe6\x9c\xac", "\xe6\x9c\xac\xe8\xaa\x9e"},
      {"a\xe6\x97", 1, "a", "\x97"},
      {"\xe6\x97", 1, "\xe6", "\x97"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringDBCSLeft(c.text, c.count), c.left) << c.text << " " << c.count;
    EXPECT_EQ(StringDBCSRight(c.text, c.count), c.right) << c.text << " " << c.count;
  }
}

// Fields count from 1; 0, negatives and any index past the last field give empty text. Empty
// fields between adjacent separators still count ("a**b" field 3 is "b"), and separators may be
// several characters long. An empty separator makes the whole text field 1. A trailing line feed
// stays in the last field.
TEST(NthFieldTest, FieldsCountedFromOne) {
  const char* record = "Quorvel 3*Generator*3.0.2*extra";
  const struct {
    std::string text, separator;
    int64_t index;
    std::string expected;
  } cases[] = {
      {record, "*", 1, "Quorvel 3"},
      {record, "*", 3, "3.0.2"},
      {record, "*", 4, "extra"},
      {record, "*", 5, ""},
      {record, "*", 0, ""},
      {record, "*", -1, ""},
      {record, "*", kMax, ""},
      {record, "*", kMin, ""},
      {"3.0.2\n", ".", 3, "2\n"},
      {"3.0", ".", 3, ""},
      {"a**b", "*", 2, ""},
      {"a**b", "*", 3, "b"},
      {"*a*", "*", 1, ""},
      {"*a*", "*", 3, ""},
      {"a::b", "::", 2, "b"},
      {"", "*", 1, ""},
      {"abc", "", 1, "abc"},
      {"abc", "", 2, ""},
      {"no separator", "*", 1, "no separator"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NthField(c.text, c.separator, c.index), c.expected)
        << '"' << c.text << "\" / \"" << c.separator << "\" / " << c.index;
  }
}

// Only ASCII white space at either end is removed; inner spaces stay, and neither the multi-byte
// no-break space nor a NUL byte counts as white space.
TEST(TrimTest, RemovesAsciiWhiteSpaceAtBothEnds) {
  const struct {
    std::string text, expected;
  } cases[] = {
      {"", ""},
      {"   ", ""},
      {" \t\r\n\v\f", ""},
      {"\r\n  a b \n", "a b"},
      {"Quorvel*x*3.0.2\n", "Quorvel*x*3.0.2"},
      {"abc", "abc"},
      {"\xc2\xa0x", "\xc2\xa0x"},  // no-break space is not trimmed
      {std::string("\0", 1), std::string("\0", 1)},
  };
  for (const auto& c : cases) EXPECT_EQ(Trim(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
