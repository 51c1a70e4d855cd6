#include "app/client.h"

#include "mainwindow/main_form.h"
#include "media/sound_settings.h"
#include "protocol/protocol.h"
#include "ui/scene_dump.h"

Client::Client(std::unique_ptr<Platform> platform)
    : platform_(std::move(platform)), protocol_(std::make_unique<Protocol>(*this)),
      protocol(*protocol_), media(*this), table(*this), claims(*this), mainwindow(*this),
      settlement(*this), spectator(*this), chat(*this), match(*this), rewards(*this)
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

void Client::end(int status)
{
    platform_->end->end(status);
}
