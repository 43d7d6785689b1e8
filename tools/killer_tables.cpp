// SPDX-License-Identifier: GPL-3.0-or-later
// Killer layouts are grown on random full grids: cages whose cells never
// repeat a digit, sized by the level's weights, the totals read off the
// grid. A layout is kept when its cages fit the table, it has exactly one
// solution (the exhaustive counter, which may give up on the rare layout
// that takes long to settle — such a layout is passed over), and the
// killer engine completes it with a grade the table takes. The Difficult
// table also keeps a share of "Very difficult puzzle !" layouts.
#include "killer_tables.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <random>
#include <string_view>
#include <vector>

#include "killer/killer_library.h"
#include "killer/killer_solve.h"
#include "killer/layout_maker.h"
#include "table_files.h"

namespace gridmoor::tools {

namespace {

// A layout pinned to one slot of a table; its text is a shape string, a tab and a totals list.
struct FixedLayout {
    int number;  // 1-based place in the table
    std::string_view text;
};

// The layouts printed for the tables.
struct KillerTablePlan {
    const KillerTableProfile& profile;
    std::vector<FixedLayout> fixed;
};

// Built once on first use. Each KillerProfileOf result is dereferenced directly, so every number
// here must name an existing profile; each plan pins slot 1 and one later slot.
const std::vector<KillerTablePlan>& Plans() {
    static const std::vector<KillerTablePlan> plans = {
        {*KillerProfileOf(3),
         {{1, "31D212523B2333343443444E37234333445272444124331212123EE333312444444E1DD2121241212\t"
              "14,12,17,12,8,16,5,13,7,22,17,4,18,11,10,4,14,14,11,13,3,17,12,15,6,12,16,11,8,23,16,3,14,7,"},
          {168, "12121D6121DD21241235212521244312E3331D8524E4E3318334344412443723335234124444181D2\t"
                "11, 15, 22, 3, 20, 12, 7, 11, 8, 8, 19, 13, 22, 9, 8, 12, 23, 19, 13, 8, 17, 11, 6, 13, 7, 4, 16, 9, "
                "8, 17, 13, 21,"}}},
        {*KillerProfileOf(2),
         {{1, "1D21DD212121D2165631D6334784334E416318434164433376343344724434435231276344181D244\t"
              "22,17,6,11,17,18,17,9,15,18,17,15,12,8,12,14,18,6,17,13,4,16,10,19,11,8,24,8,8,15,"},
          {172, "521DD216341D21D24E523165D2E4372441641852523431643E3E1837244E412B21D241D241DD21212\t"
                "7, 18, 23, 16, 14, 19, 23, 19, 18, 10, 10, 16, 13, 26, 9, 23, 16, 3, 19, 24, 15, 10, 11, 25, 14, "
                "4,"}}},
        {*KillerProfileOf(1),
         {{1, "1D631635616443E4783E56E41D6E47843524E1D258E124352434563E456E1A8476B8E563124418784\t"
              "24,13,20,11,20,12,13,23,14,19,19,28,18,9,33,18,31,26,4,19,11,11,9,"},
          {180, "123335233524EE45CE456EE37CE3784E724EE1D241D64E52565643441A8785C1D2561DA81D2781DD2\t"
                "13, 9, 14, 25, 7, 32, 27, 7, 24, 23, 24, 19, 16, 10, 32, 25, 28, 8, 21, 19, 22,"}}},
    };
    return plans;
}

// The defaults, NotPossible and zero cages, are what Judge returns for an entry that cannot be
// read.
struct Judged {
    Grade grade = Grade::NotPossible;
    int cages = 0;
    std::array<int, 10> sizes{};  // cages by cell count
};

// Cages are tallied by size before SolveKiller runs, then the solved state is graded.
Judged Judge(std::string_view entry) {
    Judged j;
    const StoredLayoutText text = SplitStoredLayout(entry);
    KillerLayout layout = ReadKillerLayout(text.shapes, text.totals);
    if (!layout.problem.empty()) return j;
    j.cages = layout.state.cages.cageCount;
    for (int number = 1; number <= j.cages; ++number)
        ++j.sizes[std::min<std::size_t>(layout.state.cages.cage[number].size, 9)];
    SolveKiller(layout.state);
    j.grade = KillerGradeOf(layout.state);
    return j;
}

// Why layouts were turned down, for the report.
struct Rejections {
    // One counter per check in MakeTable, bumped when that check turns a layout down.
    int cageCount = 0, largeCage = 0, notUnique = 0, slowSearch = 0, duplicates = 0, share = 0;
    std::map<std::string, int> wrongGrade;
};

struct Made {
    std::vector<std::string> entries;
    long attempts = 0;
    bool complete = false;
    Rejections why;
};

// Pinned layouts are placed first and added to seen and grades. Random layouts therefore cannot
// repeat them, and pinned very difficult layouts count toward the share. Empty slots fill in
// order; reaching the attempt limit returns early with complete still false.
Made MakeTable(const KillerTablePlan& plan, std::uint64_t seed, long attemptLimit) {
    const KillerTableProfile& p = plan.profile;
    Made made;
    made.entries.assign(static_cast<std::size_t>(p.count), "");
    std::map<Grade, int> grades;
    std::set<std::string> seen;
    for (const FixedLayout& f : plan.fixed) {
        made.entries[static_cast<std::size_t>(f.number - 1)] = std::string(f.text);
        seen.insert(std::string(f.text));
        ++grades[Judge(f.text).grade];
    }
    // Ceiling of count over the part, for example count 180 and part 4 gives (180 + 3) / 4 = 45; a
    // part of 0 asks for none.
    const int veryDifficultWanted = p.veryDifficultPart == 0 ? 0 : (p.count + p.veryDifficultPart - 1) / p.veryDifficultPart;
    // Each table draws from its own generator, seeded from the run's seed and the table's name.
    std::mt19937_64 rng(TableSeed(seed, p.name));
    for (std::string& entry : made.entries) {
        while (entry.empty()) {
            // Checked before counting an attempt, so attempts never exceeds the limit.
            if (made.attempts >= attemptLimit) return made;
            ++made.attempts;
            const MadeLayout layout = MakeRandomLayout(rng, p.weights);
            // Checks run in order (cage count, cage sizes, uniqueness, grade, share, duplicate),
            // and the first failure skips the rest.
            if (!p.takesCageCount(layout.cages)) {
                ++made.why.cageCount;
                continue;
            }
            KillerLayout read = ReadKillerLayout(layout.shapes, layout.totals);
            const CageTable& cages = read.state.cages;
            if (!p.takesCageSizes(cages)) {
                ++made.why.largeCage;
                continue;
            }
            // Searching for at most 2 solutions is enough to tell one from several; a search that
            // gives up counts as slow, not as not unique.
            const KillerSolutions found = CountKillerSolutions(cages, 2, kLayoutSearchLimit);
            if (found.gaveUp || found.count != 1) {
                ++(found.gaveUp ? made.why.slowSearch : made.why.notUnique);
                continue;
            }
            SolveKiller(read.state);
            const Grade grade = KillerGradeOf(read.state);
            // Both bounds are inclusive and rely on Grade's ordering.
            if (grade < p.easiest || grade > p.hardest) {
                ++made.why.wrongGrade[std::string(GradeText(grade))];
                continue;
            }
            // The slots left must still be able to take the wanted share.
            const int slotsLeft = static_cast<int>(std::count(made.entries.begin(), made.entries.end(), ""));
            // With 45 wanted, 40 very difficult so far and 5 empty slots, 45 - 40 >= 5, so from
            // then on only very difficult layouts are taken.
            if (grade != Grade::VeryDifficult && veryDifficultWanted - grades[Grade::VeryDifficult] >= slotsLeft) {
                ++made.why.share;
                continue;
            }
            std::string text = layout.shapes + '\t' + layout.totals;
            // insert reports false for a text already held, pinned ones included.
            if (!seen.insert(text).second) {
                ++made.why.duplicates;
                continue;
            }
            // Only accepted layouts are tallied, so the share test sees the table's real mix.
            ++grades[grade];
            entry = std::move(text);
        }
    }
    // Reached only when every slot holds a layout.
    made.complete = true;
    return made;
}

// Count, range of cage counts, cages by size and grades, as the engine
// sees each layout.
void PrintFigures(const KillerTableProfile& p, const Made& made, double seconds) {
    // The large start lets the first entry set the lowest cage count.
    int fewest = 1 << 30, most = 0;
    std::array<int, 10> sizes{};
    std::map<Grade, int> grades;
    for (const std::string& entry : made.entries) {
        // Every entry, pinned or random, is judged again from its stored text.
        const Judged j = Judge(entry);
        fewest = std::min(fewest, j.cages);
        most = std::max(most, j.cages);
        for (int n = 1; n <= 9; ++n) sizes[n] += j.sizes[n];
        ++grades[j.grade];
    }
    std::printf("%-16s %3zu layouts  cages %d-%d  (%ld tried, %.1f s)\n", std::string(p.name).c_str(),
                made.entries.size(), fewest, most, made.attempts, seconds);
    std::printf("  cages by size:");
    for (int n = 1; n <= 9; ++n)
        if (sizes[n] > 0) std::printf(" %d:%d", n, sizes[n]);
    std::printf("\n  grades:");
    for (const auto& [grade, n] : grades) std::printf(" %s %d;", std::string(GradeText(grade)).c_str(), n);
    std::printf("\n");
    // Flushing prints each table's figures as soon as it is done.
    std::fflush(stdout);
}

// Reports how far the table got and every rejection count, then the wrongly graded layouts per
// grade text.
void ReportShortfall(const KillerTableProfile& p, const Made& made) {
    const auto filled = std::count_if(made.entries.begin(), made.entries.end(), [](auto& e) { return !e.empty(); });
    std::cerr << p.name << ": only " << filled << " of " << p.count << " layouts after " << made.attempts
              << " attempts\n  " << made.why.cageCount << " outside " << p.fewestCages << "-" << p.mostCages
              << " cages, " << made.why.largeCage << " with a cage above " << p.largestCage << " cells, "
              << made.why.notUnique << " not unique, " << made.why.slowSearch << " too slow to settle, "
              << made.why.duplicates << " duplicates, " << made.why.share << " kept out for the share\n";
    for (const auto& [grade, n] : made.why.wrongGrade) std::cerr << "  " << n << " graded \"" << grade << "\"\n";
}

}  // namespace

// An empty only set makes every plan. An incomplete table is reported, not written, and the loop
// goes on. A failed write stops at once with false. The time printed covers making and writing.
bool MakeKillerTables(std::uint64_t seed, const std::filesystem::path& out, long attemptLimit,
                      const std::set<std::string>& only) {
    bool allMade = true;
    for (const KillerTablePlan& plan : Plans()) {
        const KillerTableProfile& p = plan.profile;
        if (!only.empty() && !only.contains(std::string(p.name))) continue;
        const auto start = std::chrono::steady_clock::now();
        const Made made = MakeTable(plan, seed, attemptLimit);
        if (!made.complete) {
            ReportShortfall(p, made);
            allMade = false;
            continue;
        }
        if (!WriteTableFile(out, p.name, made.entries)) {
            std::cerr << "make-library: cannot write " << (out / (std::string(p.name) + ".txt")) << '\n';
            return false;
        }
        PrintFigures(p, made, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return allMade;
}

// Looks through KillerTableProfiles(), so any profile's name counts, whether or not Plans() holds
// a plan for it.
bool IsKillerTable(std::string_view name) {
    for (const KillerTableProfile& p : KillerTableProfiles())
        if (p.name == name) return true;
    return false;
}

}  // namespace gridmoor::tools
