#pragma once
// The command line the lobby starts the client with: fifteen fields, each ended by "$", passed as
// one argument; and the caption the client's main window takes for such a line.

#include <QString>

namespace lobby {

// The client's main window caption when the line does not choose one.
inline const QString kDefaultClientCaption = QStringLiteral("沃岚麻将");
// The lobby window caption when the line does not choose one.
inline const QString kDefaultLobbyCaption = QStringLiteral("凯坡山庄");

// The fields in line order, as texts: a test may put anything into any field.
struct StartFields {
    QString account = QStringLiteral("demo");
    QString ticket = QStringLiteral("ticket");
    QString host = QStringLiteral("127.0.0.1");
    QString port;
    QString room = QStringLiteral("演示房间");
    QString mode = QStringLiteral("0");
    QString proxyHost;
    QString proxyPort = QStringLiteral("0");
    QString proxyUser;
    QString proxyPassword;
    QString captionMode = QStringLiteral("0");
    QString lobbyCaption;
    QString ownCaption;
    QString props = QStringLiteral("0");
    QString propsValue = QStringLiteral("0");
};

QString startLine(const StartFields& fields);

// The caption the client binds for this command line (its arguments joined with blanks): the own
// window caption (field 13) when field 11 reads as the number 1, otherwise "沃岚麻将". A
// spectator's line (one that does not end in "$") never selects caption mode.
QString clientCaption(const QString& line);

} // namespace lobby
