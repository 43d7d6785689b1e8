// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/notepad.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace gridmoor {
namespace {

using testing::Symbols;

// A solved grid of the kind: only gridValues matter to the notepad.
EngineState SolvedGrid(Kind kind, bool sudokuX, std::string_view solution) {
    // ParsePuzzle is given no kind, and only its values are copied. The state's kind and Sudoku X
    // flag still come from MakeState.
    EngineState s = MakeState(kind, sudokuX);
    // The parsed values replace the state's gridValues, which act as the solution that
    // ComputeNotepadCandidates adds back to each cell.
    const ParsedPuzzle p = ParsePuzzle(solution, nullptr);
    s.gridValues = p.values;
    return s;
}

// Row 1 of this solution is 672195348, so cell 10 holds 7, the true value the cases expect to be
// added.
const char* const kClassicSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// One notepad case: the cell under test, the marks typed into it, the values shown on the grid,
// and the candidate mask the cell should end with.
struct NotepadCase {
    const char* name;
    bool sudokuX;
    int cell;
    // Marks are symbol text, as NotepadMarksListed reads it. An empty string behaves as every
    // symbol, as the empty-mark case shows.
    const char* mark;
    std::vector<std::pair<int, int>> shown;  // (cell, value) on the grid
    Mask expected;
};

class NotepadUpdate : public ::testing::TestWithParam<NotepadCase> {};

// Every other cell is marked with all nine symbols, so only the tested cell's marks and the shown
// values decide its result.
TEST_P(NotepadUpdate, KeepsMarksAndTheTrueValueLessWhatTheGridRulesOut) {
    const NotepadCase& c = GetParam();
    EngineState s = SolvedGrid(Kind::Classic, c.sudokuX, kClassicSolution);
    std::vector<std::string> marks(81, "123456789");
    marks[c.cell] = c.mark;
    // Cells not listed stay zero and strike nothing.
    EntryValues shown{};
    for (auto [cell, value] : c.shown) shown[cell] = static_cast<std::int16_t>(value);
    // The 9 is the symbol count and Numbers the display mode. The result is written into
    // s.candidates.
    ComputeNotepadCandidates(s, marks, shown, 9, SymbolMode::Numbers);
    // Worked example: marks "13" plus true value 7 give 137. A shown 3 at cell 13 (same row)
    // strikes 3 to give 17. A shown 7 at cell 19 (same column and box) strikes even the true 7,
    // leaving 13. A 5 at centre cell 40 strikes 5 from diagonal cell 10 only under Sudoku X.
    EXPECT_EQ(s.candidates[c.cell], c.expected);
}

// Cell 10 (row 1, column 1, box 0, main diagonal) has the solution 7.
INSTANTIATE_TEST_SUITE_P(
    Play, NotepadUpdate,
    ::testing::Values(NotepadCase{"marks_plus_the_true_value", false, 10, "13", {}, Symbols("137")},
                      NotepadCase{"a_placed_value_strikes_a_mark", false, 10, "13", {{13, 3}}, Symbols("17")},
                      NotepadCase{"a_wrong_seven_strikes_even_the_true_value", false, 10, "13", {{19, 7}},
                                  Symbols("13")},
                      NotepadCase{"an_empty_mark_lists_every_symbol", false, 10, "", {{0, 5}}, Symbols("12346789")},
                      NotepadCase{"the_centre_rules_out_both_diagonals", true, 10, "", {{40, 5}},
                                  Symbols("12346789")},
                      NotepadCase{"diagonals_only_under_sudoku_x", false, 10, "", {{40, 5}}, Symbols("123456789")}),
    [](const auto& info) { return std::string(info.param.name); });

// Cell 40 lies on both diagonals, so under Sudoku X its 5 also leaves the anti-diagonal.
TEST(NotepadUpdate, CentreValueLeavesTheAntiDiagonalToo) {
    EngineState s = SolvedGrid(Kind::Classic, true, kClassicSolution);
    // Empty marks list every symbol, so only the shown value can remove 5.
    std::vector<std::string> marks(81, "");
    EntryValues shown{};
    shown[40] = 5;
    ComputeNotepadCandidates(s, marks, shown, 9, SymbolMode::Numbers);
    // Cell 16 is row 1, column 7, and cell 64 is row 7, column 1, both with row + column = 8.
    // Neither shares a row, column or box with 40.
    EXPECT_FALSE(HasCandidate(s, 16, 5));
    EXPECT_FALSE(HasCandidate(s, 64, 5));
}

TEST(NotepadUpdate, TenOnTheGiantGridAlsoKeepsOne) {
    std::string solution;  // only the values matter here, not their validity
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c) solution += "123456789ABC"[(r * 4 + r / 3 + c) % 12];
    EngineState s = SolvedGrid(Kind::Giant, false, solution);
    // The mark text "10 " is the whole symbol ten followed by a space. It is given to all 144
    // cells.
    std::vector<std::string> marks(144, "10 ");
    // No values are shown, so nothing is struck from the marks.
    ComputeNotepadCandidates(s, marks, EntryValues{}, 12, SymbolMode::Numbers);
    ASSERT_EQ(s.gridValues[4], 5);
    // The expected mask holds 1 and 10 from the mark and 5 from the solution.
    EXPECT_EQ(s.candidates[4], Bit(1) | Bit(5) | Bit(10));
}

// Letters mode maps 1, 3 and 7 to A, C and G. On grids larger than 9, each symbol is followed by a
// space. In Mixed mode 1 stays a numeral while 10 and 16 become A and G.
TEST(NotepadText, WritesSymbolsInTheModeWithSpacesOnLargeGrids) {
    EXPECT_EQ(NotepadText(Symbols("137"), 9, SymbolMode::Letters), "ACG");
    EXPECT_EQ(NotepadText(Bit(1) | Bit(10) | Bit(12), 12, SymbolMode::Numbers), "1 10 12 ");
    EXPECT_EQ(NotepadText(Bit(1) | Bit(10) | Bit(16), 16, SymbolMode::Mixed), "1 A G ");
}

// What a large grid's notepad box shows in its places: whole symbols between
// spaces, else the single-character symbols of a run.
TEST(NotepadMarksListed, FindsWholeSymbolsThenSingleCharacters) {
    // One parse case: the kind's code (12 or 16 here), the symbol mode, the notepad text, and the
    // mask it should give.
    struct Case {
        int kindCode;
        SymbolMode mode;
        const char* text;
        Mask expected;
    };
    // The cases show the rules. "10" reads as ten. A run such as "123" reads one character per
    // symbol. A 0, or M on a 12-symbol grid, is no symbol and is dropped. The mask covering A to P
    // sets bits 1 to 16. Empty text gives 0, and spaces around "16" are ignored.
    const Case cases[] = {
        {12, SymbolMode::Numbers, "1 10 12 ", Bit(1) | Bit(10) | Bit(12)},
        {12, SymbolMode::Numbers, "10", Bit(10)},  // ten, not one and nought
        {12, SymbolMode::Numbers, "123", Bit(1) | Bit(2) | Bit(3)},
        {12, SymbolMode::Numbers, "13 0", Bit(1) | Bit(3)},
        {16, SymbolMode::Letters, "ABCDEFGHIJKLMNOP", Mask{0x1fffe}},
        {16, SymbolMode::Mixed, "1 A G", Bit(1) | Bit(10) | Bit(16)},
        {12, SymbolMode::Letters, "A B M", Bit(1) | Bit(2)},
        {16, SymbolMode::Numbers, "", 0},
        {16, SymbolMode::Numbers, "  16  ", Bit(16)},
    };
    // Printing the text on failure tells which case broke.
    for (const Case& c : cases) EXPECT_EQ(NotepadMarksListed(c.text, c.kindCode, c.mode), c.expected) << c.text;
}

TEST(TallyProgress, CountsWhatIsOnTheGridRightOrWrong) {
    EntryValues shown{};
    // Cells 0, 10, …, 80 get 5, so the 5s lie on the main diagonal.
    for (int cell = 0; cell < 9; ++cell) shown[cell * 10] = 5;  // nine 5s, right or not
    shown[1] = 2;
    // The 81 is the cell count. Every non-zero shown value counts as filled, whether or not it is
    // right.
    const Progress p = TallyProgress(shown, 81);
    // Nine 5s plus the 2 at cell 1 make 10.
    EXPECT_EQ(p.filled, 10);
    EXPECT_EQ(p.placed[5], 9);
    EXPECT_EQ(p.placed[2], 1);
}

}  // namespace
}  // namespace gridmoor
