/*
 * Checks the binary .vec format in both directions: the exact bytes writeVec produces, and what
 * readVec makes of streams spelled out by hand. A stream holds five settings, the connection and
 * element counts, the link counts and initial value of the elements, the connections, and then the
 * remaining element data. Saving can round list points and reading can normalise initial values,
 * so the round-trip tests compare against adjusted expectations and not always against the
 * original diagram.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "diagram/vec_file.h"
#include "tests/diagram/diagram_builder.h"
#include "tests/diagram/vec_script.h"

using namespace tavo;
using tavo::testing::DiagramBuilder;
using tavo::testing::Script;

namespace {

// Turns space-separated hex pairs into bytes, so "2C 01" gives 0x2C and 0x01. Reading stops at the
// end of the text or at the first token that is not hexadecimal.
Bytes hex(const std::string& text) {
    Bytes out;
    std::istringstream in(text);
    unsigned value = 0;
    while (in >> std::hex >> value) out.push_back(static_cast<std::uint8_t>(value));
    return out;
}

// A failed read is reported with its fault and detail, and the caller gets an empty Diagram
// because EXPECT does not end the test. The separator must be the one the bytes were written with,
// or decimal texts are read differently.
Diagram readOk(const Bytes& bytes, std::string_view separator = ".") {
    VecReadResult r = readVec(bytes, separator);
    EXPECT_TRUE(r.ok()) << static_cast<int>(r.fault) << " " << r.detail;
    return r.ok() ? *r.diagram : Diagram{};
}

// A diagram with one element of every kind and links between them.
Diagram everyKind() {
    // The order of the add calls fixes the indexes used below: 0 state, 1 intermediate, 2 listed,
    // 3 constant.
    DiagramBuilder b;
    b.add(kStateKind, 100, 100);
    b.add(kVarKind, 250, 80);
    b.add(kListedKind, 400, 200);
    b.add(kConstKind, 60, 300);
    EXPECT_EQ(b.link(3, 1), LinkOutcome::Allowed);
    EXPECT_EQ(b.link(2, 1), LinkOutcome::Allowed);
    EXPECT_EQ(b.link(1, 0), LinkOutcome::Allowed);
    // Together with the link before it, this closes a loop between elements 0 and 1, which is
    // allowed here, so the file also carries a feedback pair.
    EXPECT_EQ(b.link(0, 1), LinkOutcome::Allowed);
    TElement& state = b.d.Elements[0];
    state.InitialValue = "a+1";
    state.Equation = "var1*0.1";
    state.Name = "Dân số";
    b.d.Elements[1].Equation = "";
    b.d.Elements[1].InitialValue = "";
    TElement& listed = b.d.Elements[2];
    listed.LFCalc = "+-+";
    listed.LFtime = {0, 10, 0.0000015};
    // The first and last values have more than seven significant digits, so saving rounds them,
    // while -2.5 survives unchanged.
    listed.LFvalue = {0.123456789, -2.5, 12345678};
    // The trailing zero shows whether reading took the text for a number: it is dropped if so and
    // kept if not.
    b.d.Elements[3].InitialValue = "2.50";
    b.d.Elements[3].nameDX = -150;
    b.d.Elements[3].nameDY = -60;
    b.d.tenbien = true;
    b.d.CrD = 5;
    b.d.Selected = 2;
    b.d.DiemNoiCuoi = true;
    b.d.Sothutu = true;
    return b.d;
}

}  // namespace

// Each integer is a size tag and its bytes: 02 for one byte, 03 for two with the low byte first,
// so 300 is 03 2C 01. A boolean is a lone tag, 08 for false and 09 for true. DiemNoiCuoi and
// Sothutu are integers instead, 1 for true and FF, that is -1, for false.
TEST(VecFileTest, AnEmptyDiagramIsSevenValues) {
    EXPECT_EQ(writeVec(Diagram{}, "."), hex("08 02 03 02 FF 02 FF 02 FF 02 00 02 00"));
    Diagram d;
    d.tenbien = true;
    d.DiemNoiCuoi = true;
    d.CrD = 5;
    d.Selected = 300;
    EXPECT_EQ(writeVec(d, "."), hex("09 02 05 03 2C 01 02 01 02 FF 02 00 02 00"));
}

// Texts are tag 06, a length byte and the characters. The fourth byte pair of the settings line is
// 02 00 because InsertElement selects the new element, index 0. Negative offsets are two's
// complement, so EC is -20.
TEST(VecFileTest, TheBytesOfOneStateElement) {
    Diagram d;
    InsertElement(d, kStateKind, 100, 100, "Element ");
    EXPECT_EQ(writeVec(d, "."),
              hex("08 02 03 02 00 02 FF 02 FF 02 00 02 01 "     // settings, NC 0, NE 1
                  "02 00 02 00 06 01 30 "                       // head: no links, "0"
                  "06 09 45 6C 65 6D 65 6E 74 20 30 "           // "Element 0"
                  "06 04 56 61 72 30 06 06 73 74 61 74 65 5F "  // "Var0", "state_"
                  "06 01 30 02 64 02 64 02 EC 02 14"));         // "0", 100, 100, -20, 20
}

TEST(VecFileTest, AListedElementWithoutPointsStoresItsModeAndZero) {
    Diagram d;
    InsertElement(d, kListedKind, 0, 0, "Element ");
    d.Elements[0].LFtime.clear();
    d.Elements[0].LFvalue.clear();
    const Bytes bytes = writeVec(d, ".");
    const Bytes end = hex("06 03 2D 2D 2D 02 00");
    // Guards the iterator arithmetic below, which would step before the start of a shorter buffer.
    ASSERT_GE(bytes.size(), end.size());
    EXPECT_TRUE(std::equal(end.begin(), end.end(), bytes.end() - static_cast<long>(end.size())));
    const Diagram back = readOk(bytes);
    EXPECT_EQ(back.Elements[0].LFCalc, "---");
    EXPECT_TRUE(back.Elements[0].LFtime.empty());
}

TEST(VecFileTest, PointsAreWrittenWithSevenDigits) {
    Diagram d;
    InsertElement(d, kListedKind, 0, 0, "Element ");
    d.Elements[0].LFtime = {0.123456789, 0.0000015};
    d.Elements[0].LFvalue = {12345678, -1e20};
    Script expected;
    // Times and values alternate, point by point. Large and small numbers take an exponent of at
    // least four digits, and 12345678 becomes 1.234568E+0007, which reads back as 12345680.
    expected.s("---").i(2).s("0.1234568").s("1.234568E+0007").s("1.5E-0006").s("-1E+0020");
    const Bytes bytes = writeVec(d, ".");
    const Bytes& end = expected.bytes();
    EXPECT_TRUE(std::equal(end.begin(), end.end(), bytes.end() - static_cast<long>(end.size())));
    const Diagram back = readOk(bytes);
    EXPECT_EQ(back.Elements[0].LFtime, (std::vector<double>{0.1234568, 0.0000015}));
    EXPECT_EQ(back.Elements[0].LFvalue, (std::vector<double>{12345680, -1e20}));
}

class RoundTripTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RoundTripTest, EveryKindComesBackAsSaved) {
    const std::string separator = GetParam();
    const Diagram saved = everyKind();
    const Diagram back = readOk(writeVec(saved, separator), separator);
    Diagram expected = saved;
    // These are the seven-digit forms of 0.123456789 and 12345678; the times already fit and need
    // no change.
    expected.Elements[2].LFvalue = {0.1234568, -2.5, 12345680};
    // With a comma as separator "2.50" is not a number, so the text is kept as it stands.
    expected.Elements[3].InitialValue = separator == "." ? "2.5" : "2.50";
    expected.Modified = false;
    expected.SchemaGood = false;
    EXPECT_EQ(back.Elements, expected.Elements);
    EXPECT_EQ(back.Conections, expected.Conections);
    EXPECT_TRUE(back.tenbien);
    EXPECT_EQ(back.CrD, 5);
    EXPECT_EQ(back.Selected, 2);
    EXPECT_TRUE(back.DiemNoiCuoi);
    EXPECT_TRUE(back.Sothutu);
    // Compares the second save with the third, not with the first: reading may already have
    // changed "2.50" to "2.5", and only from then on must the bytes stay the same.
    EXPECT_EQ(writeVec(back, separator),
              writeVec(readOk(writeVec(back, separator), separator), separator));
}

INSTANTIATE_TEST_SUITE_P(Separators, RoundTripTest, ::testing::Values(".", ","),
                         [](const auto& test) {
                             // Test names may not contain punctuation, so the separator is spelled
                             // as a word.
                             return std::string(test.param[0] == '.' ? "Point" : "Comma");
                         });

// The write function chooses the stored type, since an initial value may be a text, an integer or
// a float. Lambdas without captures convert to this plain function pointer.
struct InitialValueCase {
    const char* name;
    void (*write)(Script&);
    const char* separator;
    const char* read;
};

class InitialValueTest : public ::testing::TestWithParam<InitialValueCase> {};

TEST_P(InitialValueTest, NumbersAreNormalisedAndOtherTextsKept) {
    Script f;
    // Five settings, no connections, one element, and its two link counts of zero. The initial
    // value comes next in the stream, so the case must write exactly one value here.
    f.b(false).i(3).i(-1).i(-1).i(-1).i(0).i(1).i(0).i(0);
    GetParam().write(f);
    f.s("K").s("k").s("const_").s("0").i(0).i(0).i(-20).i(20);
    const Diagram d = readOk(f.bytes(), GetParam().separator);
    EXPECT_EQ(d.Elements[0].InitialValue, GetParam().read);
}

// Numbers keep at most 15 significant digits: 1,23456789012345678e17 is rounded to
// 1,23456789012346e17 and written out as 123456789012346000.
INSTANTIATE_TEST_SUITE_P(
    Variants, InitialValueTest,
    ::testing::Values(
        InitialValueCase{"TrailingZero", [](Script& f) { f.s("2.50"); }, ".", "2.5"},
        InitialValueCase{"Exponent", [](Script& f) { f.s("1e3"); }, ".", "1000"},
        InitialValueCase{"Formula", [](Script& f) { f.s("a+1"); }, ".", "a+1"},
        InitialValueCase{"Empty", [](Script& f) { f.s(""); }, ".", ""},
        InitialValueCase{"CommaText", [](Script& f) { f.s("2,50"); }, ",", "2,5"},
        InitialValueCase{"PointTextWithComma", [](Script& f) { f.s("2.50"); }, ",", "2.50"},
        InitialValueCase{"Integer", [](Script& f) { f.i(-7); }, ".", "-7"},
        InitialValueCase{"Float", [](Script& f) { f.f(2.5); }, ",", "2,5"},
        InitialValueCase{"LongFloat", [](Script& f) { f.f(1.0 / 3); }, ".", "0.333333333333333"},
        // Where the general form has an exponent, the digits are written out: a formula
        // reads "1E-6" as the two terms 1E and 6, and "1E+20" likewise.
        InitialValueCase{"OneMillionth", [](Script& f) { f.s("0.000001"); }, ".", "0.000001"},
        InitialValueCase{"SmallExponent", [](Script& f) { f.s("1.5E-7"); }, ".", "0.00000015"},
        InitialValueCase{"NegativeSmall", [](Script& f) { f.s("-2e-6"); }, ".", "-0.000002"},
        InitialValueCase{"HugeExponent", [](Script& f) { f.s("1e20"); }, ".",
                         "100000000000000000000"},
        InitialValueCase{"HugeWithComma", [](Script& f) { f.s("1e20"); }, ",",
                         "100000000000000000000"},
        InitialValueCase{"HugeFifteenDigits", [](Script& f) { f.s("1,23456789012345678e17"); }, ",",
                         "123456789012346000"},
        InitialValueCase{"SmallCommaText", [](Script& f) { f.s("0,0000025"); }, ",", "0,0000025"},
        InitialValueCase{"SmallFloat", [](Script& f) { f.f(0.000001); }, ",", "0,000001"},
        InitialValueCase{"HugeFloat", [](Script& f) { f.f(-1e16); }, ".", "-10000000000000000"}),
    [](const auto& test) { return std::string(test.param.name); });

class FlagTest : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(FlagTest, OnlyOneMeansTrue) {
    tavo::testing::TwoElementParts parts;
    parts.diemNoiCuoi = GetParam();
    EXPECT_EQ(readOk(tavo::testing::twoElementFile(parts)).DiemNoiCuoi, GetParam() == 1);
}

// 1 and -1 are the values writeVec stores; 0 and 5 show that other integers, even positive ones,
// read as false.
INSTANTIATE_TEST_SUITE_P(StoredValues, FlagTest, ::testing::Values(1, 0, 5, -1));

TEST(VecFileTest, ReadingFillsLinksAndLeavesNonListedPointsEmpty) {
    const Diagram d = readOk(tavo::testing::twoElementFile({}));
    ASSERT_EQ(d.Elements.size(), 2u);
    EXPECT_EQ(d.Elements[0].OutVar, std::vector<std::int32_t>{1});
    EXPECT_EQ(d.Elements[1].InVar, std::vector<std::int32_t>{0});
    EXPECT_EQ(d.Elements[0].InitialValue, "5");
    EXPECT_TRUE(d.Elements[0].LFCalc.empty() && d.Elements[0].LFtime.empty() &&
                d.Elements[1].LFvalue.empty());
    // The fields follow the stored order: source centre, line start, line end, then the source and
    // target indexes.
    EXPECT_EQ(d.Conections[0], (TConection{100, 100, 120, 100, 180, 100, 0, 1}));
}

TEST(VecFileTest, ListedPointsReadWithTheUsersSeparator) {
    tavo::testing::ListedParts parts;
    // The texts alternate time and value, so they give the points (0, 1) and (10.5, 2.5).
    parts.texts = {"0", "1", "10,5", "2,5"};
    const Diagram d = readOk(tavo::testing::listedFile(parts), ",");
    EXPECT_EQ(d.Elements[0].LFtime, (std::vector<double>{0, 10.5}));
    EXPECT_EQ(d.Elements[0].LFvalue, (std::vector<double>{1, 2.5}));
    EXPECT_EQ(d.Elements[0].LFCalc, "-+-");
}
