// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/puzzle_as_text.h"

#include <gtest/gtest.h>

#include "engine/puzzle_text.h"
#include "killer_fixture.h"

namespace gridmoor {
namespace {

// A classic puzzle of 81 digits, with 0 for an empty cell.
const std::string kEasy = "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

std::array<std::int16_t, kMaxCells> Givens(std::string_view text, Kind kind) {
    // Passing the kind fixes the grid size the text is read against.
    return ParsePuzzle(text, &kind).values;
}

TEST(PuzzleAsText, CopiesTheGivensWithDotsForEmptyCells) {
    const auto values = Givens(kEasy, Kind::Classic);
    std::array<std::int16_t, kMaxCells> given{};
    // Cells with a value are flagged -1 as given and all others 0. Only flagged cells are written,
    // and every other cell becomes a dot.
    for (int cell = 0; cell < 81; ++cell) given[cell] = values[cell] != 0 ? -1 : 0;
    std::string expected = kEasy;
    std::replace(expected.begin(), expected.end(), '0', '.');
    EXPECT_EQ(PuzzleAsText(Kind::Classic, values, given), expected);

    std::array<std::int16_t, kMaxCells> giant{};
    // On the 12 × 12 grid, 12 is written as the single character C.
    giant[0] = 12;
    giant[1] = 3;
    std::array<std::int16_t, kMaxCells> giantGiven{};
    giantGiven[0] = -1;  // cell 1 holds a solved value, not a given
    // 144 cells: C for the given cell, then 143 dots. The solved 3 in cell 1 is left out.
    EXPECT_EQ(PuzzleAsText(Kind::Giant, giant, giantGiven), "C" + std::string(143, '.'));
}

// Every form players paste reads as the same puzzle.
TEST(PuzzleAsText, ReadsEveryCommonForm) {
    // Builds the pasted forms to test: dots for empty cells, nine lines ending in CR LF, a space
    // after every digit, and the plain text wrapped in blank space.
    std::string dots = kEasy, nineLines, spaced;
    std::replace(dots.begin(), dots.end(), '0', '.');
    for (int r = 0; r < 9; ++r) nineLines += kEasy.substr(r * 9, 9) + "\r\n";
    for (char c : kEasy) spaced += std::string(1, c) + " ";
    const auto expected = Givens(kEasy, Kind::Classic);
    for (const std::string& text : {kEasy, dots, nineLines, spaced, "\n  " + kEasy + "  \n"}) {
        const PastedPuzzle pasted = ReadPastedPuzzle(text, Kind::Classic);
        // An empty problem string means the text was accepted.
        EXPECT_EQ(pasted.problem, "") << text;
        EXPECT_EQ(pasted.values, expected) << text;
    }
    // The lowercase c reads as 12, just as the uppercase C is written.
    const PastedPuzzle giant = ReadPastedPuzzle("c" + std::string(143, '.'), Kind::Giant);
    EXPECT_EQ(giant.values[0], 12);
}

// Each case names a text that does not fit the grid and a part of the problem message it should
// produce.
TEST(PuzzleAsText, NamesWhatDoesNotFitTheGrid) {
    struct Case {
        std::string text;
        Kind kind;
        std::string problem;
    } cases[] = {
        {kEasy.substr(1), Kind::Classic, "has 81 cells; the text holds 80"},
        {kEasy, Kind::Mini, "has 36 cells; the text holds 81"},
        {"A" + kEasy.substr(1), Kind::Classic, "not a puzzle of this grid"},
        {"x" + kEasy.substr(1), Kind::Classic, "not a puzzle of this grid"},
    };
    // Only a part of the message is matched. The full message is printed when the part is not
    // found.
    for (const Case& c : cases)
        EXPECT_NE(ReadPastedPuzzle(c.text, c.kind).problem.find(c.problem), std::string::npos)
            << ReadPastedPuzzle(c.text, c.kind).problem;
}

TEST(PuzzleAsText, AKillerPuzzleIsItsShapesAndTotals) {
    // The cage shapes, passed as given to LayoutState and DecodeShapeString.
    const std::string shapes = "1D21DD212121D2165631D6334784334E416318434164433376343344724434435231276344181D244";
    // Thirty cage totals, each followed by a comma, including the last.
    const std::string totals = "22,17,6,11,17,18,17,9,15,18,17,15,12,8,12,14,18,6,17,13,4,16,10,19,11,8,24,8,8,15,";
    const KillerState k = testing::LayoutState(shapes, totals);
    const std::string text = KillerPuzzleAsText(DecodeShapeString(shapes), k.cages);
    // A Killer puzzle is its shape string and its totals joined by a tab.
    EXPECT_EQ(text, shapes + "\t" + totals);
    // The same puzzle must also read when written on two lines or with a space after each comma.
    for (const std::string& pasted : {text, shapes + "\n" + totals + "\n", shapes + "\t22, 17, 6, 11, 17, 18, 17, 9, 15, 18, 17, 15, 12, 8, 12, 14, 18, 6, 17, 13, 4, 16, 10, 19, 11, 8, 24, 8, 8, 15,"}) {
        const PastedKiller read = ReadPastedKiller(pasted);
        EXPECT_EQ(read.problem, "");
        // Encoding the read shapes again must reproduce the input, which shows that no shape was
        // lost.
        EXPECT_EQ(EncodeShapeString(read.shapes), shapes);
        EXPECT_EQ(read.totals.size(), 30u);
        EXPECT_EQ(read.totals.front(), 22);
    }
    KillerState solved = k;
    SolveKiller(solved);
    ASSERT_TRUE(KillerIsSolved(solved));
    // Solving leaves the text unchanged, so the totals written are the ones given, not any changed
    // during the run.
    EXPECT_EQ(KillerPuzzleAsText(DecodeShapeString(shapes), solved.cages), text);  // the totals as given, after a run
    // Shapes without totals, or a plain classic puzzle, must both report a problem.
    EXPECT_NE(ReadPastedKiller(shapes).problem, "");
    EXPECT_NE(ReadPastedKiller(kEasy).problem, "");
}

}  // namespace
}  // namespace gridmoor
