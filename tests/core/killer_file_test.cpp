// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/killer_file.h"

#include <gtest/gtest.h>

#include "killer/killer_library.h"

namespace gridmoor {
namespace {

// The first Moderate layout, solved, half played, a few notes taken.
KillerPuzzleFile PlayedPuzzle() {
    // The solved values and the fill order are copied for every cell; solveOrder counts from 1,
    // hence cell + 1.
    LibraryCounters counters;
    static KillerPuzzle library;
    EXPECT_TRUE(LoadKillerPuzzle(2, counters, library));
    KillerPuzzleFile p;
    p.puzzleFolder = "/home/player/Documents/Gridmoor Puzzles/";
    p.difficultyLevel = 2;
    p.shapeString = library.shapeString;
    p.cages = SavedCagesOf(library.state.cages);
    p.shapes = DecodeShapeString(library.shapeString);
    for (int cell = 0; cell < kKillerCells; ++cell) {
        p.gridValues[cell] = library.state.grid.gridValues[cell];
        p.solveOrder[cell + 1] = library.state.grid.solveOrder[cell + 1];
        // Cells 0, 3, 6 and so on take the solution as the player's entry, so only a third of the
        // grid is played.
        if (cell % 3 == 0) p.playerEntries[cell] = p.gridValues[cell];
    }
    p.notepad[1] = "123";
    p.notepad[80] = "789";
    return p;
}

// The first two lines are the folder and the level, the level with a space on each side; substr
// cuts just after the second CRLF. Reading the text back must give an equal puzzle, and writing
// that puzzle again must give the same text.
TEST(KillerFile, WritesTheSavedFormAndReadsItBack) {
    const KillerPuzzleFile p = PlayedPuzzle();
    const std::string text = KillerPuzzleFileText(p);
    EXPECT_EQ(text.substr(0, text.find("\r\n", text.find("\r\n") + 2) + 2),
              "/home/player/Documents/Gridmoor Puzzles/\r\n 2 \r\n");
    // The first cage, cells 0, 1 and 2 with total 22: its label cell, the
    // caption of its total as text, its size and its cells.
    EXPECT_NE(text.find("\r\n 30 \r\n 0  22 3  0  1  2 \r\n"), std::string::npos);
    const KillerPuzzleFileReading read = ReadKillerPuzzleText(text);
    ASSERT_EQ(read.error, PuzzleFileError::None);
    EXPECT_EQ(*read.puzzle, p);
    EXPECT_EQ(KillerPuzzleFileText(*read.puzzle), text);  // saved again unchanged
}

// Once the completion has been shown, the player's entries are written as 81 lines of zero. They
// read back as zero, but the cages are kept.
TEST(KillerFile, AfterTheCompletionTheEntriesAreEightyOneLinesOfZero) {
    KillerPuzzleFile p = PlayedPuzzle();
    p.completionShown = true;
    const std::string text = KillerPuzzleFileText(p);
    std::string zeros;
    for (int i = 0; i < kKillerCells; ++i) zeros += "0\r\n";
    EXPECT_NE(text.find(zeros), std::string::npos);
    const KillerPuzzleFileReading read = ReadKillerPuzzleText(text);
    ASSERT_EQ(read.error, PuzzleFileError::None);
    EXPECT_EQ(read.puzzle->playerEntries, (std::array<std::int16_t, kKillerCells>{}));
    EXPECT_EQ(read.puzzle->cages, p.cages);
}

// A cleared shape string is written as an empty line and read back as empty rather than refused.
TEST(KillerFile, ANewLayoutWithNoLibraryLayoutWritesAnEmptyThirdLine) {
    KillerPuzzleFile p = PlayedPuzzle();
    p.shapeString.clear();
    const KillerPuzzleFileReading read = ReadKillerPuzzleText(KillerPuzzleFileText(p));
    ASSERT_EQ(read.error, PuzzleFileError::None);
    EXPECT_EQ(read.puzzle->shapeString, "");
}

// Anything that is not a file the program wrote is refused whole.
TEST(KillerFile, RefusesWhatItCannotTrust) {
    // Each case changes the good text in one place, replacing the first match of `from`. Every
    // case must be refused, and no puzzle may come back.
    const std::string good = KillerPuzzleFileText(PlayedPuzzle());
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Cell 9 in the first cage disagrees with the shapes, while cell 3 is already in another cage.
    // A cage count of 0 or 90 is refused, and so is a total of 60.
    struct Case {
        const char* name;
        std::string text;
        PuzzleFileError error;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2), PuzzleFileError::Incomplete},
        {"no notepad lines", good.substr(0, good.size() - 12), PuzzleFileError::Incomplete},
        {"a word for a number", replaced(" 0  22 3 ", " 0  22 x "), PuzzleFileError::NotAPuzzle},
        {"a cage that is not the shapes' group", replaced(" 0  22 3  0  1  2 ", " 0  22 3  0  1  9 "),
         PuzzleFileError::Impossible},
        {"a cell in two cages", replaced(" 0  22 3  0  1  2 ", " 0  22 3  0  1  3 "), PuzzleFileError::Impossible},
        {"no cages", replaced("\r\n 30 \r\n", "\r\n 0 \r\n"), PuzzleFileError::Impossible},
        {"too many cages", replaced("\r\n 30 \r\n", "\r\n 90 \r\n"), PuzzleFileError::Impossible},
        {"a total of 60", replaced(" 0  22 3 ", " 0  60 3 "), PuzzleFileError::Impossible},
        {"letters in the notepad", replaced("\r\n123\r\n", "\r\nabc\r\n"), PuzzleFileError::Impossible},
        {"something after the end", good + "7\r\n", PuzzleFileError::TooLong},
        {"a comma in the folder", "a,b" + good.substr(good.find("\r\n")), PuzzleFileError::CommaInFolder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KillerPuzzleFileReading read = ReadKillerPuzzleText(c.text);
        EXPECT_EQ(read.error, c.error);
        EXPECT_FALSE(read.puzzle.has_value());
    }
    // For the killer kind code, the Impossible error reads as a file that is not a Killer Sudoku
    // puzzle.
    EXPECT_EQ(PuzzleFileMessage(PuzzleFileError::Impossible, kKillerKindCode),
              "This file is not a Killer Sudoku puzzle.");
}

// The clock line comes after the notepad and is written only when the time is nonzero. For
// example, 61 seconds becomes " 1  1 ", one minute and one second. A file without that line reads
// back as zero seconds.
TEST(KillerFile, TheTimePlayedFollowsTheNotepad) {
    KillerPuzzleFile p = PlayedPuzzle();
    const std::string plain = KillerPuzzleFileText(p);
    p.clockSeconds = 61;
    const std::string timed = KillerPuzzleFileText(p);
    EXPECT_EQ(timed, plain + " 1  1 \r\n");
    const KillerPuzzleFileReading read = ReadKillerPuzzleText(timed);
    ASSERT_EQ(read.error, PuzzleFileError::None);
    EXPECT_EQ(*read.puzzle, p);
    EXPECT_EQ(ReadKillerPuzzleText(plain).puzzle->clockSeconds, 0);
}

// Restoring sets both the as-built and the working cage counts to 30, and saving the table again
// gives back the same cages.
TEST(KillerFile, SavedCagesRestoreTheWorkingAndAsBuiltTables) {
    const KillerPuzzleFile p = PlayedPuzzle();
    CageTable table;
    RestoreCages(p.cages, table);
    EXPECT_EQ(table.cageCount, 30);
    EXPECT_EQ(table.workingCageCount, 30);
    EXPECT_EQ(SavedCagesOf(table), p.cages);
    // Cages count from 1: the first cage has total 22, and cell 2 belongs to it.
    EXPECT_EQ(table.cage[1].total, 22);
    EXPECT_EQ(table.cageOf[2], 1);
}

}  // namespace
}  // namespace gridmoor
