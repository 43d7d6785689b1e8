// SPDX-License-Identifier: GPL-3.0-or-later
// make-library: writes the stored puzzle tables of the five standard kinds
// into data/tables/KIND-LEVEL.txt, one entry a line, the same tables for
// the same seed on every machine.
//
// An entry is made from a random full grid by taking clues away in a
// random order while the grid stays the only solution, down to a number of
// givens drawn inside the table's range. Easy and Moderate tables also
// refuse a removal that would make the kind's engine grade the puzzle
// above the table; the entry is kept only when the engine completes it to
// that solution with a grade that fits the table. Sudoku X entries are
// unique with the diagonals as houses and must have several solutions
// without them. A few entries are fixed texts and stand at fixed places.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/puzzle_text.h"
#include "engine/solution_search.h"
#include "engine/solve.h"
#include "model/stored_tables.h"
#include "model/table_profiles.h"
#include "killer_tables.h"
#include "table_files.h"

namespace {

using namespace gridmoor;
using Grid = SearchGrid;

using Fit = TableFit;

struct FixedEntry {
    int number;  // 1-based place in the table
    std::string_view text;
};

// A table to make: its profile, its file name and the entries that stand
// in it as they are.
struct TablePlan : TableProfile {
    std::string_view name;  // file name without ".txt"
    std::vector<FixedEntry> fixed;
};

// The entries printed for the tables, by file name.
std::vector<FixedEntry> FixedEntriesOf(std::string_view name) {
    static const std::vector<std::pair<std::string_view, std::vector<FixedEntry>>> fixed = {
        {"4x4-moderate", {{1, "2000000000041003"}}},
        {"4x4-easy", {{1, "3042000000002003"}}},
        {"6x6-difficult",
         {{1, "610003000000134005000000500010000004"}, {4, "00401006050021000000560000300004003"}}},
        {"6x6-easy", {{1, "004010600000003601506400000002040300"}}},
        {"9x9-difficult",
         {{1, "000900106050207040090000080000420870000301000043068000030000010020805030409002000"}}},
        {"9x9-easy", {{1, "080009040000500083053700000016200000000901000000008460000003670130005000020400030"}}},
        {"9x9-sudokux",
         {{1, "600000847800046300002050000709000020020780039004600000500000000000100000000090003"}}},
    };
    for (const auto& [table, entries] : fixed)
        if (table == name) return entries;
    return {};
}

const std::vector<TablePlan>& Tables() {
    static const std::vector<TablePlan> tables = [] {
        std::vector<TablePlan> all;
        for (const TableProfile& profile : TableProfiles()) {
            const std::string_view name = StoredTableName(profile.kind, profile.level);
            all.push_back({profile, name, FixedEntriesOf(name)});
        }
        return all;
    }();
    return tables;
}

// The highest grade a removal may leave while an entry is being thinned;
// NotPossible means no limit.
Grade Ceiling(Fit fit) {
    if (fit == Fit::Easy) return Grade::Easy;
    if (fit == Fit::Moderate) return Grade::Moderate;
    return Grade::NotPossible;
}

// The grade the kind's engine gives, NotPossible unless it completes the
// puzzle to `solution` (when given).
Grade EngineGrade(Kind kind, bool sudokuX, const Grid& givens, const Grid* solution) {
    EngineState s = MakeState(kind, sudokuX);
    SetGivens(s, givens);
    PrepareCandidates(s);
    ClearTierFlags(s);
    Solve(s);
    const Grade grade = GradeOf(s);
    if (grade == Grade::NotPossible || solution == nullptr) return grade;
    for (int cell = 0; cell < s.g().cells; ++cell)
        if (s.gridValues[cell] != (*solution)[cell]) return Grade::NotPossible;
    return grade;
}

// The grade of a stored text, a short one padded with empty cells.
Grade GradeOfText(const TablePlan& t, std::string_view text) {
    const ParsedPuzzle p = ParsePuzzle(text, &t.kind);
    return p.ok ? EngineGrade(t.kind, t.sudokuX, p.values, nullptr) : Grade::NotPossible;
}

std::string Text(Kind kind, const Grid& grid) {
    std::string text;
    for (int cell = 0; cell < GeometryOf(kind).cells; ++cell) text += SymbolChar(grid[cell]);
    return text;
}

int Givens(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return c != '0'; }));
}

// Draws in 0 … n−1 without a library distribution, so every standard
// library gives the same tables.
int Below(std::mt19937_64& rng, int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); }

// Why candidates were turned down, for the report when a table cannot be
// filled.
struct Rejections {
    std::map<int, int> tooManyGivens;          // givens left → times
    std::map<std::string, int> wrongGrade;     // grade → times
    int plainUnique = 0;                       // Sudoku X entry unique without the diagonals
    int duplicates = 0;
};

class TableMaker {
public:
    explicit TableMaker(const TablePlan& t) : t_(t), x_(t.kind, t.sudokuX), plain_(t.kind, false) {}

    // One candidate entry, or an empty text when it does not qualify.
    std::string Attempt(std::mt19937_64& rng, Rejections& why, Grade& grade) {
        const int cells = x_.geometry().cells;
        const Grid solution = x_.RandomFull(rng);
        Grid givens = solution;
        int left = cells;
        // Hard tables thin as far as their range lets them; the others stop
        // at a drawn count, for a spread of givens.
        const int target = t_.fit == Fit::Hard ? t_.fewestGivens
                                               : t_.fewestGivens + Below(rng, t_.mostGivens - t_.fewestGivens + 1);
        const Grade ceiling = Ceiling(t_.fit);

        std::array<int, kMaxCells> order{};
        for (int i = 0; i < cells; ++i) order[i] = i;
        for (int i = cells - 1; i > 0; --i) std::swap(order[i], order[Below(rng, i + 1)]);

        for (int i = 0; i < cells && left > target; ++i) {
            const int cell = order[i];
            const std::int16_t kept = givens[cell];
            givens[cell] = 0;
            bool keepOut = !x_.HasCompletionWithout(givens, cell, kept);
            if (keepOut && ceiling != Grade::NotPossible) {
                const Grade g = EngineGrade(t_.kind, t_.sudokuX, givens, &solution);
                keepOut = g != Grade::NotPossible && g <= ceiling;
            }
            if (keepOut)
                --left;
            else
                givens[cell] = kept;
        }

        if (left > t_.mostGivens) {
            ++why.tooManyGivens[left];
            return {};
        }
        grade = EngineGrade(t_.kind, t_.sudokuX, givens, &solution);
        if (!GradeFits(t_.fit, grade)) {
            ++why.wrongGrade[std::string(GradeText(grade))];
            return {};
        }
        if (t_.sudokuX && plain_.Count(givens, 2) < 2) {
            ++why.plainUnique;
            return {};
        }
        return Text(t_.kind, givens);
    }

private:
    const TablePlan& t_;
    SolutionSearch x_;      // with the diagonals when the table is Sudoku X
    SolutionSearch plain_;  // rows, columns and boxes only
};

struct Made {
    std::vector<std::string> entries;
    bool complete = false;
    long attempts = 0;
    Rejections why;
};

// A Sudoku X table takes any grade, but spread: each grade gets at most
// its share of the table until it has waited this long for the others.
constexpr long kSpreadPatience = 400;

Made MakeTable(const TablePlan& t, std::uint64_t seed, long attemptLimit) {
    Made made;
    std::map<Grade, int> grades;
    const int share = (t.count + 3) / 4;
    made.entries.assign(static_cast<std::size_t>(t.count), "");
    std::set<std::string> seen;
    for (const FixedEntry& f : t.fixed) {
        made.entries[static_cast<std::size_t>(f.number - 1)] = std::string(f.text);
        seen.insert(std::string(f.text));
        ++grades[GradeOfText(t, f.text)];
    }
    std::mt19937_64 rng(tools::TableSeed(seed, t.name));
    TableMaker maker(t);
    for (std::string& entry : made.entries) {
        for (long waited = 0; entry.empty(); ++waited) {
            if (made.attempts >= attemptLimit) return made;
            ++made.attempts;
            Grade grade = Grade::NotPossible;
            std::string text = maker.Attempt(rng, made.why, grade);
            if (text.empty()) continue;
            if (t.fit == Fit::Any && grades[grade] >= share && waited < kSpreadPatience) continue;
            if (!seen.insert(text).second) {
                ++made.why.duplicates;
                continue;
            }
            ++grades[grade];
            entry = std::move(text);
        }
    }
    made.complete = true;
    return made;
}

// Count, range of givens and grades, as the engine sees each entry.
std::string Figures(const TablePlan& t, const std::vector<std::string>& entries) {
    int fewest = 1 << 30, most = 0;
    std::map<Grade, int> grades;
    for (const std::string& text : entries) {
        const int g = Givens(text);
        fewest = std::min(fewest, g);
        most = std::max(most, g);
        ++grades[GradeOfText(t, text)];
    }
    char head[96];
    std::snprintf(head, sizeof head, "%-16s %3zu entries  givens %3d-%-3d ", std::string(t.name).c_str(),
                  entries.size(), fewest, most);
    std::string line = head;
    for (const auto& [grade, n] : grades) line += " " + std::string(GradeText(grade)) + ": " + std::to_string(n) + ";";
    line.pop_back();
    return line;
}

void ReportShortfall(const TablePlan& t, const Made& made) {
    int filled = 0;
    for (const std::string& e : made.entries) filled += !e.empty();
    std::cerr << t.name << ": only " << filled << " of " << t.count << " entries after " << made.attempts
              << " attempts\n";
    for (const auto& [givens, n] : made.why.tooManyGivens)
        std::cerr << "  " << n << " stopped at " << givens << " givens (most allowed " << t.mostGivens << ")\n";
    for (const auto& [grade, n] : made.why.wrongGrade) std::cerr << "  " << n << " graded \"" << grade << "\"\n";
    if (made.why.plainUnique) std::cerr << "  " << made.why.plainUnique << " unique without the diagonals\n";
    if (made.why.duplicates) std::cerr << "  " << made.why.duplicates << " duplicates\n";
}

constexpr std::string_view kUsage =
    "usage: make-library [--seed N] [--out DIR] [--attempts N] [TABLE...]\n"
    "       make-library --killer [--seed N] [--out DIR] [--attempts N] [TABLE...]\n"
    "Writes the stored puzzle tables (all, or the named ones, e.g. 9x9-easy)\n"
    "into DIR (default data/tables) and prints per table its count, range of\n"
    "givens and grades. --attempts caps the candidates tried per table.\n"
    "--killer writes the killer tables instead (killer-easy, killer-moderate,\n"
    "killer-difficult) and prints their cage counts, cage sizes and grades.\n";

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    std::filesystem::path out = "data/tables";
    long attemptLimit = 200000;
    std::set<std::string> only;
    bool killer = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seed" && hasValue) {
            seed = std::stoull(argv[++i]);
        } else if (arg == "--out" && hasValue) {
            out = argv[++i];
        } else if (arg == "--attempts" && hasValue) {
            attemptLimit = std::stol(argv[++i]);
        } else if (arg == "--killer") {
            killer = true;
        } else if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (!arg.starts_with("-")) {
            only.insert(std::string(arg));
        } else {
            std::cerr << "make-library: unknown option '" << arg << "'\n" << kUsage;
            return 2;
        }
    }
    for (const std::string& name : only)
        if (killer ? !tools::IsKillerTable(name)
                   : std::none_of(Tables().begin(), Tables().end(), [&](const TablePlan& t) { return t.name == name; })) {
            std::cerr << "make-library: no " << (killer ? "killer " : "") << "table named '" << name << "'\n";
            return 2;
        }

    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (killer) {
        const auto start = std::chrono::steady_clock::now();
        const bool made = tools::MakeKillerTables(seed, out, attemptLimit, only);
        std::printf("%.1f s in all\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return made ? 0 : 1;
    }
    bool allMade = true;
    const auto start = std::chrono::steady_clock::now();
    for (const TablePlan& t : Tables()) {
        if (!only.empty() && !only.contains(std::string(t.name))) continue;
        const auto tableStart = std::chrono::steady_clock::now();
        const Made made = MakeTable(t, seed, attemptLimit);
        if (!made.complete) {
            ReportShortfall(t, made);
            allMade = false;
            continue;
        }
        if (!tools::WriteTableFile(out, t.name, made.entries)) {
            std::cerr << "make-library: cannot write " << (out / (std::string(t.name) + ".txt")) << '\n';
            return 1;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - tableStart).count();
        std::printf("%s  (%ld tried, %.1f s)\n", Figures(t, made.entries).c_str(), made.attempts, seconds);
        std::fflush(stdout);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.1f s in all\n", seconds);
    return allMade ? 0 : 1;
}
