// SPDX-License-Identifier: GPL-3.0-or-later
// A table row for the techniques that only clear candidates: narrow an open
// grid by hand, run one technique, and name exactly the cells that lose
// the symbol.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ostream>
#include <vector>

#include "engine_fixture.h"

namespace gridmoor::testing {

struct EliminationCase {
    const char* name;
    bool sudokuX;
    int symbol;
    std::function<void(EngineState&)> narrow;
    void (*technique)(EngineState&);
    std::vector<int> cleared;  // ascending
};

inline std::ostream& operator<<(std::ostream& out, const EliminationCase& c) { return out << c.name; }

// The cells that lost the case's symbol to the technique.
inline std::vector<int> ClearedBy(const EliminationCase& c) {
    EngineState s = OpenGrid(c.sudokuX);
    c.narrow(s);
    const std::vector<int> before = CellsWith(s, c.symbol);
    c.technique(s);
    const std::vector<int> after = CellsWith(s, c.symbol);
    std::vector<int> lost;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(lost));
    return lost;
}

}  // namespace gridmoor::testing
