// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/play_rules.h"

namespace gridmoor {

std::vector<int> WrongEntries(const EntryValues& entries, const EngineState& solved) {
    std::vector<int> wrong;
    for (int cell = 0; cell < solved.g().cells; ++cell)
        if (entries[cell] != 0 && entries[cell] != solved.gridValues[cell]) wrong.push_back(cell);
    return wrong;
}

int NextHintCell(const EngineState& solved, int searched, const std::function<bool(int)>& open, int previous) {
    for (int k = 1; k <= searched && k <= solved.g().cells; ++k)
        if (open(solved.solveOrder[k])) return solved.solveOrder[k];
    return previous;
}

int ArrowTarget(int cell, Arrow arrow, int n, int steps, const std::function<bool(int)>& canTakeFocus) {
    const int stride = arrow == Arrow::Left || arrow == Arrow::Right ? 1 : n;
    const int sign = arrow == Arrow::Left || arrow == Arrow::Up ? -1 : 1;
    for (int k = 1; k <= steps; ++k) {
        const int target = cell + sign * stride * k;
        if (target < 0 || target > n * n - 1) return -1;
        if (canTakeFocus(target)) return target;
    }
    return -1;
}

}  // namespace gridmoor
