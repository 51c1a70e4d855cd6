#include "platform/plugin_host.h"

#include "platform/logging.h"

#include <QFileInfo>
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

void QtPluginHost::GetSendBuff(QString& picture, QString& text, std::vector<std::uint8_t>& frame,
                               int& kind, std::vector<int>& parameters, QVariantList& extra)
{
    QByteArray bytes(reinterpret_cast<const char*>(frame.data()),
                     static_cast<qsizetype>(frame.size()));
    QList<int> numbers(parameters.begin(), parameters.end());
    if (!call("GetSendBuff", Q_ARG(QString&, picture), Q_ARG(QString&, text),
              Q_ARG(QByteArray&, bytes), Q_ARG(int&, kind), Q_ARG(QList<int>&, numbers),
              Q_ARG(QVariantList&, extra)))
        return;
    frame.assign(bytes.begin(), bytes.end());
    parameters.assign(numbers.begin(), numbers.end());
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
    call("SetKeyDown", Q_ARG(int, key));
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
    call("InitExit", Q_ARG(int, mode));
}
