// SPDX-License-Identifier: GPL-3.0-or-later
// The exhaustive killer counter as the table maker uses it: per killer
// table a fixed, seeded pool of candidate layouts grown with that table's
// cage sizes and passing its cage checks, each counted up to two
// solutions with the maker's node limit, round-robin. The time per
// iteration is the time per layout; nodes_per_second counts the search
// states visited.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "killer/killer_library.h"
#include "killer/killer_solve.h"

namespace gridmoor {
namespace {

constexpr int kPoolSize = 120;

std::vector<CageTable> CandidatesFor(const KillerTableProfile& p) {
    std::vector<CageTable> pool;
    std::mt19937_64 rng(1919);
    while (pool.size() < kPoolSize) {
        const MadeLayout layout = MakeRandomLayout(rng, p.weights);
        const KillerLayout read = ReadKillerLayout(layout.shapes, layout.totals);
        const CageTable& cages = read.state.cages;
        if (read.problem.empty() && p.takesCageCount(cages.cageCount) && p.takesCageSizes(cages)) pool.push_back(cages);
    }
    return pool;
}

void CountRoundRobin(benchmark::State& state, const KillerTableProfile& p) {
    const std::vector<CageTable> pool = CandidatesFor(p);
    std::size_t next = 0;
    long nodes = 0;
    for (auto _ : state) {
        const KillerSolutions found = CountKillerSolutions(pool[next], 2, kLayoutSearchLimit);
        nodes += found.nodes;
        benchmark::DoNotOptimize(found.count);
        next = next + 1 == pool.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["nodes_per_second"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

const bool kRegistered = [] {
    for (const KillerTableProfile& p : KillerTableProfiles())
        benchmark::RegisterBenchmark(("KillerCount/" + std::string(p.name)).c_str(),
                                     [&p](benchmark::State& state) { CountRoundRobin(state, p); });
    return true;
}();

}  // namespace
}  // namespace gridmoor
