// Small procedures shared by the connection code, the dispatcher and the table: seat masks, the own
// concealed hand, waits, text in list boxes by display columns, re-facing a wall tile, the rings'
// positions and the least positive seat value.

#include "app/client.h"
#include "core/gbk.h"
#include "core/vb.h"
#include "mainwindow/table_controls.h"
#include "session/session.h"

#include <QListWidget>
#include <cmath>

std::uint8_t Session::SeatIndexFromBit(std::uint8_t mask)
{
    std::uint8_t index = 0;
    while (mask > 1) {
        mask >>= 1;
        ++index;
    }
    return index;
}

std::uint8_t Session::SeatBitFromIndex(std::uint8_t n)
{
    if (n > 7)
        throw vb::Error(vb::kOverflow, "seat bit out of range");
    return static_cast<std::uint8_t>(1u << n);
}

int Session::FindTileInHand(int image) const
{
    const SeatRecord& own = c.table.custom[0];
    for (int i = own.First; i <= own.First + own.sum - 1; ++i)
        if (vb::At(own.Tiles, i).Image == image)
            return i;
    return -1;
}

bool Session::IsTileInHand(int image) const
{
    return FindTileInHand(image) >= 0;
}

void Session::SleepSeconds(double s)
{
    c.clock().sleepSeconds(std::nearbyint(s * 1000.0) / 1000.0);
}

void Session::WaitSeconds(double s)
{
    c.clock().waitSeconds(s);
}

bool Session::IsSingleByteChar(const QString& s)
{
    if (s.isEmpty())
        throw vb::Error(vb::kSubscriptOutOfRange, "empty text");
    const QChar first = s.front();
    return gbk::byteWidth(first.unicode()) == 1;
}

QStringList Session::WrapByColumns(const QString& text, int width)
{
    QStringList lines;
    const qsizetype n = text.indexOf(QChar(0)) < 0 ? text.size() : text.indexOf(QChar(0));
    int columns = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        columns += IsSingleByteChar(QString(text[i])) ? 1 : 2;
        if (i == n - 1 || columns >= width) {
            lines << QStringLiteral(" ") + text.mid(start, i - start + 1);
            start = i + 1;
            columns = 0;
        }
    }
    return lines;
}

void Session::AddWrappedText(QListWidget& list, const QString& text, int width)
{
    list.addItems(WrapByColumns(text, width));
}

QString Session::PadRight(const QString& s, int n)
{
    if (s.size() >= n)
        return s;
    return QString(n - s.size(), QLatin1Char(' ')) + s;
}

void Session::ShowWallTile(int image, int picture)
{
    ui::Image& tile = c.mainwindow.controls().MJ_Image[image];
    const QString& id = vb::At(c.media.GifTiles, picture);
    tile.setVisible(false);
    c.media.LoadResGif(id, QStringLiteral("GIF"), tile);
    tile.setVisible(true);
}

std::int32_t Session::LeastPositiveCoins() const
{
    std::int32_t least = 0;
    for (std::int32_t value : SeatCoinValues)
        if (value > 0 && (least == 0 || value < least))
            least = value;
    return least;
}
