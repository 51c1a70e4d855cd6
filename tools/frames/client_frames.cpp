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

} // namespace frames
