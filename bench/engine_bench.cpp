// SPDX-License-Identifier: GPL-3.0-or-later
// Grading speed per grade: a fixed, seeded pool of generated 9 × 9 puzzles
// with a unique solution is graded once, split by grade, and each
// benchmark then grades its share round-robin. items_per_second is puzzles
// graded per second. The pool is the same on every run and machine, so
// figures compare across engine changes.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <vector>

#include "../tests/core/backtrack.h"
#include "engine/solve.h"

namespace gridmoor {
namespace {

using testing::Grid;

constexpr int kPlainPool = 600;
constexpr int kXPool = 200;

struct Pool {
    std::array<std::vector<Grid>, 5> byGrade;  // indexed by Grade
    std::vector<Grid> all;
};

EngineState Graded(const Grid& givens, bool sudokuX) {
    EngineState s = MakeState(Kind::Classic, sudokuX);
    SetGivens(s, givens);
    PrepareCandidates(s);
    ClearTierFlags(s);
    Solve(s);
    return s;
}

Pool MakePool(bool sudokuX) {
    Pool pool;
    const int size = sudokuX ? kXPool : kPlainPool;
    const std::uint64_t seedBase = sudokuX ? 50000 : 10000;
    for (int i = 0; i < size; ++i) {
        // Lower bounds on the givens from 17 to 36: minimal puzzles up to easy ones.
        const Grid givens = testing::MakeUniquePuzzle(seedBase + i, sudokuX, 17 + i % 20).givens;
        pool.byGrade[static_cast<int>(GradeOf(Graded(givens, sudokuX)))].push_back(givens);
        pool.all.push_back(givens);
    }
    std::fprintf(stderr, "%s pool of %d:", sudokuX ? "Sudoku X" : "9 x 9", size);
    for (Grade g : {Grade::Easy, Grade::Moderate, Grade::Difficult, Grade::VeryDifficult, Grade::NotPossible})
        std::fprintf(stderr, " %s %zu;", GradeText(g).data(), pool.byGrade[static_cast<int>(g)].size());
    std::fprintf(stderr, "\n");
    return pool;
}

const Pool& PoolOf(bool sudokuX) {
    if (sudokuX) {
        static const Pool x = MakePool(true);
        return x;
    }
    static const Pool plain = MakePool(false);
    return plain;
}

void GradeRoundRobin(benchmark::State& state, const std::vector<Grid>& puzzles, bool sudokuX) {
    if (puzzles.empty()) {
        state.SkipWithError("no puzzle of this grade in the pool");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        EngineState s = Graded(puzzles[next], sudokuX);
        benchmark::DoNotOptimize(s.fillCount);
        next = next + 1 == puzzles.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["puzzles"] = static_cast<double>(puzzles.size());
}

void BM_Grade(benchmark::State& state, bool sudokuX, Grade grade) {
    GradeRoundRobin(state, PoolOf(sudokuX).byGrade[static_cast<int>(grade)], sudokuX);
}

void BM_GradeMixed(benchmark::State& state, bool sudokuX) { GradeRoundRobin(state, PoolOf(sudokuX).all, sudokuX); }

BENCHMARK_CAPTURE(BM_Grade, Easy, false, Grade::Easy);
BENCHMARK_CAPTURE(BM_Grade, Moderate, false, Grade::Moderate);
BENCHMARK_CAPTURE(BM_Grade, Difficult, false, Grade::Difficult);
BENCHMARK_CAPTURE(BM_Grade, VeryDifficult, false, Grade::VeryDifficult);
BENCHMARK_CAPTURE(BM_Grade, NotPossible, false, Grade::NotPossible);
BENCHMARK_CAPTURE(BM_GradeMixed, Classic, false);

BENCHMARK_CAPTURE(BM_Grade, X_Easy, true, Grade::Easy);
BENCHMARK_CAPTURE(BM_Grade, X_Moderate, true, Grade::Moderate);
BENCHMARK_CAPTURE(BM_Grade, X_Difficult, true, Grade::Difficult);
BENCHMARK_CAPTURE(BM_Grade, X_VeryDifficult, true, Grade::VeryDifficult);
BENCHMARK_CAPTURE(BM_Grade, X_NotPossible, true, Grade::NotPossible);
BENCHMARK_CAPTURE(BM_GradeMixed, SudokuX, true);

}  // namespace
}  // namespace gridmoor
