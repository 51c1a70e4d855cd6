#pragma once
// Frames as the server sends them and as bytes on the socket, for the tests of the wire and of the
// session (the tests link the frame library, tests/frames).

#include "frames/frame.h"
#include "net/game_frame.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>

// A frame as the server sends it, built by the frame library (which encodes independently of the
// client's decoder): the command, the seat, the four header values and the session bytes. The
// builders of frames/server_frames.h make whole frames of one command.
inline GameFrame serverFrame(int command, int seat = 0, std::array<int, 4> values = {},
                             std::array<std::uint8_t, 2> session = {})
{
    return frames::FrameBuilder(command)
        .seat(seat)
        .values(values[0], values[1], values[2], values[3])
        .session(session[0], session[1]);
}

inline QByteArray bytesOf(const GameFrame& f)
{
    return frames::toByteArray(f);
}

inline QByteArray bytesOf(std::initializer_list<GameFrame> frames)
{
    QByteArray all;
    for (const GameFrame& f : frames)
        all += bytesOf(f);
    return all;
}

inline GameFrame frameOf(const QByteArray& bytes)
{
    EXPECT_EQ(bytes.size(), frames::kFrameSize);
    return bytes.size() == frames::kFrameSize ? frames::frameFromBytes(bytes) : GameFrame{};
}
