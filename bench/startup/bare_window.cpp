// The yardstick for the client's start-up: a bare Qt Widgets window of the table's size with one
// label in CJK text, and nothing else.
//
//   mj_bare_window [--tick]
//
// With --tick it also runs a 50 ms timer that stops and restarts itself on every timeout, as the
// client's tick does and doing nothing else: the yardstick for the client resting at a table.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("沃岚麻将"));
    label.setAlignment(Qt::AlignCenter);
    label.setWindowTitle(QStringLiteral("bare"));
    label.resize(1024, 768);
    label.show();
    QTimer tick;
    tick.setInterval(50);
    QObject::connect(&tick, &QTimer::timeout, &tick, [&tick] {
        tick.stop();
        tick.start();
    });
    if (argc > 1 && std::strcmp(argv[1], "--tick") == 0)
        tick.start();
    return app.exec();
}
