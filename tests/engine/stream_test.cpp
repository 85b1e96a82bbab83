#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "engine/stream.h"

using namespace tavo;

namespace {

std::string hex(const Bytes& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i) out += ' ';
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

template <typename F>
std::string written(F write) {
    Bytes bytes;
    TWriter writer(bytes);
    write(writer);
    return hex(bytes);
}

std::string readFailure(const Bytes& bytes, void (*read)(TReader&)) {
    TReader reader(bytes);
    try {
        read(reader);
    } catch (const EReadError& e) {
        return e.what();
    }
    return "no failure";
}

}  // namespace

struct IntegerCase {
    std::int32_t value;
    const char* bytes;
};

class WriteIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(WriteIntegerTest, UsesTheNarrowestFormAndReadsBack) {
    const auto& c = GetParam();
    Bytes bytes;
    TWriter(bytes).WriteInteger(c.value);
    EXPECT_EQ(hex(bytes), c.bytes);
    TReader reader(bytes);
    EXPECT_EQ(reader.ReadInteger(), c.value);
    EXPECT_TRUE(reader.atEnd());
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, WriteIntegerTest,
    ::testing::Values(IntegerCase{-1, "02 FF"}, IntegerCase{127, "02 7F"},
                      IntegerCase{-128, "02 80"}, IntegerCase{128, "03 80 00"},
                      IntegerCase{-129, "03 7F FF"}, IntegerCase{1000, "03 E8 03"},
                      IntegerCase{32767, "03 FF 7F"}, IntegerCase{-32768, "03 00 80"},
                      IntegerCase{32768, "04 00 80 00 00"}, IntegerCase{-32769, "04 FF 7F FF FF"},
                      IntegerCase{100000, "04 A0 86 01 00"}));

TEST(TWriterTest, BooleansAndFloatsHaveTheirExactBytes) {
    EXPECT_EQ(written([](TWriter& w) { w.WriteBoolean(true); }), "09");
    EXPECT_EQ(written([](TWriter& w) { w.WriteBoolean(false); }), "08");
    EXPECT_EQ(written([](TWriter& w) { w.WriteFloat(1.5); }), "05 00 00 00 00 00 00 00 C0 FF 3F");
    EXPECT_EQ(written([](TWriter& w) { w.WriteFloat(0.1); }), "05 00 D0 CC CC CC CC CC CC FB 3F");
    EXPECT_EQ(written([](TWriter& w) { w.WriteFloat(-2); }), "05 00 00 00 00 00 00 00 80 00 C0");
}

struct StringCase {
    std::string text;
    std::string prefix;  // tag and length, in hex
};

class WriteStringTest : public ::testing::TestWithParam<StringCase> {};

TEST_P(WriteStringTest, ChoosesTheFormAndReadsBack) {
    const auto& c = GetParam();
    Bytes bytes;
    TWriter(bytes).WriteString(c.text);
    EXPECT_EQ(hex(bytes).substr(0, c.prefix.size()), c.prefix);
    TReader reader(bytes);
    EXPECT_EQ(reader.ReadString(), c.text);
    EXPECT_TRUE(reader.atEnd());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, WriteStringTest,
    ::testing::Values(
        StringCase{"abc", "06 03 61 62 63"}, StringCase{"", "12 00 00 00 00"},
        StringCase{std::string(255, 'x'), "06 FF"},
        StringCase{std::string(256, 'x'), "0C 00 01 00 00"},
        StringCase{std::string(300, 'a'), "0C 2C 01 00 00"},
        StringCase{"Thời gian", "14 0B 00 00 00 54 68 E1 BB 9D 69 20 67 69 61 6E"},
        StringCase{"\xE1\xBB\x87", "12 01 00 00 00 C7 1E"},            // one letter of three bytes
        StringCase{"\xE1\xBB\x87\xE1\xBB\x87", "12 02 00 00 00"},      // only three-byte letters
        StringCase{"\xC3\xA9\xC3\xA9", "12 02 00 00 00 E9 00 E9 00"},  // two-byte letters: LB = 2N
        StringCase{"a\xC3\xA9", "14 03 00 00 00"}));

TEST(TReaderTest, WrongTagsAndMissingBytesGiveTheTwoMessages) {
    Bytes integer;
    TWriter(integer).WriteInteger(5);
    Bytes floating;
    TWriter(floating).WriteFloat(2.5);
    EXPECT_EQ(readFailure(integer, [](TReader& r) { r.ReadBoolean(); }), "Invalid property value");
    EXPECT_EQ(readFailure(integer, [](TReader& r) { r.ReadString(); }), "Invalid property value");
    EXPECT_EQ(readFailure(floating, [](TReader& r) { r.ReadInteger(); }), "Invalid property value");
    EXPECT_EQ(readFailure(integer,
                          [](TReader& r) {
                              r.ReadInteger();
                              r.ReadInteger();
                          }),
              "Stream read error");
    EXPECT_EQ(readFailure({0x06, 0x05, 'a'}, [](TReader& r) { r.ReadString(); }),
              "Stream read error");
    EXPECT_EQ(readFailure({0x12, 0xFF, 0xFF, 0xFF, 0x7F}, [](TReader& r) { r.ReadString(); }),
              "Stream read error");
    EXPECT_EQ(readFailure({0x0A, 0, 0, 0, 0}, [](TReader& r) { r.ReadVariant(); }),
              "Stream read error");
    EXPECT_EQ(readFailure({0x01}, [](TReader& r) { r.ReadVariant(); }), "Stream read error");
    EXPECT_EQ(readFailure({0x16}, [](TReader& r) { r.ReadVariant(); }), "Stream read error");
}

TEST(TReaderTest, ReadFloatAcceptsIntegersDoublesAndInt64) {
    Bytes bytes;
    TWriter writer(bytes);
    writer.WriteInteger(-300);
    bytes.push_back(0x15);  // vaDouble 0.25
    for (std::uint8_t b : {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD0, 0x3F}) bytes.push_back(b);
    bytes.push_back(0x13);  // vaInt64 5
    for (std::uint8_t b : {5, 0, 0, 0, 0, 0, 0, 0}) bytes.push_back(b);
    TReader reader(bytes);
    EXPECT_EQ(reader.ReadFloat(), -300.0);
    EXPECT_EQ(reader.ReadFloat(), 0.25);
    EXPECT_EQ(reader.ReadFloat(), 5.0);
}

TEST(TReaderTest, FloatsComeBackBitIdentical) {
    const double values[] = {0.0,
                             -0.0,
                             1.0 / 3,
                             -123456.789,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min() * 12345,
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest()};
    for (double v : values) {
        Bytes bytes;
        TWriter(bytes).WriteFloat(v);
        TReader reader(bytes);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(reader.ReadFloat()), std::bit_cast<std::uint64_t>(v))
            << v;
    }
    Bytes nan;
    TWriter(nan).WriteFloat(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(TReader(nan).ReadFloat()));
}

TEST(TReaderTest, ExtendedValuesNarrowByRoundingToNearest) {
    // 1 + 2^-53 exactly halfway between 1 and the next double: ties go to even (1).
    std::uint8_t halfway[10] = {0x00, 0x04, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
    EXPECT_EQ(narrowFromExtended(halfway), 1.0);
    // A bit more than halfway rounds up.
    std::uint8_t above[10] = {0x01, 0x04, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
    EXPECT_EQ(narrowFromExtended(above), std::nextafter(1.0, 2.0));
    // Beyond the double range: infinity; far below: zero.
    std::uint8_t huge[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F - 1};
    EXPECT_TRUE(std::isinf(narrowFromExtended(huge)));
    std::uint8_t tiny[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x00};
    EXPECT_EQ(narrowFromExtended(tiny), 0.0);
}

TEST(TReaderTest, ReadVariantGivesEachSimpleForm) {
    Bytes bytes = {0x00, 0x0D, 0x09, 0x02, 0x07};
    TWriter writer(bytes);
    writer.WriteString("xy");
    writer.WriteFloat(2.5);
    bytes.push_back(0x10);  // currency 1.5
    for (std::uint8_t b : {0x98, 0x3A, 0, 0, 0, 0, 0, 0}) bytes.push_back(b);
    bytes.push_back(0x0F);  // single 0.5
    for (std::uint8_t b : {0x00, 0x00, 0x00, 0x3F}) bytes.push_back(b);
    TReader reader(bytes);
    EXPECT_EQ(reader.ReadVariant().kind, Variant::Kind::Null);
    EXPECT_EQ(reader.ReadVariant().kind, Variant::Kind::Empty);
    EXPECT_TRUE(reader.ReadVariant().boolean);
    EXPECT_EQ(reader.ReadVariant().integer, 7);
    EXPECT_EQ(reader.ReadVariant().text, "xy");
    EXPECT_EQ(reader.ReadVariant().number, 2.5);
    const Variant currency = reader.ReadVariant();
    EXPECT_EQ(currency.kind, Variant::Kind::Currency);
    EXPECT_EQ(currency.number, 1.5);
    EXPECT_EQ(reader.ReadVariant().number, 0.5);
}

TEST(TReaderTest, SingleByteStringsAreWindows1252) {
    const Bytes bytes = {0x06, 0x03, 'a', 0x80, 0xE9};
    EXPECT_EQ(TReader(bytes).ReadString(), "a\xE2\x82\xAC\xC3\xA9");
}
