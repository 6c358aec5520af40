#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Number-to-text conversions and the string functions of the framework. Texts are UTF-8;
// "character" means one Unicode code point, and a byte that does not start a valid UTF-8
// sequence counts as one character of its own, so no function ever splits a valid sequence
// or reads past the end of its text. None of these functions depends on the process locale:
// the decimal separator is always ".".

// Writes `value` by a pattern. The pattern's number field is its first run of the placeholders
// "#" and "0" with at most one "." among them; text before and after it is copied as it is.
// - Integer part: every digit of the value, never grouped; at least as many digits as the
//   field has "0"s before the ".", and always at least one, so "#" writes "0" for a value
//   below 1 ("#.00" of 0.5 is "0.50", "#%" of 0 is "0%").
// - Decimals: as many as the field has placeholders after the "."; a trailing "#" decimal is
//   dropped when it is zero (and the "." with it when no decimal is left).
// - "%" anywhere in the pattern writes the value times 100 ("#%" of 0.7 is "70%").
// - Rounding is half away from zero on the decimal value the number reads as (its shortest
//   round-trip decimal form), so 2.675 gives "2.68" and 299.996 with "##0.00" gives "300.00".
// - A negative value starts with "-" before everything else; a value that rounds to zero is
//   written without it ("0.00" of -0.001 is "0.00").
// - NaN writes "NaN", the infinities "Inf" and "-Inf", whatever the pattern.
// - A pattern without any placeholder writes the value as StringStrDouble does.
std::string StringFormat(double value, std::string_view pattern);

// The plain text of a Double: at most 7 significant digits (rounded half away from zero on the
// decimal value), no trailing zeros and no trailing "."; written with an exponent, as in
// "1.234568e+07" or "1e-05", when the rounded value is 1e7 or above or below 1e-4 in size.
// 0.0 and -0.0 give "0"; NaN gives "NaN", the infinities "Inf" and "-Inf".
std::string StringStrDouble(double value);

// The plain decimal text of an integer: "-" for a negative value, no grouping, no leading zeros.
std::string StringStrInt64(int64_t value);
std::string Int64ToString(int64_t value);

// The integer value of a text: leading ASCII white space is skipped, then an optional "+" or
// "-", then the decimal digits up to the first character that is not a digit. A text that does
// not begin so (empty, "abc", "-") gives 0. A value beyond the Int64 range gives the nearest
// end of that range.
int64_t StringToInt64(std::string_view text);

// The length of a text in characters.
int64_t StringDBCSLen(std::string_view text);
// The first `count` characters; a count of 0 or below gives "", one beyond the length the
// whole text.
std::string StringDBCSLeft(std::string_view text, int64_t count);
// The last `count` characters, with the same bounds as StringDBCSLeft.
std::string StringDBCSRight(std::string_view text, int64_t count);

// Field `index` (counted from 1) of a text split at every occurrence of `separator`. An index
// below 1 or beyond the last field gives ""; with an empty separator the whole text is the one
// field 1.
std::string NthField(std::string_view text, std::string_view separator, int64_t index);

// The text without ASCII white space (space, tab, line feed, carriage return, vertical tab,
// form feed) at either end.
std::string Trim(std::string_view text);
