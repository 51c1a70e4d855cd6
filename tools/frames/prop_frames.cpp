#include "prop_frames.h"

#include <algorithm>

namespace frames {

namespace {

constexpr int kBodyStart = 16;
constexpr int kBodyBytes = 244; // up to the session bytes at 260

} // namespace

FrameBuilder propNotice(const QString& text)
{
    FrameBuilder b(cmd::PropFrame44);
    b.gbk(kBodyStart, kBodyBytes, text);
    return b;
}

FrameBuilder propFrame(QByteArrayView body)
{
    FrameBuilder b(cmd::PropFrame);
    b.bytes(kBodyStart, body.first(std::min<qsizetype>(body.size(), kBodyBytes)));
    return b;
}

FrameBuilder propScores(const std::array<std::int32_t, 4>& amounts)
{
    FrameBuilder b(cmd::PropScoreFrame);
    for (int i = 0; i < 4; ++i)
        b.le32(kBodyStart + 4 * i, amounts[std::size_t(i)]);
    return b;
}

} // namespace frames
