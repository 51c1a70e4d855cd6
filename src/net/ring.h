#pragma once
// Byte copies into and out of a ring buffer, wrapping at its end. No socket, no widget.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ring {

// Writes n bytes from pos on; returns the position after them.
inline std::int32_t write(std::vector<std::uint8_t>& ring, std::int32_t pos,
                          const std::uint8_t* data, std::size_t n)
{
    const auto size = ring.size();
    auto at = static_cast<std::size_t>(pos);
    const std::size_t first = std::min(n, size - at);
    std::copy_n(data, first, ring.begin() + static_cast<std::ptrdiff_t>(at));
    std::copy_n(data + first, n - first, ring.begin());
    at = (at + n) % size;
    return static_cast<std::int32_t>(at);
}

// Reads n bytes from pos on; returns the position after them.
inline std::int32_t read(const std::vector<std::uint8_t>& ring, std::int32_t pos, std::uint8_t* out,
                         std::size_t n)
{
    const auto size = ring.size();
    auto at = static_cast<std::size_t>(pos);
    const std::size_t first = std::min(n, size - at);
    std::copy_n(ring.begin() + static_cast<std::ptrdiff_t>(at), first, out);
    std::copy_n(ring.begin(), n - first, out + first);
    at = (at + n) % size;
    return static_cast<std::int32_t>(at);
}

} // namespace ring
