// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/puzzle_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace gridmoor {
namespace {

namespace fs = std::filesystem;

// The golden files junior.sd4 and classic_x.sd9 sit in a data folder beside this source, found
// through the compile-time __FILE__ path.
const fs::path kData = fs::path(__FILE__).parent_path() / "data";

std::string FileBytes(const fs::path& file) {
    // Binary mode keeps CR LF pairs as they are. A file that cannot be opened reads as an empty
    // string, which the golden test rejects.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splitting keeps empty parts, so text ending in the separator gives a last empty part. For
// example, "a\r\n" splits into "a" and "". Join with the same separator reverses it.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "" : separator) + parts[i];
    return text;
}

// Counts whitespace-separated tokens, which on these file lines are the numbers.
int NumbersOn(const std::string& line) {
    std::istringstream in(line);
    return static_cast<int>(std::distance(std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()));
}

// The puzzles of the two golden files, from their parts.
PuzzleFile JuniorGolden() {
    PuzzleFile p;
    // Kind code 4 is the 4 × 4 Junior grid.
    p.kindCode = 4;
    p.puzzleFolder = "/home/ann/Gridmoor Puzzles/";
    p.difficultyLevel = 3;
    p.symbolMode = SymbolMode::Letters;
    const std::string solution = "1234341221434321";
    for (int cell = 0; cell < 16; ++cell) p.gridValues[cell] = static_cast<std::int16_t>(solution[cell] - '0');
    // Six givens, flagged -1, leave 10 cells to solve, which matches the 10 steps below.
    for (int cell : {0, 3, 5, 10, 12, 15}) p.givenFlags[cell] = -1;
    const int order[] = {6, 1, 2, 4, 7, 9, 8, 11, 14, 13};
    // Steps start at index 1, and index 0 is left at zero.
    for (int k = 0; k < 10; ++k) p.solveOrder[k + 1] = static_cast<std::int16_t>(order[k]);
    p.playerEntries[1] = 2;
    p.playerEntries[6] = 3;
    return p;
}

// 28 givens and 53 solve steps account for all 81 cells.
PuzzleFile ClassicXGolden() {
    PuzzleFile p;
    p.kindCode = 9;
    p.puzzleFolder = "/home/ann/Gridmoor Puzzles/";
    p.difficultyLevel = 4;
    p.symbolMode = SymbolMode::Numbers;
    // The Sudoku X flag is -1 when set, as the file's extra line also shows.
    p.sudokuXFlag = -1;
    const std::string solution =
        "249368715356971824781542639512783496467195283893426571928614357675839142134257968";
    for (int cell = 0; cell < 81; ++cell) p.gridValues[cell] = static_cast<std::int16_t>(solution[cell] - '0');
    for (int cell : {0, 4, 8, 10, 12, 16, 20, 22, 24, 27, 31, 35, 37, 40, 43, 45, 49, 53, 56, 58, 60, 64, 66, 68, 70,
                     72, 76, 80})
        p.givenFlags[cell] = -1;
    const int order[] = {47, 1,  59, 36, 13, 71, 48, 25, 2,  14, 26, 3,  61, 38, 15, 73, 50, 62,
                         39, 74, 51, 28, 5,  63, 17, 75, 52, 29, 6,  41, 18, 30, 7,  65, 42, 19,
                         77, 54, 78, 55, 32, 9,  67, 44, 21, 79, 33, 57, 34, 11, 69, 46, 23};
    for (int k = 0; k < 53; ++k) p.solveOrder[k + 1] = static_cast<std::int16_t>(order[k]);
    p.playerEntries[1] = 4;
    p.playerEntries[2] = 9;
    p.playerEntries[3] = 1;
    return p;
}

// Pairs a golden file name with the function that builds the record the file should hold.
struct Golden {
    const char* file;
    PuzzleFile (*puzzle)();
};

class GoldenFiles : public ::testing::TestWithParam<Golden> {};

TEST_P(GoldenFiles, WriteAndReadByteForByte) {
    // Checks both directions: writing the record must reproduce the file byte for byte, and
    // reading the file must give back the record.
    const std::string bytes = FileBytes(kData / GetParam().file);
    ASSERT_FALSE(bytes.empty());
    const PuzzleFile puzzle = GetParam().puzzle();
    EXPECT_EQ(PuzzleFileText(puzzle), bytes);
    const PuzzleFileReading read = ReadPuzzleText(bytes, puzzle.kindCode);
    ASSERT_EQ(read.error, PuzzleFileError::None);
    EXPECT_EQ(*read.puzzle, puzzle);
}

// Test names use the index, because gtest names may not contain the dot in a file name.
INSTANTIATE_TEST_SUITE_P(PuzzleFile, GoldenFiles,
                         ::testing::Values(Golden{"junior.sd4", JuniorGolden}, Golden{"classic_x.sd9", ClassicXGolden}),
                         [](const ::testing::TestParamInfo<Golden>& info) { return "file" + std::to_string(info.index); });

// A puzzle of the kind in which neighbouring numbers differ, solved in as
// many steps as the kind's order can hold.
PuzzleFile Marked(int kindCode) {
    // Builds a full record for any kind code. Values follow 1 + (cell × 7 + cell / n) mod n, so
    // for n = 9 cell 0 holds 1 and cell 1 holds 8. Every third cell is given.
    const int n = VariantOf(kindCode)->n;
    const int cells = n * n;
    PuzzleFile p;
    p.kindCode = kindCode;
    p.puzzleFolder = "/tmp/Puzzles de Zoë/";
    p.difficultyLevel = 2;
    // Mixed mode for kind codes 12 and up, Letters for the smaller grids.
    p.symbolMode = kindCode >= 12 ? SymbolMode::Mixed : SymbolMode::Letters;
    p.sudokuXFlag = HasSudokuXLine(kindCode) ? -1 : 0;
    int step = 0;
    for (int cell = 0; cell < cells; ++cell) {
        p.gridValues[cell] = static_cast<std::int16_t>(1 + (cell * 7 + cell / n) % n);
        if (cell % 3 == 0) {
            p.givenFlags[cell] = -1;
        } else {
            // Non-given cells enter the solve order in reverse cell order, up to the number of
            // steps the kind's file can hold. The pre-increment keeps index 0 unused.
            if (step < SolveOrderInFile(kindCode)) p.solveOrder[++step] = static_cast<std::int16_t>(cells - 1 - cell);
            // Every fifth cell that is not given also gets a player entry of 1 + cell mod n.
            if (cell % 5 == 0) p.playerEntries[cell] = static_cast<std::int16_t>(1 + cell % n);
        }
    }
    return p;
}

class EveryKind : public ::testing::TestWithParam<int> {};

// Every field written must come back unchanged for each kind code.
TEST_P(EveryKind, RoundTripKeepsTheWholeRecord) {
    const PuzzleFile puzzle = Marked(GetParam());
    const PuzzleFileReading read = ReadPuzzleText(PuzzleFileText(puzzle), GetParam());
    ASSERT_EQ(read.error, PuzzleFileError::None);
    EXPECT_EQ(*read.puzzle, puzzle);
}

// Checks the layout: folder, level, mode, an X flag line for kinds 6 and 9 only, then the grid
// with the given count, the given cells, the solve order and the player entries.
TEST_P(EveryKind, LinesHoldWhatTheirPlaceSays) {
    const int kind = GetParam();
    const int cells = VariantOf(kind)->cells();
    const PuzzleFile puzzle = Marked(kind);
    const std::string text = PuzzleFileText(puzzle);
    // The last number ends in its trailing space, with no line end after it.
    ASSERT_NE(text.back(), '\n') << "no line end after the last number";
    EXPECT_EQ(text.back(), ' ');
    std::vector<std::string> lines = Split(text, "\r\n");
    const bool x = kind == 6 || kind == 9;
    ASSERT_EQ(lines.size(), x ? 8u : 7u);
    EXPECT_EQ(lines[0], puzzle.puzzleFolder);
    EXPECT_EQ(lines[1], " 2 ");
    // Letters mode is written as -1 and Mixed as 1.
    EXPECT_EQ(lines[2], kind >= 12 ? " 1 " : "-1 ");
    if (x) {
        EXPECT_EQ(lines[3], "-1 ");
    }
    const std::size_t grid = x ? 4 : 3;
    // The grid line holds one value per cell, then the given count.
    EXPECT_EQ(NumbersOn(lines[grid]), cells + 1);
    const std::string given = " " + std::to_string(puzzle.GivenCount()) + " ";
    EXPECT_EQ(lines[grid].substr(lines[grid].size() - given.size()), given);
    EXPECT_EQ(NumbersOn(lines[grid + 1]), puzzle.GivenCount());
    // The XL kind (16) keeps 180 solve steps instead of one per cell.
    EXPECT_EQ(NumbersOn(lines[grid + 2]), kind == 16 ? 180 : cells);
    EXPECT_EQ(NumbersOn(lines[grid + 3]), cells);
}

// The time played follows the last line, where a reader that stops at the
// last entry never looks; a file without it has played no time.
TEST_P(EveryKind, TheTimePlayedFollowsTheLastLine) {
    PuzzleFile puzzle = Marked(GetParam());
    const std::string plain = PuzzleFileText(puzzle);
    // 3 h 25 min 7 s is 205 minutes and 7 seconds, which is written as " 205  7 " on an added
    // line.
    puzzle.clockSeconds = 3 * 3600 + 25 * 60 + 7;
    const std::string timed = PuzzleFileText(puzzle);
    EXPECT_EQ(timed, plain + "\r\n 205  7 ");
    const PuzzleFileReading read = ReadPuzzleText(timed, GetParam());
    ASSERT_EQ(read.error, PuzzleFileError::None);
    EXPECT_EQ(read.puzzle->clockSeconds, puzzle.clockSeconds);
    // A file without the time line reads as zero seconds played.
    EXPECT_EQ(ReadPuzzleText(plain, GetParam()).puzzle->clockSeconds, 0);
    // A time line with one number, seconds of 60, or a third number makes the file TooLong.
    for (const std::string& bad : {plain + "\r\n 5 ", plain + "\r\n 5  60 ", plain + "\r\n 5  7  1 "})
        EXPECT_EQ(ReadPuzzleText(bad, GetParam()).error, PuzzleFileError::TooLong) << bad;
}

// The five kind codes under test, named kind4, kind6 and so on.
INSTANTIATE_TEST_SUITE_P(PuzzleFile, EveryKind, ::testing::Values(4, 6, 9, 12, 16),
                         [](const ::testing::TestParamInfo<int>& info) { return "kind" + std::to_string(info.param); });

TEST(PuzzleFile, NumbersHaveALeadingSpaceOrTheirSignAndATrailingSpace) {
    // Clearing every given flag shows the number format and an empty givens line.
    PuzzleFile p = JuniorGolden();
    for (int cell = 0; cell < 16; ++cell) p.givenFlags[cell] = 0;
    const std::vector<std::string> lines = Split(PuzzleFileText(p), "\r\n");
    EXPECT_EQ(lines[2], "-1 ");
    // Each value has a space on both sides, and the trailing 0 is the given count.
    EXPECT_EQ(lines[3], " 1  2  3  4  3  4  1  2  2  1  4  3  4  3  2  1  0 ");
    EXPECT_EQ(lines[4], "") << "no given cells: an empty line";
}

TEST(PuzzleFile, TheXLFileKeepsTheFirst180Placements) {
    // On the XL grid all 256 cells are solved in the order 255 down to 0.
    PuzzleFile p = Marked(16);
    p.givenFlags.fill(0);
    for (int k = 1; k <= 256; ++k) p.solveOrder[k] = static_cast<std::int16_t>(256 - k);
    const PuzzleFileReading read = ReadPuzzleText(PuzzleFileText(p), 16);
    ASSERT_EQ(read.error, PuzzleFileError::None);
    // Only steps 1 to 180 survive writing and reading. Later steps read back as 0.
    for (int k = 1; k <= 180; ++k) ASSERT_EQ(read.puzzle->solveOrder[k], 256 - k) << k;
    for (int k = 181; k <= 256; ++k) ASSERT_EQ(read.puzzle->solveOrder[k], 0) << k;
}

TEST(PuzzleFile, AFolderThatCouldNotBeReadBackIsWrittenEmpty) {
    // A comma or a line break in the folder could not be read back, so the folder is written empty
    // and the rest of the record survives.
    for (const char* folder : {"/home/ann/old, new/", "/home/ann/two\nlines/"}) {
        PuzzleFile p = JuniorGolden();
        p.puzzleFolder = folder;
        const PuzzleFileReading read = ReadPuzzleText(PuzzleFileText(p), 4);
        ASSERT_EQ(read.error, PuzzleFileError::None) << folder;
        p.puzzleFolder.clear();
        EXPECT_EQ(*read.puzzle, p) << folder;
    }
}

// Reading goes by separators, not by lines.
TEST(PuzzleFile, ReadsNumbersWhateverSeparatesThem) {
    // Every variant keeps the folder as its own first line and changes only how the numbers are
    // separated.
    const std::string golden = FileBytes(kData / "junior.sd4");
    const std::vector<std::string> lines = Split(golden, "\r\n");
    // The numbers are everything after the folder line, rejoined with CR LF.
    const std::string numbers = Join({lines.begin() + 1, lines.end()}, "\r\n");
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        // The search resumes after the inserted text, so a replacement that contains its target
        // cannot loop.
        for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
            text.replace(at, from.size(), to);
        return text;
    };
    // Line ends become spaces, then double spaces collapse to one.
    const std::string oneLine = lines[0] + "\r\n" + replaced(replaced(numbers, "\r\n", " "), "  ", " ");
    const std::vector<std::pair<const char*, std::string>> variants = {
        {"line feeds only", replaced(golden, "\r\n", "\n")},
        {"carriage returns only", replaced(golden, "\r\n", "\r")},
        {"all numbers on one line", oneLine},
        {"commas", lines[0] + "\r\n" + replaced(replaced(numbers, "  ", ","), "\r\n", ",")},
        {"tabs", lines[0] + "\n" + replaced(numbers, " ", "\t")},
        {"a line end after the last number", golden + "\r\n"},
        {"plus signs and leading zeros", replaced(golden, " 3 \r\n-1 ", " +3 \r\n-0001 ")},
    };
    for (const auto& [name, text] : variants) {
        const PuzzleFileReading read = ReadPuzzleText(text, 4);
        ASSERT_EQ(read.error, PuzzleFileError::None) << name;
        EXPECT_EQ(*read.puzzle, JuniorGolden()) << name;
    }
}

TEST(PuzzleFile, TheFolderLineIsKeptAsWritten) {
    std::vector<std::string> lines = Split(FileBytes(kData / "junior.sd4"), "\r\n");
    // The folder line is read exactly as written: empty, with surrounding spaces, or with
    // non-ASCII characters.
    for (const char* folder : {"", "  /spaced out/  ", "/home/ann/Σ puzzles/"}) {
        lines[0] = folder;
        const PuzzleFileReading read = ReadPuzzleText(Join(lines, "\r\n"), 4);
        ASSERT_EQ(read.error, PuzzleFileError::None) << folder;
        EXPECT_EQ(read.puzzle->puzzleFolder, folder);
    }
}

// Each bad file is the 4 × 4 golden file with one thing wrong. Its lines:
// 0 folder, 1 level, 2 mode, 3 grid and count, 4 givens, 5 order, 6 entries.
struct BadFile {
    // spoil receives the golden file's lines and returns the spoiled file text.
    const char* name;
    std::function<std::string(std::vector<std::string>)> spoil;
    PuzzleFileError error;
};

// Line replaces the line at the given index. Whole applies a function to the joined file text.
std::function<std::string(std::vector<std::string>)> Line(std::size_t index, std::string text) {
    return [index, text](std::vector<std::string> lines) {
        lines[index] = text;
        return Join(lines, "\r\n");
    };
}

std::function<std::string(std::vector<std::string>)> Whole(std::function<std::string(const std::string&)> f) {
    return [f](std::vector<std::string> lines) { return f(Join(lines, "\r\n")); };
}

class BadFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFiles, AreRefusedWholeWithTheirReason) {
    const std::string text = GetParam().spoil(Split(FileBytes(kData / "junior.sd4"), "\r\n"));
    const PuzzleFileReading read = ReadPuzzleText(text, 4);
    EXPECT_EQ(read.error, GetParam().error);
    // A refused file returns only the reason and no partial record.
    EXPECT_FALSE(read.puzzle.has_value());
}

using E = PuzzleFileError;
// kGrid holds the 16 Junior values without the given count.
const std::string kGrid = " 1  2  3  4  3  4  1  2  2  1  4  3  4  3  2  1 ";
// kEntries holds 15 entries, one short of the 16 cells. Alone it leaves the file incomplete, and
// with two more it has one number too many.
const std::string kEntries = " 0  2  0  0  0  0  3  0  0  0  0  0  0  0  0 ";

// Refusal groups in these cases: cut-short files are Incomplete; words, fractions, values beyond
// 16 bits, a lone sign, non-text bytes and an overlong first line are NotAPuzzle; extra numbers
// are TooLong; numbers that break the grid's rules are Impossible. The 20-digit value 1 is
// refused, although -0001 elsewhere is read, so overlong digit runs fail on length alone.
INSTANTIATE_TEST_SUITE_P(
    PuzzleFile, BadFiles,
    ::testing::Values(
        BadFile{"empty", Whole([](const std::string&) { return std::string(); }), E::Incomplete},
        BadFile{"folder_only", Whole([](const std::string& t) { return t.substr(0, t.find("\r\n") + 2); }),
                E::Incomplete},
        BadFile{"cut_in_the_grid", Whole([](const std::string& t) { return t.substr(0, t.find(" 3  4  1")); }),
                E::Incomplete},
        BadFile{"last_entry_missing", Line(6, kEntries), E::Incomplete},
        BadFile{"word_for_a_number", Line(1, " three "), E::NotAPuzzle},
        BadFile{"fraction", Line(1, " 3.5 "), E::NotAPuzzle},
        BadFile{"beyond_16_bits", Line(2, " 70000 "), E::NotAPuzzle},
        BadFile{"endless_digits", Line(2, " 00000000000000000001 "), E::NotAPuzzle},
        BadFile{"sign_alone", Line(2, " - "), E::NotAPuzzle},
        BadFile{"binary", Whole([](const std::string& t) { return t.substr(0, 30) + std::string("\x01\xff\x00\x7f", 4); }),
                E::NotAPuzzle},
        BadFile{"endless_first_line", Line(0, std::string(5000, 'a')), E::NotAPuzzle},
        BadFile{"comma_in_folder", Line(0, "/home/ann/old, new/"), E::CommaInFolder},
        BadFile{"comma_then_numbers", Line(0, "/home/ann/, 3 "), E::CommaInFolder},
        BadFile{"one_number_too_many", Line(6, kEntries + " 0  0 "), E::TooLong},
        BadFile{"a_second_puzzle", Whole([](const std::string& t) { return t + "\r\n" + t; }), E::TooLong},
        BadFile{"value_above_n", Line(3, " 5 " + kGrid.substr(3) + " 6 "), E::Impossible},
        BadFile{"negative_value", Line(3, "-1 " + kGrid.substr(3) + " 6 "), E::Impossible},
        BadFile{"entry_above_n", Line(6, kEntries + " 5 "), E::Impossible},
        BadFile{"given_index_beyond_the_grid", Line(4, " 0  3  5  10  12  16 "), E::Impossible},
        BadFile{"negative_given_index", Line(4, "-1  3  5  10  12  15 "), E::Impossible},
        BadFile{"more_givens_than_cells", Line(3, kGrid + " 17 "), E::Impossible},
        BadFile{"negative_given_count", Line(3, kGrid + "-1 "), E::Impossible},
        BadFile{"given_without_value",
                Line(3, " 0 " + kGrid.substr(3) + " 6 "), E::Impossible},
        BadFile{"order_names_a_cell_twice", Line(5, " 6  1  2  4  7  9  8  11  14  6  0  0  0  0  0  0 "),
                E::Impossible},
        BadFile{"order_beyond_the_grid", Line(5, " 6  1  2  4  7  9  8  11  14  16  0  0  0  0  0  0 "),
                E::Impossible},
        BadFile{"level_above_sudoku_x", Line(1, " 5 "), E::Impossible},
        BadFile{"mode_unknown", Line(2, " 2 "), E::Impossible}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// Earlier builds wrote, after the puzzle's own steps, what an earlier
// puzzle of the same screen had placed there: such a file still opens.
TEST(PuzzleFile, EntriesAfterThePuzzlesOwnStepsAreIgnored) {
    // The golden order line with 10 steps, one per non-given cell, followed by six leftover
    // numbers that fill out the 16 places.
    std::vector<std::string> lines = Split(FileBytes(kData / "junior.sd4"), "\r\n");
    for (const std::string left : {" 4  6 ", " 6  16 ", "-1  4 "}) {
        // Leftovers that repeat a cell, name cell 16 beyond the grid, or are -1 are all ignored. A
        // repeat within the first 10 steps, as in order_names_a_cell_twice, is refused.
        lines[5] = " 6  1  2  4  7  9  8  11  14  13 " + left + " 0  0  0  0 ";
        const PuzzleFileReading read = ReadPuzzleText(Join(lines, "\r\n"), 4);
        ASSERT_EQ(read.error, PuzzleFileError::None) << left;
        EXPECT_EQ(*read.puzzle, JuniorGolden()) << left;
    }
}

TEST(PuzzleFile, ASudokuXFlagIsMinusOneOrZero) {
    std::vector<std::string> lines = Split(FileBytes(kData / "classic_x.sd9"), "\r\n");
    lines[3] = " 1 ";
    EXPECT_EQ(ReadPuzzleText(Join(lines, "\r\n"), 9).error, PuzzleFileError::Impossible);
    lines[3] = " 0 ";
    EXPECT_EQ(ReadPuzzleText(Join(lines, "\r\n"), 9).error, PuzzleFileError::None);
}

TEST(PuzzleFile, AFileOfAnotherKindIsRefused) {
    const std::string classic = FileBytes(kData / "classic_x.sd9");
    const std::string junior = FileBytes(kData / "junior.sd4");
    // The grid size read must match the kind code the caller asks for, and the Killer kind code
    // refuses these files too.
    for (int kind : {4, 6, 12, 16}) EXPECT_NE(ReadPuzzleText(classic, kind).error, PuzzleFileError::None) << kind;
    for (int kind : {6, 9, 12, 16}) EXPECT_NE(ReadPuzzleText(junior, kind).error, PuzzleFileError::None) << kind;
    EXPECT_NE(ReadPuzzleText(junior, kKillerKindCode).error, PuzzleFileError::None) << "Killer files are not these";
}

TEST(PuzzleFile, AMixedModeSavedFromASmallGridIsKept) {
    // SymbolMode is shared: a 9 × 9 puzzle can be saved while the mode a
    // 12 × 12 puzzle chose is in force.
    PuzzleFile p = ClassicXGolden();
    // Mixed mode is kept even on a 9 × 9 record.
    p.symbolMode = SymbolMode::Mixed;
    const PuzzleFileReading read = ReadPuzzleText(PuzzleFileText(p), 9);
    ASSERT_EQ(read.error, PuzzleFileError::None);
    EXPECT_EQ(read.puzzle->symbolMode, SymbolMode::Mixed);
}

TEST(PuzzleFile, MessagesAreShortAndNameTheKind) {
    // No error gives an empty message. The three file-content errors share one sentence that names
    // the kind: 12 is Giant, 4 is Junior and 16 is Sudoku XL.
    EXPECT_EQ(PuzzleFileMessage(E::None, 9), "");
    EXPECT_EQ(PuzzleFileMessage(E::NotAPuzzle, 12), "This file is not a Giant Sudoku puzzle.");
    EXPECT_EQ(PuzzleFileMessage(E::Impossible, 4), "This file is not a Junior Sudoku puzzle.");
    EXPECT_EQ(PuzzleFileMessage(E::TooLong, 16), "This file is not a Sudoku XL puzzle.");
    for (E e : {E::CannotOpen, E::Incomplete, E::CommaInFolder, E::CannotSave}) {
        const std::string message = PuzzleFileMessage(e, 6);
        EXPECT_FALSE(message.empty());
        // The other errors must have some text, at most 70 characters long.
        EXPECT_LE(message.size(), 70u) << message;
    }
}

// One save-path case: the path the player chose, the kind's extension, and the path expected to be
// saved.
struct SavePath {
    const char* chosen;
    const char* extension;
    const char* saved;
};

class SavePaths : public ::testing::TestWithParam<SavePath> {};

TEST_P(SavePaths, GetTheKindsExtension) {
    const SavePath& c = GetParam();
    EXPECT_EQ(SavePathWithExtension(c.chosen, c.extension), c.saved);
}

// The cases show the rule. A tail of up to three characters after the first dot of the name is
// replaced, whatever its case. A longer tail, such as data or "sd9 copy", is kept and the
// extension is added after it. A name with no dot just gains the extension.
INSTANTIATE_TEST_SUITE_P(
    PuzzleFile, SavePaths,
    ::testing::Values(SavePath{"/Puz/game", ".sd9", "/Puz/game.sd9"},
                      SavePath{"/Puz/puzzle.txt", ".sd9", "/Puz/puzzle.sd9"},
                      SavePath{"/Puz/puzzle.data", ".sd9", "/Puz/puzzle.data.sd9"},
                      SavePath{"/Puz/PUZZLE.SD9", ".sd9", "/Puz/PUZZLE.sd9"},
                      SavePath{"/Puz/puzzle.sd9", ".sd9", "/Puz/puzzle.sd9"},
                      SavePath{"/Puz/a.b.c", ".sd9", "/Puz/a.sd9"},
                      SavePath{"/Puz/big.s16", ".s12", "/Puz/big.s12"},
                      SavePath{"/Puz/ab", ".sd4", "/Puz/ab.sd4"},
                      SavePath{"abc", ".sd6", "abc.sd6"},
                      SavePath{"/Puz/game.sd9 copy", ".sd9", "/Puz/game.sd9 copy.sd9"},
                      // Only the name counts: a dot in the folder is no extension.
                      SavePath{"/Puz.o/c", ".sd9", "/Puz.o/c.sd9"},
                      SavePath{"/a.b/c", ".sd9", "/a.b/c.sd9"}),
    [](const ::testing::TestParamInfo<SavePath>& info) { return "case" + std::to_string(info.index); });

TEST(PuzzleFile, ThePathIsCutAtItsFirstNul) {
    // The view is 16 bytes long with NULs inside it, so only the text before the first NUL counts.
    EXPECT_EQ(SavePathWithExtension(std::string_view("/Puz/game\0.txt\0\0", 16), ".sd9"), "/Puz/game.sd9");
}

TEST(PuzzleFile, TheFolderOfAPathEndsInItsLastSlash) {
    // The folder runs up to and including the last slash. A bare name has an empty folder.
    EXPECT_EQ(FolderOfPath("/Puz/game.sd9"), "/Puz/");
    EXPECT_EQ(FolderOfPath("/home/ann/a.b/a.sd9"), "/home/ann/a.b/");
    EXPECT_EQ(FolderOfPath("/game.sd9"), "/");
    EXPECT_EQ(FolderOfPath("game.sd9"), "");
}

class PuzzleFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name make the folder unique per test and per run. It is cleared
        // before use and removed afterwards.
        dir_ = fs::temp_directory_path() / ("gridmoor-puzzle-file-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(PuzzleFileOnDisk, LoadReadsTheFileFromItsPath) {
    const fs::path file = dir_ / "game.sd9";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(file, std::ios::binary) << PuzzleFileText(ClassicXGolden());
    const PuzzleFileReading read = LoadPuzzleFile(file, 9);
    ASSERT_EQ(read.error, PuzzleFileError::None);
    EXPECT_EQ(*read.puzzle, ClassicXGolden());
}

TEST_F(PuzzleFileOnDisk, AMissingFileOrAFolderCannotBeOpened) {
    EXPECT_EQ(LoadPuzzleFile(dir_ / "missing.sd9", 9).error, PuzzleFileError::CannotOpen);
    // A path that does not exist and a path that names a folder both report CannotOpen.
    EXPECT_EQ(LoadPuzzleFile(dir_, 9).error, PuzzleFileError::CannotOpen);
}

}  // namespace
}  // namespace gridmoor
