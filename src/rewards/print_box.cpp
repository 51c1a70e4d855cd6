#include "rewards/print_box.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

namespace rewards {

PrintBox::PrintBox(QWidget* parent) : ui::Surface(parent)
{
    publish();
}

void PrintBox::Cls()
{
    printed_.clear();
    publish();
    update();
}

void PrintBox::Print(const QString& text, QPointF at, ui::VbColor color)
{
    printed_.push_back({text, at, color});
    publish();
    update();
}

double PrintBox::TextWidth(const QString& text) const
{
    return QFontMetricsF(qfont()).horizontalAdvance(text);
}

QFont PrintBox::qfont() const
{
    QFont font(ui::fontFamily(Font.name));
    font.setPixelSize(ui::fontPixelSize(Font.size));
    font.setBold(Font.bold);
    return font;
}

void PrintBox::publish()
{
    QStringList items;
    for (const Printed& p : printed_)
        items << p.text;
    setProperty("items", items);
}

void PrintBox::paintEvent(QPaintEvent* event)
{
    ui::Surface::paintEvent(event);
    QPainter painter(this);
    const QFont font = qfont();
    painter.setFont(font);
    const double ascent = QFontMetricsF(font).ascent();
    for (const Printed& p : printed_) {
        painter.setPen(ui::toQColor(p.color));
        painter.drawText(p.at + QPointF(0, ascent), p.text);
    }
}

} // namespace rewards
