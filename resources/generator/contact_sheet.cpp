#include "contact_sheet.h"

#include "art.h"

#include <QDir>
#include <QImageReader>
#include <QList>
#include <utility>

namespace contact_sheet {

namespace {

QImage load(const QString& folder, int id)
{
    QImageReader reader(QDir(folder).filePath(QStringLiteral("res/GIF/%1").arg(id)));
    return reader.read();
}

// Ids shown after the tiles: every button, claim word and small picture; large panels are left
// out.
const std::pair<int, int> kButtonRuns[] = {
    {101, 160}, {161, 176}, {381, 398}, {411, 414}, {418, 419}, {421, 424},
    {450, 451}, {501, 502}, {510, 565}, {567, 582}, {640, 667}, {765, 786},
    {806, 835}, {910, 933}, {940, 978}, {668, 685}, {191, 200}, {401, 410},
};

} // namespace

QImage build(const QString& folder, double scale)
{
    const int width = 1400;
    const int gap = 6;
    const int caption = 12;
    QImage sheet(width, 2400, QImage::Format_ARGB32);
    sheet.fill(QColor(30, 90, 60));
    QPainter p(&sheet);
    art::prepare(p);
    QFont font(art::kHei);
    font.setPixelSize(10);
    p.setFont(font);

    // Tiles: one block per view, nine ranks across, four suit rows down.
    int x = gap;
    int y = gap;
    int rowBottom = y;
    for (int view = 0; view < 5; ++view) {
        const QImage first = load(folder, 201 + 36 * view);
        const int w = first.width() + 2;
        const int h = first.height() + 2;
        if (x + 9 * w > width) {
            x = gap;
            y = rowBottom + gap;
        }
        for (int slot = 0; slot < 36; ++slot) {
            const QImage tile = load(folder, 201 + 36 * view + slot);
            p.drawImage(QPoint(x + (slot % 9) * w, y + (slot / 9) * h), tile);
        }
        rowBottom = std::max(rowBottom, y + 4 * h);
        x += 9 * w + 3 * gap;
    }

    // The other pictures, flowed in rows, each with its id underneath.
    x = gap;
    y = rowBottom + 3 * gap;
    rowBottom = y;
    for (const auto& [first, last] : kButtonRuns) {
        for (int id = first; id <= last; ++id) {
            const QImage image = load(folder, id);
            if (image.isNull()) {
                continue;
            }
            const int w = std::max(image.width(), 22);
            if (x + w > width) {
                x = gap;
                y = rowBottom + gap;
            }
            p.drawImage(QPoint(x, y), image);
            p.setPen(QColor(230, 230, 200));
            p.drawText(QRect(x, y + image.height(), w, caption), Qt::AlignCenter,
                       QString::number(id));
            rowBottom = std::max(rowBottom, y + image.height() + caption);
            x += w + gap;
        }
    }
    p.end();
    sheet = sheet.copy(0, 0, width, rowBottom + gap);
    if (scale != 1.0) {
        sheet = sheet.scaled(int(sheet.width() * scale), int(sheet.height() * scale),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return sheet;
}

} // namespace contact_sheet
