#include "app/client.h"

Client::Client(std::unique_ptr<Platform> platform)
    : platform_(std::move(platform)), protocol(*this), media(*this), table(*this), claims(*this),
      mainwindow(*this), settlement(*this), spectator(*this), chat(*this), match(*this),
      rewards(*this)
{
}

Client::~Client() = default;

int Client::msgBox(const QString& prompt, int buttons, const QString& title)
{
    return platform_->boxes->show(prompt, buttons, title);
}

void Client::end(int status)
{
    platform_->end->end(status);
}
