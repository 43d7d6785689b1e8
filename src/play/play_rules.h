// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of play that need no window: checking entries against the
// engine's solution, the next hint cell, and moving between cells with the
// arrow keys. A screen supplies what it shows; these decide.
#pragma once

#include <functional>
#include <vector>

#include "engine/engine_state.h"
#include "killer/killer_state.h"

namespace gridmoor {

// Per cell, the value the player's entry box shows, 0 when empty (given
// cells have no entry and show 0 here).
using EntryValues = std::array<std::int16_t, kMaxCells>;

// The cells whose entry differs from the solution. There is no rule check:
// an entry that fits another solution is still wrong.
std::vector<int> WrongEntries(const EntryValues& entries, const EngineState& solved);

// The first of SolveOrder entries 1 … `searched` whose cell is open (not a
// given, its entry box empty); `previous` when none is.
int NextHintCell(const EngineState& solved, int searched, const std::function<bool(int)>& open, int previous);

// The cells whose value (a given or an entry, 0 for none) repeats a value
// of another cell in one of its houses — the diagonals under Sudoku X —
// or, with `cages`, in its cage. A rule check: it knows nothing of the
// solution, so it gives nothing away.
std::vector<int> ConflictingCells(const Geometry& g, bool sudokuX, const EntryValues& values,
                                  const CageTable* cages = nullptr);

enum class Arrow { Left, Up, Right, Down };

// Where an arrow key takes the focus from `cell`: the first of the next
// `steps` cells in that direction that can take it (given cells cannot),
// or −1 to stay. Left and Right run on in reading order past a row's end;
// Up and Down stay in the column.
int ArrowTarget(int cell, Arrow arrow, int n, int steps, const std::function<bool(int)>& canTakeFocus);

}  // namespace gridmoor
