#include "match/match_fields.h"

#include "core/gbk.h"
#include "core/vb.h"
#include "net/frame_numbers.h"

namespace matchfields {

namespace {

std::int64_t littleEndian(const GameFrame& frame, std::size_t offset, frame::Width width)
{
    return frame::readNumber(
        frame, {offset, width, frame::ByteOrder::LittleEndian, frame::Sign::Unsigned});
}

} // namespace

std::int32_t Long(const GameFrame& frame, std::size_t offset)
{
    return vb::CheckLng(littleEndian(frame, offset, frame::Width::Long));
}

std::int32_t WordLong(const GameFrame& frame, std::size_t offset)
{
    return static_cast<std::int32_t>(littleEndian(frame, offset, frame::Width::Word));
}

std::int16_t WordInt(const GameFrame& frame, std::size_t offset)
{
    return vb::CheckInt(littleEndian(frame, offset, frame::Width::Word));
}

double Big(const GameFrame& frame, std::size_t offset)
{
    const std::int64_t low = littleEndian(frame, offset, frame::Width::Long);
    const std::int64_t high = littleEndian(frame, offset + 4, frame::Width::Long);
    return static_cast<double>(high) * 4294967296.0 + static_cast<double>(low);
}

QString Text(const GameFrame& frame, std::size_t offset, std::size_t last)
{
    if (offset > last)
        return {};
    return gbk::readField(frame, offset, last - offset + 1, gbk::ByteRule::MixedTrailPastEnd);
}

} // namespace matchfields
