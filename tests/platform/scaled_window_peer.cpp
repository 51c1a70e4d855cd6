// A window with child widgets in a process of its own, at the scale its environment gives Qt
// (QT_SCALE_FACTOR), driven by the window system tests:
//   scaled_window_peer <folder> draw   the program's drawing at the scale (drawWindowsAtScale)
//   scaled_window_peer <folder> plain  Qt's own drawing
// It shows the window, keeps what the screen shows of it once every child has been drawn as
// <folder>/first.png, then moves a child and changes a text box's text and keeps the window again,
// once both have been drawn anew, as <folder>/changed.png (the window's own pixels on the screen).
// The program's drawing at a scale under 1 follows each change with the pixels around it, which
// draws the window once more.
// It prints "kept" and ends with 0, or prints what it waited for in vain and ends with 1.

#include "platform/window_system.h"
#include "scaled_window_layout.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Counts the paint events of the widgets it watches.
class PaintCount final : public QObject {
public:
    using QObject::QObject;
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

QWidget* block(QWidget& parent, const scaledwindow::Block& b)
{
    auto* widget = new QWidget(&parent);
    widget->setGeometry(b.place);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(b.colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    return widget;
}

int fail(const char* what)
{
    std::printf("%s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return fail("usage: scaled_window_peer <folder> draw|plain");
    QApplication app(argc, argv);
    const bool drawn = std::strcmp(argv[2], "draw") == 0;
    if (drawn)
        drawWindowsAtScale();
    const bool followedUp = drawn && qApp->devicePixelRatio() < 1;
    const QString folder = QString::fromLocal8Bit(argv[1]);

    using namespace scaledwindow;
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(QRect(QPoint(0, 0), kWindow));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kBack));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    QWidget* moving = block(window, kMoving);
    QWidget* outer = block(window, kOuter);
    block(*outer, kInner);
    auto* text = new QLineEdit(&window);
    text->setGeometry(kText);
    text->setText(QString::fromLatin1(kFirstText));

    PaintCount painted;
    moving->installEventFilter(&painted);
    text->installEventFilter(&painted);
    PaintCount windowPainted;
    window.installEventFilter(&windowPainted);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) ||
        !QTest::qWaitFor([&] { return painted.count >= 2; }))
        return fail("the window was not drawn");
    const auto keep = [&](const char* name) {
        return window.screen()->grabWindow(window.winId()).toImage().save(folder + '/' + name);
    };
    if (!keep("first.png"))
        return fail("the window could not be kept");

    painted.count = windowPainted.count = 0;
    moving->move(kMoved);
    text->setText(QString::fromLatin1(kChangedText));
    if (!QTest::qWaitFor(
            [&] { return painted.count >= 2 && windowPainted.count >= (followedUp ? 2 : 1); }))
        return fail("the change was not drawn");
    if (!keep("changed.png"))
        return fail("the window could not be kept");
    std::printf("kept\n");
    return 0;
}
