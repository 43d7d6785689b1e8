// SPDX-License-Identifier: GPL-3.0-or-later
// The notepad's update from the player's own marks, and the progress chart's
// tallies. The player's struck symbols stay struck, except each cell's true
// value, which an update always keeps.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine_state.h"
#include "model/symbols.h"
#include "play/play_rules.h"

namespace gridmoor {

// Candidates from the marks (one text per cell) and the values on the grid
// (`shown`: a given's or an entry's value per cell, 0 for none; wrong
// entries count). A symbol is found in a mark by its text anywhere in it,
// so on the large grids in Numbers mode "10" also keeps 1. `solved` holds
// the solution in gridValues; its candidates are rewritten.
void ComputeNotepadCandidates(EngineState& solved, const std::vector<std::string>& marks, const EntryValues& shown,
                              int kindCode, SymbolMode mode);

// A notepad box's text: the candidates in increasing order, each followed by
// a space on the 12 × 12 and 16 × 16.
std::string NotepadText(Mask candidates, int kindCode, SymbolMode mode);

// The symbols a notepad text lists, as the 12 × 12 and 16 × 16 lay them
// out, one place each: a run between spaces that is a symbol of the mode is
// that symbol ("10" is ten); in any other run each character that is a
// symbol by itself counts ("ABC" is A, B and C). Bit v stands for value v.
Mask NotepadMarksListed(std::string_view text, int kindCode, SymbolMode mode);

struct Progress {
    int filled = 0;
    std::array<int, kMaxN + 1> placed{};  // per value: cells showing it
};

Progress TallyProgress(const EntryValues& shown, int cells);

}  // namespace gridmoor
