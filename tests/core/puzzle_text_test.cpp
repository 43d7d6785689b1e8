// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/puzzle_text.h"

#include <gtest/gtest.h>

#include <string>

namespace gridmoor {
namespace {

// An 81-character Classic grid with 0 for empty cells; several cases below change it slightly to
// test length and symbol errors.
const std::string kEasy9 = "080009040000500083053700000016200000000901000000008460000003670130005000020400030";

struct KindCase {
    std::string text;
    Kind kind;
};

// With no kind given, only the length picks the kind: 16, 36, 81, 144 and 256 give Junior, Mini,
// Classic, Giant and XL. The Giant line ends in 'C' (12) and the XL line starts with 'G' (16),
// each the largest symbol its kind accepts.
TEST(ParsePuzzle, LengthDecidesTheKind) {
    const KindCase cases[] = {
        {"3042000000002003", Kind::Junior},
        {"004010600000003601506400000002040300", Kind::Mini},
        {kEasy9, Kind::Classic},
        {std::string(143, '0') + "C", Kind::Giant},
        {"G" + std::string(255, '.'), Kind::XL},
    };
    for (const KindCase& c : cases) {
        const ParsedPuzzle p = ParsePuzzle(c.text, nullptr);
        ASSERT_TRUE(p.ok) << c.text.size() << ": " << p.error;
        EXPECT_EQ(p.kind, c.kind) << c.text.size();
    }
}

TEST(ParsePuzzle, ReadsEveryCellInOrder) {
    const ParsedPuzzle p = ParsePuzzle(kEasy9, nullptr);
    ASSERT_TRUE(p.ok) << p.error;
    for (int cell = 0; cell < 81; ++cell) EXPECT_EQ(p.values[cell], kEasy9[cell] - '0') << "cell " << cell;
    // Cells past the grid's 81 up to kMaxCells must stay 0. ASSERT stops at the first bad cell
    // rather than reporting every one.
    for (int cell = 81; cell < kMaxCells; ++cell) ASSERT_EQ(p.values[cell], 0) << "cell " << cell;
}

TEST(ParsePuzzle, LettersAreTenToSixteenAndDotIsEmpty) {
    // 16 × 16: cells 0…6 hold A…G, cell 7 '.', cell 8 '9', cell 9 '1'.
    const std::string text = "ABCDEFG.91" + std::string(246, '0');
    const ParsedPuzzle p = ParsePuzzle(text, nullptr);
    ASSERT_TRUE(p.ok) << p.error;
    // Entry 10 is the first '0' of the padding, which checks that reading goes on past the mixed
    // prefix.
    const int expected[] = {10, 11, 12, 13, 14, 15, 16, 0, 9, 1, 0};
    for (int cell = 0; cell < 11; ++cell) EXPECT_EQ(p.values[cell], expected[cell]) << "cell " << cell;
}

TEST(ParsePuzzle, TrimsSurroundingWhitespaceAndCarriageReturn) {
    // Leading spaces, a tab, a trailing space and a '\r' are all stripped. An inner space is still
    // refused, as the error cases show.
    const ParsedPuzzle p = ParsePuzzle("  \t" + kEasy9 + " \r", nullptr);
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.kind, Kind::Classic);
    EXPECT_EQ(p.values[1], 8);
}

// When a kind is given, a shorter line is filled out with empty cells up to that kind's size.
TEST(ParsePuzzle, GivenKindPadsAShortLineWithEmptyCells) {
    // The one short stored 6 × 6 entry: 35 characters, its last cell empty.
    const std::string shortEntry = "00401006050021000000560000300004003";
    const Kind mini = Kind::Mini;
    const ParsedPuzzle p = ParsePuzzle(shortEntry, &mini);
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.kind, Kind::Mini);
    EXPECT_EQ(p.values[34], 3);
    EXPECT_EQ(p.values[35], 0);

    const Kind classic = Kind::Classic;
    const ParsedPuzzle four = ParsePuzzle("1234", &classic);
    ASSERT_TRUE(four.ok) << four.error;
    EXPECT_EQ(four.kind, Kind::Classic);
    EXPECT_EQ(four.values[3], 4);
    // "1234" read as Classic fills cells 0…3, and cells 4…80 must be empty.
    for (int cell = 4; cell < 81; ++cell) ASSERT_EQ(four.values[cell], 0) << "cell " << cell;
}

TEST(ParsePuzzle, GivenKindOverridesTheLength) {
    // 16 characters read as the start of a 9 × 9, not as a 4 × 4.
    const Kind classic = Kind::Classic;
    const ParsedPuzzle p = ParsePuzzle("3042000000002003", &classic);
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.kind, Kind::Classic);
}

struct ErrorCase {
    std::string text;
    // nullptr means the kind is taken from the length.
    const Kind* kind;
    std::string expected;  // the error must contain this
};

// Cell numbers in messages count from 0. A symbol is checked against the kind's largest value: "A"
// plus 80 characters is 81 long, so Classic, and 10 exceeds 9. A 16-character line is Junior, so
// its 5 exceeds 4.
TEST(ParsePuzzle, RefusesMalformedLinesSayingWhy) {
    // The cases hold pointers to these kinds, so they must live as long as the loop.
    static const Kind mini = Kind::Mini, junior = Kind::Junior, giant = Kind::Giant;
    const ErrorCase cases[] = {
        {kEasy9.substr(1), nullptr, "length 80"},
        {kEasy9 + "0", nullptr, "length 82"},
        {"", nullptr, "length 0"},
        {kEasy9 + "0", &mini, "length 82"},
        {std::string(37, '0'), &mini, "36"},
        {"00x" + kEasy9.substr(3), nullptr, "'x' at cell 2"},
        {"a" + kEasy9.substr(1), nullptr, "'a' at cell 0"},      // lower case is not a symbol
        {"0000 " + kEasy9.substr(5), nullptr, "at cell 4"},      // inner space
        {"H" + std::string(255, '0'), nullptr, "'H' at cell 0"},  // past G
        {"A" + kEasy9.substr(1), nullptr, "value 10 is above 9 at cell 0"},
        {"0000050000000000", nullptr, "value 5 is above 4 at cell 5"},
        {"7", &mini, "value 7 is above 6 at cell 0"},
        {"00D", &giant, "value 13 is above 12 at cell 2"},
        {"0005", &junior, "value 5 is above 4 at cell 3"},
    };
    for (const ErrorCase& c : cases) {
        const ParsedPuzzle p = ParsePuzzle(c.text, c.kind);
        EXPECT_FALSE(p.ok) << "accepted: " << c.text;
        // Only a substring has to match, so the wording around it may change.
        EXPECT_NE(p.error.find(c.expected), std::string::npos) << "error for '" << c.text << "': " << p.error;
    }
}

// A length that fits no kind makes the error list all five accepted lengths.
TEST(ParsePuzzle, LengthErrorNamesTheAcceptedLengths) {
    const ParsedPuzzle p = ParsePuzzle("123", nullptr);
    ASSERT_FALSE(p.ok);
    for (const char* length : {"16", "36", "81", "144", "256"})
        EXPECT_NE(p.error.find(length), std::string::npos) << p.error;
}

// 0…9 become their digits and 10…16 become A…G.
TEST(SymbolChar, UsesTheStoredTableAlphabet) {
    const std::string all = "0123456789ABCDEFG";
    for (int value = 0; value <= 16; ++value) EXPECT_EQ(SymbolChar(value), all[value]) << value;
}

// Each text uses only '0'…'9' and 'A'…'G', up to the largest symbol of its kind, so writing it
// back gives the same string.
TEST(GridText, RoundTripsEveryKind) {
    const std::string texts[] = {
        "3042000000002003",
        "004010600000003601506400000002040300",
        kEasy9,
        "123456789ABC" + std::string(132, '0'),
        "0123456789ABCDEFG" + std::string(239, '0'),
    };
    for (const std::string& text : texts) {
        const ParsedPuzzle p = ParsePuzzle(text, nullptr);
        ASSERT_TRUE(p.ok) << p.error;
        // Only the geometry and the cell values are set before GridText reads them.
        EngineState s;
        s.geo = &GeometryOf(p.kind);
        s.gridValues = p.values;
        EXPECT_EQ(GridText(s), text);
    }
}

// A '.' reads as 0, so it is written back as '0' and the text does not round-trip exactly.
TEST(GridText, WritesDotsBackAsZeros) {
    const ParsedPuzzle p = ParsePuzzle("3.42............", nullptr);
    ASSERT_TRUE(p.ok) << p.error;
    EngineState s;
    s.geo = &GeometryOf(p.kind);
    s.gridValues = p.values;
    EXPECT_EQ(GridText(s), "3042000000000000");
}

}  // namespace
}  // namespace gridmoor
