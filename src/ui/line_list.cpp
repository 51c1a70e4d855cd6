#include "ui/line_list.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace ui {

LineList::LineList(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(1);
}

void LineList::addItem(const QString& line)
{
    lines_.push_back(line);
    updateScrollBar();
    viewport()->update();
}

void LineList::addItems(const QStringList& lines)
{
    lines_.insert(lines_.end(), lines.begin(), lines.end());
    updateScrollBar();
    viewport()->update();
}

void LineList::clear()
{
    lines_.clear();
    lines_.shrink_to_fit();
    current_ = -1;
    rowSize_ = QSize();
    updateScrollBar();
    viewport()->update();
}

int LineList::topIndex() const
{
    return verticalScrollBar()->value();
}

void LineList::setTopIndex(int row)
{
    verticalScrollBar()->setValue(row);
}

void LineList::setCurrentRow(int row)
{
    row = count() == 0 ? -1 : std::clamp(row, 0, count() - 1);
    if (row == current_)
        return;
    current_ = row;
    if (row >= 0) {
        // Into view: at the top when above it, at the bottom when below it.
        if (row < topIndex())
            setTopIndex(row);
        else if (row >= topIndex() + pageRows())
            setTopIndex(row - pageRows() + 1);
    }
    viewport()->update();
}

int LineList::rowHeight() const
{
    return std::max(1, rowSize().height());
}

int LineList::pageRows() const
{
    return std::max(1, viewport()->height() / rowHeight());
}

int LineList::rowAt(QPoint viewportPoint) const
{
    if (viewportPoint.y() < 0)
        return -1;
    const int row = topIndex() + viewportPoint.y() / rowHeight();
    return row < count() ? row : -1;
}

QStyleOptionViewItem LineList::rowOption(int row) const
{
    // As an item view makes the option of a row of text.
    QStyleOptionViewItem option;
    option.initFrom(viewport());
    option.state &= ~QStyle::State_MouseOver;
    option.font = font();
    option.fontMetrics = QFontMetrics(option.font);
    if (!hasFocus())
        option.state &= ~QStyle::State_Active;
    option.state &= ~QStyle::State_HasFocus;
    const int icon = style()->pixelMetric(QStyle::PM_ListViewIconSize, nullptr, this);
    option.decorationSize = QSize(icon, icon);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = Qt::ElideRight;
    option.showDecorationSelected =
        style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, this);
    option.locale = locale();
    option.locale.setNumberOptions(QLocale::OmitGroupSeparator);
    option.widget = this;
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = text(row);
    return option;
}

QSize LineList::rowSize() const
{
    if (!rowSize_.isValid() && !lines_.empty()) {
        // The last line stands for all, as a list of rows of one size measures them.
        const QStyleOptionViewItem option = rowOption(count() - 1);
        rowSize_ = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
    }
    if (!rowSize_.isValid())
        return {0, QFontMetrics(font()).height()};
    return rowSize_;
}

void LineList::updateScrollBar()
{
    QScrollBar& bar = *verticalScrollBar();
    bar.setPageStep(pageRows());
    bar.setRange(0, std::max(0, count() - pageRows()));
}

void LineList::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const int height = rowHeight();
    const int width = viewport()->width(); // a longer line ends in an ellipsis
    const bool focus = hasFocus() || viewport()->hasFocus();
    const int last = std::min(count(), topIndex() + viewport()->height() / height + 2);
    for (int row = topIndex(), y = 0; row < last; ++row, y += height) {
        QStyleOptionViewItem option = rowOption(row);
        option.rect = QRect(0, y, width, height);
        if (row == current_)
            option.state |= QStyle::State_Selected;
        if (option.state & QStyle::State_Enabled)
            option.palette.setCurrentColorGroup(QPalette::Normal);
        if (focus && row == current_)
            option.state |= QStyle::State_HasFocus;
        style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, this);
    }
}

void LineList::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

void LineList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        const int row = rowAt(event->position().toPoint());
        if (row >= 0)
            setCurrentRow(row);
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void LineList::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        if (current_ >= 0)
            QApplication::clipboard()->setText(text(current_));
        event->accept();
        return;
    }
    const int start = current_ < 0 ? 0 : current_;
    switch (event->key()) {
    case Qt::Key_Up:
        setCurrentRow(current_ < 0 ? 0 : current_ - 1);
        break;
    case Qt::Key_Down:
        setCurrentRow(current_ < 0 ? 0 : current_ + 1);
        break;
    case Qt::Key_PageUp:
        setCurrentRow(start - pageRows());
        break;
    case Qt::Key_PageDown:
        setCurrentRow(start + pageRows());
        break;
    case Qt::Key_Home:
        setCurrentRow(0);
        break;
    case Qt::Key_End:
        setCurrentRow(count() - 1);
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
}

void LineList::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        rowSize_ = QSize();
        updateScrollBar();
    }
    QAbstractScrollArea::changeEvent(event);
}

void LineList::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void LineList::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void LineList::scrollContentsBy(int, int)
{
    viewport()->update();
}

} // namespace ui
