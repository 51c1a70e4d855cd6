// The list of text lines against a QListWidget of rows of one size set up alike: the same pixels,
// the same current row and first row after the same clicks, keys and scrolling.

#include "ui/line_list.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The two lists side by side in one window, with the same lines, font and colours.
struct Pair {
    QWidget window;
    ui::LineList* own = new ui::LineList(&window);
    QListWidget* qt = new QListWidget(&window);

    explicit Pair(int lines, const QString& line = QStringLiteral(" 玩家%1说道： 这一局打得真不错"))
    {
        qt->setUniformItemSizes(true);
        qt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QFont font = window.font();
        font.setPointSizeF(10.5);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Text, QColor(0x20, 0x20, 0x60));
        palette.setColor(QPalette::Base, QColor(0xF0, 0xF8, 0xFF));
        QStringList texts;
        for (int i = 0; i < lines; ++i)
            texts << line.arg(i);
        int x = 0;
        for (QAbstractScrollArea* list :
             {static_cast<QAbstractScrollArea*>(own), static_cast<QAbstractScrollArea*>(qt)}) {
            list->setFont(font);
            list->setPalette(palette);
            list->setGeometry(x, 0, 305, 158);
            x += 320;
        }
        own->addItems(texts);
        qt->addItems(texts);
        window.resize(640, 160);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    int qtTop() const { return qt->verticalScrollBar()->value(); }

    void expectSame(const std::string& what)
    {
        // Neither has the focus, which draws the current row otherwise.
        own->clearFocus();
        qt->clearFocus();
        // The widget lays its rows out when its event comes; now, for the comparison.
        qt->doItemsLayout();
        // Both show or hide their scroll bars when their queued events come.
        QCoreApplication::processEvents();
        EXPECT_EQ(own->count(), qt->count()) << what;
        EXPECT_EQ(own->currentRow(), qt->currentRow()) << what;
        EXPECT_EQ(own->topIndex(), qtTop()) << what;
        EXPECT_EQ(own->verticalScrollBar()->maximum(), qt->verticalScrollBar()->maximum()) << what;
        EXPECT_EQ(own->verticalScrollBar()->isVisible(), qt->verticalScrollBar()->isVisible())
            << what;
        const QImage ownPixels = own->grab().toImage();
        const QImage qtPixels = qt->grab().toImage();
        EXPECT_TRUE(ownPixels == qtPixels) << what;
        if (ownPixels != qtPixels) {
            ownPixels.save(QStringLiteral("line_list_own.png"));
            qtPixels.save(QStringLiteral("line_list_qt.png"));
        }
    }
};

TEST(LineList, LooksAndScrollsAsAListWidgetOfOneRowSize)
{
    struct Case {
        const char* what;
        int lines;
        std::function<void(Pair&)> act;
    };
    const Case cases[] = {
        {"empty", 0, [](Pair&) {}},
        {"a few lines, no scroll bar", 3, [](Pair&) {}},
        {"many lines, at the top", 40, [](Pair&) {}},
        {"the last line asked to the top: as far down as the list goes", 40,
         [](Pair& p) {
             p.own->setTopIndex(p.own->count() - 1);
             p.qt->scrollToItem(p.qt->item(p.qt->count() - 1), QAbstractItemView::PositionAtTop);
         }},
        {"a line added at the bottom", 40,
         [](Pair& p) {
             p.own->setTopIndex(39);
             p.qt->scrollToItem(p.qt->item(39), QAbstractItemView::PositionAtTop);
             p.own->addItem(QStringLiteral(" 新的一行"));
             p.qt->addItem(QStringLiteral(" 新的一行"));
         }},
        {"cleared after scrolling", 40,
         [](Pair& p) {
             p.own->setTopIndex(20);
             p.qt->verticalScrollBar()->setValue(20);
             p.own->clear();
             p.qt->clear();
         }},
        {"a click on a row makes it current", 40,
         [](Pair& p) {
             for (QAbstractScrollArea* list : {static_cast<QAbstractScrollArea*>(p.own),
                                               static_cast<QAbstractScrollArea*>(p.qt)})
                 QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(40, 30));
         }},
        {"a click below the last row changes nothing", 3,
         [](Pair& p) {
             for (QAbstractScrollArea* list : {static_cast<QAbstractScrollArea*>(p.own),
                                               static_cast<QAbstractScrollArea*>(p.qt)})
                 QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(40, 120));
         }},
        {"keys move the current row and keep it in view", 40,
         [](Pair& p) {
             for (QWidget* list : {static_cast<QWidget*>(p.own), static_cast<QWidget*>(p.qt)}) {
                 list->setFocus();
                 QTest::mouseClick(static_cast<QAbstractScrollArea*>(list)->viewport(),
                                   Qt::LeftButton, {}, QPoint(40, 5));
                 for (const Qt::Key key :
                      {Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Up,
                       Qt::Key_End, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_Down})
                     QTest::keyClick(list, key);
             }
         }},
        {"the scroll bar's page step", 40,
         [](Pair& p) {
             p.own->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
             p.qt->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
         }},
    };
    for (const Case& c : cases) {
        Pair pair(c.lines);
        c.act(pair);
        pair.expectSame(c.what);
    }
}

TEST(LineList, RowsWiderThanTheListEndInAnEllipsis)
{
    Pair pair(12, QStringLiteral(" 一行很长很长很长很长很长很长很长很长很长很长很长很长的话%1"));
    pair.expectSame("wide rows");
}

} // namespace
