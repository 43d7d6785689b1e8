// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/library.h"

#include "model/stored_tables.h"

namespace gridmoor {
namespace {

// Int(random × n) + 1 with random uniform in [0, 1): the top of a 32-bit
// draw scaled to n.
int DrawUpTo(std::mt19937& rng, int n) {
    return static_cast<int>((static_cast<std::uint64_t>(rng()) * static_cast<std::uint64_t>(n)) >> 32) + 1;
}

// The counter a table advances: one per table up to 9 × 9, one shared by
// the three 12 × 12 tables, and the 16 × 16 screen's own.
std::int16_t* CounterOf(Kind kind, int level, LibraryCounters& counters, LibraryScreenState& screen) {
    switch (kind) {
        case Kind::Junior: return level == 1 ? &counters.junior[0] : level == 3 ? &counters.junior[1] : nullptr;
        case Kind::Mini: return level >= 1 && level <= 4 ? &counters.mini[level - 1] : nullptr;
        case Kind::Classic: return level >= 1 && level <= 4 ? &counters.classic[level - 1] : nullptr;
        case Kind::Giant: return &counters.giant;
        case Kind::XL: return &screen.xlCounter;
    }
    return nullptr;
}

// The stored character of one cell. The small grids read it as a number,
// the large ones as a digit or a letter from 'A' = 10.
int DecodeCell(Kind kind, char c) {
    if (c == '0') return 0;
    if (kind == Kind::Giant || kind == Kind::XL) return c > '9' ? c - 55 : c - '0';
    return c >= '1' && c <= '9' ? c - '0' : 0;
}

}  // namespace

void OpenLibraryScreen(LibraryScreenState& screen, std::mt19937& rng) {
    screen.variation = DrawUpTo(rng, 4);
    screen.xlCounter = 0;
}

int LayoutCell(int n, int variation, int cell) {
    switch (variation) {
        case 2: return n * (cell / n) + (n - 1 - cell % n);
        case 3: return n * (n - 1 - cell / n) + cell % n;
        case 4: return n * n - 1 - cell;
        default: return cell;
    }
}

std::optional<LibraryPuzzle> TakeLibraryPuzzle(Kind kind, int difficultyLevel, LibraryCounters& counters,
                                               LibraryScreenState& screen, std::mt19937& rng) {
    const std::span<const std::string_view> table = StoredTable(kind, difficultyLevel);
    std::int16_t* counter = CounterOf(kind, difficultyLevel, counters, screen);
    if (table.empty() || counter == nullptr) return std::nullopt;

    const Geometry& g = GeometryOf(kind);
    const int n = g.n;
    LibraryPuzzle p;

    // Each symbol drawn afresh until it differs from those before it.
    for (int i = 1; i <= n; ++i) {
        int drawn;
        bool repeated;
        do {
            drawn = DrawUpTo(rng, n);
            repeated = false;
            for (int j = 1; j < i; ++j) repeated = repeated || p.symbolPermutation[j] == drawn;
        } while (repeated);
        p.symbolPermutation[i] = static_cast<std::int16_t>(drawn);
    }

    // The wrap bound is the table's size: the 12 × 12 Moderate table of 19
    // entries wraps at 20, its Difficult table of 20 at 21, on the same
    // shared counter. A counter below 0 (a hand-edited settings file)
    // starts the table again rather than read before its first entry.
    int next = *counter + 1;
    if (next > static_cast<int>(table.size()) || next < 1) {
        next = 1;
        screen.variation = screen.variation == 4 ? 1 : screen.variation + 1;
    }
    *counter = static_cast<std::int16_t>(next);
    p.entry = next;

    const std::string_view text = table[static_cast<std::size_t>(next - 1)];
    for (int cell = 0; cell < g.cells && static_cast<std::size_t>(cell) < text.size(); ++cell) {
        const int v = DecodeCell(kind, text[static_cast<std::size_t>(cell)]);
        p.rawPuzzle[cell] = static_cast<std::int16_t>(v >= 1 && v <= n ? v : 0);
    }

    for (int cell = 0; cell < g.cells; ++cell) {
        if (p.rawPuzzle[cell] == 0) continue;
        p.gridValues[LayoutCell(n, screen.variation, cell)] = p.symbolPermutation[p.rawPuzzle[cell]];
    }
    for (int cell = 0; cell < g.cells; ++cell) p.givenFlags[cell] = p.gridValues[cell] != 0 ? -1 : 0;
    return p;
}

}  // namespace gridmoor
