#include "chat/chat.h"

QString Chat::FilterChatText(const QString& text)
{
    stubCalls << QStringLiteral("FilterChatText");
    return text;
}

void Chat::ShowSpeakBox(int seat)
{
    stubCalls << QStringLiteral("ShowSpeakBox(%1)").arg(seat);
}
