// SPDX-License-Identifier: GPL-3.0-or-later
// Small fixtures for killer technique tests: an open killer grid with
// cages added by hand (real ones first, then derived ones), or a whole
// layout from its text forms.
#pragma once

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "killer/cage_layout.h"
#include "killer/killer_solve.h"

namespace gridmoor::testing {

// Every candidate everywhere, no cages.
inline KillerState OpenKiller() {
    KillerState k;
    ResetForRun(k);
    return k;
}

// A real cage over the cells, its label the first of them. Add every real
// cage before any derived one.
inline int AddCage(KillerState& k, const std::vector<int>& cells, int total) {
    AddRealCage(k.cages, cells.front(), cells, total);
    return k.cages.cageCount;
}

inline int AddDerived(KillerState& k, const std::vector<int>& cells, int total) {
    std::vector<std::int8_t> list(cells.begin(), cells.end());
    return AppendDerivedCage(k, list, total);
}

// A layout ready for a run; fails the test when the text is not one.
inline KillerState LayoutState(std::string_view shapes, std::string_view totals) {
    KillerLayout layout = ReadKillerLayout(shapes, totals);
    EXPECT_EQ(layout.problem, "");
    return layout.state;
}

// The cells of a cage's working list, in order.
inline std::vector<int> CageCells(const KillerState& k, int number) {
    const auto cells = CellsOf(k.cage(number));
    return std::vector<int>(cells.begin(), cells.end());
}

}  // namespace gridmoor::testing
