#include "app/client.h"

#include "app/main_form.h"
#include "media/sound_settings.h"
#include "session/other_exit.h"
#include "session/session.h"
#include "ui/scene_dump.h"

Client::Client(std::unique_ptr<Platform> platform)
    : platform_(std::move(platform)), session_(std::make_unique<Session>(*this)),
      session(*session_), media(*this), table(*this), claims(*this), mainwindow(*this),
      ownPlay(*this), settlement(*this), spectator(*this), chat(*this), match(*this),
      rewards(*this), tick(*this)
{
    platform_->end->addHook(&ui::writeSceneDumpIfRequested);
}

Client::~Client() = default;

int Client::msgBox(const QString& prompt, int buttons, const QString& title)
{
    return platform_->boxes->show(prompt, buttons, title);
}

MainForm& Client::mainForm()
{
    if (!mainForm_)
        mainForm_ = std::make_unique<MainForm>(*this);
    return *mainForm_;
}

VosSet& Client::vosSet()
{
    if (!vosSet_)
        vosSet_ = std::make_unique<VosSet>(*this);
    return *vosSet_;
}

frmOtherExit& Client::otherExit()
{
    if (!otherExit_)
        otherExit_ = std::make_unique<frmOtherExit>(*this);
    return *otherExit_;
}

void Client::unloadOtherExit()
{
    if (otherExit_) {
        otherExit_->hide();
        otherExit_.release()->deleteLater();
    }
}

void Client::end(int status)
{
    platform_->end->end(status);
}
