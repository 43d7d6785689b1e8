// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/symbols.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace gridmoor {
namespace {

// Every mode is tried on every kind, including kinds that do not offer it, so the fallbacks are
// exercised too.
constexpr SymbolMode kAllModes[] = {SymbolMode::Numbers, SymbolMode::Letters, SymbolMode::Mixed};

// Builds the SCOPED_TRACE label from the kind code and the mode's underlying integer.
std::string Trace(int kindCode, SymbolMode mode) {
    return "kind " + std::to_string(kindCode) + " mode " + std::to_string(static_cast<int>(mode));
}

// One row per kind code. Codes 4, 6, 9, 12 and 16 give the grid's side, and code 1 is Killer,
// which plays on a 9 × 9 grid.
TEST(GridVariant, Records) {
    struct Case {
        int kindCode;
        const char *screen, *caption;
        int n, boxRows, boxCols;
        const char* dialog;
        bool sudokuX, letters, mixed;
        const char* extension;
    };
    // Screen names, captions, dialog names and extensions are compared as text. Mini and Classic
    // share Options9, and Giant and XL share Options12.
    const Case cases[] = {
        {4, "Size4", "Junior Sudoku", 4, 2, 2, "Options4", false, true, false, ".sd4"},
        {6, "Size6", "Mini Sudoku", 6, 2, 3, "Options9", true, true, false, ".sd6"},
        {9, "Size9", "Classic Sudoku", 9, 3, 3, "Options9", true, true, false, ".sd9"},
        {12, "Size12", "Giant Sudoku", 12, 3, 4, "Options12", false, true, true, ".s12"},
        {16, "Size16", "Sudoku XL", 16, 4, 4, "Options12", false, true, true, ".s16"},
        {1, "Killer", "Killer Sudoku", 9, 3, 3, "OptionsKiller", false, false, false, ".sdk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kindCode);
        const GridVariant* v = VariantOf(c.kindCode);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->kindCode, c.kindCode);
        EXPECT_EQ(v->screen, c.screen);
        EXPECT_EQ(v->caption, c.caption);
        EXPECT_EQ(v->n, c.n);
        EXPECT_EQ(v->boxRows, c.boxRows);
        EXPECT_EQ(v->boxCols, c.boxCols);
        EXPECT_EQ(v->optionsDialog, c.dialog);
        EXPECT_EQ(v->sudokuXOffered, c.sudokuX);
        // Numbers is offered by every kind, Letters by all kinds but Killer, and Mixed only by the
        // 12 and 16 grids.
        EXPECT_TRUE(v->offers(SymbolMode::Numbers));
        EXPECT_EQ(v->offers(SymbolMode::Letters), c.letters);
        EXPECT_EQ(v->offers(SymbolMode::Mixed), c.mixed);
        EXPECT_EQ(v->fileExtension, c.extension);
    }
    // Codes between the known ones, zero and negative codes all map to no variant.
    for (int unknown : {0, 2, 3, 5, 8, 10, 17, -1}) EXPECT_EQ(VariantOf(unknown), nullptr) << unknown;
}

// A variant's own side, box and cell-count fields must agree with the Geometry it names, so either
// source can be read.
TEST(GridVariant, PlaysOnTheGeometryOfItsShape) {
    for (const GridVariant& v : kGridVariants) {
        SCOPED_TRACE(v.kindCode);
        const Geometry& g = GeometryOf(v.geometry);
        EXPECT_EQ(g.n, v.n);
        EXPECT_EQ(g.boxRows, v.boxRows);
        EXPECT_EQ(g.boxCols, v.boxCols);
        EXPECT_EQ(g.cells, v.cells());
    }
    // Killer has no geometry of its own and plays on the Classic one.
    EXPECT_EQ(VariantOf(kKillerKindCode)->geometry, Kind::Classic);
}

// In Letters mode, value v becomes the v-th capital, so 12 gives L. In Mixed mode, 1 to 9 stay
// digits and 10 onward become letters from A, so 12 gives C and 16 gives G. Numbers mode writes 12
// as two characters.
TEST(Symbols, ValueToText) {
    struct Case {
        int kindCode;
        SymbolMode mode;
        int value;
        const char* text;
    };
    const Case cases[] = {
        {4, SymbolMode::Numbers, 4, "4"},    {4, SymbolMode::Letters, 1, "A"},
        {6, SymbolMode::Letters, 6, "F"},    {9, SymbolMode::Numbers, 9, "9"},
        {9, SymbolMode::Letters, 9, "I"},    {12, SymbolMode::Numbers, 12, "12"},
        {12, SymbolMode::Numbers, 9, "9"},   {12, SymbolMode::Letters, 12, "L"},
        {12, SymbolMode::Mixed, 9, "9"},     {12, SymbolMode::Mixed, 10, "A"},
        {12, SymbolMode::Mixed, 12, "C"},    {16, SymbolMode::Numbers, 16, "16"},
        {16, SymbolMode::Letters, 16, "P"},  {16, SymbolMode::Mixed, 16, "G"},
        // Killer ignores the mode; a small grid has no Mixed mode.
        {1, SymbolMode::Letters, 9, "9"},    {1, SymbolMode::Mixed, 5, "5"},
        {9, SymbolMode::Mixed, 9, "9"},
        // No symbol for an empty cell, a value beyond N or an unknown kind.
        {9, SymbolMode::Numbers, 0, ""},     {9, SymbolMode::Numbers, 10, ""},
        {12, SymbolMode::Mixed, 13, ""},     {4, SymbolMode::Letters, 5, ""},
        {7, SymbolMode::Numbers, 1, ""},     {16, SymbolMode::Numbers, -1, ""},
    };
    // All cases share one loop, so the trace names the failing kind, mode and value.
    for (const Case& c : cases) {
        SCOPED_TRACE(Trace(c.kindCode, c.mode) + " value " + std::to_string(c.value));
        EXPECT_EQ(SymbolText(c.kindCode, c.mode, c.value), c.text);
    }
}

// Each value of each kind has its own text in every mode, and reads back.
TEST(Symbols, TextRoundTripsInEveryMode) {
    // For each kind and mode, the texts of values 1 to N must be non-empty, fit the entry box,
    // read back as their own value and all differ; the set's final size checks the last point.
    for (const GridVariant& v : kGridVariants) {
        for (SymbolMode mode : kAllModes) {
            SCOPED_TRACE(Trace(v.kindCode, mode));
            std::set<std::string_view> seen;
            for (int value = 1; value <= v.n; ++value) {
                const std::string_view text = SymbolText(v.kindCode, mode, value);
                ASSERT_FALSE(text.empty()) << value;
                EXPECT_LE(static_cast<int>(text.size()), MaxEntryLength(v.kindCode, mode)) << text;
                EXPECT_EQ(ValueOfText(v.kindCode, mode, text), value) << text;
                seen.insert(text);
            }
            EXPECT_EQ(static_cast<int>(seen.size()), v.n);
        }
    }
}

// ValueOfText gives 0 for any text that is not exactly one symbol: a leading zero as in 01, lower
// case, a digit in Letters mode, 10 in Mixed mode where ten is written A, or an unknown kind such
// as 5.
TEST(Symbols, TextThatIsNoSymbolReadsAsZero) {
    struct Case {
        int kindCode;
        SymbolMode mode;
        const char* text;
    };
    const Case cases[] = {
        {9, SymbolMode::Numbers, ""},    {9, SymbolMode::Numbers, "0"},
        {9, SymbolMode::Numbers, "10"},  {9, SymbolMode::Numbers, "A"},
        {9, SymbolMode::Letters, "J"},   {9, SymbolMode::Letters, "i"},
        {9, SymbolMode::Letters, "9"},   {4, SymbolMode::Numbers, "5"},
        {6, SymbolMode::Letters, "G"},   {12, SymbolMode::Numbers, "13"},
        {12, SymbolMode::Numbers, "A"},  {12, SymbolMode::Numbers, "01"},
        {12, SymbolMode::Mixed, "10"},   {12, SymbolMode::Mixed, "D"},
        {12, SymbolMode::Letters, "M"},  {16, SymbolMode::Mixed, "H"},
        {16, SymbolMode::Numbers, "17"}, {1, SymbolMode::Letters, "A"},
        {5, SymbolMode::Numbers, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Trace(c.kindCode, c.mode) + " text \"" + c.text + "\"");
        EXPECT_EQ(ValueOfText(c.kindCode, c.mode, c.text), 0);
    }
}

// Killer always reads as Numbers, and a 9 × 9 falls back from Mixed to Numbers. A mode the kind
// offers passes through unchanged.
TEST(Symbols, EffectiveMode) {
    EXPECT_EQ(EffectiveMode(1, SymbolMode::Letters), SymbolMode::Numbers);
    EXPECT_EQ(EffectiveMode(9, SymbolMode::Mixed), SymbolMode::Numbers);
    EXPECT_EQ(EffectiveMode(9, SymbolMode::Letters), SymbolMode::Letters);
    EXPECT_EQ(EffectiveMode(12, SymbolMode::Mixed), SymbolMode::Mixed);
    EXPECT_EQ(EffectiveMode(16, SymbolMode::Letters), SymbolMode::Letters);
}

// Each case types one key into an entry box that already holds inBox. The result is the character
// entered, upper-cased, or nothing when the key is refused. One-character kinds refuse any key
// once the box holds a symbol.
TEST(Symbols, AcceptedKeys) {
    struct Case {
        int kindCode;
        SymbolMode mode;
        int key;
        const char* inBox;
        std::optional<char> entered;
    };
    // An empty optional, the result expected for a refused key.
    const std::optional<char> no;
    const Case cases[] = {
        {9, SymbolMode::Letters, 'i', "", 'I'},  {9, SymbolMode::Letters, 'I', "", 'I'},
        {9, SymbolMode::Letters, 'a', "", 'A'},  {9, SymbolMode::Letters, 'j', "", no},
        {9, SymbolMode::Letters, '0', "", no},   {9, SymbolMode::Letters, '1', "", no},
        {9, SymbolMode::Numbers, '9', "", '9'},  {9, SymbolMode::Numbers, '0', "", no},
        {9, SymbolMode::Numbers, 'A', "", no},   {9, SymbolMode::Numbers, '5', "3", no},
        {4, SymbolMode::Numbers, '4', "", '4'},  {4, SymbolMode::Numbers, '5', "", no},
        {4, SymbolMode::Letters, 'd', "", 'D'},  {4, SymbolMode::Letters, 'E', "", no},
        {6, SymbolMode::Numbers, '6', "", '6'},  {6, SymbolMode::Numbers, '7', "", no},
        {6, SymbolMode::Letters, 'f', "", 'F'},  {6, SymbolMode::Letters, 'g', "", no},
        // Two-digit numbers: a second digit only after a "1", and only up to N.
        {12, SymbolMode::Numbers, '1', "", '1'},  {12, SymbolMode::Numbers, '9', "", '9'},
        {12, SymbolMode::Numbers, '0', "", no},   {12, SymbolMode::Numbers, '0', "1", '0'},
        {12, SymbolMode::Numbers, '2', "1", '2'}, {12, SymbolMode::Numbers, '3', "1", no},
        {12, SymbolMode::Numbers, '1', "2", no},  {12, SymbolMode::Numbers, '1', "11", no},
        {16, SymbolMode::Numbers, '6', "1", '6'}, {16, SymbolMode::Numbers, '7', "1", no},
        {16, SymbolMode::Numbers, '0', "", no},   {16, SymbolMode::Numbers, 'A', "", no},
        {12, SymbolMode::Letters, 'l', "", 'L'},  {12, SymbolMode::Letters, 'M', "", no},
        {12, SymbolMode::Letters, 'B', "A", no},  {16, SymbolMode::Letters, 'p', "", 'P'},
        {16, SymbolMode::Letters, 'Q', "", no},
        {12, SymbolMode::Mixed, '9', "", '9'},    {12, SymbolMode::Mixed, 'c', "", 'C'},
        {12, SymbolMode::Mixed, 'D', "", no},     {12, SymbolMode::Mixed, '0', "1", no},
        {16, SymbolMode::Mixed, 'g', "", 'G'},    {16, SymbolMode::Mixed, 'H', "", no},
        {1, SymbolMode::Numbers, '9', "", '9'},   {1, SymbolMode::Letters, 'A', "", no},
        {1, SymbolMode::Letters, '3', "", '3'},
        // Keys that are no characters at all.
        {9, SymbolMode::Numbers, 8, "", no},      {9, SymbolMode::Letters, 'i' + 128, "", no},
        {9, SymbolMode::Numbers, -1, "", no},     {3, SymbolMode::Numbers, '1', "", no},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Trace(c.kindCode, c.mode) + " key " + std::to_string(c.key) + " after \"" +
                     c.inBox + "\"");
        EXPECT_EQ(AcceptedSymbolKey(c.kindCode, c.mode, c.key, c.inBox), c.entered);
    }
}

// Over every key and every box content the keys let through exactly the
// texts that read back as a value: no symbol unreachable, no text that is
// no symbol.
TEST(Symbols, KeysBuildExactlyTheSymbolTexts) {
    // An exhaustive check. For every kind and mode, each key from 0 to 255 is tried after an empty
    // box and after each complete symbol text. The key must be accepted exactly when the box text
    // plus the key reads as a symbol.
    for (const GridVariant& v : kGridVariants) {
        for (SymbolMode mode : kAllModes) {
            SCOPED_TRACE(Trace(v.kindCode, mode));
            std::vector<std::string> boxes{""};
            for (int value = 1; value <= v.n; ++value)
                boxes.emplace_back(SymbolText(v.kindCode, mode, value));
            for (const std::string& box : boxes) {
                for (int key = 0; key < 256; ++key) {
                    // Keys above 96 lose 32, so lower-case a to z are compared as A to Z. For
                    // example, 'i' (105) is checked as 'I' (73).
                    const char typed = static_cast<char>(key > 96 ? key - 32 : key);
                    const bool isSymbol = ValueOfText(v.kindCode, mode, box + typed) != 0;
                    const std::optional<char> entered = AcceptedSymbolKey(v.kindCode, mode, key, box);
                    EXPECT_EQ(entered.has_value(), isSymbol) << "key " << key << " after \"" << box << "\"";
                    if (entered) {
                        // An accepted key must come back already upper-cased.
                        EXPECT_EQ(*entered, typed);
                    }
                }
            }
        }
    }
}

// Two characters are needed only where Numbers mode writes 10 and above, on the 12 and 16 grids.
TEST(Symbols, MaxEntryLength) {
    struct Case {
        int kindCode;
        SymbolMode mode;
        int length;
    };
    const Case cases[] = {
        {4, SymbolMode::Numbers, 1},  {9, SymbolMode::Numbers, 1},  {9, SymbolMode::Letters, 1},
        {12, SymbolMode::Numbers, 2}, {12, SymbolMode::Letters, 1}, {12, SymbolMode::Mixed, 1},
        {16, SymbolMode::Numbers, 2}, {16, SymbolMode::Letters, 1}, {16, SymbolMode::Mixed, 1},
        {1, SymbolMode::Numbers, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Trace(c.kindCode, c.mode));
        EXPECT_EQ(MaxEntryLength(c.kindCode, c.mode), c.length);
    }
}

// The full notepad lists every symbol in value order. The 12 grid in every mode, and the 16 grid
// in Numbers and Mixed, separate symbols with single spaces; the other kinds run them together.
// Killer and a 9 × 9 in Mixed fall back to digits.
TEST(Symbols, FullNotepadTexts) {
    struct Case {
        int kindCode;
        SymbolMode mode;
        const char* text;
    };
    const Case cases[] = {
        {4, SymbolMode::Numbers, "1234"},
        {4, SymbolMode::Letters, "ABCD"},
        {6, SymbolMode::Numbers, "123456"},
        {6, SymbolMode::Letters, "ABCDEF"},
        {9, SymbolMode::Numbers, "123456789"},
        {9, SymbolMode::Letters, "ABCDEFGHI"},
        {12, SymbolMode::Numbers, "1 2 3 4 5 6 7 8 9 10 11 12"},
        {12, SymbolMode::Letters, "A B C D E F G H I J K L"},
        {12, SymbolMode::Mixed, "1 2 3 4 5 6 7 8 9 A B C"},
        {16, SymbolMode::Numbers, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16"},
        {16, SymbolMode::Letters, "ABCDEFGHIJKLMNOP"},
        {16, SymbolMode::Mixed, "1 2 3 4 5 6 7 8 9 A B C D E F G"},
        {1, SymbolMode::Numbers, "123456789"},
        {1, SymbolMode::Letters, "123456789"},
        {9, SymbolMode::Mixed, "123456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Trace(c.kindCode, c.mode));
        EXPECT_EQ(FullNotepadText(c.kindCode, c.mode), c.text);
    }
    // An unknown kind has no notepad text.
    EXPECT_EQ(FullNotepadText(7, SymbolMode::Numbers), "");
}

}  // namespace
}  // namespace gridmoor

namespace gridmoor {
namespace {

// The notepad's keys: the kind's symbols, the space on the large grids, and
// lower case only as far as the kind turns it into capitals.
TEST(Symbols, NotepadKeys) {
    struct Case {
        int kindCode;
        SymbolMode mode;
        char key;
        char entered;  // 0: refused
    };
    // The space is taken only on the 12 and 16 grids. Lower case is accepted on 4 and 9 Letters
    // and on 12 Mixed, but refused on 12 Letters, as 'j' shows.
    const Case cases[] = {
        {4, SymbolMode::Numbers, '4', '4'},  {4, SymbolMode::Numbers, '5', 0},
        {4, SymbolMode::Letters, 'd', 'D'},  {4, SymbolMode::Letters, 'e', 0},
        {9, SymbolMode::Numbers, '9', '9'},  {9, SymbolMode::Numbers, ' ', 0},
        {9, SymbolMode::Letters, 'i', 'I'},  {12, SymbolMode::Numbers, ' ', ' '},
        {12, SymbolMode::Numbers, '0', 0},   {12, SymbolMode::Letters, 'L', 'L'},
        {12, SymbolMode::Letters, 'j', 0},   {16, SymbolMode::Letters, 'P', 'P'},
        {16, SymbolMode::Mixed, 'G', 'G'},   {16, SymbolMode::Mixed, 'H', 0},
        {12, SymbolMode::Mixed, 'c', 'C'},   {12, SymbolMode::Mixed, 'D', 0},
    };
    for (const Case& c : cases) {
        const std::optional<char> got = AcceptedNotepadKey(c.kindCode, c.mode, c.key);
        // value_or(0) turns a refused key into the table's 0, so one comparison covers both
        // outcomes.
        EXPECT_EQ(got.value_or(0), c.entered) << c.kindCode << " key " << c.key;
    }
}

// A puzzle file's kind follows from its extension, in any case, as the
// desktop's file types match it.
TEST(Symbols, APuzzleFilesKindIsItsExtensions) {
    // Only the final extension counts, and letter case is ignored: .SD6 matches, but game.sd9.txt,
    // a directory ending in .sd9 and a bare sd9 without a dot do not.
    const struct {
        const char* path;
        int kindCode;  // 0: no kind of ours
    } cases[] = {
        {"/home/ann/Gridmoor Puzzles/Sunday.sd9", 9},
        {"a.sd4", 4},
        {"b.SD6", 6},
        {"giant.s12", 12},
        {"xl.S16", 16},
        {"cages.sdk", kKillerKindCode},
        {"notes.txt", 0},
        {"game.sd9.txt", 0},
        {"Gridmoor Puzzles.sd9/readme", 0},
        {"sd9", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        const GridVariant* variant = VariantOfPuzzleFile(c.path);
        // A path with no variant reads as code 0, which matches the table's marker.
        EXPECT_EQ(variant ? variant->kindCode : 0, c.kindCode) << c.path;
    }
}

}  // namespace
}  // namespace gridmoor
