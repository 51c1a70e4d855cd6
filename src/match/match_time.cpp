#include "match/match_time.h"

#include "core/vb.h"

#include <array>

namespace matchtime {

namespace {

constexpr std::int64_t kDay = 86400;

struct CivilDate {
    std::int64_t year;
    int month;
    int day;
};

// Days since 1970-01-01 to a proleptic Gregorian date and back (H. Hinnant's algorithms).
CivilDate civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

std::int64_t daysFromCivil(std::int64_t y, int m, int d)
{
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

QString twoDigits(std::int64_t n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString timeOfDay(std::int64_t secondsOfDay)
{
    return twoDigits(secondsOfDay / 3600) + QLatin1Char(':') + twoDigits(secondsOfDay / 60 % 60) +
           QLatin1Char(':') + twoDigits(secondsOfDay % 60);
}

// Reads "nn" at `at`; -1 when the two characters are not digits.
int digits2(QStringView s, qsizetype at)
{
    if (at + 2 > s.size() || !s[at].isDigit() || !s[at + 1].isDigit())
        return -1;
    return (s[at].unicode() - '0') * 10 + (s[at + 1].unicode() - '0');
}

[[noreturn]] void notAClockText()
{
    throw vb::Error(vb::kTypeMismatch, "not a clock text");
}

// "hh:mm:ss" at `at` as seconds of the day.
std::int64_t readTimeOfDay(QStringView s, qsizetype at)
{
    const int h = digits2(s, at), m = digits2(s, at + 3), sec = digits2(s, at + 6);
    if (s.size() != at + 8 || h < 0 || m < 0 || sec < 0 || s[at + 2] != QLatin1Char(':') ||
        s[at + 5] != QLatin1Char(':') || h > 23 || m > 59 || sec > 59)
        notAClockText();
    return h * 3600 + m * 60 + sec;
}

} // namespace

QString FormatMatchTime(std::int32_t seconds, int mode, int roomKind)
{
    if (mode != kDuration) {
        const std::int64_t days = floorDiv(seconds, kDay);
        const std::int64_t ofDay = seconds - days * kDay;
        if (roomKind == 1)
            return timeOfDay(ofDay);
        const CivilDate date = civilFromDays(days);
        return twoDigits(date.month) + QLatin1Char('-') + twoDigits(date.day) + QLatin1Char(' ') +
               timeOfDay(ofDay);
    }
    const std::int32_t days = seconds / 86400;
    std::int32_t r = seconds % 86400;
    QString text;
    if (r <= 0) {
        text = QStringLiteral("0秒");
    } else if (r < 3600) {
        if (r >= 60)
            text += QString::number(r / 60) + QStringLiteral("分");
        if (r % 60 > 0)
            text += QString::number(r % 60) + QStringLiteral("秒");
    } else {
        text = QString::number(r / 3600) + QStringLiteral("小时");
        r %= 3600;
        if (r >= 60)
            text += QString::number(r / 60) + QStringLiteral("分");
        if (r % 60 > 0)
            text += QString::number(r % 60) + QStringLiteral("秒");
    }
    if (days > 0)
        text = QString::number(days) + QStringLiteral("天") + text;
    return text;
}

QString FormatCountdown(std::int32_t seconds)
{
    if (seconds <= 0)
        return QStringLiteral("00:00:00");
    std::int32_t s = seconds;
    QString hours = QStringLiteral("00");
    if (s >= 3600) {
        hours = twoDigits(s / 3600);
        s %= 3600;
    }
    const QString minutes = s >= 60 ? twoDigits(s / 60) : QStringLiteral("00");
    return hours + QLatin1Char(':') + minutes + QLatin1Char(':') + twoDigits(s % 60);
}

QString ClockCaption(std::int64_t seconds)
{
    const std::int64_t days = floorDiv(seconds, kDay);
    const CivilDate date = civilFromDays(days);
    return QStringLiteral("%1").arg(date.year, 4, 10, QLatin1Char('0')) + QLatin1Char('-') +
           twoDigits(date.month) + QLatin1Char('-') + twoDigits(date.day) + QLatin1Char(' ') +
           timeOfDay(seconds - days * kDay);
}

int YearOf(std::int64_t seconds)
{
    return static_cast<int>(civilFromDays(floorDiv(seconds, kDay)).year);
}

std::int64_t ClockTextSeconds(QStringView text, int year)
{
    if (text.size() == 8)
        return readTimeOfDay(text, 0);
    const int month = digits2(text, 0), day = digits2(text, 3);
    if (text.size() != 14 || month < 1 || month > 12 || day < 1 || text[2] != QLatin1Char('-') ||
        text[5] != QLatin1Char(' '))
        notAClockText();
    static constexpr std::array<int, 12> kMonthDays{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > kMonthDays[static_cast<std::size_t>(month - 1)] || (month == 2 && day == 29 && !leap))
        notAClockText();
    return daysFromCivil(year, month, day) * kDay + readTimeOfDay(text, 6);
}

std::int64_t SecondsBetween(QStringView from, QStringView to, int year)
{
    return ClockTextSeconds(to, year) - ClockTextSeconds(from, year);
}

} // namespace matchtime
