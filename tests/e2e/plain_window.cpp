// A plain full-screen window, as any program shows one: a line to type in that fills the screen,
// titled by the first argument. Each change of the line is written to standard output, one line
// each. The tests of the table measure against it what a window manager gives the windows of other
// programs over a full-screen window that does nothing of its own about them.

#include <QApplication>
#include <QLineEdit>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLineEdit line;
    line.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("plain"));
    QObject::connect(&line, &QLineEdit::textChanged, [](const QString& text) {
        std::fputs(text.toUtf8().append('\n').constData(), stdout);
        std::fflush(stdout);
    });
    line.showFullScreen();
    return app.exec();
}
