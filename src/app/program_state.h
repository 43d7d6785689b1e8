// SPDX-License-Identifier: GPL-3.0-or-later
// The values every window of the program shares, for the whole run. One
// object, owned by the Program and handed by reference to the windows that
// read or change them.
#pragma once

#include <QString>

#include "io/settings_file.h"
#include "model/symbols.h"

namespace gridmoor {

// DifficultyLevel values. On the 4 × 4, level 1 is its "Moderate".
inline constexpr int kBlankGrid = 0;
inline constexpr int kDifficult = 1;
inline constexpr int kModerate = 2;
inline constexpr int kEasy = 3;
inline constexpr int kSudokuX = 4;

struct ProgramState {
    QString programFolder;  // read-only data: Sounds/
    QString puzzleFolder;   // PuzzleFolder, ends in "/"

    Settings settings;  // LibraryCounters and NoticeDismissed, as kept on disk

    int kindCode = 0;  // KindCode chosen on the main menu; 0 before any
    int difficultyLevel = kBlankGrid;
    SymbolMode symbolMode = SymbolMode::Numbers;
    bool sudokuXFlag = false;
    bool allowHints = false;
    bool allowNotepadUpdates = false;
    // The player's comforts beyond the design, kept with the two above in
    // a file of their own.
    bool showConflicts = false;
    bool highlightSameSymbol = false;
    bool showClock = false;
    bool puzzleInProgress = false;

    // The main menu's place on the screen, in twips; grid screens and
    // dialogs place themselves from it.
    int windowLeft = 0;
    int windowTop = 0;
};

}  // namespace gridmoor
