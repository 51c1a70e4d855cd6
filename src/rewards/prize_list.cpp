// The prize-winner list: the request (94), the reply's records merged newest first into nine rows
// with up to three records of special grades kept apart, and the rows printed on Pic_prizesort.

#include "rewards/prize_list.h"

#include "app/client.h"
#include "app/table_controls.h"
#include "core/gbk.h"
#include "net/commands.h"
#include "net/frame_reader.h"
#include "net/frame_writer.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QTimeZone>
#include <cmath>

Q_LOGGING_CATEGORY(lcPrizeList, "mjtable.rewards.prizelist", QtWarningMsg)

namespace {

constexpr std::size_t kRequestNewestId = 16; // of the list request
constexpr std::uint8_t kWinnerRecords = 4;
constexpr std::uint8_t kMoreRecords = 255;
constexpr std::uint8_t kNeverSpecial = 255;
constexpr std::size_t kFirstRecord = 19;
constexpr std::size_t kLastByte = 271;
constexpr std::size_t kRecordBase = 56; // bytes of a record without its items
constexpr std::size_t kItemBytes = 6;
constexpr std::size_t kNickBytes = 24;
constexpr std::size_t kNickCut = 22; // the last two bytes of the nickname are never shown
constexpr int kRows = 9;

// The nickname field: cut so that it never uses its last two bytes, "..." marking the cut.
QString readNickname(const frame::Reader& f, std::size_t at)
{
    QByteArray bytes;
    for (std::size_t i = 0; i < kNickBytes;) {
        const std::uint8_t b = f.byte(at + i);
        if (b == 0)
            return gbk::decode(bytes);
        const std::size_t width = b >= 0x80 ? 2 : 1;
        if (i + width > kNickCut)
            return gbk::decode(bytes) + QStringLiteral("...");
        for (std::size_t k = 0; k < width; ++k)
            bytes.append(static_cast<char>(f.byte(at + i + k)));
        i += width;
    }
    return gbk::decode(bytes);
}

} // namespace

void PrizeList::ResetPrizeLists()
{
    PrizeColumnWidths = {120, 130, 105, 140, 120, 90};
    PrizeColumnStart = 60;
    PrizeListTop = 60;
    PrizeRowHeight = 20;
    PrizeListMore = false;
    PrizeListFirstOpen = true;
    for (int i = 1; i <= kRows && PrizeWinners[static_cast<std::size_t>(i)].Id > 0; ++i)
        PrizeWinners[static_cast<std::size_t>(i)] = PrizeWinnerRecord{};
    SpecialWinnerCount = 0;
    for (int j = 1; j <= 3; ++j)
        SpecialWinners[static_cast<std::size_t>(j)] = PrizeWinnerRecord{};
}

void PrizeList::RequestPrizeList(std::int32_t newestId)
{
    GameFrame frame{};
    frame::Writer(frame)
        .byte(3, cmd::PrizeListCommand)
        .i32(kRequestNewestId, newestId, frame::LittleEndian);
    c.match.SendMatchCommand(frame);
}

void PrizeList::ParsePrizeListMessage(const GameFrame& msg)
{
    const frame::Reader f(msg);
    if (f.byte(16) != kWinnerRecords)
        return;
    if (f.byte(17) == kMoreRecords)
        PrizeListMore = true;
    const int n = f.byte(18);
    std::size_t p = kFirstRecord;
    for (int r = 0; r < n; ++r) {
        // A record must end within the frame, its item count included.
        if (p + kRecordBase - 1 > kLastByte) {
            qCWarning(lcPrizeList)
                << "prize record" << r << "runs past the frame; the rest dropped";
            break;
        }
        const std::size_t k = f.byte(p + 54);
        const std::size_t size = kRecordBase + kItemBytes * k;
        if (p + size - 1 > kLastByte) {
            qCWarning(lcPrizeList)
                << "prize record" << r << "runs past the frame; the rest dropped";
            break;
        }
        PrizeWinnerRecord rec;
        rec.Id = f.i32(p, frame::LittleEndian);
        rec.AwardName = f.text(p + 4, 16, gbk::ByteRule::Mixed);
        rec.WinTime = f.i32(p + 20, frame::LittleEndian);
        rec.Nickname = readNickname(f, p + 24);
        rec.Cigarettes = f.i16(p + 48, frame::LittleEndian);
        rec.Coins = f.i32(p + 50, frame::LittleEndian);
        rec.ItemCount = static_cast<std::uint8_t>(k);
        rec.ItemTypes.assign(k + 1, 0);
        rec.ItemCounts.assign(k + 1, 0);
        for (std::size_t i = 1; i <= k; ++i) {
            const std::size_t at = p + 55 + kItemBytes * (i - 1);
            rec.ItemTypes[i] = f.u16(at, frame::LittleEndian);
            rec.ItemCounts[i] = f.i32(at + 2, frame::LittleEndian);
        }
        rec.AwardGrade = f.byte(p + 55 + kItemBytes * k);
        InsertPrizeRecord(rec);
        p += size;
    }
    if (!c.rewards.controls().Pic_prizesort->isHidden())
        DrawPrizeList();
}

void PrizeList::InsertPrizeRecord(const PrizeWinnerRecord& r)
{
    PrizeWinnerRecord spill;
    bool found = false;
    auto& rows = PrizeWinners;
    for (int i = 1; i <= kRows; ++i) {
        if (rows[static_cast<std::size_t>(i)].Id == r.Id) {
            found = true;
            break;
        }
        if (rows[static_cast<std::size_t>(i)].Id < r.Id) {
            for (int d = kRows; d >= i + 1; --d) {
                if (rows[static_cast<std::size_t>(d - 1)].Id > 0) {
                    if (d == kRows - SpecialWinnerCount)
                        spill = rows[static_cast<std::size_t>(d)];
                    rows[static_cast<std::size_t>(d)] = rows[static_cast<std::size_t>(d - 1)];
                }
            }
            rows[static_cast<std::size_t>(i)] = r;
            found = true;
            break;
        }
    }
    if (!found)
        spill = r;
    const auto offer = [this](const PrizeWinnerRecord& x) {
        for (int j = 1; j <= 3; ++j) {
            PrizeWinnerRecord& kept = SpecialWinners[static_cast<std::size_t>(j)];
            if (kept.Id == x.Id)
                return;
            if (kept.Id < x.Id && (x.AwardGrade == kept.AwardGrade || kept.Id == 0)) {
                kept = x;
                return;
            }
        }
    };
    if (spill.AwardGrade != kNeverSpecial && spill.Id > 0)
        offer(spill);
    SpecialWinnerCount = 0;
    for (int j = 1; j <= 3; ++j)
        SpecialWinnerCount += SpecialWinners[static_cast<std::size_t>(j)].Id > 0;
    if (!found) {
        const PrizeWinnerRecord& edge = rows[static_cast<std::size_t>(kRows - SpecialWinnerCount)];
        if (edge.AwardGrade != kNeverSpecial && edge.Id > 0)
            offer(edge);
    }
}

QString PrizeList::FormatPrizeItems(int k, const std::vector<std::int32_t>& types,
                                    const std::vector<std::int32_t>& counts) const
{
    QString text;
    for (int i = 0;
         i <= k && i < static_cast<int>(types.size()) && i < static_cast<int>(counts.size()); ++i) {
        const int idx = c.match.FindPropById(types[static_cast<std::size_t>(i)]);
        if (idx > 0) {
            const auto& prop = c.match.PropCatalogue.at(static_cast<std::size_t>(idx));
            text += prop.Name + QString::number(counts[static_cast<std::size_t>(i)]) + prop.Unit +
                    QStringLiteral(" ");
        }
    }
    return text;
}

void PrizeList::DrawPrizeList()
{
    ui::Surface& box = *c.rewards.controls().Pic_prizesort;
    box.Cls();
    const ui::FontSpec font{QStringLiteral("宋体"), 10};
    const QFontMetricsF metrics(ui::toQFont(font));
    // The panel shrinks with the small screen's scale, and its rows with it.
    const double sx = std::min(c.scale.ScaleX, 1.0);
    const double sy = std::min(c.scale.ScaleY, 1.0);
    std::array<double, 6> x{};
    x[0] = PrizeColumnStart;
    for (std::size_t col = 1; col < x.size(); ++col)
        x[col] = x[col - 1] + PrizeColumnWidths[col - 1];
    const QDateTime epoch(QDate(1970, 1, 1), QTime(8, 0), QTimeZone::utc());
    for (int row = 1; row <= kRows; ++row) {
        if (PrizeWinners[static_cast<std::size_t>(row)].Id < 1)
            break;
        const PrizeWinnerRecord& r =
            row + SpecialWinnerCount > kRows
                ? SpecialWinners[static_cast<std::size_t>(row + SpecialWinnerCount - kRows)]
                : PrizeWinners[static_cast<std::size_t>(row)];
        const double y =
            (PrizeRowHeight * (row + 1) + PrizeListTop + (PrizeRowHeight - 28) / 2.0 + 3) * sy;
        const ui::VbColor color =
            c.match.RankRowColors[static_cast<std::size_t>(std::min(row - 1, 3))];
        const QString texts[6] = {
            epoch.addSecs(r.WinTime).toString(QStringLiteral("MM-dd HH:mm")),
            r.Nickname,
            r.AwardName,
            QString::number(r.Coins),
            FormatPrizeItems(r.ItemCount, r.ItemTypes, r.ItemCounts),
            QString::number(r.Cigarettes),
        };
        for (std::size_t col = 0; col < 6; ++col) {
            const double left = x[col] * sx - std::round(metrics.horizontalAdvance(texts[col]) / 2);
            box.Print(QPointF(left, y), texts[col], font, color);
        }
    }
    box.update();
}

void PrizeList::bt_prizesort_Click()
{
    ui::Surface& box = *c.rewards.controls().Pic_prizesort;
    if (!box.isHidden()) {
        box.hide();
        return;
    }
    if (PrizeListFirstOpen) {
        RequestPrizeList(0);
        PrizeListFirstOpen = false;
    } else if (PrizeListMore || PrizeWinners[1].Id == 0) {
        RequestPrizeList(PrizeWinners[1].Id);
    }
    PrizeListMore = false;
    DrawPrizeList();
    box.show();
    box.QWidget::raise();
}

void PrizeList::bt_prizesort_MouseMove()
{
    ui::Image& button = c.rewards.controls().bt_prizesort;
    if (button.Tag == QLatin1String("1"))
        return;
    button.Tag = QStringLiteral("1");
    c.media.LoadResGif(582, QStringLiteral("GIF"), button);
}

void PrizeList::ResetPrizeSortHover()
{
    ui::Image& button = c.rewards.controls().bt_prizesort;
    if (button.Tag == QLatin1String("0"))
        return;
    button.Tag = QStringLiteral("0");
    c.media.LoadResGif(581, QStringLiteral("GIF"), button);
}

void PrizeList::Pic_prizesort_KeyDown(int keyCode)
{
    ui::Surface& box = *c.rewards.controls().Pic_prizesort;
    if (keyCode == 27 && !box.isHidden())
        box.hide();
}
