#include "support/scripted_plugin_host.h"

#include "core/vb.h"

bool ScriptedPluginHost::load(const QString& libraryPath)
{
    calls << QStringLiteral("load(%1)").arg(libraryPath);
    loaded_ = !failLoad;
    return loaded_;
}

void ScriptedPluginHost::unload()
{
    calls << QStringLiteral("unload");
    loaded_ = false;
}

bool ScriptedPluginHost::Initdll(QString& account, QString& ticket, const QString& caller,
                                 qlonglong, const QString& name, int& scaleMode, int& initValue)
{
    calls << QStringLiteral("Initdll(%1,%2,%3,%4,%5,%6)")
                 .arg(account, ticket, caller, name)
                 .arg(scaleMode)
                 .arg(initValue);
    return loaded_ && initdllResult;
}

bool ScriptedPluginHost::GetBaoInfo(ChestLayout& filled)
{
    calls << QStringLiteral("GetBaoInfo");
    filled = layout;
    return chestMode;
}

void ScriptedPluginHost::ShowGif(int kind, bool on)
{
    calls << QStringLiteral("ShowGif(%1,%2)").arg(kind).arg(on ? -1 : 0);
}

void ScriptedPluginHost::Rec_MSG(std::array<std::uint8_t, 272>& frame)
{
    calls << QStringLiteral("Rec_MSG(%1)").arg(frame[3]);
    if (recMsgError != 0)
        throw vb::Error(recMsgError, "plug-in call failed");
}

int ScriptedPluginHost::CheckSendBuff()
{
    return static_cast<int>(outputs.size());
}

void ScriptedPluginHost::GetSendBuff(QImage& picture, QString& text,
                                     std::vector<std::uint8_t>& frame, int& kind,
                                     std::vector<int>& box, std::vector<int>& style)
{
    calls << QStringLiteral("GetSendBuff");
    if (outputs.empty())
        return;
    Output out = std::move(outputs.front());
    outputs.pop_front();
    picture = out.picture;
    text = out.text;
    frame = std::move(out.frame);
    kind = out.kind;
    box = std::move(out.box);
    style = std::move(out.style);
}

int ScriptedPluginHost::GetScoreInfo(std::array<QString, 4>& texts, std::array<double, 4>& amounts,
                                     std::array<std::array<QString, 4>, 2>& filled)
{
    calls << QStringLiteral("GetScoreInfo");
    if (scoreInfoResult == 1) {
        texts = scoreTexts;
        amounts = scores;
        filled = infos;
    }
    return scoreInfoResult;
}

void ScriptedPluginHost::InitShowEnd()
{
    calls << QStringLiteral("InitShowEnd");
}

void ScriptedPluginHost::InitShowNext(bool flag)
{
    calls << QStringLiteral("InitShowNext(%1)").arg(flag ? -1 : 0);
}

void ScriptedPluginHost::rec_state(int kind, int value, int seat)
{
    calls << (seat < 0 ? QStringLiteral("rec_state(%1,%2)").arg(kind).arg(value)
                       : QStringLiteral("rec_state(%1,%2,%3)").arg(kind).arg(value).arg(seat));
}

bool ScriptedPluginHost::SetUserinfo(const QString& nickname, const QString&, std::uint8_t seat,
                                     int relativeSeat, int, std::uint8_t, const QString&,
                                     const QString&)
{
    calls << QStringLiteral("SetUserinfo(%1,%2,%3)").arg(nickname).arg(seat).arg(relativeSeat);
    return userinfoResult;
}

void ScriptedPluginHost::ClearUser(int seat)
{
    calls << QStringLiteral("ClearUser(%1)").arg(seat);
}

void ScriptedPluginHost::SetKeyDown(int key)
{
    calls << QStringLiteral("SetKeyDown(%1)").arg(key);
}

void ScriptedPluginHost::setbankstate(int state)
{
    calls << QStringLiteral("setbankstate(%1)").arg(state);
}

void ScriptedPluginHost::UpdataMyProp(bool refresh)
{
    calls << QStringLiteral("UpdataMyProp(%1)").arg(refresh ? 1 : 0);
}

void ScriptedPluginHost::FixBuffPos()
{
    calls << QStringLiteral("FixBuffPos");
}

void ScriptedPluginHost::Ainit(const QString& fileName)
{
    calls << QStringLiteral("Ainit(%1)").arg(fileName);
}

void ScriptedPluginHost::InitExit(int mode)
{
    calls << QStringLiteral("InitExit(%1)").arg(mode);
}
