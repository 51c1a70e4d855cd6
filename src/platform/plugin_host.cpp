#include "platform/plugin_host.h"

#include "platform/logging.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QList>
#include <QMetaObject>
#include <QPluginLoader>
#include <QStringList>

#include <algorithm>

QtPluginHost::QtPluginHost() = default;

QtPluginHost::~QtPluginHost()
{
    unload();
}

bool QtPluginHost::load(const QString& libraryPath)
{
    unload();
    if (!QFileInfo(libraryPath).isFile()) {
        qCInfo(lcPlatform) << "no props plug-in at" << libraryPath;
        return false;
    }
    auto loader = std::make_unique<QPluginLoader>(libraryPath);
    const QString iid = loader->metaData().value(QStringLiteral("IID")).toString();
    if (iid != QStringLiteral(MJ_PROP_PLUGIN_IID)) {
        qCWarning(lcPlatform) << "not a props plug-in:" << libraryPath << iid;
        return false;
    }
    if (!loader->instance()) {
        qCWarning(lcPlatform) << "props plug-in not loaded:" << loader->errorString();
        return false;
    }
    loader_ = std::move(loader);
    return true;
}

bool QtPluginHost::loaded() const
{
    return loader_ != nullptr;
}

void QtPluginHost::unload()
{
    if (!loader_)
        return;
    loader_->unload();
    loader_.reset();
}

// Calls the root object's method with the given Q_ARG/Q_RETURN_ARG arguments; false when nothing is
// loaded or the plug-in has no such method.
template <typename... Args> bool QtPluginHost::call(const char* method, Args&&... args)
{
    if (!loader_)
        return false;
    if (QMetaObject::invokeMethod(loader_->instance(), method, Qt::DirectConnection,
                                  std::forward<Args>(args)...))
        return true;
    qCWarning(lcPlatform) << "the props plug-in has no method" << method;
    return false;
}

namespace {

// Up to n values of a list the plug-in filled in; missing ones stay as they were.
template <std::size_t N> void copyInto(std::array<int, N>& to, const QList<int>& from)
{
    for (std::size_t i = 0; i < N && i < std::size_t(from.size()); ++i)
        to[i] = from[qsizetype(i)];
}

template <std::size_t N>
void copyPairs(std::array<std::array<int, 2>, N>& to, const QList<int>& from)
{
    for (std::size_t i = 0; i < 2 * N && i < std::size_t(from.size()); ++i)
        to[i / 2][i % 2] = from[qsizetype(i)];
}

} // namespace

bool QtPluginHost::Initdll(QString& account, QString& ticket, const QString& caller,
                           qlonglong window, const QString& name, int& scaleMode, int& initValue)
{
    bool done = false;
    QObject* self = loader_ ? loader_->instance() : nullptr;
    call("Initdll", Q_RETURN_ARG(bool, done), Q_ARG(QString&, account), Q_ARG(QString&, ticket),
         Q_ARG(QString, caller), Q_ARG(qlonglong, window), Q_ARG(QString, name),
         Q_ARG(QObject*&, self), Q_ARG(int&, scaleMode), Q_ARG(int&, initValue));
    return done;
}

bool QtPluginHost::GetBaoInfo(ChestLayout& layout)
{
    QList<int> positions, centre, targets, label, timing, size, openSize;
    QImage closed, open;
    bool chests = false;
    if (!call("GetBaoInfo", Q_RETURN_ARG(bool, chests), Q_ARG(QList<int>&, positions),
              Q_ARG(QList<int>&, centre), Q_ARG(QList<int>&, targets), Q_ARG(QList<int>&, label),
              Q_ARG(QList<int>&, timing), Q_ARG(QImage&, closed), Q_ARG(QImage&, open),
              Q_ARG(QList<int>&, size), Q_ARG(QList<int>&, openSize)))
        return false;
    copyPairs(layout.ChestPositions, positions);
    copyInto(layout.ChestCentre, centre);
    copyPairs(layout.ChestSeatTargets, targets);
    copyInto(layout.ChestLabelPos, label);
    copyInto(layout.CoinAnimTiming, timing);
    layout.ClosedChestPicture = closed;
    layout.OpenChestPicture = open;
    copyInto(layout.ChestSize, size);
    copyInto(layout.OpenChestSize, openSize);
    return chests;
}

void QtPluginHost::ShowGif(int kind, bool on)
{
    call("ShowGif", Q_ARG(int, kind), Q_ARG(bool, on));
}

void QtPluginHost::Rec_MSG(std::array<std::uint8_t, 272>& frame)
{
    QByteArray bytes(reinterpret_cast<const char*>(frame.data()), 272);
    if (call("Rec_MSG", Q_ARG(QByteArray&, bytes)))
        std::copy_n(bytes.constData(), std::min<qsizetype>(bytes.size(), 272), frame.begin());
}

int QtPluginHost::CheckSendBuff()
{
    int count = 0;
    call("CheckSendBuff", Q_RETURN_ARG(int, count));
    return count;
}

void QtPluginHost::GetSendBuff(QImage& picture, QString& text, std::vector<std::uint8_t>& frame,
                               int& kind, std::vector<int>& box, std::vector<int>& style)
{
    QByteArray bytes(reinterpret_cast<const char*>(frame.data()),
                     static_cast<qsizetype>(frame.size()));
    QList<int> boxList(box.begin(), box.end());
    QList<int> styleList(style.begin(), style.end());
    if (!call("GetSendBuff", Q_ARG(QImage&, picture), Q_ARG(QString&, text),
              Q_ARG(QByteArray&, bytes), Q_ARG(int&, kind), Q_ARG(QList<int>&, boxList),
              Q_ARG(QList<int>&, styleList)))
        return;
    frame.assign(bytes.begin(), bytes.end());
    box.assign(boxList.begin(), boxList.end());
    style.assign(styleList.begin(), styleList.end());
}

int QtPluginHost::GetScoreInfo(std::array<QString, 4>& texts, std::array<double, 4>& amounts,
                               std::array<std::array<QString, 4>, 2>& infos)
{
    QStringList textList(texts.begin(), texts.end());
    QList<double> amountList(amounts.begin(), amounts.end());
    QStringList infoList;
    for (const auto& row : infos)
        infoList.append(QStringList(row.begin(), row.end()));
    int result = 0;
    if (!call("GetScoreInfo", Q_RETURN_ARG(int, result), Q_ARG(QStringList&, textList),
              Q_ARG(QList<double>&, amountList), Q_ARG(QStringList&, infoList)))
        return 0;
    // What the plug-in hands back beyond the arrays' bounds is left out.
    for (std::size_t i = 0; i < texts.size() && i < std::size_t(textList.size()); ++i)
        texts[i] = textList[qsizetype(i)];
    for (std::size_t i = 0; i < amounts.size() && i < std::size_t(amountList.size()); ++i)
        amounts[i] = amountList[qsizetype(i)];
    for (std::size_t i = 0; i < 8 && i < std::size_t(infoList.size()); ++i)
        infos[i / 4][i % 4] = infoList[qsizetype(i)];
    return result;
}

void QtPluginHost::InitShowEnd()
{
    call("InitShowEnd");
}

void QtPluginHost::InitShowNext(bool flag)
{
    call("InitShowNext", Q_ARG(bool, flag));
}

void QtPluginHost::rec_state(int kind, int value, int seat)
{
    if (seat < 0)
        call("rec_state", Q_ARG(int, kind), Q_ARG(int, value));
    else
        call("rec_state", Q_ARG(int, kind), Q_ARG(int, value), Q_ARG(int, seat));
}

bool QtPluginHost::SetUserinfo(const QString& nickname, const QString& seatedName,
                               std::uint8_t seat, int relativeSeat, int flag, std::uint8_t gender,
                               const QString& text, const QString& avatar)
{
    bool done = false;
    call("SetUserinfo", Q_RETURN_ARG(bool, done), Q_ARG(QString, nickname),
         Q_ARG(QString, seatedName), Q_ARG(int, seat), Q_ARG(int, relativeSeat), Q_ARG(int, flag),
         Q_ARG(int, gender), Q_ARG(QString, text), Q_ARG(QString, avatar));
    return done;
}

void QtPluginHost::ClearUser(int seat)
{
    call("ClearUser", Q_ARG(int, seat));
}

void QtPluginHost::SetKeyDown(int key)
{
    call("SetKeyDown", Q_ARG(int&, key));
}

void QtPluginHost::setbankstate(int state)
{
    call("setbankstate", Q_ARG(int, state));
}

void QtPluginHost::UpdataMyProp(bool refresh)
{
    call("UpdataMyProp", Q_ARG(bool, refresh));
}

void QtPluginHost::FixBuffPos()
{
    call("FixBuffPos");
}

void QtPluginHost::Ainit(const QString& fileName)
{
    call("Ainit", Q_ARG(QString, fileName));
}

void QtPluginHost::InitExit(int mode)
{
    call("InitExit", Q_ARG(int&, mode));
}
