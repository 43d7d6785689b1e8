// SPDX-License-Identifier: GPL-3.0-or-later
// Grading speed. Each benchmark grades its puzzles round-robin, one whole
// run (prepare, solve, grade) an iteration; items_per_second is puzzles
// graded per second. Every pool is the same on every run and machine, so
// figures compare across engine changes:
// - per kind, a seeded pool of generated puzzles split by grade;
// - ClassicHard: seeded 9 × 9 puzzles where the engine works hardest —
//   minimal puzzles that need tier 4, and puzzles short of two givens that
//   end "Not possible !" after every pass has run its trials;
// - Stored: every stored table, and each entry of the 16 × 16 Difficult
//   table on its own, the slowest stored entries;
// - …/Reasons: the mixed pools and the hard ones again, keeping the reason
//   of every placement, as --explain and the hint line do.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../tests/core/hard_pools.h"
#include "engine/puzzle_text.h"
#include "engine/solve.h"
#include "model/stored_tables.h"
#include "model/table_profiles.h"

namespace gridmoor {
namespace {

using testing::Grid;

EngineState Graded(Kind kind, bool sudokuX, const Grid& givens, ReasonLog* reasons = nullptr) {
    EngineState s = MakeState(kind, sudokuX);
    SetGivens(s, givens);
    PrepareCandidates(s);
    ClearTierFlags(s);
    s.reasons = reasons;
    Solve(s);
    return s;
}

void GradeRoundRobin(benchmark::State& state, Kind kind, bool sudokuX, const std::vector<Grid>& puzzles,
                     bool keepReasons = false) {
    if (puzzles.empty()) {
        state.SkipWithError("no puzzle of this grade in the pool");
        return;
    }
    static ReasonLog log;  // large: kept off the stack
    std::size_t next = 0;
    for (auto _ : state) {
        EngineState s = Graded(kind, sudokuX, puzzles[next], keepReasons ? &log : nullptr);
        benchmark::DoNotOptimize(s.fillCount);
        next = next + 1 == puzzles.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["puzzles"] = static_cast<double>(puzzles.size());
}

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

Pool MakePool(const PoolPlan& plan) {
    Pool pool;
    for (int i = 0; i < plan.size; ++i) {
        const Grid givens =
            testing::MakeUniquePuzzle(plan.seedBase + i, plan.sudokuX, plan.fewest + i % plan.spread, plan.kind).givens;
        pool.byGrade[static_cast<int>(GradeOf(Graded(plan.kind, plan.sudokuX, givens)))].push_back(givens);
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

const std::pair<const char*, Grade> kGrades[] = {
    {"Easy", Grade::Easy},
    {"Moderate", Grade::Moderate},
    {"Difficult", Grade::Difficult},
    {"VeryDifficult", Grade::VeryDifficult},
    {"NotPossible", Grade::NotPossible},
};

// The first `size` seeded 9 × 9 puzzles of one maker that get one grade.
struct HardPlan {
    const char* name;
    Grid (*make)(std::uint64_t seed);
    std::uint64_t seedBase;
    Grade grade;
    int size;
};

const HardPlan kHardPools[] = {
    {"ClassicHard/VeryDifficult", [](std::uint64_t seed) { return testing::MinimalClassic(seed); }, 100000,
     Grade::VeryDifficult, 200},
    {"ClassicHard/NotPossible", [](std::uint64_t seed) { return testing::ShortOfGivens(seed, 2); }, 200000,
     Grade::NotPossible, 60},
};

const std::vector<Grid>& HardPoolOf(const HardPlan& plan) {
    static std::array<std::optional<std::vector<Grid>>, std::size(kHardPools)> pools;
    std::optional<std::vector<Grid>>& pool = pools[&plan - kHardPools];
    if (!pool) {
        pool.emplace();
        for (std::uint64_t seed = plan.seedBase; static_cast<int>(pool->size()) < plan.size; ++seed) {
            const Grid givens = plan.make(seed);
            if (GradeOf(Graded(Kind::Classic, false, givens)) == plan.grade) pool->push_back(givens);
        }
    }
    return *pool;
}

std::vector<Grid> StoredPuzzles(const TableProfile& t) {
    std::vector<Grid> puzzles;
    for (std::string_view text : StoredTable(t.kind, t.level)) puzzles.push_back(ParsePuzzle(text, &t.kind).values);
    return puzzles;
}

const bool kRegistered = [] {
    for (const PoolPlan& plan : kPools) {
        for (auto [name, grade] : kGrades)
            benchmark::RegisterBenchmark((std::string(plan.name) + "/" + name).c_str(),
                                         [&plan, grade = grade](benchmark::State& state) {
                                             GradeRoundRobin(state, plan.kind, plan.sudokuX,
                                                             PoolOf(plan).byGrade[static_cast<int>(grade)]);
                                         });
        for (bool keepReasons : {false, true})
            benchmark::RegisterBenchmark((std::string(plan.name) + "/Mixed" + (keepReasons ? "/Reasons" : "")).c_str(),
                                         [&plan, keepReasons](benchmark::State& state) {
                                             GradeRoundRobin(state, plan.kind, plan.sudokuX, PoolOf(plan).all,
                                                             keepReasons);
                                         });
    }
    for (const HardPlan& plan : kHardPools)
        for (bool keepReasons : {false, true})
            benchmark::RegisterBenchmark((std::string(plan.name) + (keepReasons ? "/Reasons" : "")).c_str(),
                                         [&plan, keepReasons](benchmark::State& state) {
                                             GradeRoundRobin(state, Kind::Classic, false, HardPoolOf(plan),
                                                             keepReasons);
                                         });
    for (const TableProfile& t : TableProfiles()) {
        const std::string name(StoredTableName(t.kind, t.level));
        benchmark::RegisterBenchmark(("Stored/" + name).c_str(), [&t](benchmark::State& state) {
            GradeRoundRobin(state, t.kind, t.sudokuX, StoredPuzzles(t));
        });
        // The tables are read when a benchmark runs, not while they register.
        if (t.kind != Kind::XL || t.level != 1) continue;
        for (int i = 0; i < t.count; ++i)
            benchmark::RegisterBenchmark(("Stored/" + name + "/" + std::to_string(i + 1)).c_str(),
                                         [&t, i](benchmark::State& state) {
                                             GradeRoundRobin(state, t.kind, t.sudokuX, {StoredPuzzles(t)[i]});
                                         });
    }
    return true;
}();

}  // namespace
}  // namespace gridmoor
