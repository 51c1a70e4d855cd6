#include "settlement/hand_history.h"

#include "core/vb.h"
#include "platform/ini_file.h"

#include <QDir>
#include <cmath>
#include <optional>

namespace {

QString NameKey(int i)
{
    return QStringLiteral("name( %1 )").arg(i);
}
QString PicKey(int i)
{
    return QStringLiteral("PicIndex( %1 )").arg(i);
}
QString CountKey(int j)
{
    return QStringLiteral("count( %1 )").arg(j);
}
QString LineKey(int j, int k)
{
    return QStringLiteral("count( %1 )( %2 )").arg(j).arg(k);
}
QString IDColorKey(int k)
{
    return QStringLiteral("count( %1 ) IDColor").arg(k);
}
QString ForeColorKey(int l)
{
    return QStringLiteral("count( %1 ) ForeColor").arg(l);
}

std::optional<double> NumberOf(const QString& text)
{
    try {
        return vb::ParseNumber(text);
    } catch (const vb::Error&) {
        return std::nullopt; // beyond a Double's range
    }
}

// A line count: the whole-number part of a number 0..kMaxSheetLines.
std::optional<int> CountOf(const QString& text)
{
    const std::optional<double> n = NumberOf(text);
    if (!n || !std::isfinite(*n))
        return std::nullopt;
    const double whole = std::trunc(*n);
    if (whole < 0 || whole > kMaxSheetLines)
        return std::nullopt;
    return static_cast<int>(whole);
}

// A colour 0x00BBGGRR, rounded to a whole number; nothing when the text is no such number.
std::optional<std::int32_t> ColorOf(const QString& text)
{
    const std::optional<double> n = NumberOf(text);
    if (!n)
        return std::nullopt;
    try {
        const std::int32_t c = vb::CLng(*n);
        if (c < 0 || c > 0xFFFFFF)
            return std::nullopt;
        return c;
    } catch (const vb::Error&) {
        return std::nullopt;
    }
}

} // namespace

QString InfoFilePath(const QString& appDir)
{
    return QDir(appDir).filePath(QStringLiteral("info.KP"));
}

QString HistorySection(int n)
{
    return QStringLiteral("juNum:%1").arg(n);
}

void SaveRound(classIniFile& ini, int n, const ScoreSheet& sheet,
               const std::array<ScoreAvatar, 4>& avatars)
{
    QList<IniEntry> keys;
    for (int i = 0; i < 4; ++i) {
        keys.append({NameKey(i), avatars[i].Name});
        keys.append({PicKey(i), avatars[i].PicIndex});
    }
    for (int j = 0; j < kSheetLists; ++j) {
        const QStringList& lines = sheet.State[j];
        keys.append({CountKey(j), QString::number(lines.size())});
        for (int k = 0; k < lines.size(); ++k)
            keys.append({LineKey(j, k), lines[k]});
    }
    for (int k = 0; k < 4; ++k)
        keys.append({IDColorKey(k), QString::number(sheet.IDColor[k])});
    for (int l = 0; l < 4; ++l)
        keys.append({ForeColorKey(l), QString::number(sheet.StateColor[l])});
    ini.WriteIniKeys(HistorySection(n), keys);
}

HistoryLoad LoadRound(const classIniFile& ini, int n, ScoreSheet& sheet)
{
    if (n == 0)
        return HistoryLoad::NoHand;
    const QString section = HistorySection(n);
    // Every saved section has count( 0 ); without it there is no such hand.
    if (ini.GetIniKey(section, CountKey(0)).isEmpty())
        return HistoryLoad::Missing;

    ScoreSheet loaded = sheet;
    for (int j = 0; j < kSheetLists; ++j) {
        const std::optional<int> count = CountOf(ini.GetIniKey(section, CountKey(j)));
        if (!count)
            return HistoryLoad::Broken;
        QStringList lines;
        lines.reserve(*count);
        for (int k = 0; k < *count; ++k) {
            const QString line = ini.GetIniKey(section, LineKey(j, k));
            lines << (line.isEmpty() ? QStringLiteral(" ") : line);
        }
        loaded.State[j] = lines;
    }
    for (int i = 0; i < 4; ++i) {
        loaded.ID[i] = ini.GetIniKey(section, NameKey(i));
        const QString pic = ini.GetIniKey(section, PicKey(i));
        if (!pic.isEmpty())
            loaded.Avatar[i] = AvatarIndex(pic);
        if (const auto c = ColorOf(ini.GetIniKey(section, IDColorKey(i))))
            loaded.IDColor[i] = *c;
        if (const auto c = ColorOf(ini.GetIniKey(section, ForeColorKey(i))))
            loaded.StateColor[i] = *c;
    }
    sheet = loaded;
    return HistoryLoad::Loaded;
}
