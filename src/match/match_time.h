#pragma once
// The texts of match times. The server counts instants in seconds since 1970-01-01 and lengths in
// seconds; they are shown through plain calendar arithmetic on that epoch (no time zone). Start
// times are kept only as clock texts, and countdowns are differences between two clock texts.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace matchtime {

// FormatMatchTime's modes: any mode other than 0 gives a clock text.
inline constexpr int kDuration = 0;
inline constexpr int kClock = -1;

// Clock text (mode other than 0): "hh:mm:ss" when roomKind is 1, else "MM-DD hh:mm:ss".
// Duration text (mode 0): days, hours, minutes and seconds, a zero part left out ("1小时5秒"),
// "0秒" when the part of the day is 0 or negative.
QString FormatMatchTime(std::int32_t seconds, int mode, int roomKind);
// "HH:MM:SS", hours with at least two digits; "00:00:00" for 0 or less.
QString FormatCountdown(std::int32_t seconds);
// The server clock as "yyyy-mm-dd HH:mm:ss".
QString ClockCaption(std::int64_t seconds);
// The calendar year of the instant.
int YearOf(std::int64_t seconds);

// A clock text as seconds: "hh:mm:ss" as seconds of the day; "MM-DD hh:mm:ss" as seconds since
// 1970 of that day in `year`. Throws vb::Error(kTypeMismatch) for any other text.
std::int64_t ClockTextSeconds(QStringView text, int year);
// Seconds from clock text `from` to clock text `to` (negative when `to` is earlier).
std::int64_t SecondsBetween(QStringView from, QStringView to, int year);

} // namespace matchtime
