#pragma once
// The fields of the command line the lobby starts the client with, in their order on the line.

#include <QString>
#include <cstdint>

struct CommandLine {
    QString AccountName;
    QString LobbyTicket;
    QString ServerHost;
    int ServerPort = 0;
    int ConnectMode = 0; // 0 direct, 5 through SOCKS5
    QString ProxyHost;
    int ProxyPort = 0;
    QString ProxyUser;
    std::uint8_t ProxyUserLen = 0;
    QString ProxyPassword;
    std::uint8_t ProxyPasswordLen = 0;
    bool WindowCaptionMode = false; // the window takes WindowCaption, the lobby is LobbyCaption
    QString WindowCaption;
    int Prop_swicth = 0; // 1: load the props plug-in
    int PropInitValue = 0;
};
