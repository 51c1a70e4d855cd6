#pragma once
// The arithmetic and number texts of the original program's language, where the table code relies
// on them: half-to-even rounding into integers, integer division, Mod with the dividend's sign,
// 16- and 32-bit range checks, Val, whole-text number reading and CStr.
//
// Where the original raised a run-time error (overflow, subscript out of range, division by zero),
// these functions throw vb::Error; the handlers' error exits catch it.

#include <QString>
#include <QStringView>
#include <cstdint>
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

// Rounds half to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), as every Single or Double that goes into
// an Integer or Long is rounded. Throws kOverflow when the result leaves the type's range.
std::int16_t CInt(double value);
std::int32_t CLng(double value);

// Range checks for integer results: the value itself, or kOverflow.
std::int16_t CheckInt(std::int64_t value);
std::int32_t CheckLng(std::int64_t value);

// The '\' operator: both operands rounded half to even into Longs, then the quotient truncated
// toward zero. Division by zero throws kDivisionByZero.
std::int32_t IntDiv(double a, double b);
// The Mod operator: operands rounded as for IntDiv; the result has the sign of the dividend.
std::int32_t Mod(double a, double b);

// Val: the number at the start of the text; blanks, tabs and line feeds are skipped anywhere in
// it; "&H"/"&O" prefixes read hexadecimal/octal; 0 when there is no number.
double Val(QStringView text);
// The whole text (blanks around it allowed) as a number, or nothing when anything else is in it.
std::optional<double> ParseNumber(QStringView text);
// The text CStr gives for a Double: up to 15 significant digits, no trailing zeros, no leading
// "0" before the decimal point of a fraction (".5"), exponent form "1E+16" outside its range.
QString CStr(double value);

// Truth values of the original: -1 for True, 0 for False.
constexpr int kTrue = -1;
constexpr int kFalse = 0;
constexpr int Bool(bool b) { return b ? kTrue : kFalse; }

// Checked element access for the fixed arrays of the table code: kSubscriptOutOfRange instead of
// undefined behaviour.
template <typename Array>
auto& At(Array& array, std::int64_t index)
{
    if (index < 0 || static_cast<std::uint64_t>(index) >= std::size(array))
        throw Error(kSubscriptOutOfRange, "subscript out of range");
    return array[static_cast<std::size_t>(index)];
}

} // namespace vb
