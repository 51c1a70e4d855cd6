#pragma once
// The props plug-in as the table code calls it: by method name, with the arguments in the order the
// plug-in expects. Until the plug-in host is built this object stands in for a loaded plug-in: it
// notes every call and hands out the outputs a test has queued.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

// The kinds of output the plug-in hands out through GetSendBuff.
enum PluginOutputKind : int {
    PluginText = 0,
    PluginNotice = 1,
    PluginFrame = 2,
    PluginHeadClick = 3,
    PluginKey = 4,
    PluginHeadHover = 5,
};

class PropPluginObject {
public:
    // One output waiting in the plug-in.
    struct Output {
        QString picture;
        QString text;
        std::vector<std::uint8_t> frame;
        int kind = PluginText;
        std::vector<int> parameters;
        QVariantList extra;
    };

    void Rec_MSG(std::array<std::uint8_t, 272>& frame);
    int CheckSendBuff();
    void GetSendBuff(QString& picture, QString& text, std::vector<std::uint8_t>& frame, int& kind,
                     std::vector<int>& parameters, QVariantList& extra);
    int GetScoreInfo(std::array<QString, 4>& texts, std::array<double, 4>& amounts,
                     std::array<std::array<QString, 4>, 2>& infos);
    void InitShowEnd();
    void InitShowNext(bool flag);
    void rec_state(int kind, int value, int seat = -1);
    bool SetUserinfo(const QString& nickname, const QString& seatedName, std::uint8_t seat,
                     int relativeSeat, int flag, std::uint8_t gender, const QString& text,
                     const QString& avatar);
    void ClearUser(int seat);
    void SetKeyDown(int key);
    void FixBuffPos();
    void Ainit(const QString& fileName);
    void InitExit(int mode);

    // For tests: what was called, the outputs to hand out, GetScoreInfo's answer, and a run-time
    // error number Rec_MSG raises (as a failing plug-in would) when not 0.
    QStringList calls;
    std::deque<Output> outputs;
    int scoreInfoResult = 0;
    int recMsgError = 0;
};
