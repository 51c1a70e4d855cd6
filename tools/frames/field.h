#pragma once
// One typed field of a frame, as the scenario files name them ("16 gbk 16 u1", "11 u8 15"): it can
// be written into a frame to send, or compared with a received frame.
//
// Numbers compare by their bit pattern in the field's width, so "u16 -1" and "i16 65535" both
// name FF FF; what differs is how a mismatching value is shown.

#include "frame.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace frames {

struct Field {
    enum class Type {
        U8,  // one byte
        U16, // little-endian numbers
        I16,
        U32,
        I32,
        I64,
        Be16, // big-endian numbers (the header's byte order)
        Be32,
        Gbk,  // GBK text in `width` bytes, zero-filled; compared up to its first zero byte
        Hex,  // raw bytes
        Fill, // `width` bytes of one value
    };

    int offset = 0;
    Type type = Type::U8;
    int width = 1;           // bytes the field covers
    std::int64_t number = 0; // the number, or Fill's byte
    QString text{};          // Gbk
    QByteArray bytes{};      // Hex
};

// The type of a field by its scenario name: u8, u16, i16, u32, i32, i64, be16, be32, gbk, hex,
// fill.
std::optional<Field::Type> fieldType(QStringView name);
// The byte width of a number type, 0 for the others.
int numberWidth(Field::Type type);

// Throws FrameError when the field does not fit the frame or its value does not fit the field.
void writeField(Frame& frame, const Field& field);
// Nothing when the frame holds the field's value; otherwise what it holds instead, as text.
std::optional<QString> mismatch(const Frame& frame, const Field& field);
// The field as a scenario would write it.
QString describe(const Field& field);

} // namespace frames
