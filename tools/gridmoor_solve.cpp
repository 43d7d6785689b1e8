// SPDX-License-Identifier: GPL-3.0-or-later
// gridmoor-solve: grades puzzle lines with the program's own engine, one
// output line per puzzle, for scripts and for checking stored tables.
// Exit status: 0 all lines graded, 1 some line malformed, 2 bad usage or
// answers that could not be written.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/puzzle_text.h"
#include "engine/solution_search.h"
#include "engine/solve.h"
#include "killer/killer_search.h"
#include "killer/killer_solve.h"

namespace {

using namespace gridmoor;

constexpr std::string_view kUsage =
    "usage: gridmoor-solve [--kind 4|6|9|12|16] [--x] [--order] [--explain] [--verdict] [FILE...]\n"
    "       gridmoor-solve --killer [--order] [--explain] [--verdict] [FILE...]\n"
    "Reads one puzzle per line (standard input when no FILE is given) and\n"
    "writes its grade and solved grid, tab-separated; --order adds the\n"
    "cells (numbered from 0) in the order the engine filled them. --x makes\n"
    "the diagonals houses (6 x 6 and 9 x 9 only). With --killer each line\n"
    "is a killer layout: its shape string, a tab, and its totals list.\n"
    "--explain adds, after the order (which it implies), the reason of each\n"
    "placement as a token such as hidden-single:row:4 or\n"
    "naked-single/locked-candidates:box:5.\n"
    "--verdict adds, last, whether the puzzle has one solution, several or none\n"
    "(unique, multiple, none), found by exhaustive search.\n";

struct Options {
    bool help = false;
    std::optional<Kind> kind;
    bool sudokuX = false;
    bool killer = false;
    bool order = false;
    bool explain = false;
    bool verdict = false;
    std::vector<std::string> files;
};

struct UsageError {
    std::string message;
};

// Standard output refused the answers (a full disk, a closed file): the run
// must not end as if they had been delivered.
struct OutputError {};

void CheckOutput() {
    if (!std::cout) throw OutputError{};
}

bool TakesSudokuX(Kind kind) { return kind == Kind::Mini || kind == Kind::Classic; }

std::string SideText(Kind kind) {
    const int n = GeometryOf(kind).n;
    return std::to_string(n) + " × " + std::to_string(n);
}

std::optional<Kind> KindOption(std::string_view value) {
    for (Kind kind : {Kind::Junior, Kind::Mini, Kind::Classic, Kind::Giant, Kind::XL})
        if (value == std::to_string(GeometryOf(kind).n)) return kind;
    return std::nullopt;
}

// Throws UsageError for anything the run cannot start with.
Options ParseOptions(int argc, char** argv) {
    Options o;
    bool optionsDone = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsDone || arg == "-" || !arg.starts_with("-")) {
            o.files.emplace_back(arg);
        } else if (arg == "--") {
            optionsDone = true;
        } else if (arg == "-h" || arg == "--help") {
            o.help = true;
        } else if (arg == "--x") {
            o.sudokuX = true;
        } else if (arg == "--killer") {
            o.killer = true;
        } else if (arg == "--order") {
            o.order = true;
        } else if (arg == "--explain") {
            o.explain = o.order = true;
        } else if (arg == "--verdict") {
            o.verdict = true;
        } else if (arg == "--kind" || arg.starts_with("--kind=")) {
            std::string_view value;
            if (arg == "--kind") {
                if (i + 1 >= argc) throw UsageError{"--kind needs a value"};
                value = argv[++i];
            } else {
                value = arg.substr(7);
            }
            o.kind = KindOption(value);
            if (!o.kind) throw UsageError{"--kind must be 4, 6, 9, 12 or 16, not '" + std::string(value) + "'"};
        } else {
            throw UsageError{"unknown option '" + std::string(arg) + "'"};
        }
    }
    if (o.killer && (o.kind || o.sudokuX)) throw UsageError{"--killer takes neither --kind nor --x"};
    if (o.sudokuX && o.kind && !TakesSudokuX(*o.kind))
        throw UsageError{"--x is only for 6 × 6 and 9 × 9 puzzles, not " + SideText(*o.kind)};
    return o;
}

struct Input {
    std::string name;  // empty for standard input
    std::istream* stream;
};

// Opens every file before any line is graded, so a typo in a file name
// stops the run before it writes half an answer.
std::vector<Input> OpenInputs(const std::vector<std::string>& files,
                              std::vector<std::unique_ptr<std::ifstream>>& owned) {
    std::vector<Input> inputs;
    if (files.empty()) inputs.push_back({"", &std::cin});
    for (const std::string& file : files) {
        if (file == "-") {
            inputs.push_back({"", &std::cin});
            continue;
        }
        std::error_code ec;
        if (std::filesystem::is_directory(file, ec)) throw UsageError{"'" + file + "' is a folder"};
        auto stream = std::make_unique<std::ifstream>(file);
        if (!*stream) throw UsageError{"cannot read '" + file + "'"};
        inputs.push_back({file, stream.get()});
        owned.push_back(std::move(stream));
    }
    return inputs;
}

std::string OrderText(const EngineState& s) {
    std::string text;
    for (int step = 1; step <= s.stepCount; ++step) {
        if (step > 1) text += ',';
        text += std::to_string(s.solveOrder[step]);
    }
    return text;
}

std::string AnswerText(Grade grade, const EngineState& s, const Options& o, Verdict verdict) {
    std::string text = std::string(GradeText(grade)) + '\t' + GridText(s);
    if (o.order) text += '\t' + OrderText(s);
    if (o.explain) text += '\t' + ReasonsText(s, *s.reasons);
    if (o.verdict) text += '\t' + std::string(VerdictToken(verdict));
    return text;
}

// Where --explain keeps the reasons of a run, or null. One log serves every
// line, each run starting it afresh: it is large, and making one per line
// would cost more than grading an easy puzzle.
ReasonLog* ReasonsLogFor(const Options& o) {
    static ReasonLog log;
    return o.explain ? &log : nullptr;
}

// A killer layout line: the shape string, a tab, the totals list, and any
// further tab-separated fields, which are ignored.
bool GradeKillerLine(std::string_view line, const Options& o, std::string& out) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
        out = "a killer layout is a shape string and a totals list separated by a tab";
        return false;
    }
    const std::string_view rest = line.substr(tab + 1);
    KillerLayout layout = ReadKillerLayout(line.substr(0, tab), rest.substr(0, rest.find('\t')));
    if (!layout.problem.empty()) {
        out = layout.problem;
        return false;
    }
    const Verdict verdict =
        o.verdict ? VerdictOfCount(CountKillerSolutions(layout.state.cages, 2).count) : Verdict::None;
    layout.state.grid.reasons = ReasonsLogFor(o);
    SolveKiller(layout.state);
    out = AnswerText(KillerGradeOf(layout.state), layout.state.grid, o, verdict);
    return true;
}

// The answer line of one puzzle, or an error text when it cannot be graded.
bool GradeLine(std::string_view line, const Options& o, std::string& out) {
    if (o.killer) return GradeKillerLine(line, o, out);
    const Kind* forced = o.kind ? &*o.kind : nullptr;
    const ParsedPuzzle p = ParsePuzzle(line, forced);
    if (!p.ok) {
        out = p.error;
        return false;
    }
    if (o.sudokuX && !TakesSudokuX(p.kind)) {
        out = "--x is only for 6 × 6 and 9 × 9 puzzles, not " + SideText(p.kind);
        return false;
    }
    EngineState s = MakeState(p.kind, o.sudokuX);
    SetGivens(s, p.values);
    PrepareCandidates(s);
    ClearTierFlags(s);
    s.reasons = ReasonsLogFor(o);
    Solve(s);
    const Verdict verdict = o.verdict ? SolutionSearch(p.kind, o.sudokuX).Judge(p.values) : Verdict::None;
    out = AnswerText(GradeOf(s), s, o, verdict);
    return true;
}

bool IsSkipped(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r\n\v\f");
    return first == std::string_view::npos || line[first] == '#';
}

// Returns whether every puzzle line of the input could be graded.
bool GradeInput(const Input& in, const Options& o) {
    bool allGood = true;
    std::string line, answer;
    for (long number = 1; std::getline(*in.stream, line); ++number) {
        if (IsSkipped(line)) continue;
        if (GradeLine(line, o, answer)) {
            std::cout << answer << '\n';
            CheckOutput();
            continue;
        }
        allGood = false;
        std::cout.flush();  // keeps the message next to its neighbours when both go to one terminal
        if (in.name.empty())
            std::cerr << "line " << number << ": " << answer << '\n';
        else
            std::cerr << in.name << ':' << number << ": " << answer << '\n';
    }
    return allGood;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    try {
        const Options options = ParseOptions(argc, argv);
        if (options.help) {
            std::cout << kUsage << std::flush;
            CheckOutput();
            return 0;
        }
        std::vector<std::unique_ptr<std::ifstream>> owned;
        const std::vector<Input> inputs = OpenInputs(options.files, owned);
        bool allGood = true;
        for (const Input& in : inputs) allGood = GradeInput(in, options) && allGood;
        std::cout.flush();
        CheckOutput();
        return allGood ? 0 : 1;
    } catch (const UsageError& e) {
        std::cerr << "gridmoor-solve: " << e.message << '\n' << kUsage;
        return 2;
    } catch (const OutputError&) {
        std::cerr << "gridmoor-solve: cannot write the answers to standard output\n";
        return 2;
    }
}
