// SPDX-License-Identifier: GPL-3.0-or-later
// Saved killer puzzles (".sdk"): the record the Killer screen saves and
// restores, and its text form.
//
// The text form, lines ended by CR LF, numbers written as in the other
// puzzle files (a leading space when not negative, one trailing space):
//   1  PuzzleFolder as plain text
//   2  DifficultyLevel
//   3  the shape string of the library layout last loaded (may be empty)
//   4  CageCount
//   then per cage: its label cell, the caption of its total as text (" 13"),
//      its size and its cells — as built
//   then the 81 shape codes, the 81 GridValues (the solution) and the 81
//      SolveOrder entries, a line each
//   then the 81 player's entries on one line — or, once the completed grid
//      was announced, 81 lines of "0"
//   then the 81 notepad texts, a line each
//   last, when not 0, the time played on the puzzle: minutes and seconds
// Reading finds the numbers by their separators; the texts run to their
// line ends. The whole file is read and checked before it is handed back:
// the cages must be the connected groups of the shape codes' borders, every
// cell in one cage.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/puzzle_file.h"
#include "killer/cage_layout.h"

namespace gridmoor {

struct SavedCage {
    int labelCell = 0;
    int total = 0;
    std::vector<int> cells;  // as built
    bool operator==(const SavedCage&) const = default;
};

struct KillerPuzzleFile {
    std::string puzzleFolder;
    std::int16_t difficultyLevel = 0;
    std::string shapeString;  // the last library layout's; stored again, not otherwise used
    std::vector<SavedCage> cages;
    ShapeCodes shapes{};
    std::array<std::int16_t, kKillerCells> gridValues{};
    std::array<std::int16_t, kKillerCells + 1> solveOrder{};  // entries 1 … 81
    std::array<std::int16_t, kKillerCells> playerEntries{};
    bool completionShown = false;  // when saving: the entries go as 81 lines of "0"
    std::array<std::string, kKillerCells> notepad;
    int clockSeconds = 0;

    bool operator==(const KillerPuzzleFile&) const = default;
};

struct KillerPuzzleFileReading {
    std::optional<KillerPuzzleFile> puzzle;  // set exactly when error is None
    PuzzleFileError error = PuzzleFileError::None;
};

// The saved cages of a built table (its as-built copy), and back: a table
// whose working and as-built cages are the saved ones.
std::vector<SavedCage> SavedCagesOf(const CageTable& table);
void RestoreCages(const std::vector<SavedCage>& cages, CageTable& table);

std::string KillerPuzzleFileText(const KillerPuzzleFile& puzzle);
KillerPuzzleFileReading ReadKillerPuzzleFile(std::istream& in);
KillerPuzzleFileReading ReadKillerPuzzleText(std::string_view text);
KillerPuzzleFileReading LoadKillerPuzzleFile(const std::filesystem::path& file);

}  // namespace gridmoor
