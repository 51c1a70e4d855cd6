// Stand-ins for the chat windows until the chat is built: plain hidden windows of the chat
// windows' sizes, so that the tool bar, the keys and the boss key can show, place and hide them.
// Every call that would act on the chat is logged as a stand-in (mj.standin).

#include "chat/chat.h"

#include "platform/logging.h"
#include "ui/form.h"

namespace {

std::unique_ptr<ui::Form> makeWindow(const char* name, int width, int height)
{
    auto window =
        std::make_unique<ui::Form>(QString::fromLatin1(name), Qt::Tool | Qt::FramelessWindowHint);
    window->resize(width, height);
    return window;
}

ui::Form& made(std::unique_ptr<ui::Form>& window, const char* name, int width, int height)
{
    if (!window)
        window = makeWindow(name, width, height);
    return *window;
}

} // namespace

Chat::Chat(Client& c) : c(c) {}

Chat::~Chat() = default;

ui::Form& Chat::Talk()
{
    return made(talk_, "Talk", 320, 220);
}

ui::Form& Chat::huifu()
{
    return made(huifu_, "huifu", 240, 260);
}

ui::Form& Chat::frmBiaoqing()
{
    return made(biaoqing_, "frmBiaoqing", 300, 200);
}

void Chat::ComposeChatLine()
{
    standIn("chat", QStringLiteral("ComposeChatLine"));
}

void Chat::ResetPhraseTabs()
{
    standIn("chat", QStringLiteral("ResetPhraseTabs"));
}
