#pragma once
// Builders of the frames the server sends for the props plug-in (commands 44..46). The client
// hands them whole to the plug-in; their bodies are the plug-in's own. These follow what the
// project's plug-in (tools/demoplugin) reads.

#include "frame.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace frames {

// 44: a notice for the table, GBK text from byte 16 (at most 244 bytes).
FrameBuilder propNotice(const QString& text);
// 45: a prop frame; the plug-in answers it with a frame of bytes 16..259 as they came.
FrameBuilder propFrame(QByteArrayView body);
// 46: the hand's prop amounts, signed 32-bit little-endian at 16 + 4i for seat index i (seat mask
// 1 << i).
FrameBuilder propScores(const std::array<std::int32_t, 4>& amounts);

} // namespace frames
