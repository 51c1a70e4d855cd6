// The yardstick for the client's start-up: a bare Qt Widgets window of the table's size with one
// label in CJK text, and nothing else.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("沃岚麻将"));
    label.setAlignment(Qt::AlignCenter);
    label.setWindowTitle(QStringLiteral("bare"));
    label.resize(1024, 768);
    label.show();
    return app.exec();
}
