#pragma once
// The props plug-in as the table code calls it: by method name, with the arguments in the order the
// plug-in expects, "ref" arguments as references that the plug-in may change. The program's host
// loads the plug-in library with QPluginLoader and calls its root object late-bound; the unit tests
// script a host of their own.

#include "platform/prop_plugin_api.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QPluginLoader;

// The treasure chests' layout as the plug-in hands it out, in the table's design units.
struct ChestLayout {
    std::array<std::array<int, 2>, propplugin::kChests> ChestPositions{}; // left, top
    std::array<int, 2> ChestCentre{};
    std::array<std::array<int, 2>, 4> ChestSeatTargets{}; // by relative seat
    std::array<int, 2> ChestLabelPos{};                   // horizontal centre, top
    std::array<int, 2> CoinAnimTiming{};                  // interval in ms, steps
    QImage ClosedChestPicture;
    QImage OpenChestPicture;
    std::array<int, 2> ChestSize{};
    std::array<int, 2> OpenChestSize{};
};

class PluginHost {
public:
    virtual ~PluginHost() = default;

    // Loads the plug-in library; false, with nothing loaded, when the file is missing or holds no
    // plug-in. Until a plug-in is loaded every call below does nothing and answers 0.
    virtual bool load(const QString& libraryPath) = 0;
    virtual bool loaded() const = 0;
    virtual void unload() = 0;

    // False: the plug-in refuses to run (or is not loaded).
    virtual bool Initdll(QString& account, QString& ticket, const QString& caller, qlonglong window,
                         const QString& name, int& scaleMode, int& initValue) = 0;
    // True: treasure-chest mode, with the layout filled in.
    virtual bool GetBaoInfo(ChestLayout& layout) = 0;
    virtual void ShowGif(int kind, bool on) = 0;
    virtual void Rec_MSG(std::array<std::uint8_t, 272>& frame) = 0;
    virtual int CheckSendBuff() = 0;
    // One output: its picture, text, frame, kind and, for a notice, its box and style.
    virtual void GetSendBuff(QImage& picture, QString& text, std::vector<std::uint8_t>& frame,
                             int& kind, std::vector<int>& box, std::vector<int>& style) = 0;
    virtual int GetScoreInfo(std::array<QString, 4>& texts, std::array<double, 4>& amounts,
                             std::array<std::array<QString, 4>, 2>& infos) = 0;
    virtual void InitShowEnd() = 0;
    virtual void InitShowNext(bool flag) = 0;
    // seat < 0: the two-argument form.
    virtual void rec_state(int kind, int value, int seat = -1) = 0;
    virtual bool SetUserinfo(const QString& nickname, const QString& seatedName, std::uint8_t seat,
                             int relativeSeat, int flag, std::uint8_t gender, const QString& text,
                             const QString& avatar) = 0;
    virtual void ClearUser(int seat) = 0;
    virtual void SetKeyDown(int key) = 0;
    // The table's windows and panels took the foreground (state 2 closes the plug-in's bank view).
    virtual void setbankstate(int state) = 0;
    // The player leaves: the plug-in saves the held props (false: no refresh from the server).
    virtual void UpdataMyProp(bool refresh) = 0;
    virtual void FixBuffPos() = 0;
    virtual void Ainit(const QString& fileName) = 0;
    virtual void InitExit(int mode) = 0;
};

// The program's host. The plug-in's root object offers the calls above as invokable methods with
// the Qt types of platform/prop_plugin_api.h. A library whose root object has another interface id
// is not loaded; a method the plug-in lacks is logged and answers 0.
class QtPluginHost final : public PluginHost {
public:
    QtPluginHost();
    ~QtPluginHost() override;

    bool load(const QString& libraryPath) override;
    bool loaded() const override;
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

private:
    template <typename... Args> bool call(const char* method, Args&&... args);

    std::unique_ptr<QPluginLoader> loader_;
};
