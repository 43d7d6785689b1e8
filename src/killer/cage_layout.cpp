// SPDX-License-Identifier: GPL-3.0-or-later
#include "killer/cage_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gridmoor {

namespace {

// Indexed by shape code; code 0 (not drawn) has no borders.
constexpr Borders kShapeBorders[kShapeKinds + 1] = {
    {false, false, false, false},
    {true, true, true, false},    // 1 left end of a horizontal run
    {true, true, false, true},    // 2 right end of a horizontal run
    {true, false, true, true},    // 3 top end of a vertical run
    {false, true, true, true},    // 4 bottom end of a vertical run
    {true, false, true, false},   // 5 top-left corner
    {true, false, false, true},   // 6 top-right corner
    {false, true, true, false},   // 7 bottom-left corner
    {false, true, false, true},   // 8 bottom-right corner
    {true, false, false, false},  // 9 top edge
    {false, true, false, false},  // A bottom edge
    {false, false, true, false},  // B left edge
    {false, false, false, true},  // C right edge
    {true, true, false, false},   // D middle of a horizontal run
    {false, false, true, true},   // E middle of a vertical run
    {true, true, true, true},     // F a cage of one cell
    {false, false, false, false}, // G inside a cage
};

constexpr int kSide = 9;

bool InLastColumn(int cell) { return cell % kSide == kSide - 1; }
bool InFirstColumn(int cell) { return cell % kSide == 0; }

}  // namespace

// Codes outside 0 … 16 read as entry 0, a cell with no borders.
Borders BordersOf(int shapeCode) {
    return shapeCode >= 0 && shapeCode <= kShapeKinds ? kShapeBorders[shapeCode] : kShapeBorders[0];
}

// A linear search from code 1, so the all-open pattern gives 16 (G), never 0. Example: top and
// left borders only give 5.
int ShapeCodeOf(Borders b) {
    for (int code = 1; code <= kShapeKinds; ++code) {
        const Borders& k = kShapeBorders[code];
        if (k.top == b.top && k.bottom == b.bottom && k.left == b.left && k.right == b.right) return code;
    }
    return kShapeKinds;  // unreachable: the table holds all sixteen patterns
}

// Example: 9 gives '9', 10 gives 'A', 16 gives 'G'; 0 (undrawn) gives '?'.
char ShapeCharacter(int shapeCode) {
    if (shapeCode >= 1 && shapeCode <= 9) return static_cast<char>('0' + shapeCode);
    if (shapeCode >= 10 && shapeCode <= kShapeKinds) return static_cast<char>('A' + shapeCode - 10);
    return '?';
}

// Lowercase 'a' … 'g' read like their capitals.
int ShapeCodeOfCharacter(char c) {
    if (c >= '1' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'G') return c - 'A' + 10;
    if (c >= 'a' && c <= 'g') return c - 'a' + 10;
    return 0;
}

// Reads at most 81 characters; cells past the end of a shorter text stay 0, undrawn.
ShapeCodes DecodeShapeString(std::string_view text) {
    ShapeCodes codes{};
    for (int p = 0; p < kKillerCells && p < static_cast<int>(text.size()); ++p) {
        const int c = static_cast<unsigned char>(text[p]);
        // 'A' is 65 in ASCII, so subtracting 55 gives 10 and 'G' gives 16; digits subtract '0'.
        codes[p] = static_cast<std::int8_t>(c < 'A' ? c - '0' : c - 55);
    }
    return codes;
}

// Undrawn cells come out as '?', which ShapeStringProblem refuses, so only a fully drawn layout
// makes a valid string.
std::string EncodeShapeString(const ShapeCodes& codes) {
    std::string text;
    for (int code : codes) text += ShapeCharacter(code);
    return text;
}

std::optional<std::string> ShapeStringProblem(std::string_view text) {
    if (text.size() != kKillerCells)
        return "a shape string has 81 characters, this one " + std::to_string(text.size());
    // Lowercase letters are refused even though ShapeCodeOfCharacter reads them, because
    // DecodeShapeString counts every letter from 'A'; the reported position counts from 1.
    for (std::size_t p = 0; p < text.size(); ++p)
        if (ShapeCodeOfCharacter(text[p]) == 0 || (text[p] >= 'a' && text[p] <= 'g'))
            return "character " + std::to_string(p + 1) + " ('" + std::string(1, text[p]) +
                   "') is not a shape code 1-9 or A-G";
    return std::nullopt;
}

std::vector<int> CellsWithOpenBorders(const ShapeCodes& codes) {
    std::vector<int> bad;
    // Each side without a border must face a neighbour with no border there. The grid-edge test
    // comes first in each clause, so no index outside the grid is read. Example: cell 0 with shape
    // 5 is reported when cell 1 has shape 1, whose left border faces it.
    for (int cell = 0; cell < kKillerCells; ++cell) {
        const Borders b = BordersOf(codes[cell]);
        const int row = cell / kSide;
        const bool open = codes[cell] == 0 ||
                          (!b.right && (InLastColumn(cell) || BordersOf(codes[cell + 1]).left)) ||
                          (!b.left && (InFirstColumn(cell) || BordersOf(codes[cell - 1]).right)) ||
                          (!b.bottom && (row == kSide - 1 || BordersOf(codes[cell + kSide]).top)) ||
                          (!b.top && (row == 0 || BordersOf(codes[cell - kSide]).bottom));
        if (open) bad.push_back(cell);
    }
    return bad;
}

// --- Building -----------------------------------------------------------------

namespace {

// Cages met as the rows are scanned; a cell may be listed by two cages
// until they are joined.
class CageBuilder {
public:
    // Holds references only, so the codes and the table must outlive build(), which rewrites the
    // table.
    CageBuilder(const ShapeCodes& codes, CageTable& table) : codes_(codes), t_(table) {}

    void build() {
        // Only cageOf and the count are reset; each cage slot is cleared when it is opened.
        t_.cageOf.fill(0);
        t_.cageCount = 0;
        for (int s = 0; s < kKillerCells; s += kSide) {
            // From the second row on, cells reached from above spread sideways first, so row cells
            // joined to an upper cage are not opened as new cages.
            if (s > 0)
                for (int x = s; x < s + kSide; ++x)
                    if (t_.cageOf[x] != 0) {
                        walkRight(x);
                        walkLeft(x);
                    }
            // Each cell still unreached opens a new cage, numbered in reading order and labelled
            // by that cell; every cell then reaches right and down.
            for (int x = s; x < s + kSide; ++x) openAndReach(x);
        }
        // Separate walks may have listed one cell in two cages; joining merges those cages.
        joinSharedCages();
        // Re-derives cageOf from the final lists so every cell names its cage's final number.
        for (int number = 1; number <= t_.cageCount; ++number)
            for (int cell : CellsOf(t_.cage[number])) t_.cageOf[cell] = static_cast<std::int16_t>(number);
        // The working and as-built copies start equal to the real cages.
        t_.workingCageCount = t_.cageCount;
        for (int number = 1; number <= t_.cageCount; ++number) t_.asBuilt[number] = t_.cage[number];
    }

private:
    // The grid's edge always counts as a border, whatever the code says.
    bool openRight(int cell) const { return !BordersOf(codes_[cell]).right && !InLastColumn(cell); }
    bool openLeft(int cell) const { return !BordersOf(codes_[cell]).left && !InFirstColumn(cell); }
    bool openBottom(int cell) const { return !BordersOf(codes_[cell]).bottom && cell + kSide < kKillerCells; }

    // Does not check for duplicates; each caller skips cells already in this cage.
    void append(int number, int cell) {
        Cage& c = t_.cage[number];
        c.cells[c.size++] = static_cast<std::int8_t>(cell);
        t_.cageOf[cell] = static_cast<std::int16_t>(number);
    }

    // Cells of a cage that reached this row from above spread along it.
    void walkRight(int x) {
        // Stops at a border, the row's end or a cell of another cage; cells of the same cage are
        // walked through.
        for (int i = x; openRight(i);) {
            const int next = t_.cageOf[i + 1];
            if (next == 0) append(t_.cageOf[i], i + 1);
            else if (next != t_.cageOf[i]) break;
            ++i;
        }
    }

    // Spreads leftward under the starting cell's number.
    void walkLeft(int x) {
        const int number = t_.cageOf[x];
        for (int i = x; openLeft(i);) {
            const int next = t_.cageOf[i - 1];
            if (next == 0) append(number, i - 1);
            else if (next != number) break;
            --i;
        }
    }

    void openAndReach(int x) {
        if (t_.cageOf[x] == 0) {
            const int number = ++t_.cageCount;
            Cage& c = t_.cage[number];
            c = Cage{};
            c.labelCell = static_cast<std::int16_t>(x);
            append(number, x);
        }
        const int number = t_.cageOf[x];
        // A neighbour in another cage is appended anyway and so listed by two cages, which
        // joinSharedCages resolves; cageOf now names this cage.
        if (openRight(x) && t_.cageOf[x + 1] != number) append(number, x + 1);
        // Reaching the cell below seeds the next row's sideways walks.
        if (openBottom(x) && t_.cageOf[x + kSide] != number) append(number, x + kSide);
    }

    // Cages that list a common cell are one: the later one's cells go to
    // the earlier in its own order, each cell once, and the numbers above
    // close up. Repeated until no two cages share a cell, so the result is
    // the connected groups of the borders.
    void joinSharedCages() {
        for (int i = 1; i <= t_.cageCount; ++i) {
            for (int j = i + 1; j <= t_.cageCount;) {
                if (!share(i, j)) {
                    ++j;
                    continue;
                }
                join(i, j);
                // After a join, cage i has new cells, so the scan of higher cages restarts from i
                // + 1.
                j = i + 1;
            }
        }
    }

    bool share(int i, int j) const {
        for (int cell : CellsOf(t_.cage[j]))
            if (CageHolds(t_.cage[i], cell)) return true;
        return false;
    }

    // Example: cages 2 and 3 sharing cell 10 become cage 2, and cages 4, 5, … move down to 3, 4,
    // ….
    void join(int i, int j) {
        for (int cell : CellsOf(t_.cage[j])) {
            if (!CageHolds(t_.cage[i], cell)) append(i, cell);
            t_.cageOf[cell] = static_cast<std::int16_t>(i);
        }
        // Shifting the higher cages down keeps the numbers dense and rewrites cageOf for their
        // cells.
        for (int number = j; number < t_.cageCount; ++number) {
            t_.cage[number] = t_.cage[number + 1];
            for (int cell : CellsOf(t_.cage[number])) t_.cageOf[cell] = static_cast<std::int16_t>(number);
        }
        // The freed top slot is cleared so it holds no stale cells.
        t_.cage[t_.cageCount] = Cage{};
        --t_.cageCount;
    }

    const ShapeCodes& codes_;
    CageTable& t_;
};

}  // namespace

void BuildCages(const ShapeCodes& codes, CageTable& table) {
    CageBuilder(codes, table).build();
}

bool AddRealCage(CageTable& table, int labelCell, const std::vector<int>& cells, int total) {
    // A full table or more than 81 cells is refused before anything changes.
    if (table.cageCount >= kMaxRealCages || cells.size() > static_cast<std::size_t>(kKillerCells)) return false;
    const int number = ++table.cageCount;
    Cage& c = table.cage[number];
    c = Cage{};
    c.labelCell = static_cast<std::int16_t>(labelCell);
    c.total = static_cast<std::int16_t>(total);
    for (int cell : cells) {
        c.cells[c.size++] = static_cast<std::int8_t>(cell);
        table.cageOf[cell] = static_cast<std::int16_t>(number);
    }
    // The as-built copy and the working count follow each added cage.
    table.asBuilt[number] = c;
    table.workingCageCount = table.cageCount;
    return true;
}

// --- Totals -------------------------------------------------------------------

ParsedTotals ParseTotalsList(std::string_view text) {
    ParsedTotals parsed;
    std::size_t at = 0;
    // Each pass reads one field up to the next comma; spaces are dropped anywhere within it.
    while (at < text.size()) {
        const std::size_t comma = text.find(',', at);
        std::string number;
        for (char c : text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at))
            if (c != ' ') number += c;
        // Only spaces may follow the last comma: "22,17" fails while "22,17, " parses.
        if (comma == std::string_view::npos) {
            if (!number.empty()) parsed.problem = "the totals list must end with a comma";
            break;
        }
        // A field must be 1 … 3 digits: in "22,,", the second field is empty and gives "total 2 is
        // not a number".
        if (number.empty() || number.size() > 3 ||
            !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            parsed.problem = "total " + std::to_string(parsed.totals.size() + 1) + " is not a number";
            break;
        }
        // atoi sees only digits here, so the value is at most 999.
        parsed.totals.push_back(std::atoi(number.c_str()));
        at = comma + 1;
    }
    // Covers "" and text of spaces only, which end the loop with no totals and no problem.
    if (parsed.problem.empty() && parsed.totals.empty()) parsed.problem = "the totals list is empty";
    return parsed;
}

// Reads the totals held in cage, numbers 1 … cageCount; an empty table gives "".
std::string FormatTotalsList(const CageTable& table) {
    std::string text;
    for (int number = 1; number <= table.cageCount; ++number)
        text += std::to_string(table.cage[number].total) + ",";
    return text;
}

void SetTotals(CageTable& table, const std::vector<int>& totals) {
    // Stops at the shorter of the cage count and the list: extra totals are ignored, and cages
    // past the list keep their totals.
    for (int number = 1; number <= table.cageCount && number <= static_cast<int>(totals.size()); ++number) {
        table.cage[number].total = static_cast<std::int16_t>(totals[number - 1]);
        // The as-built copy is kept in step.
        table.asBuilt[number].total = table.cage[number].total;
    }
}

}  // namespace gridmoor
