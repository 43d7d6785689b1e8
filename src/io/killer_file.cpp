// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/killer_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "io/file_scanner.h"

namespace gridmoor {

namespace {

// A notepad box of the killer screen holds at most the nine digits.
constexpr std::size_t kNotepadLength = 9;

// Reads the fields in file order and stops at the first failure. The lambdas share one error, so
// after a failed read every later read is skipped and that first error is what comes back. Ranges
// are left to Settle, except for the two counts that size the vectors and the shape codes, which
// are narrowed.
PuzzleFileError Parse(FileScanner& scan, KillerPuzzleFile& p) {
    PuzzleFileError error = scan.FolderLine(p.puzzleFolder);
    // Once error is set, no more is scanned and the lambda returns false, so a chain of reads
    // needs only one check.
    const auto read = [&](std::int16_t& value) {
        if (error == PuzzleFileError::None) error = scan.Number(value);
        return error == PuzzleFileError::None;
    };
    // Goes through the 16-bit read, so a cage field above 32767 fails as NotAPuzzle and does not
    // wrap.
    const auto readInt = [&](int& value) {
        std::int16_t v = 0;
        const bool ok = read(v);
        value = v;
        return ok;
    };
    if (!read(p.difficultyLevel)) return error;
    // Drops whatever else stands on the difficulty line, so the shape string is always taken from
    // the next whole line.
    scan.EndLine();
    // An empty line gives an empty shape string, which Settle accepts. A line longer than
    // kKillerCells is NotAPuzzle.
    if ((error = scan.TextLine(p.shapeString, kKillerCells)) != PuzzleFileError::None) return error;
    std::int16_t cageCount = 0;
    if (!read(cageCount)) return error;
    // The count decides how many numbers follow, so it is checked here.
    if (cageCount < 1 || cageCount > kMaxRealCages) return PuzzleFileError::Impossible;
    p.cages.resize(static_cast<std::size_t>(cageCount));
    for (SavedCage& cage : p.cages) {
        int size = 0;
        // Each cage is its label cell, its total, its size and then that many cells. The scanner
        // goes by separators, so these need not share a line.
        if (!readInt(cage.labelCell) || !readInt(cage.total) || !readInt(size)) return error;
        // The size is bounded before the resize, so a corrupt size cannot ask for a huge vector.
        if (size < 1 || size > kKillerCells) return PuzzleFileError::Impossible;
        cage.cells.resize(static_cast<std::size_t>(size));
        for (int& cell : cage.cells)
            if (!readInt(cell)) return error;
    }
    for (std::int8_t& code : p.shapes) {
        std::int16_t v = 0;
        if (!read(v)) return error;
        // Checked here, not in Settle, because the value is narrowed to 8 bits on the next line.
        if (v < 1 || v > kShapeKinds) return PuzzleFileError::Impossible;
        code = static_cast<std::int8_t>(v);
    }
    for (std::int16_t& v : p.gridValues)
        if (!read(v)) return error;
    // Entry 0 of solveOrder is not in the file. Entries 1 to 81 are.
    for (int k = 1; k <= kKillerCells; ++k)
        if (!read(p.solveOrder[k])) return error;
    for (std::int16_t& v : p.playerEntries)
        if (!read(v)) return error;
    // The notepad texts are read as whole lines, so the rest of the entries' line must go first.
    // This also holds when the entries were written as 81 lines of "0", which read back as 81
    // zeros.
    scan.EndLine();
    // An empty line is an empty note. End of file here is Incomplete.
    for (std::string& text : p.notepad)
        if ((error = scan.TextLine(text, kNotepadLength)) != PuzzleFileError::None) return error;
    return scan.ClockAndEnd(p.clockSeconds);
}

// The cages must be exactly the groups the shape codes' borders make, each
// with its first cell as label and a total that some different digits can
// make.
bool CagesAgreeWithShapes(const KillerPuzzleFile& p) {
    // A non-empty result from CellsWithOpenBorders means the codes do not close into cages, and
    // the file is rejected.
    if (!CellsWithOpenBorders(p.shapes).empty()) return false;
    CageTable built;
    // Cages are rebuilt from the shape codes. Saved cage k must match built cage k, so the saved
    // order must be the build order.
    BuildCages(p.shapes, built);
    if (built.cageCount != static_cast<int>(p.cages.size())) return false;
    // The listed array marks cells already named, so a cell given twice, in one cage or in two, is
    // rejected. With the size check, each saved cage holds exactly its built cage's cells.
    std::array<bool, kKillerCells> listed{};
    for (int number = 1; number <= built.cageCount; ++number) {
        const SavedCage& saved = p.cages[static_cast<std::size_t>(number - 1)];
        const Cage& c = built.cage[number];
        if (saved.labelCell != c.labelCell || static_cast<int>(saved.cells.size()) != c.size) return false;
        // Different digits 1 to 9 sum to at most 45.
        if (saved.total < 1 || saved.total > 45) return false;
        for (int cell : saved.cells) {
            if (cell < 0 || cell >= kKillerCells || listed[cell] || built.cageOf[cell] != number) return false;
            listed[cell] = true;
        }
    }
    return true;
}

bool Settle(const KillerPuzzleFile& p) {
    const auto inRange = [](int x, int low, int high) { return x >= low && x <= high; };
    if (!inRange(p.difficultyLevel, 0, 4)) return false;
    // An empty shape string is allowed. A non-empty one must give no problem from
    // ShapeStringProblem.
    if (!p.shapeString.empty() && ShapeStringProblem(p.shapeString)) return false;
    if (!CagesAgreeWithShapes(p)) return false;
    for (int cell = 0; cell < kKillerCells; ++cell)
        if (!inRange(p.gridValues[cell], 0, 9) || !inRange(p.playerEntries[cell], 0, 9)) return false;
    for (int k = 1; k <= kKillerCells; ++k)
        if (!inRange(p.solveOrder[k], 0, kKillerCells - 1)) return false;
    for (const std::string& text : p.notepad)
        if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; })) return false;
    return true;
}

void AppendLine(std::string& text, std::string_view line) {
    text += line;
    text += "\r\n";
}

}  // namespace

// Works from asBuilt, numbered 1 to cageCount, and lists each cage's cells in CellsOf order.
std::vector<SavedCage> SavedCagesOf(const CageTable& table) {
    std::vector<SavedCage> cages;
    for (int number = 1; number <= table.cageCount; ++number) {
        const Cage& c = table.asBuilt[number];
        const auto cells = CellsOf(c);
        cages.push_back({c.labelCell, c.total, std::vector<int>(cells.begin(), cells.end())});
    }
    return cages;
}

void RestoreCages(const std::vector<SavedCage>& cages, CageTable& table) {
    // The reset comes first so that no cage of an earlier puzzle stays. The cages are then added
    // in list order, so their numbering follows the file.
    table = CageTable{};
    for (const SavedCage& c : cages) AddRealCage(table, c.labelCell, c.cells, c.total);
}

std::string KillerPuzzleFileText(const KillerPuzzleFile& p) {
    std::string text;
    AppendLine(text, FolderIsWritable(p.puzzleFolder) ? p.puzzleFolder : std::string());
    std::string line;
    AppendNumber(line, p.difficultyLevel);
    AppendLine(text, line);
    // A shape string with a problem is written as an empty line, which reading accepts.
    AppendLine(text, ShapeStringProblem(p.shapeString) ? std::string() : p.shapeString);
    line.clear();
    AppendNumber(line, static_cast<int>(p.cages.size()));
    AppendLine(text, line);
    for (const SavedCage& cage : p.cages) {
        line.clear();
        AppendNumber(line, cage.labelCell);
        // The total gets a space before it but none after. The size still stays apart, because
        // AppendNumber starts a non-negative number with a space. For example, label 4, total 13
        // and cells 4 and 5 give " 4  13 2  4  5 ".
        line += " " + std::to_string(cage.total);  // the caption of the total, as text
        AppendNumber(line, static_cast<int>(cage.cells.size()));
        for (int cell : cage.cells) AppendNumber(line, cell);
        AppendLine(text, line);
    }
    const auto appendNumbers = [&](auto first, auto last) {
        line.clear();
        for (auto it = first; it != last; ++it) AppendNumber(line, *it);
        AppendLine(text, line);
    };
    appendNumbers(p.shapes.begin(), p.shapes.end());
    appendNumbers(p.gridValues.begin(), p.gridValues.end());
    // Entry 0 is skipped, so exactly entries 1 to 81 are written.
    appendNumbers(p.solveOrder.begin() + 1, p.solveOrder.end());
    if (p.completionShown) {
        // Reading gives 81 zero entries and leaves completionShown false, since that flag is never
        // read.
        for (int cell = 0; cell < kKillerCells; ++cell) AppendLine(text, "0");
    } else {
        appendNumbers(p.playerEntries.begin(), p.playerEntries.end());
    }
    for (const std::string& note : p.notepad) {
        std::string digits;
        // Only the digits 1 to 9 are kept, nine at most, so the line passes Settle's check when
        // read back.
        std::copy_if(note.begin(), note.end(), std::back_inserter(digits), [](char c) { return c >= '1' && c <= '9'; });
        AppendLine(text, digits.substr(0, kNotepadLength));
    }
    // A clock of 0 is left out. A file without a clock line reads back as 0.
    if (p.clockSeconds > 0) {
        line.clear();
        AppendClock(line, p.clockSeconds);
        AppendLine(text, line);
    }
    return text;
}

KillerPuzzleFileReading ReadKillerPuzzleFile(std::istream& in) {
    KillerPuzzleFile p;
    FileScanner scan(in);
    // The puzzle is handed back only when both parsing and Settle succeed. Any failure leaves it
    // empty.
    if (PuzzleFileError e = Parse(scan, p); e != PuzzleFileError::None) return {std::nullopt, e};
    if (!Settle(p)) return {std::nullopt, PuzzleFileError::Impossible};
    return {std::move(p), PuzzleFileError::None};
}

KillerPuzzleFileReading ReadKillerPuzzleText(std::string_view text) {
    std::istringstream in{std::string(text)};
    return ReadKillerPuzzleFile(in);
}

KillerPuzzleFileReading LoadKillerPuzzleFile(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload does not throw. A missing or unreadable path falls through to the
    // open check below, which reports CannotOpen.
    if (std::filesystem::is_directory(file, ec)) return {std::nullopt, PuzzleFileError::CannotOpen};
    // Binary mode keeps the CR bytes, which the scanner treats as separators or line ends itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, PuzzleFileError::CannotOpen};
    return ReadKillerPuzzleFile(in);
}

}  // namespace gridmoor
