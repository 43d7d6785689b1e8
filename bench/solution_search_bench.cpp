// SPDX-License-Identifier: GPL-3.0-or-later
// The exhaustive verdict on a typed-in puzzle: how long it takes on the
// hardest puzzles it meets (seeded near-minimal ones that need the
// engine's trials, and Sudoku X puzzles the engine cannot finish) and on
// empty grids of every size, which have many solutions. Each is a verdict
// the player waits for after "Finished".
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/core/backtrack.h"
#include "engine/solution_search.h"

namespace gridmoor {
namespace {

void Judge(benchmark::State& state, Kind kind, bool sudokuX, const std::vector<SearchGrid>& puzzles) {
    SolutionSearch search(kind, sudokuX);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(search.Judge(puzzles[next]));
        next = next + 1 == puzzles.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

// Seeded unique puzzles with as few givens as the generator reaches.
std::vector<SearchGrid> NearMinimal(Kind kind, bool sudokuX, int count) {
    std::vector<SearchGrid> puzzles;
    for (int i = 0; i < count; ++i)
        puzzles.push_back(testing::MakeUniquePuzzle(90000 + i, sudokuX, 17, kind).givens);
    return puzzles;
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("Verdict/Classic/NearMinimal", [](benchmark::State& s) {
        static const auto puzzles = NearMinimal(Kind::Classic, false, 50);
        Judge(s, Kind::Classic, false, puzzles);
    });
    benchmark::RegisterBenchmark("Verdict/ClassicX/NearMinimal", [](benchmark::State& s) {
        static const auto puzzles = NearMinimal(Kind::Classic, true, 50);
        Judge(s, Kind::Classic, true, puzzles);
    });
    for (Kind kind : {Kind::Junior, Kind::Mini, Kind::Classic, Kind::Giant, Kind::XL})
        benchmark::RegisterBenchmark(("Verdict/Empty/" + std::to_string(GeometryOf(kind).n)).c_str(),
                                     [kind](benchmark::State& s) { Judge(s, kind, false, {SearchGrid{}}); });
    return true;
}();

}  // namespace
}  // namespace gridmoor
