// SPDX-License-Identifier: GPL-3.0-or-later
// The killer library: three stored tables of layouts (a shape string and a
// totals list each, no digits), one per level, and the counters that say
// which layout each has got to. A new killer puzzle is the next layout of
// its level that the killer engine completes.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/solve.h"
#include "killer/cage_layout.h"
#include "killer/layout_maker.h"
#include "model/library_counters.h"

namespace gridmoor {

// What each killer table must hold; make-library builds the tables to
// these profiles and the tests hold the shipped tables to them.
struct KillerTableProfile {
    int level;              // DifficultyLevel: 1 Difficult, 2 Moderate, 3 Easy
    std::string_view name;  // data/tables/NAME.txt
    int count;
    int fewestCages, mostCages;
    int largestCage;        // cells
    Grade easiest, hardest;
    int veryDifficultPart;  // at least count / this of the table grade "Very difficult puzzle !"; 0: no share
    CageSizeWeights weights;  // how the candidate layouts' cages are sized

    bool takesCageCount(int cages) const { return cages >= fewestCages && cages <= mostCages; }
    // Whether no cage of the layout has more than largestCage cells.
    bool takesCageSizes(const CageTable& cages) const {
        for (int number = 1; number <= cages.cageCount; ++number)
            if (cages.asBuilt[number].size > largestCage) return false;
        return true;
    }
};

// The table maker passes over a layout whose solutions the exhaustive
// counter cannot settle within this many search states.
inline constexpr long kLayoutSearchLimit = 4000;

std::span<const KillerTableProfile> KillerTableProfiles();
// The profile of a level, or nullptr outside 1 … 3.
const KillerTableProfile* KillerProfileOf(int difficultyLevel);

// The stored layouts of a level, each "SHAPES<TAB>TOTALS"; empty outside 1 … 3.
std::span<const std::string_view> KillerTable(int difficultyLevel);

struct StoredLayoutText {
    std::string_view shapes, totals;
};
StoredLayoutText SplitStoredLayout(std::string_view entry);

// Adds 1 to the level's counter, wrapping to 1 past the table's end (also
// from a counter that was already beyond it, or below 1); returns the new
// counter, the number of the layout to take. 0 outside 1 … 3.
int AdvanceKillerCounter(int difficultyLevel, LibraryCounters& counters);

// A stored layout taken and solved.
struct KillerPuzzle {
    int entry = 0;            // numbered from 1
    std::string shapeString;  // as stored
    KillerState state;        // solved by the engine
};

// Takes the level's next layouts until the engine completes one; false when
// a whole round of the table has not (the counters then stand where the
// last attempt left them).
bool LoadKillerPuzzle(int difficultyLevel, LibraryCounters& counters, KillerPuzzle& out);
// The same over any table and counter.
bool LoadKillerPuzzleFrom(std::span<const std::string_view> table, std::int16_t& counter, KillerPuzzle& out);

}  // namespace gridmoor
