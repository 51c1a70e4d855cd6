#include "match/match_fields.h"

#include "core/vb.h"

namespace matchfields {

std::int32_t Long(const frame::Reader& body, std::size_t offset)
{
    return vb::CheckLng(body.u32(offset, frame::LittleEndian));
}

std::int32_t WordLong(const frame::Reader& body, std::size_t offset)
{
    return body.u16(offset, frame::LittleEndian);
}

std::int16_t WordInt(const frame::Reader& body, std::size_t offset)
{
    return vb::CheckInt(body.u16(offset, frame::LittleEndian));
}

double Big(const frame::Reader& body, std::size_t offset)
{
    return static_cast<double>(body.u64(offset, frame::LittleEndian));
}

QString Text(const frame::Reader& body, std::size_t offset, std::size_t last)
{
    if (offset > last)
        return {};
    return body.text(offset, last - offset + 1, gbk::ByteRule::MixedTrailPastEnd);
}

} // namespace matchfields
