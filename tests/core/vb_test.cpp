#include "core/vb.h"
#include "print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The run-time error number `call` raises, or 0 when it returns.
int ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const vb::Error& error) {
        return error.number();
    }
    return 0;
}

struct Rounding {
    double value;
    double expected;
};

TEST(VbRounding, HalvesGoToTheEvenNeighbour)
{
    const Rounding cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {-3.5, -4},
        {2.4, 2},
        {2.6, 3},
        {-2.4, -2},
        {-2.6, -3},
        {0.49999999999999994, 0},
        {1e300, 1e300},
        {4503599627370495.5, 4503599627370496}, // 2^52 - 0.5: the last doubles with halves
        {442.5, 442},
        {443.5, 444},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "RoundHalfEven(" << c.value << ")");
        EXPECT_EQ(vb::RoundHalfEven(c.value), c.expected);
    }
}

struct IntConversion {
    double value;
    std::int64_t expected; // meaningful when no error
    int error;             // expected run-time error, 0 for none
};

TEST(VbRounding, CIntRoundsAndChecksTheIntegerRange)
{
    const IntConversion cases[] = {
        {0.5, 0, 0},
        {1.5, 2, 0},
        {2.5, 2, 0},
        {-2.5, -2, 0},
        {-0.5, 0, 0},
        {32766.5, 32766, 0},
        {32767.4, 32767, 0},
        {32767.5, 0, vb::kOverflow}, // rounds to 32768
        {32768, 0, vb::kOverflow},
        {-32768.5, -32768, 0}, // rounds to the even -32768
        {-32768.6, 0, vb::kOverflow},
        {-32769.5, 0, vb::kOverflow},
        {1e300, 0, vb::kOverflow},
        {kNaN, 0, vb::kOverflow},
        {kInf, 0, vb::kOverflow},
        {-kInf, 0, vb::kOverflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "CInt(" << c.value << ")");
        std::int16_t result = 0;
        EXPECT_EQ(ErrorOf([&] { result = vb::CInt(c.value); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(result, c.expected);
        }
    }
}

TEST(VbRounding, CLngRoundsAndChecksTheLongRange)
{
    const IntConversion cases[] = {
        {2.5, 2, 0},
        {-2.5, -2, 0},
        {100000.5, 100000, 0},
        {2147483646.5, 2147483646, 0},
        {2147483647.4, 2147483647, 0},
        {2147483647.5, 0, vb::kOverflow}, // rounds to 2^31
        {-2147483648.5, -2147483648, 0},
        {-2147483648.6, 0, vb::kOverflow},
        {-2147483649.0, 0, vb::kOverflow},
        {1e19, 0, vb::kOverflow},
        {kNaN, 0, vb::kOverflow},
        {-kInf, 0, vb::kOverflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "CLng(" << c.value << ")");
        std::int32_t result = 0;
        EXPECT_EQ(ErrorOf([&] { result = vb::CLng(c.value); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(result, c.expected);
        }
    }
}

TEST(VbRounding, CByteRoundsAndChecksTheByteRange)
{
    const IntConversion cases[] = {
        {0, 0, 0},
        {-0.5, 0, 0},
        {-0.6, 0, vb::kOverflow},
        {254.5, 254, 0},
        {255.4, 255, 0},
        {255.5, 0, vb::kOverflow},
        {kNaN, 0, vb::kOverflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "CByte(" << c.value << ")");
        std::uint8_t result = 0;
        EXPECT_EQ(ErrorOf([&] { result = vb::CByte(c.value); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(result, c.expected);
        }
    }
}

TEST(VbRangeChecks, PassInRangeValuesAndOverflowOutside)
{
    struct Case {
        const char* name;
        std::function<std::int64_t(std::int64_t)> check;
        std::int64_t min, max;
    };
    const Case cases[] = {
        {"CheckByte", [](std::int64_t v) { return vb::CheckByte(v); }, 0, 255},
        {"CheckInt", [](std::int64_t v) { return vb::CheckInt(v); }, -32768, 32767},
        {"CheckLng", [](std::int64_t v) { return vb::CheckLng(v); }, -2147483648LL, 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::int64_t v : {c.min, c.min + 1, std::int64_t{0}, c.max - 1, c.max})
            EXPECT_EQ(c.check(v), v);
        EXPECT_EQ(ErrorOf([&] { c.check(c.min - 1); }), vb::kOverflow);
        EXPECT_EQ(ErrorOf([&] { c.check(c.max + 1); }), vb::kOverflow);
        EXPECT_EQ(ErrorOf([&] { c.check(std::numeric_limits<std::int64_t>::min()); }),
                  vb::kOverflow);
    }
}

struct Division {
    double a, b;
    std::int32_t expected;
    int error;
};

TEST(VbDivision, IntDivRoundsOperandsAndTruncatesTowardZero)
{
    const Division cases[] = {
        {7, 2, 3, 0},
        {-7, 2, -3, 0},
        {7, -2, -3, 0},
        {-7, -2, 3, 0},
        {2.5, 1, 2, 0}, // 2.5 rounds to 2
        {3.5, 1, 4, 0}, // 3.5 rounds to 4
        {7, 2.5, 3, 0}, // 7 \ 2
        {7, 1.5, 3, 0}, // 7 \ 2
        {135, 136, 0, 0},
        {1, 0, 0, vb::kDivisionByZero},
        {1, 0.4, 0, vb::kDivisionByZero}, // the divisor rounds to 0
        {-2147483648.0, -1, 0, vb::kOverflow},
        {2147483648.0, 1, 0, vb::kOverflow}, // the dividend does not fit a Long
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " \\ " << c.b);
        std::int32_t result = 0;
        EXPECT_EQ(ErrorOf([&] { result = vb::IntDiv(c.a, c.b); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(result, c.expected);
        }
    }
}

TEST(VbDivision, ModTakesTheDividendsSign)
{
    const Division cases[] = {
        {7, 2, 1, 0},
        {-7, 2, -1, 0},
        {7, -2, 1, 0},
        {-7, -2, -1, 0},
        {-8, 4, 0, 0},
        {2.5, 2, 0, 0}, // 2 Mod 2
        {5.5, 4, 2, 0}, // 6 Mod 4
        {-1, 136, -1, 0},
        {270, 136, 134, 0},
        {-2147483648.0, -1, 0, 0},
        {1, 0, 0, vb::kDivisionByZero},
        {1, -0.5, 0, vb::kDivisionByZero},
        {kNaN, 3, 0, vb::kOverflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " Mod " << c.b);
        std::int32_t result = 0;
        EXPECT_EQ(ErrorOf([&] { result = vb::Mod(c.a, c.b); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(result, c.expected);
        }
    }
}

struct TextToNumber {
    const char16_t* text;
    double expected;
};

TEST(VbVal, ReadsTheNumberAtTheStart)
{
    const TextToNumber cases[] = {
        {u"", 0},
        {u"abc", 0},
        {u"123", 123},
        {u"  123", 123},
        {u"1 2 3", 123},
        {u" 1615 198th Street N.E.", 1615198},
        {u"\t\n7\r", 7},
        {u"12\u30003", 123}, // the ideographic space is a blank
        {u"-5", -5},
        {u"+5", 5},
        {u"- 5", -5},
        {u"--5", 0},
        {u"-", 0},
        {u"3.14abc", 3.14},
        {u"1.2.3", 1.2},
        {u".5", 0.5},
        {u"-.5", -0.5},
        {u"5.", 5},
        {u".", 0},
        {u"1e3", 1000},
        {u"1E+3", 1000},
        {u"1e-3", 0.001},
        {u"1.5D2", 150},
        {u"2d-1", 0.2},
        {u"2E 2", 200},
        {u"1e", 1},
        {u"1e+", 1},
        {u"1ex5", 1},
        {u"1,000", 1},
        {u"$5", 0},
        {u"\uFF11\uFF12", 0}, // full-width digits are not digits
        {u"0.1", 0.1},
        {u"123456789012345678901234567890", 123456789012345678901234567890.0},
        {u"0000000000000000000000000000001.5", 1.5},
        {u"1e308", 1e308},
        {u"1e-400", 0},
        {u"0e999999999999", 0},
        {u"-0", 0},
        {u"&H10", 16},
        {u"&hff", 255},
        {u"& H 1 F", 31},
        {u"&H7FFF", 32767},
        {u"&H8000", -32768},
        {u"&HFFFF", -1},
        {u"&H0000FFFF", -1},
        {u"&H10000", 65536},
        {u"&H7FFFFFFF", 2147483647},
        {u"&H80000000", -2147483648.0},
        {u"&HFFFFFFFF", -1},
        {u"&HFG", 15},
        {u"&H", 0},
        {u"&X1", 0},
        {u"&O17", 15},
        {u"&o177777", -1},
        {u"&O8", 0},
        {u"-&H10", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(vb::Val(QStringView(c.text)), c.expected);
    }
}

TEST(VbVal, OverflowsBeyondTheRangeOfItsTypes)
{
    for (const char16_t* text :
         {u"1e309", u"-1e309", u"&H100000000", u"&O40000000000", u"1e999999999999999999999"}) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        EXPECT_EQ(ErrorOf([&] { vb::Val(QStringView(text)); }), vb::kOverflow);
    }
    const QString manyDigits = QString(400, u'9');
    EXPECT_EQ(ErrorOf([&] { vb::Val(manyDigits); }), vb::kOverflow);
}

TEST(VbParseNumber, AcceptsOnlyAWholeNumber)
{
    const TextToNumber numbers[] = {
        {u"5", 5},      {u" 5 ", 5},     {u"\t42\r\n", 42},  {u"-5", -5},
        {u"+5", 5},     {u"1.5", 1.5},   {u".5", 0.5},       {u"5.", 5},
        {u"1e3", 1000}, {u"1D3", 1000},  {u"1.5E-2", 0.015}, {u"007", 7},
        {u"&H10", 16},  {u"&HFFFF", -1}, {u" &o17 ", 15},    {u"8000", 8000},
    };
    for (const auto& c : numbers) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        const auto value = vb::ParseNumber(QStringView(c.text));
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.expected);
    }
    for (const char16_t* text : {u"",    u" ",     u"-",    u".",   u"+.",     u"1 2", u"1,000",
                                 u"12a", u"a12",   u"1e",   u"1e+", u"--5",    u"5-",  u"1.2.3",
                                 u"&H",  u"-&H10", u"&H1G", u"&O8", u"\uFF15", u"$5",  u"1e3.5"}) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        EXPECT_FALSE(vb::ParseNumber(QStringView(text)).has_value());
    }
    EXPECT_EQ(ErrorOf([] { vb::ParseNumber(u"1e309"); }), vb::kOverflow);
}

TEST(VbCStr, WritesDoublesInFifteenDigitsOrExponentForm)
{
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1, "-1"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {0.25, "0.25"},
        {442.5, "442.5"},
        {100, "100"},
        {10000, "10000"},
        {-2147483648.0, "-2147483648"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {999999999999999.9, "1E+15"}, // 15 digits round it up to the exponent form
        {1e15, "1E+15"},
        {1e16, "1E+16"},
        {1.5e16, "1.5E+16"},
        {-1.5e16, "-1.5E+16"},
        {12345678901234567.0, "1.23456789012346E+16"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-05"},
        {-0.00001, "-1E-05"},
        {1.5e-7, "1.5E-07"},
        {1e-100, "1E-100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "CStr(" << c.value << ")");
        EXPECT_EQ(vb::CStr(c.value), QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(ErrorOf([] { vb::CStr(kNaN); }), vb::kOverflow);
    EXPECT_EQ(ErrorOf([] { vb::CStr(kInf); }), vb::kOverflow);
}

TEST(VbCStr, ValReadsBackWhatCStrWrites)
{
    for (const double value : {0.5, -442.5, 1e-5, 1.5e16, 123456789012345.0, 0.1})
        EXPECT_EQ(vb::Val(vb::CStr(value)), value) << vb::CStr(value).toStdString();
}

TEST(VbAt, ChecksTheSubscript)
{
    int array[4] = {10, 11, 12, 13};
    EXPECT_EQ(vb::At(array, 3), 13);
    vb::At(array, 0) = 7;
    EXPECT_EQ(array[0], 7);
    EXPECT_EQ(ErrorOf([&] { vb::At(array, 4); }), vb::kSubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([&] { vb::At(array, -1); }), vb::kSubscriptOutOfRange);
}

} // namespace
