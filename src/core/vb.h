#pragma once
// The arithmetic and number texts of VB, where the table code relies on them: half-to-even
// rounding into integers, integer division, Mod with the dividend's sign, 8-, 16- and 32-bit range
// checks, Val, whole-text number reading and CStr.
//
// Where VB would raise a run-time error (overflow, subscript out of range, division by zero), these
// functions throw vb::Error; the handlers' error exits catch it.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace vb {

// Run-time error numbers the table code can meet.
enum ErrorNumber : int {
    kOverflow = 6,
    kSubscriptOutOfRange = 9,
    kDivisionByZero = 11,
    kTypeMismatch = 13,
};

class Error : public std::runtime_error {
public:
    explicit Error(int number, const char* what = "run-time error");
    int number() const noexcept { return number_; }

private:
    int number_;
};

// Rounds half to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -2.5 -> -2), as every Single or Double that
// goes into an Integer or Long is rounded; any other value goes to the nearest integer.
double RoundHalfEven(double value);

// Conversions into Byte (0..255), Integer (16-bit) and Long (32-bit), rounded half to even. Throw
// kOverflow when the rounded value leaves the type's range (32767.5 rounds to 32768 and overflows;
// -32768.5 rounds to -32768 and fits) and for NaN and infinities.
std::uint8_t CByte(double value);
std::int16_t CInt(double value);
std::int32_t CLng(double value);

// Range checks for integer results: the value itself, or kOverflow.
std::uint8_t CheckByte(std::int64_t value);
std::int16_t CheckInt(std::int64_t value);
std::int32_t CheckLng(std::int64_t value);

// The '\' operator: both operands rounded half to even into Longs (kOverflow when one does not
// fit), then the quotient truncated toward zero (-7 \ 2 = -3). A divisor of zero throws
// kDivisionByZero; -2147483648 \ -1 throws kOverflow.
std::int32_t IntDiv(double a, double b);
// The Mod operator: operands rounded as for IntDiv; the remainder has the sign of the dividend
// (-7 Mod 2 = -1, 7 Mod -2 = 1, 2.5 Mod 2 = 0). A divisor of zero throws kDivisionByZero.
std::int32_t Mod(double a, double b);

// Val and ParseNumber count as blanks: space, tab, line feed, carriage return and the ideographic
// space U+3000.
//
// Val: the number at the start of the text. Blanks are removed from the whole text first
// (Val(" 1615 198th Street") = 1615198). Then come an optional sign, decimal digits with at most
// one decimal point, and an optional exponent: "E" or "D" (any case), an optional sign and digits
// ("1.5D2" = 150). Reading stops at the first character that does not fit; 0 when no digit was
// read. "&H" and "&O" (any case) read hexadecimal or octal digits instead: a value up to &HFFFF is
// an Integer and one up to &HFFFFFFFF a Long, both two's complement ("&HFFFF" = -1,
// "&H10000" = 65536, "&HFFFFFFFF" = -1). Throws kOverflow when the number exceeds a Double's
// range or an "&H"/"&O" value exceeds &HFFFFFFFF.
double Val(QStringView text);

// The whole text as a number, as a string converted into a Double: blanks around it are allowed;
// inside only an optional sign, digits with at most one decimal point (at least one digit) and an
// optional exponent ("E" or "D", optional sign, at least one digit), or an unsigned "&H"/"&O"
// number read as Val reads it. Anything else ("", "-", "1 2", "1,000", "12a") gives nothing.
// Throws kOverflow for a well-formed number beyond a Double's range.
std::optional<double> ParseNumber(QStringView text);

// The text CStr gives for a Double: rounded to 15 significant digits, trailing zeros of the
// fraction removed, a "0" before the point of a fraction ("0.5", "-0.25"), negative zero written
// "0". Exponent form when the rounded value is 1E+15 or more, or less than 1E-04, in magnitude:
// mantissa, "E", sign and at least two exponent digits ("1E+15", "1.5E+16", "1E-05", "1E+100").
// NaN and infinities, which the arithmetic above never lets through, throw kOverflow.
QString CStr(double value);

// VB's truth values, as the table code keeps them: -1 for True, 0 for False.
constexpr int kTrue = -1;
constexpr int kFalse = 0;
constexpr int Bool(bool b)
{
    return b ? kTrue : kFalse;
}

// Checked element access for the fixed arrays of the table code: kSubscriptOutOfRange instead of
// undefined behaviour.
template <typename Array> auto& At(Array& array, std::int64_t index)
{
    if (index < 0 || static_cast<std::uint64_t>(index) >= std::size(array))
        throw Error(kSubscriptOutOfRange, "subscript out of range");
    return array[static_cast<std::size_t>(index)];
}

} // namespace vb
