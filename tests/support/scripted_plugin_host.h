#pragma once
// The props plug-in of the unit tests: it notes every call, hands out the outputs a test has
// queued, and loads whatever it is asked to unless told to fail.

#include "platform/plugin_host.h"

#include <QString>
#include <QStringList>
#include <deque>

class ScriptedPluginHost final : public PluginHost {
public:
    // One output waiting in the plug-in.
    struct Output {
        QImage picture;
        QString text;
        std::vector<std::uint8_t> frame;
        int kind = propplugin::OutMessage;
        std::vector<int> box;
        std::vector<int> style;
    };

    bool load(const QString& libraryPath) override;
    bool loaded() const override { return loaded_; }
    void unload() override;

    bool Initdll(QString& account, QString& ticket, const QString& caller, qlonglong window,
                 const QString& name, int& scaleMode, int& initValue) override;
    bool GetBaoInfo(ChestLayout& layout) override;
    void ShowGif(int kind, bool on) override;
    void Rec_MSG(std::array<std::uint8_t, 272>& frame) override;
    int CheckSendBuff() override;
    void GetSendBuff(QImage& picture, QString& text, std::vector<std::uint8_t>& frame, int& kind,
                     std::vector<int>& box, std::vector<int>& style) override;
    int GetScoreInfo(std::array<QString, 4>& texts, std::array<double, 4>& amounts,
                     std::array<std::array<QString, 4>, 2>& infos) override;
    void InitShowEnd() override;
    void InitShowNext(bool flag) override;
    void rec_state(int kind, int value, int seat = -1) override;
    bool SetUserinfo(const QString& nickname, const QString& seatedName, std::uint8_t seat,
                     int relativeSeat, int flag, std::uint8_t gender, const QString& text,
                     const QString& avatar) override;
    void ClearUser(int seat) override;
    void SetKeyDown(int key) override;
    void setbankstate(int state) override;
    void UpdataMyProp(bool refresh) override;
    void FixBuffPos() override;
    void Ainit(const QString& fileName) override;
    void InitExit(int mode) override;

    // What was called, the outputs to hand out, the answers of Initdll, GetBaoInfo (with the
    // layout it hands out), SetUserinfo and GetScoreInfo (with the result it fills in once it
    // answers 1), a run-time error number Rec_MSG raises (as a failing plug-in would) when not 0,
    // and whether load() fails.
    QStringList calls;
    std::deque<Output> outputs;
    bool initdllResult = true;
    bool chestMode = false;
    ChestLayout layout;
    bool userinfoResult = true;
    int scoreInfoResult = 0;
    std::array<QString, 4> scoreTexts{};
    std::array<double, 4> scores{};
    std::array<std::array<QString, 4>, 2> infos{};
    int recMsgError = 0;
    bool failLoad = false;

private:
    bool loaded_ = false;
};
