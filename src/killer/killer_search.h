// SPDX-License-Identifier: GPL-3.0-or-later
// An exhaustive search over killer layouts: counts solutions up to a limit
// and keeps the first. It is not the engine: it knows nothing of the
// order of placements or of grades, only whether a layout is a puzzle.
//
// Per cell a candidate mask (bit d = digit d), per house and per cage the
// digits used, per cage the cells still open and the sum still missing. A
// digit is allowed in a cell only when the rest of its cage can still make
// up the missing sum with different unused digits. The search branches on
// the open cell with the fewest allowed digits — unless it has more than
// one and some digit has a single place left in a house: that digit goes
// there (a digit with no place left ends the branch).
#pragma once

#include <array>
#include <cstdint>

#include "killer/killer_state.h"

namespace gridmoor {

using KillerGrid = std::array<std::int8_t, kKillerCells>;

struct KillerSolutions {
    int count = 0;          // up to the limit asked for
    bool gaveUp = false;    // the search met its node limit first: count is a lower bound
    long nodes = 0;         // search states visited, the one that met the limit included
    KillerGrid first{};     // the first solution found, when count > 0
};

// Solutions of the real cages (as built) of the table, counted up to
// `limit`. Cages whose cells or totals cannot hold different digits simply
// have none. With a node limit the search may give up (a layout maker can
// afford to pass over the rare layout that takes long to settle).
KillerSolutions CountKillerSolutions(const CageTable& table, int limit = 2, long nodeLimit = 0);

}  // namespace gridmoor
