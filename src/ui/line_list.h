#pragma once
// A list box of text lines for a history that only grows: the lines are a vector of strings,
// every row has the height of one line in the list's font, and a paint draws only the rows that
// show, each the way the style draws an item-view row. Adding a line, scrolling or painting costs
// the same however many lines the list holds. It looks and behaves as a QListWidget of one column
// with rows of one size and no horizontal scroll bar (a line wider than the list ends in an
// ellipsis): one current row, chosen by a click or the
// arrow, page, Home and End keys; the wheel and the vertical scroll bar scroll by whole rows.

#include <QAbstractScrollArea>
#include <QString>
#include <QStringList>

#include <vector>

class QStyleOptionViewItem;

namespace ui {

class LineList : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit LineList(QWidget* parent = nullptr);

    int count() const { return static_cast<int>(lines_.size()); }
    const QString& text(int row) const { return lines_.at(static_cast<std::size_t>(row)); }
    void addItem(const QString& line);
    void addItems(const QStringList& lines);
    void clear();

    // The first row that shows; setting it scrolls as far as the list goes towards that row.
    int topIndex() const;
    void setTopIndex(int row);
    // -1 when no row is current.
    int currentRow() const { return current_; }
    void setCurrentRow(int row);
    // The row at a point of the viewport; -1 below the last row.
    int rowAt(QPoint viewportPoint) const;
    // Rows that show whole.
    int pageRows() const;
    int rowHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QStyleOptionViewItem rowOption(int row) const;
    // The size of a row, from the first line as the list measures its rows; recomputed after a
    // change of font or style.
    QSize rowSize() const;
    void updateScrollBar();

    std::vector<QString> lines_;
    int current_ = -1;
    mutable QSize rowSize_;
};

} // namespace ui
