#include "client_frames.h"

namespace frames {

FrameBuilder login(const QString& account, const QString& ticket)
{
    FrameBuilder b(cmd::Login);
    b.u8(14, 1).gbk(16, 16, account).gbk(32, kSessionOffset - 32, ticket);
    return b;
}

FrameBuilder keepAlive(int seat)
{
    FrameBuilder b(cmd::KeepAlive);
    b.seat(seat);
    return b;
}

FrameBuilder continueReply(int seat, bool ready)
{
    FrameBuilder b(cmd::ContinueReply);
    b.seat(seat).value(3, ready ? 1 : 0);
    return b;
}

FrameBuilder clientChat(const ClientChat& f)
{
    FrameBuilder b(cmd::ChatCommand);
    b.seat(f.seat).values(f.kind, f.target, f.kind == 2 ? 97 : 0, f.number).gbk(16, 200, f.text);
    if (f.kind >= 1 && f.kind <= 3)
        b.gbk(217, 16, f.name);
    return b;
}

} // namespace frames
