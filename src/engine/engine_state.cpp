// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/engine_state.h"

namespace gridmoor {

EngineState MakeState(Kind kind, bool sudokuX) {
    EngineState s;
    s.geo = &GeometryOf(kind);
    // Sudoku X is kept only for the Mini and Classic kinds; for any other kind the flag ends up
    // false whatever the caller asks.
    s.sudokuX = sudokuX && (kind == Kind::Mini || kind == Kind::Classic);
    return s;
}

void SetGivens(EngineState& s, const std::array<std::int16_t, kMaxCells>& values) {
    for (int cell = 0; cell < s.g().cells; ++cell) {
        s.gridValues[cell] = values[cell];
        // Any non-zero value marks the cell as a given (−1), and zero leaves it open.
        s.givenFlags[cell] = values[cell] != 0 ? -1 : 0;
    }
}

static void RebuildPlaced(EngineState& s) {
    const Geometry& g = s.g();
    // Rebuilt from scratch: every house, diagonals included, gets the symbols of its cells. An
    // empty cell's 0 gives bit 0, which allSymbols masks out.
    s.placed.fill(0);
    for (int h = 0; h < g.houseCount(true); ++h)
        for (int i = 0; i < g.n; ++i) s.placed[h] |= Bit(s.gridValues[g.house[h][i]]) & s.allSymbols();
}

void PrepareCandidates(EngineState& s) {
    // fillCount is counted again from the values here, not carried over from an earlier run.
    s.fillCount = 0;
    for (int cell = 0; cell < s.g().cells; ++cell) {
        if (s.gridValues[cell] != 0) {
            s.candidates[cell] = 0;
            ++s.fillCount;
        } else {
            s.candidates[cell] = s.allSymbols();
        }
    }
    // This runs last, so placed matches the values just counted.
    RebuildPlaced(s);
}

void ClearTierFlags(EngineState& s) {
    s.tier2Entered = s.tier3Entered = s.tier4Entered = false;
}

void Place(EngineState& s, int cell, int value, Cause why) {
    const Geometry& g = s.g();
    s.gridValues[cell] = static_cast<std::int16_t>(value);
    const Mask bit = Bit(value);
    // Only the houses that hold the cell gain the bit. Candidates are not cleared here; that is
    // left to the caller.
    s.placed[g.rowHouseOf(cell)] |= bit;
    s.placed[g.colHouseOf(cell)] |= bit;
    s.placed[g.boxHouseOf(cell)] |= bit;
    // The diagonals are marked whenever the cell lies on them, with or without Sudoku X.
    if (g.onMain(cell)) s.placed[g.mainDiagonal()] |= bit;
    if (g.onAnti(cell)) s.placed[g.antiDiagonal()] |= bit;
    RecordStep(s, cell, why);
}

void RecordStep(EngineState& s, int cell, Cause why) {
    // Every placement fills an empty cell, so the list cannot overflow; the
    // guard only keeps a broken invariant from writing wild.
    ++s.fillCount;
    ++s.stepCount;
    // Steps go into solveOrder[1 … cells]. fillCount and stepCount are raised even when the write
    // and the reason are skipped.
    if (s.stepCount < 1 || s.stepCount > s.g().cells) return;
    s.solveOrder[s.stepCount] = static_cast<std::int16_t>(cell);
    if (s.reasons) s.reasons->placed(s, cell, why);
}

void ClearFromHouse(EngineState& s, int house, Mask symbols) {
    const Geometry& g = s.g();
    for (int i = 0; i < g.n; ++i) s.candidates[g.house[house][i]] &= ~symbols;
}

void ClearFromHouseExcept(EngineState& s, int house, Mask symbols, const int* keep, int keepCount) {
    const Geometry& g = s.g();
    for (int i = 0; i < g.n; ++i) {
        const int cell = g.house[house][i];
        bool kept = false;
        // For each cell of the house, keep is searched from start to end; a listed cell is spared
        // every symbol in the mask.
        for (int j = 0; j < keepCount; ++j) kept = kept || keep[j] == cell;
        if (!kept) s.candidates[cell] &= ~symbols;
    }
}

void ClearGivenCandidates(EngineState& s) {
    for (int cell = 0; cell < s.g().cells; ++cell)
        if (s.givenFlags[cell] != 0) s.candidates[cell] = 0;
}

bool CheckConsistency(EngineState& s) {
    s.consistentFlag = true;
    for (int cell = 0; cell < s.g().cells; ++cell)
        if (s.gridValues[cell] == 0 && s.candidates[cell] == 0) {
            s.consistentFlag = false;
            break;
        }
    return s.consistentFlag;
}

bool HousesAreValid(const EngineState& s) {
    const Geometry& g = s.g();
    // Diagonals are checked only under Sudoku X. For example, two 5s in one row make it return
    // false at the second 5.
    for (int h = 0; h < g.houseCount(s.sudokuX); ++h) {
        Mask seen = 0;
        for (int i = 0; i < g.n; ++i) {
            const int v = s.gridValues[g.house[h][i]];
            if (v == 0) continue;
            if (seen & Bit(v)) return false;
            seen |= Bit(v);
        }
    }
    return true;
}

Snapshot TakeSnapshot(const EngineState& s) {
    // The reason log saves first, so a later restore can drop the reasons recorded after this
    // point.
    if (s.reasons) s.reasons->save();
    return Snapshot{s.gridValues, s.candidates, s.placed, s.fillCount, s.stepCount};
}

void RestoreSnapshot(EngineState& s, const Snapshot& snap) {
    s.gridValues = snap.gridValues;
    s.candidates = snap.candidates;
    s.placed = snap.placed;
    s.fillCount = snap.fillCount;
    // The log is called while stepCount still holds the later count, so it sees both the
    // snapshot's count and the current one.
    if (s.reasons) s.reasons->restore(snap.stepCount, s.stepCount);
    // Order entries written after the snapshot are zeroed, never going past the last cell.
    for (int i = snap.stepCount + 1; i <= s.stepCount && i <= s.g().cells; ++i) s.solveOrder[i] = 0;
    s.stepCount = snap.stepCount;
}

}  // namespace gridmoor
