#include "field.h"

#include <iterator>

namespace frames {

namespace {

struct TypeName {
    Field::Type type;
    const char* name;
    int width; // bytes of a number type, 0 for the others
    bool isSigned;
    bool bigEndian;
};

constexpr TypeName kTypes[] = {
    {Field::Type::U8, "u8", 1, false, false},     {Field::Type::U16, "u16", 2, false, false},
    {Field::Type::I16, "i16", 2, true, false},    {Field::Type::U32, "u32", 4, false, false},
    {Field::Type::I32, "i32", 4, true, false},    {Field::Type::I64, "i64", 8, true, false},
    {Field::Type::Be16, "be16", 2, true, true},   {Field::Type::Be32, "be32", 4, true, true},
    {Field::Type::Gbk, "gbk", 0, false, false},   {Field::Type::Hex, "hex", 0, false, false},
    {Field::Type::Fill, "fill", 0, false, false},
};

const TypeName& info(Field::Type type)
{
    for (const TypeName& t : kTypes)
        if (t.type == type)
            return t;
    return kTypes[0];
}

std::uint64_t pattern(std::int64_t value, int width)
{
    const auto raw = static_cast<std::uint64_t>(value);
    return width >= 8 ? raw : raw & ((std::uint64_t{1} << (8 * width)) - 1);
}

std::int64_t readNumber(const Frame& frame, const Field& field, bool isSigned)
{
    const TypeName& t = info(field.type);
    if (t.width == 1) {
        const std::uint8_t b = getU8(frame, field.offset);
        return isSigned ? static_cast<std::int8_t>(b) : b;
    }
    return t.bigEndian ? getBigEndian(frame, field.offset, t.width, isSigned)
                       : getLittleEndian(frame, field.offset, t.width, isSigned);
}

QString quoted(const QString& text)
{
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

} // namespace

std::optional<Field::Type> fieldType(QStringView name)
{
    for (const TypeName& t : kTypes)
        if (name == QLatin1String(t.name))
            return t.type;
    return std::nullopt;
}

int numberWidth(Field::Type type)
{
    return info(type).width;
}

void writeField(Frame& frame, const Field& field)
{
    const TypeName& t = info(field.type);
    switch (field.type) {
    case Field::Type::Gbk:
        putGbk(frame, field.offset, field.width, field.text);
        return;
    case Field::Type::Hex:
        putBytes(frame, field.offset, field.bytes);
        return;
    case Field::Type::Fill:
        if (field.number < 0 || field.number > 0xFF)
            throw FrameError(QStringLiteral("fill byte %1 is not 0..255").arg(field.number));
        putFill(frame, field.offset, field.width, static_cast<std::uint8_t>(field.number));
        return;
    default:
        break;
    }
    if (t.width == 1)
        putU8(frame, field.offset, field.number);
    else if (t.bigEndian)
        putBigEndian(frame, field.offset, t.width, field.number);
    else
        putLittleEndian(frame, field.offset, t.width, field.number);
}

std::optional<QString> mismatch(const Frame& frame, const Field& field)
{
    const TypeName& t = info(field.type);
    switch (field.type) {
    case Field::Type::Gbk: {
        const QString got = getGbk(frame, field.offset, field.width);
        if (got == field.text)
            return std::nullopt;
        return quoted(got);
    }
    case Field::Type::Hex: {
        const QByteArray got = getBytes(frame, field.offset, static_cast<int>(field.bytes.size()));
        if (got == field.bytes)
            return std::nullopt;
        return hex(got);
    }
    case Field::Type::Fill: {
        const QByteArray got = getBytes(frame, field.offset, field.width);
        if (got == QByteArray(field.width, static_cast<char>(field.number)))
            return std::nullopt;
        return hex(got);
    }
    default:
        break;
    }
    const std::int64_t got = readNumber(frame, field, t.isSigned);
    if (pattern(got, t.width) == pattern(field.number, t.width))
        return std::nullopt;
    return QString::number(got);
}

QString describe(const Field& field)
{
    const QString head =
        QStringLiteral("%1 %2").arg(field.offset).arg(QLatin1String(info(field.type).name));
    switch (field.type) {
    case Field::Type::Gbk:
        return QStringLiteral("%1 %2 %3").arg(head).arg(field.width).arg(quoted(field.text));
    case Field::Type::Hex:
        return QStringLiteral("%1 %2").arg(head, hex(field.bytes));
    case Field::Type::Fill:
        return QStringLiteral("%1 %2 %3").arg(head).arg(field.width).arg(field.number);
    default:
        return QStringLiteral("%1 %2").arg(head).arg(field.number);
    }
}

} // namespace frames
