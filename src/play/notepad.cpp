// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/notepad.h"

namespace gridmoor {

namespace {

bool MarkLists(std::string_view mark, int kindCode, SymbolMode mode, int value) {
    // A plain substring search: where the symbol sits in the mark does not matter.
    return mark.find(SymbolText(kindCode, mode, value)) != std::string_view::npos;
}

// A placed value rules itself out of every cell of the cell's houses; under
// Sudoku X both diagonals of the 9 × 9 centre count.
void RuleOut(EngineState& s, int cell, int value) {
    const Geometry& g = s.g();
    ClearFromHouse(s, g.rowHouseOf(cell), Bit(value));
    ClearFromHouse(s, g.colHouseOf(cell), Bit(value));
    ClearFromHouse(s, g.boxHouseOf(cell), Bit(value));
    // Without Sudoku X, only the row, column and box are cleared.
    if (!s.sudokuX) return;
    if (g.onMain(cell)) ClearFromHouse(s, g.mainDiagonal(), Bit(value));
    if (g.onAnti(cell)) ClearFromHouse(s, g.antiDiagonal(), Bit(value));
}

}  // namespace

void ComputeNotepadCandidates(EngineState& s, const std::vector<std::string>& marks, const EntryValues& shown,
                              int kindCode, SymbolMode mode) {
    const Geometry& g = s.g();
    for (int cell = 0; cell < g.cells; ++cell) {
        Mask listed = 0;
        for (int v = 1; v <= g.n; ++v)
            if (marks[cell].empty() || v == s.gridValues[cell] || MarkLists(marks[cell], kindCode, mode, v))
                listed |= Bit(v);
        s.candidates[cell] = listed;
    }
    // Runs only after every cell's marks are read, so no later cell's listing can put back a value
    // that a shown value ruled out; values outside 1 to n are skipped.
    for (int cell = 0; cell < g.cells; ++cell)
        if (shown[cell] >= 1 && shown[cell] <= g.n) RuleOut(s, cell, shown[cell]);
}

std::string NotepadText(Mask candidates, int kindCode, SymbolMode mode) {
    const GridVariant* variant = VariantOf(kindCode);
    // An unknown kind gives no spacing. On the 12 × 12 and larger grids, each symbol, the last
    // included, is followed by a space.
    const bool spaced = variant != nullptr && variant->n >= 12;
    std::string text;
    for (Mask left = candidates; left != 0; left &= left - 1) {
        text += SymbolText(kindCode, mode, LowestOf(left));
        if (spaced) text += ' ';
    }
    return text;
}

Mask NotepadMarksListed(std::string_view text, int kindCode, SymbolMode mode) {
    const GridVariant* variant = VariantOf(kindCode);
    if (variant == nullptr) return 0;
    // A run counts only when it reads back to exactly the same text. Text that ValueOfText maps to
    // a value, but that is not that value's own symbol, is not taken.
    const auto symbolOf = [&](std::string_view run) {
        const int value = ValueOfText(kindCode, mode, run);
        return value >= 1 && value <= variant->n && SymbolText(kindCode, mode, value) == run ? value : 0;
    };
    Mask listed = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // Runs end at a space or newline. Doubled separators give empty runs, which add nothing,
        // and once start passes the text's end the loop stops.
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        const std::string_view run = text.substr(start, end - start);
        if (const int value = symbolOf(run)) {
            listed |= Bit(value);
        } else {
            for (std::size_t i = 0; i < run.size(); ++i)
                if (const int single = symbolOf(run.substr(i, 1))) listed |= Bit(single);
        }
        start = end + 1;
    }
    return listed;
}

Progress TallyProgress(const EntryValues& shown, int cells) {
    Progress p;
    for (int cell = 0; cell < cells; ++cell)
        if (shown[cell] > 0 && shown[cell] <= kMaxN) {
            ++p.filled;
            ++p.placed[shown[cell]];
        }
    return p;
}

}  // namespace gridmoor
