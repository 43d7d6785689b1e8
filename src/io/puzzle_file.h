// SPDX-License-Identifier: GPL-3.0-or-later
// Saved puzzles of the five plain kinds (".sd4", ".sd6", ".sd9", ".s12",
// ".s16"): the record a grid screen saves and restores, its text form, and
// the path rules of the Save command.
//
// The text form, lines ended by CR LF:
//   1  PuzzleFolder as plain text
//   2  DifficultyLevel
//   3  SymbolMode
//   4  SudokuXFlag                       (6 × 6 and 9 × 9 only)
//   5  N×N GridValues, then G = the number of given cells
//   6  the G given cells, increasing     (an empty line when G = 0)
//   7  SolveOrder entries 1 … M          (M = N×N; 180 on the 16 × 16)
//   8  N×N PlayerEntries                 (no line end after the last)
//   9  the time played on the puzzle, minutes and seconds, when not 0
//      (after the last line, where readers of the plain form never look)
// Each number is written with one leading space when not negative (a minus
// sign otherwise) and one trailing space, so a 9 × 9 Sudoku X in Numbers
// mode starts "<folder>\r\n 4 \r\n 0 \r\n-1 \r\n".
//
// Reading finds the numbers by their separators (runs of spaces, commas,
// tabs and line ends), not by their lines; line 1 runs to its line end or to
// a comma. The whole file is read and checked before anything is handed
// back, so a screen either gets a complete record or a message and keeps
// what it shows.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "model/geometry.h"
#include "model/symbols.h"

namespace gridmoor {

// The 16 × 16 file keeps only the first 180 placements of the solve order.
inline constexpr int kXLSolveOrderInFile = 180;

struct PuzzleFile {
    int kindCode = 9;                 // 4, 6, 9, 12 or 16
    std::string puzzleFolder;         // PuzzleFolder
    std::int16_t difficultyLevel = 0; // DifficultyLevel, 0 … 4
    SymbolMode symbolMode = SymbolMode::Numbers;
    std::int16_t sudokuXFlag = 0;     // −1 or 0; stored for the 6 × 6 and 9 × 9 only
    std::array<std::int16_t, kMaxCells> gridValues{};      // 0 … N by cell
    std::array<std::int16_t, kMaxCells> givenFlags{};      // −1 given, 0 not
    std::array<std::int16_t, kMaxCells + 1> solveOrder{};  // entries 1 … N×N, as in EngineState
    std::array<std::int16_t, kMaxCells> playerEntries{};   // 0 … N by cell
    int clockSeconds = 0;                                   // time played on the puzzle

    int GivenCount() const;
    bool operator==(const PuzzleFile&) const = default;
};

// Why a file could not be read or written. Every code has a message.
enum class PuzzleFileError {
    None,
    CannotOpen,      // missing or unreadable
    Incomplete,      // ends before its last number
    NotAPuzzle,      // a value that is no number, or no folder line
    CommaInFolder,   // line 1 ends at a comma: what follows would be misread
    TooLong,         // more numbers than the kind's file holds
    Impossible,      // a number no saved puzzle of the kind can hold
    CannotSave,      // the file could not be created or written
};

struct PuzzleFileReading {
    std::optional<PuzzleFile> puzzle;  // set exactly when error is None
    PuzzleFileError error = PuzzleFileError::None;
};

// The number of SolveOrder entries the kind's file holds (M).
int SolveOrderInFile(int kindCode);
// Whether the kind's file has the SudokuXFlag line.
bool HasSudokuXLine(int kindCode);

// The whole file. A folder that holds a comma or a line end is written as an
// empty line 1: written as it is, it would make the file unreadable.
std::string PuzzleFileText(const PuzzleFile& puzzle);
void WritePuzzleFile(std::ostream& out, const PuzzleFile& puzzle);

// Reads a file of the screen's kind (4, 6, 9, 12 or 16).
PuzzleFileReading ReadPuzzleFile(std::istream& in, int kindCode);
PuzzleFileReading ReadPuzzleText(std::string_view text, int kindCode);

// The same from a path. (Files are written by the program's own layer,
// which replaces a file only once its new bytes are safely on disk.)
PuzzleFileReading LoadPuzzleFile(const std::filesystem::path& file, int kindCode);

// The message a screen shows for an error of a file of the kind; empty for
// None.
std::string PuzzleFileMessage(PuzzleFileError error, int kindCode);

// The path the Save command writes, from the path the save dialog returned
// (cut at its first NUL) and the kind's extension with its dot, such as
// ".sd9". A name whose fourth character from the end is not a dot gets the
// extension appended; otherwise its last four characters become the
// extension, case-sensitively: "game" → "game.sd9", "game.txt" →
// "game.sd9", "game.data" → "game.data.sd9", "GAME.SD9" → "GAME.sd9",
// "a.b.c" → "a.sd9". Only the file name is looked at, never its folder.
std::string SavePathWithExtension(std::string_view chosen, std::string_view extension);

// The folder the file dialogs offer next: the path up to and including its
// last "/"; empty when there is none.
std::string FolderOfPath(std::string_view path);

}  // namespace gridmoor
