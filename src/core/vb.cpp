#include "core/vb.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace vb {

Error::Error(int number, const char* what) : std::runtime_error(what), number_(number) {}

namespace {

[[noreturn]] void ThrowOverflow()
{
    throw Error(kOverflow, "overflow");
}

template <typename Int> Int Checked(std::int64_t value)
{
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
        ThrowOverflow();
    return static_cast<Int>(value);
}

template <typename Int> Int Converted(double value)
{
    if (!std::isfinite(value))
        ThrowOverflow();
    const double rounded = RoundHalfEven(value);
    // Compared as doubles first: a huge value must not reach the integer conversion.
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        ThrowOverflow();
    return static_cast<Int>(rounded);
}

} // namespace

double RoundHalfEven(double value)
{
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0); // halving is exact, so this picks the even neighbour
    return std::round(value);
}

std::uint8_t CByte(double value)
{
    return Converted<std::uint8_t>(value);
}

std::int16_t CInt(double value)
{
    return Converted<std::int16_t>(value);
}

std::int32_t CLng(double value)
{
    return Converted<std::int32_t>(value);
}

std::uint8_t CheckByte(std::int64_t value)
{
    return Checked<std::uint8_t>(value);
}

std::int16_t CheckInt(std::int64_t value)
{
    return Checked<std::int16_t>(value);
}

std::int32_t CheckLng(std::int64_t value)
{
    return Checked<std::int32_t>(value);
}

std::int32_t IntDiv(double a, double b)
{
    const std::int32_t dividend = CLng(a);
    const std::int32_t divisor = CLng(b);
    if (divisor == 0)
        throw Error(kDivisionByZero, "division by zero");
    if (divisor == -1 && dividend == std::numeric_limits<std::int32_t>::min())
        ThrowOverflow();
    return dividend / divisor;
}

std::int32_t Mod(double a, double b)
{
    const std::int32_t dividend = CLng(a);
    const std::int32_t divisor = CLng(b);
    if (divisor == 0)
        throw Error(kDivisionByZero, "division by zero");
    if (divisor == -1)
        return 0;              // also for the smallest Long, where the machine division would trap
    return dividend % divisor; // C++ truncates, so the remainder takes the dividend's sign
}

// ----- Number texts --------------------------------------------------------------------------

namespace {

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u3000';
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

int DigitValue(char16_t c, int radix)
{
    int digit = radix; // no digit
    if (c >= u'0' && c <= u'9')
        digit = c - u'0';
    else if (c >= u'a' && c <= u'f')
        digit = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        digit = c - u'A' + 10;
    return digit < radix ? digit : -1;
}

// How far a scan of a number got and what it read.
struct Scan {
    double value = 0.0;
    std::size_t end = 0; // index after the last character that belongs to the number
    bool hasDigits = false;
};

// The digits after "&H" or "&O", from index `i`; the value as an Integer or Long bit pattern.
Scan ScanRadix(std::u16string_view s, std::size_t i, int radix)
{
    Scan scan;
    std::uint64_t value = 0;
    for (; i < s.size(); ++i) {
        const int digit = DigitValue(s[i], radix);
        if (digit < 0)
            break;
        value = value * radix + digit;
        if (value > 0xFFFFFFFFu)
            ThrowOverflow();
        scan.hasDigits = true;
    }
    scan.end = i;
    if (value <= 0xFFFFu)
        scan.value = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    else
        scan.value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return scan;
}

// The value of 0.<digits> x 10^exponent, correctly rounded; kOverflow beyond a Double's range,
// 0 below its smallest value.
double DecimalValue(std::string digits, std::int64_t exponent)
{
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0.0;
    digits.erase(0, first);
    exponent -= static_cast<std::int64_t>(first);
    // The first digit stands for 10^(exponent - 1); Doubles reach from about 1E-324 to 1E+308.
    if (exponent > 400)
        ThrowOverflow();
    if (exponent < -400)
        return 0.0;
    const std::string text = "0." + digits + "e" + std::to_string(exponent);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (exponent > 0)
            ThrowOverflow();
        return 0.0;
    }
    if (std::isinf(value))
        ThrowOverflow();
    return value;
}

// A decimal number from index `i`: sign, digits with one optional point, exponent. An exponent
// marker without digits after it is not part of the number.
Scan ScanDecimal(std::u16string_view s, std::size_t i)
{
    Scan scan;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    std::string digits;
    std::int64_t pointPosition = -1;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i]))
            digits += static_cast<char>(s[i]);
        else if (s[i] == u'.' && pointPosition < 0)
            pointPosition = static_cast<std::int64_t>(digits.size());
        else
            break;
    }
    scan.end = i;
    scan.hasDigits = !digits.empty();
    if (!scan.hasDigits)
        return scan;
    if (pointPosition < 0)
        pointPosition = static_cast<std::int64_t>(digits.size());

    std::int64_t exponent = 0;
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) {
            negativeExponent = s[j] == u'-';
            ++j;
        }
        if (j < s.size() && IsDigit(s[j])) {
            for (; j < s.size() && IsDigit(s[j]); ++j) {
                if (exponent < 1'000'000) // far beyond any Double; keeps the sum from overflowing
                    exponent = exponent * 10 + (s[j] - u'0');
            }
            if (negativeExponent)
                exponent = -exponent;
            scan.end = j;
        }
    }
    const double magnitude = DecimalValue(std::move(digits), pointPosition + exponent);
    scan.value = negative && magnitude != 0.0 ? -magnitude : magnitude;
    return scan;
}

// "&H"/"&O" at index `i`: the radix, or 0 when there is no such prefix.
int RadixPrefix(std::u16string_view s, std::size_t i)
{
    if (i + 1 >= s.size() || s[i] != u'&')
        return 0;
    if (s[i + 1] == u'H' || s[i + 1] == u'h')
        return 16;
    if (s[i + 1] == u'O' || s[i + 1] == u'o')
        return 8;
    return 0;
}

std::u16string_view View(QStringView text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

} // namespace

double Val(QStringView text)
{
    const auto number = [](std::u16string_view s) {
        if (const int radix = RadixPrefix(s, 0))
            return ScanRadix(s, 2, radix).value;
        return ScanDecimal(s, 0).value;
    };
    const std::u16string_view whole = View(text);
    if (std::none_of(whole.begin(), whole.end(), IsBlank))
        return number(whole); // the common case reads the text in place
    std::u16string stripped;
    stripped.reserve(whole.size());
    std::copy_if(whole.begin(), whole.end(), std::back_inserter(stripped),
                 [](char16_t c) { return !IsBlank(c); });
    return number(stripped);
}

std::optional<double> ParseNumber(QStringView text)
{
    std::u16string_view s = View(text);
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);

    const int radix = RadixPrefix(s, 0);
    const Scan scan = radix ? ScanRadix(s, 2, radix) : ScanDecimal(s, 0);
    if (!scan.hasDigits || scan.end != s.size())
        return std::nullopt;
    return scan.value;
}

QString CStr(double value)
{
    if (!std::isfinite(value))
        ThrowOverflow();
    if (value == 0.0)
        return QStringLiteral("0"); // also for negative zero
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    return text.replace(u'e', u'E');
}

} // namespace vb
