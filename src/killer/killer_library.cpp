// SPDX-License-Identifier: GPL-3.0-or-later
#include "killer/killer_library.h"

#include "killer/killer_solve.h"
#include "model/stored_tables.h"

namespace gridmoor {

namespace {

// Kept in the order Easy, Moderate, Difficult; lookups go by the level field, so the order matters
// only to callers walking KillerTableProfiles().
constexpr KillerTableProfile kProfiles[] = {
    {3, "killer-easy", 168, 30, 38, 6, Grade::Easy, Grade::Moderate, 0, {0, 1, 12, 3, 1, 1, 1, 0, 0, 0}},
    {2, "killer-moderate", 172, 25, 34, 6, Grade::Moderate, Grade::Difficult, 0, {0, 1, 4, 5, 4, 2, 1, 0, 0, 0}},
    {1, "killer-difficult", 180, 20, 33, 8, Grade::Difficult, Grade::VeryDifficult, 5, {0, 1, 3, 4, 4, 3, 1, 1, 1, 0}},
};

// The library counters of the killer tables: Difficult, Moderate, Easy.
std::int16_t* CounterOf(int difficultyLevel, LibraryCounters& counters) {
    // Level 1 uses killer[0] and level 3 uses killer[2]; any other level has no counter, so
    // callers return 0 or false.
    if (difficultyLevel < 1 || difficultyLevel > 3) return nullptr;
    return &counters.killer[static_cast<std::size_t>(difficultyLevel - 1)];
}

}  // namespace

std::span<const KillerTableProfile> KillerTableProfiles() { return kProfiles; }

const KillerTableProfile* KillerProfileOf(int difficultyLevel) {
    for (const KillerTableProfile& p : kProfiles)
        if (p.level == difficultyLevel) return &p;
    return nullptr;
}

std::span<const std::string_view> KillerTable(int difficultyLevel) {
    const KillerTableProfile* profile = KillerProfileOf(difficultyLevel);
    return profile == nullptr ? std::span<const std::string_view>{} : EmbeddedTable(profile->name);
}

StoredLayoutText SplitStoredLayout(std::string_view entry) {
    const std::size_t tab = entry.find('\t');
    // An entry without a tab is read as shapes alone, with empty totals.
    if (tab == std::string_view::npos) return {entry, {}};
    return {entry.substr(0, tab), entry.substr(tab + 1)};
}

namespace {

// Steps the counter and wraps it. With size 168, a counter of 168 or more becomes 1, and so does
// one at 0 or below. The counter is stored before it is returned.
int Advance(std::int16_t& counter, int size) {
    int next = counter + 1;
    if (next > size || next < 1) next = 1;
    counter = static_cast<std::int16_t>(next);
    return next;
}

}  // namespace

int AdvanceKillerCounter(int difficultyLevel, LibraryCounters& counters) {
    std::int16_t* counter = CounterOf(difficultyLevel, counters);
    const int size = static_cast<int>(KillerTable(difficultyLevel).size());
    // An empty table returns 0 and leaves the counter as it was.
    return counter == nullptr || size == 0 ? 0 : Advance(*counter, size);
}

bool LoadKillerPuzzle(int difficultyLevel, LibraryCounters& counters, KillerPuzzle& out) {
    std::int16_t* counter = CounterOf(difficultyLevel, counters);
    return counter != nullptr && LoadKillerPuzzleFrom(KillerTable(difficultyLevel), *counter, out);
}

bool LoadKillerPuzzleFrom(std::span<const std::string_view> table, std::int16_t& counter, KillerPuzzle& out) {
    const int size = static_cast<int>(table.size());
    // Tries at most one full round of the table, starting just past the counter. A layout that
    // fails to read or that the engine does not finish is skipped, and the counter keeps the
    // number of the last entry tried.
    for (int tried = 0; tried < size; ++tried) {
        const int entry = Advance(counter, size);
        // Entry numbers start at 1, so the table index is one less.
        const StoredLayoutText text = SplitStoredLayout(table[static_cast<std::size_t>(entry - 1)]);
        KillerLayout layout = ReadKillerLayout(text.shapes, text.totals);
        if (!layout.problem.empty()) continue;
        SolveKiller(layout.state);
        if (!KillerIsSolved(layout.state)) continue;
        out.entry = entry;
        out.shapeString = std::string(text.shapes);
        out.state = layout.state;
        return true;
    }
    return false;
}

}  // namespace gridmoor
