// SPDX-License-Identifier: GPL-3.0-or-later
// Killer grading speed per grade: a fixed, seeded pool of generated killer
// layouts with a unique solution is graded once, split by grade, and each
// benchmark then grades its share round-robin, from the built cages to the
// grade. items_per_second is layouts graded per second. …/Reasons keeps
// the reason of every placement, as --explain and the hint line do.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "killer/layout_maker.h"
#include "killer/killer_solve.h"

namespace gridmoor {
namespace {

// Layouts of small cages (mostly pairs) and of larger ones, so that every
// grade is met.
constexpr CageSizeWeights kSmallCages = {0, 1, 8, 4, 2, 1, 0, 0, 0, 0};
constexpr CageSizeWeights kLargerCages = {0, 1, 4, 5, 4, 2, 1, 0, 0, 0};
constexpr int kPoolSize = 240;
constexpr std::uint64_t kSeed = 4242;

struct Pool {
    std::array<std::vector<KillerState>, 5> byGrade;  // indexed by Grade; reset, ready to solve
};

Pool MakePool() {
    Pool pool;
    std::mt19937_64 rng(kSeed);
    for (int made = 0; made < kPoolSize;) {
        const MadeLayout layout = MakeRandomLayout(rng, made % 2 == 0 ? kSmallCages : kLargerCages);
        const KillerLayout read = ReadKillerLayout(layout.shapes, layout.totals);
        if (CountKillerSolutions(read.state.cages, 2).count != 1) continue;
        KillerState solved = read.state;
        SolveKiller(solved);
        pool.byGrade[static_cast<int>(KillerGradeOf(solved))].push_back(read.state);
        ++made;
    }
    std::fprintf(stderr, "killer pool of %d:", kPoolSize);
    for (Grade g : {Grade::Easy, Grade::Moderate, Grade::Difficult, Grade::VeryDifficult, Grade::NotPossible})
        std::fprintf(stderr, " %s %zu;", GradeText(g).data(), pool.byGrade[static_cast<int>(g)].size());
    std::fprintf(stderr, "\n");
    return pool;
}

const Pool& ThePool() {
    static const Pool pool = MakePool();
    return pool;
}

void GradeRoundRobin(benchmark::State& state, Grade grade, bool keepReasons) {
    const std::vector<KillerState>& layouts = ThePool().byGrade[static_cast<int>(grade)];
    if (layouts.empty()) {
        state.SkipWithError("no layout of this grade in the pool");
        return;
    }
    static KillerState k;  // large: kept off the stack
    static ReasonLog log;
    std::size_t next = 0;
    for (auto _ : state) {
        k = layouts[next];
        k.grid.reasons = keepReasons ? &log : nullptr;
        SolveKiller(k);
        benchmark::DoNotOptimize(k.grid.fillCount);
        next = next + 1 == layouts.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["layouts"] = static_cast<double>(layouts.size());
}

const std::pair<const char*, Grade> kGrades[] = {
    {"Easy", Grade::Easy},
    {"Moderate", Grade::Moderate},
    {"Difficult", Grade::Difficult},
    {"VeryDifficult", Grade::VeryDifficult},
};

const bool kRegistered = [] {
    for (auto [name, grade] : kGrades)
        for (bool keepReasons : {false, true})
            benchmark::RegisterBenchmark((std::string("Killer/") + name + (keepReasons ? "/Reasons" : "")).c_str(),
                                         [grade = grade, keepReasons](benchmark::State& state) {
                                             GradeRoundRobin(state, grade, keepReasons);
                                         });
    return true;
}();

}  // namespace
}  // namespace gridmoor
