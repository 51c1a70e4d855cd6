#include "chat/chat.h"

#include "platform/logging.h"

#include <QApplication>
#include <QWidget>

QString Chat::FilterChatText(const QString& text)
{
    standIn("chat", QStringLiteral("FilterChatText"));
    return text;
}

void Chat::ShowSpeakBox(int seat)
{
    standIn("chat", QStringLiteral("ShowSpeakBox(%1)").arg(seat));
}

QList<QWidget*> Chat::SpeakBoxes()
{
    QList<QWidget*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowTitle() == QLatin1String("speakbox"))
            boxes << w;
    }
    return boxes;
}
