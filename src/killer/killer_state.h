// SPDX-License-Identifier: GPL-3.0-or-later
// The state the killer engine works on in place: the 9 × 9 grid state of
// the classic engine (no diagonals) and the cage table.
//
// Conventions: cages are numbered from 1; cage 0 means "none". Cages
// 1 … cageCount are the real cages of the layout, cageCount + 1 …
// workingCageCount the derived cages the engine adds. A cage's positions
// are its working cell list, held 0-based in `cells[0 … size−1]`.
//
// A placed cell keeps its own digit as a candidate until some house pass
// clears it, and the classic techniques the killer engine reuses read the
// candidates exactly as they stand, placed cells included.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/engine_state.h"

namespace gridmoor {

inline constexpr int kKillerCells = 81;
// Every cell a cage of its own is the most a drawn layout can hold; the
// stored layouts need 38.
inline constexpr int kMaxRealCages = kKillerCells;
// Public layouts need up to 79 derived cages in one run; a derived cage
// beyond this is simply not appended.
inline constexpr int kMaxDerivedCages = 240;
inline constexpr int kMaxCages = kMaxRealCages + kMaxDerivedCages;

struct Cage {
    std::int16_t size = 0;
    std::int16_t total = 0;
    std::int16_t labelCell = -1;  // real cages only
    std::array<std::int8_t, kKillerCells> cells{};
};

struct CageTable {
    int cageCount = 0;
    int workingCageCount = 0;
    std::array<std::int16_t, kKillerCells> cageOf{};   // the cell's real cage, 0 once it left it
    std::array<Cage, kMaxCages + 1> cage{};            // 1 … workingCageCount
    std::array<Cage, kMaxRealCages + 1> asBuilt{};     // the real cages as built, for saving
    std::array<std::int16_t, kMaxCages + 1> requiredDigit{};  // remembered by CageClaimsDigit
};

struct KillerState {
    EngineState grid = MakeState(Kind::Classic, false);
    CageTable cages;

    const Geometry& g() const { return grid.g(); }
    Cage& cage(int number) { return cages.cage[number]; }
    const Cage& cage(int number) const { return cages.cage[number]; }
    bool isReal(int number) const { return number >= 1 && number <= cages.cageCount; }
};

// Empties the grid for a run on freshly built cages: no values, all nine
// candidates everywhere, no tier flags, no derived cages, no remembered
// required digits.
void ResetForRun(KillerState& k);

// --- Cells and houses -------------------------------------------------------

inline bool ShareRow(const Geometry& g, int a, int b) { return g.rowOf[a] == g.rowOf[b]; }
inline bool ShareColumn(const Geometry& g, int a, int b) { return g.colOf[a] == g.colOf[b]; }
inline bool ShareBox(const Geometry& g, int a, int b) { return g.boxOf[a] == g.boxOf[b]; }
inline bool ShareHouse(const Geometry& g, int a, int b) {
    return ShareRow(g, a, b) || ShareColumn(g, a, b) || ShareBox(g, a, b);
}

// The row, column or box house that holds every one of the cells, or
// kNoHouse; each asks for one kind of house.
int CommonRow(const Geometry& g, std::span<const std::int8_t> cells);
int CommonColumn(const Geometry& g, std::span<const std::int8_t> cells);
int CommonBox(const Geometry& g, std::span<const std::int8_t> cells);

inline std::span<const std::int8_t> CellsOf(const Cage& c) { return {c.cells.data(), std::size_t(c.size)}; }
bool CageHolds(const Cage& c, int cell);

// A cage whose digits must differ: a real cage, or one whose cells all
// share a row, a column or a box.
bool IsDistinct(const KillerState& k, int number);

// Clears the digits of `digits` from every cell of the house except `cell`.
void ClearFromHouseBut(EngineState& s, int house, Mask digits, int cell);
// Clears the digits from every other cell of the cell's row, column and box.
void ClearFromPeers(EngineState& s, int cell, Mask digits);

// --- Values -----------------------------------------------------------------

// GridValues(cell) := value, keeping the per-house "placed" masks true; a
// value of 0 empties the cell. Records nothing.
void WriteValue(EngineState& s, int cell, int value);
// Writes the value and records the step (FillCount, StepCount, SolveOrder)
// with its reason.
void PlaceRecorded(EngineState& s, int cell, int value, Cause why);
// Takes back the placement just recorded for the cell: value 0, FillCount
// and StepCount one lower; the SolveOrder entry stays as written, its
// reason does not.
void TakeBack(EngineState& s, int cell);

// --- Cages ------------------------------------------------------------------

// Appends a derived cage when there is room; returns its number, or 0.
int AppendDerivedCage(KillerState& k, std::span<const std::int8_t> cells, int total);
// Removes the last working cage (a derived cage just appended).
void DropLastCage(KillerState& k);
// Removes the cell at `position` from the cage's list (later cells move up).
void RemoveFromCage(Cage& c, int position);

// --- Combinations -----------------------------------------------------------

// One way to reach a total with n digits: the digits ascending, and their
// set as a mask. The pairs 1 + 1 and 9 + 9 are the only entries that
// repeat a digit.
struct Combination {
    std::array<std::int8_t, 9> digit{};
    Mask digits = 0;
};

// CageCombinations(n, t) for n = 2 … 5: every set of n different digits
// adding up to t (plus 1 + 1 and 9 + 9 for n = 2); empty for any other n
// or t.
std::span<const Combination> CageCombinations(int n, int t);

// The digit sets (masks) of n different digits adding up to t, n = 1 … 9.
std::span<const Mask> DistinctDigitSets(int n, int t);
// The digits that occur in some n digits 1 … 9 adding up to t when digits
// may repeat.
Mask DigitsOfRepeatingSums(int n, int t);

// --- Orders of digits over cells ---------------------------------------------

// An order puts digits[i] on one position each; it fits when every digit
// lands on a candidate of its position (`candidates[p]`, one per position,
// as many as digits). Example: 1 2 over positions holding 12 and 2 fits
// only as 1, 2.
bool SomeOrderFits(std::span<const Mask> candidates, std::span<const std::int8_t> digits);
// Marks in `marks[p]` every digit some fitting order puts on position p;
// returns whether any order fits.
bool MarkFittingOrders(std::span<const Mask> candidates, std::span<const std::int8_t> digits, std::span<Mask> marks);

}  // namespace gridmoor
