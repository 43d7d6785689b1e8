// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/table_profiles.h"

namespace gridmoor {

namespace {

// Fields run kind, level, sudokuX, count, fewest and most givens, fit. For example, Classic level
// 2 holds 76 entries of 21–32 givens that grade Moderate. Junior level 1 takes Moderate grades.
// Only level 4 rows are Sudoku X, and they take any solvable grade.
constexpr TableProfile kProfiles[] = {
    {Kind::Junior, 1, false, 40, 4, 5, TableFit::Moderate},
    {Kind::Junior, 3, false, 37, 4, 5, TableFit::Easy},
    {Kind::Mini, 1, false, 30, 8, 12, TableFit::Hard},
    {Kind::Mini, 2, false, 35, 8, 12, TableFit::Moderate},
    {Kind::Mini, 3, false, 24, 8, 12, TableFit::Easy},
    {Kind::Mini, 4, true, 36, 5, 8, TableFit::Any},
    {Kind::Classic, 1, false, 40, 21, 32, TableFit::Hard},
    {Kind::Classic, 2, false, 76, 21, 32, TableFit::Moderate},
    {Kind::Classic, 3, false, 53, 21, 32, TableFit::Easy},
    {Kind::Classic, 4, true, 51, 22, 41, TableFit::Any},
    {Kind::Giant, 1, false, 20, 46, 72, TableFit::Hard},
    {Kind::Giant, 2, false, 19, 46, 72, TableFit::Moderate},
    {Kind::Giant, 3, false, 35, 46, 72, TableFit::Easy},
    {Kind::XL, 1, false, 20, 90, 117, TableFit::Hard},
    {Kind::XL, 2, false, 20, 90, 117, TableFit::Moderate},
    {Kind::XL, 3, false, 20, 90, 117, TableFit::Easy},
};

}  // namespace

// A view of the static array, valid for the whole run.
std::span<const TableProfile> TableProfiles() { return kProfiles; }

bool GradeFits(TableFit fit, Grade grade) {
    switch (fit) {
        case TableFit::Easy: return grade == Grade::Easy;
        case TableFit::Moderate: return grade == Grade::Moderate;
        // Hard tables take both of the engine's hardest grades.
        case TableFit::Hard: return grade == Grade::Difficult || grade == Grade::VeryDifficult;
        // Any excludes only puzzles the engine cannot grade as possible.
        case TableFit::Any: return grade != Grade::NotPossible;
    }
    return false;
}

}  // namespace gridmoor
