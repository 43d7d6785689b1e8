// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/puzzle_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <system_error>

#include "io/file_scanner.h"

namespace gridmoor {
namespace {

// Hands back the kind's variant, or null for an unknown kind or the killer kind, which has its own
// file format.
const GridVariant* PlainVariant(int kindCode) {
    const GridVariant* v = VariantOf(kindCode);
    return v != nullptr && v->kindCode != kKillerKindCode ? v : nullptr;
}

// What the file holds, before it is checked.
struct RawFile {
    PuzzleFile puzzle;
    std::int16_t symbolMode = 0;
    // Only the first givenCount entries are used. They are cell indices as listed in the file.
    std::array<std::int16_t, kMaxCells> givenCells{};
    int givenCount = 0;
};

PuzzleFileError Parse(FileScanner& scan, const GridVariant& v, RawFile& raw) {
    PuzzleFile& p = raw.puzzle;
    const int cells = v.cells();
    PuzzleFileError error = scan.FolderLine(p.puzzleFolder);
    auto read = [&](std::int16_t& value) {
        if (error == PuzzleFileError::None) error = scan.Number(value);
        return error == PuzzleFileError::None;
    };
    if (!read(p.difficultyLevel) || !read(raw.symbolMode)) return error;
    // The Sudoku X flag line is present only for kinds where HasSudokuXLine is true.
    if (HasSudokuXLine(v.kindCode) && !read(p.sudokuXFlag)) return error;
    for (int cell = 0; cell < cells; ++cell)
        if (!read(p.gridValues[cell])) return error;
    std::int16_t given = 0;
    if (!read(given)) return error;
    // The count decides how many numbers follow, so it is checked here.
    if (given < 0 || given > cells) return PuzzleFileError::Impossible;
    raw.givenCount = given;
    for (int k = 0; k < given; ++k)
        if (!read(raw.givenCells[k])) return error;
    // The count of solve-order entries comes from SolveOrderInFile, so it need not equal the
    // number of cells.
    for (int k = 1; k <= SolveOrderInFile(v.kindCode); ++k)
        if (!read(p.solveOrder[k])) return error;
    for (int cell = 0; cell < cells; ++cell)
        if (!read(p.playerEntries[cell])) return error;
    // Anything after the entries other than a clock of minutes and seconds gives TooLong.
    return scan.ClockAndEnd(p.clockSeconds);
}

// Settles the raw numbers into the record; false when one of them cannot
// belong to a saved puzzle of the kind.
bool Settle(RawFile& raw, const GridVariant& v) {
    PuzzleFile& p = raw.puzzle;
    const int cells = v.cells();
    auto inRange = [](int x, int low, int high) { return x >= low && x <= high; };

    if (!inRange(p.difficultyLevel, 0, 4)) return false;
    // Any mode: SymbolMode is shared, so a small grid's file can hold the
    // Mixed mode of a large one, which it shows as Numbers.
    if (!inRange(raw.symbolMode, -1, 1)) return false;
    p.symbolMode = static_cast<SymbolMode>(raw.symbolMode);
    if (p.sudokuXFlag != 0 && p.sudokuXFlag != -1) return false;

    for (int cell = 0; cell < cells; ++cell)
        if (!inRange(p.gridValues[cell], 0, v.n) || !inRange(p.playerEntries[cell], 0, v.n)) return false;

    for (int k = 0; k < raw.givenCount; ++k) {
        const int cell = raw.givenCells[k];
        // A given must be a valid cell with a non-zero solution value. A cell listed twice is only
        // flagged again, so it counts once in GivenCount.
        if (!inRange(cell, 0, cells - 1) || p.gridValues[cell] == 0) return false;
        p.givenFlags[cell] = -1;
    }

    // The puzzle's own steps place each open cell once. Entries after them
    // are 0 as written now; earlier builds left there cells of an earlier
    // puzzle of the same screen, so they are dropped unread.
    const int ownSteps = std::min(cells - p.GivenCount(), SolveOrderInFile(v.kindCode));
    std::array<bool, kMaxCells> named{};
    for (int k = 1; k <= SolveOrderInFile(v.kindCode); ++k) {
        if (k > ownSteps) {
            p.solveOrder[k] = 0;
            continue;
        }
        const int cell = p.solveOrder[k];
        if (!inRange(cell, 0, cells - 1)) return false;
        // A 0 may appear any number of times among the own steps. Any other cell named twice makes
        // the file Impossible.
        if (cell == 0) continue;
        if (named[cell]) return false;
        named[cell] = true;
    }
    return true;
}

}  // namespace

int PuzzleFile::GivenCount() const {
    // Counts non-zero flags over the whole array, not only the variant's cells.
    return static_cast<int>(std::count_if(givenFlags.begin(), givenFlags.end(), [](std::int16_t f) { return f != 0; }));
}

int SolveOrderInFile(int kindCode) {
    // Kind code 16 has the fixed count kXLSolveOrderInFile. Other plain kinds have one entry per
    // cell, and killer or unknown kinds have 0.
    if (kindCode == 16) return kXLSolveOrderInFile;
    const GridVariant* v = PlainVariant(kindCode);
    return v == nullptr ? 0 : v->cells();
}

bool HasSudokuXLine(int kindCode) {
    const GridVariant* v = PlainVariant(kindCode);
    return v != nullptr && v->sudokuXOffered;
}

std::string PuzzleFileText(const PuzzleFile& p) {
    const GridVariant* v = PlainVariant(p.kindCode);
    // The killer kind and unknown kinds give empty text.
    if (v == nullptr) return {};
    const int cells = v->cells();
    std::string text;
    text.reserve(static_cast<std::size_t>(16 * cells + 64) + p.puzzleFolder.size());

    if (FolderIsWritable(p.puzzleFolder)) text += p.puzzleFolder;
    text += "\r\n";
    AppendNumber(text, p.difficultyLevel);
    text += "\r\n";
    AppendNumber(text, static_cast<int>(p.symbolMode));
    text += "\r\n";
    if (HasSudokuXLine(p.kindCode)) {
        AppendNumber(text, p.sudokuXFlag);
        text += "\r\n";
    }
    int given = 0;
    // The grid values and the given count share one line. The count is taken from the non-zero
    // flags, as GivenCount does.
    for (int cell = 0; cell < cells; ++cell) {
        AppendNumber(text, p.gridValues[cell]);
        if (p.givenFlags[cell] != 0) ++given;
    }
    AppendNumber(text, given);
    text += "\r\n";
    // Given cells are written in ascending order on their own line, which is empty when there are
    // none.
    for (int cell = 0; cell < cells; ++cell)
        if (p.givenFlags[cell] != 0) AppendNumber(text, cell);
    text += "\r\n";
    for (int k = 1; k <= SolveOrderInFile(p.kindCode); ++k) AppendNumber(text, p.solveOrder[k]);
    text += "\r\n";
    // The entries line gets no CR LF. One is written before the clock only when the clock follows.
    for (int cell = 0; cell < cells; ++cell) AppendNumber(text, p.playerEntries[cell]);
    if (p.clockSeconds > 0) {
        text += "\r\n";
        AppendClock(text, p.clockSeconds);
    }
    return text;
}

void WritePuzzleFile(std::ostream& out, const PuzzleFile& puzzle) { out << PuzzleFileText(puzzle); }

PuzzleFileReading ReadPuzzleFile(std::istream& in, int kindCode) {
    const GridVariant* v = PlainVariant(kindCode);
    // A kind without a plain variant is rejected before any byte is read.
    if (v == nullptr) return {std::nullopt, PuzzleFileError::NotAPuzzle};
    RawFile raw;
    raw.puzzle.kindCode = kindCode;
    FileScanner scan(in);
    if (PuzzleFileError e = Parse(scan, *v, raw); e != PuzzleFileError::None) return {std::nullopt, e};
    if (!Settle(raw, *v)) return {std::nullopt, PuzzleFileError::Impossible};
    return {std::move(raw.puzzle), PuzzleFileError::None};
}

PuzzleFileReading ReadPuzzleText(std::string_view text, int kindCode) {
    std::istringstream in{std::string(text)};
    return ReadPuzzleFile(in, kindCode);
}

PuzzleFileReading LoadPuzzleFile(const std::filesystem::path& file, int kindCode) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return {std::nullopt, PuzzleFileError::CannotOpen};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, PuzzleFileError::CannotOpen};
    return ReadPuzzleFile(in, kindCode);
}

// NotAPuzzle, TooLong and Impossible all give one message naming the kind's caption. VariantOf is
// used here, so the killer kind is named too.
std::string PuzzleFileMessage(PuzzleFileError error, int kindCode) {
    switch (error) {
        case PuzzleFileError::None:
            return {};
        case PuzzleFileError::CannotOpen:
            return "This file cannot be opened.";
        case PuzzleFileError::Incomplete:
            return "This puzzle file is incomplete.";
        case PuzzleFileError::CommaInFolder:
            return "This puzzle file cannot be read: its first line holds a comma.";
        case PuzzleFileError::CannotSave:
            return "The puzzle could not be saved.";
        case PuzzleFileError::NotAPuzzle:
        case PuzzleFileError::TooLong:
        case PuzzleFileError::Impossible:
            break;
    }
    const GridVariant* v = VariantOf(kindCode);
    if (v == nullptr) return "This file is not a puzzle.";
    return "This file is not a " + std::string(v->caption) + " puzzle.";
}

std::string SavePathWithExtension(std::string_view chosen, std::string_view extension) {
    // Everything from the first NUL on is cut off.
    chosen = chosen.substr(0, chosen.find('\0'));
    const std::size_t slash = chosen.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::string_view name = chosen.substr(nameStart);
    const std::size_t width = extension.size();
    std::string path(chosen);
    // Only the last name after '/' is looked at. With ".sdk", "game" becomes "game.sdk",
    // "game.txt" becomes "game.sdk", and "game.sdk" stays as it is. The '.' test uses the
    // extension's width, so "a.b" becomes "a.b.sdk".
    if (name.size() < width || name[name.size() - width] != '.') {
        path += extension;
    } else if (name.substr(name.size() - width) != extension) {
        path.replace(path.size() - width, width, extension);
    }
    return path;
}

std::string FolderOfPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // The trailing slash is kept. A path without a slash gives an empty folder.
    return slash == std::string_view::npos ? std::string{} : std::string(path.substr(0, slash + 1));
}

}  // namespace gridmoor
