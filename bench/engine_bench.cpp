// SPDX-License-Identifier: GPL-3.0-or-later
// Grading speed per kind and grade: a fixed, seeded pool of generated
// puzzles with a unique solution is graded once, split by grade, and each
// benchmark then grades its share round-robin. items_per_second is puzzles
// graded per second. The pool is the same on every run and machine, so
// figures compare across engine changes.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../tests/core/backtrack.h"
#include "engine/solve.h"

namespace gridmoor {
namespace {

using testing::Grid;

// One seeded pool per kind: `size` generated puzzles whose lower bound on
// givens runs over fewest … fewest + spread − 1.
struct PoolPlan {
    const char* name;
    Kind kind;
    bool sudokuX;
    int size;
    std::uint64_t seedBase;
    int fewest;
    int spread;
};

constexpr PoolPlan kPools[] = {
    {"Junior", Kind::Junior, false, 200, 20000, 4, 6},
    {"Mini", Kind::Mini, false, 200, 30000, 8, 8},
    {"MiniX", Kind::Mini, true, 200, 40000, 5, 6},
    {"Classic", Kind::Classic, false, 600, 10000, 17, 20},
    {"ClassicX", Kind::Classic, true, 200, 50000, 17, 20},
    {"Giant", Kind::Giant, false, 80, 60000, 50, 20},
    {"XL", Kind::XL, false, 16, 70000, 112, 16},
};

struct Pool {
    std::array<std::vector<Grid>, 5> byGrade;  // indexed by Grade
    std::vector<Grid> all;
};

EngineState Graded(const PoolPlan& plan, const Grid& givens) {
    EngineState s = MakeState(plan.kind, plan.sudokuX);
    SetGivens(s, givens);
    PrepareCandidates(s);
    ClearTierFlags(s);
    Solve(s);
    return s;
}

Pool MakePool(const PoolPlan& plan) {
    Pool pool;
    for (int i = 0; i < plan.size; ++i) {
        const Grid givens =
            testing::MakeUniquePuzzle(plan.seedBase + i, plan.sudokuX, plan.fewest + i % plan.spread, plan.kind).givens;
        pool.byGrade[static_cast<int>(GradeOf(Graded(plan, givens)))].push_back(givens);
        pool.all.push_back(givens);
    }
    std::fprintf(stderr, "%s pool of %d:", plan.name, plan.size);
    for (Grade g : {Grade::Easy, Grade::Moderate, Grade::Difficult, Grade::VeryDifficult, Grade::NotPossible})
        std::fprintf(stderr, " %s %zu;", GradeText(g).data(), pool.byGrade[static_cast<int>(g)].size());
    std::fprintf(stderr, "\n");
    return pool;
}

// Built on first use, so a filtered run makes only the pools it needs.
const Pool& PoolOf(const PoolPlan& plan) {
    static std::array<std::optional<Pool>, std::size(kPools)> pools;
    std::optional<Pool>& pool = pools[&plan - kPools];
    if (!pool) pool = MakePool(plan);
    return *pool;
}

void GradeRoundRobin(benchmark::State& state, const PoolPlan& plan, const std::vector<Grid>& puzzles) {
    if (puzzles.empty()) {
        state.SkipWithError("no puzzle of this grade in the pool");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        EngineState s = Graded(plan, puzzles[next]);
        benchmark::DoNotOptimize(s.fillCount);
        next = next + 1 == puzzles.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["puzzles"] = static_cast<double>(puzzles.size());
}

const std::pair<const char*, Grade> kGrades[] = {
    {"Easy", Grade::Easy},
    {"Moderate", Grade::Moderate},
    {"Difficult", Grade::Difficult},
    {"VeryDifficult", Grade::VeryDifficult},
    {"NotPossible", Grade::NotPossible},
};

const bool kRegistered = [] {
    for (const PoolPlan& plan : kPools) {
        for (auto [name, grade] : kGrades)
            benchmark::RegisterBenchmark((std::string(plan.name) + "/" + name).c_str(),
                                         [&plan, grade = grade](benchmark::State& state) {
                                             GradeRoundRobin(state, plan, PoolOf(plan).byGrade[static_cast<int>(grade)]);
                                         });
        benchmark::RegisterBenchmark((std::string(plan.name) + "/Mixed").c_str(),
                                     [&plan](benchmark::State& state) { GradeRoundRobin(state, plan, PoolOf(plan).all); });
    }
    return true;
}();

}  // namespace
}  // namespace gridmoor
