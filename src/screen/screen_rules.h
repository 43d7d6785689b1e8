// SPDX-License-Identifier: GPL-3.0-or-later
// How the five grid screens differ. One screen class serves them all; every
// difference between the kinds is one named field here, the kinds side by
// side, so that a difference reads as data and never as a copied routine.
#pragma once

namespace gridmoor {

// Which controls a completed, correct grid disables beyond "Check", "Hint",
// "Show notepad", Undo and Restart.
enum class CompletionExtras { None, ProgressAndUpdate };

// When turning "Allow Hints" on also enables "Hint".
enum class HintEnabling { NotepadHidden, NotepadHiddenInProgress, Always };

// What "OK" of the grade panel does after a typed-in puzzle was solved.
// The Killer screen also shows the panel after opening a file, and gives a
// library puzzle its play buttons back there.
enum class GradeOk { LeavesEntryMode, LeavesEntryModeWhenInProgress, HidesOnly, RestoresLibraryPlay };

struct ScreenRules {
    int kindCode;

    // Making a puzzle.
    const char* makeTooltip;
    const char* thirdSymbolCaption;  // Options12's Mixed option, or nullptr
    bool delayIsSet;                 // the 4 × 4 keeps its design delay
    int designDelayMs;
    int hardDelayMs;                 // Difficult (and Sudoku X where offered)
    int otherDelayMs;
    bool sudokuXIsHard;
    bool hourglassWhileWaiting;
    bool makeDisablesHint;
    bool makeDisablesCheckAfterOptions;
    bool makeDisablesNotepadFirst;   // "Show notepad" off before the options dialog
    bool showGridOnlyWhenSolved;     // typed givens then show their solved value
    bool candidatesAfterSolving;     // the notepad candidates are computed at once

    // Entry and keyboard.
    bool backspaceDropsUndo;
    bool fontKeysInEntryMode;        // "K" / "L"
    bool checkTimerOnlyInProgress;
    bool quietEmptyingKeepsEntry;    // an emptied cell keeps PlayerEntries while QuietChange, library puzzle
    bool recordsQuietMovesInBlankGrid;
    bool focusSetsCurrentCell;
    int discardKeysBelow;            // key codes below this other than Backspace; 0: none
    int arrowSteps;                  // cells an arrow key searches for a box
    int rightArrowSteps;
    bool beepsWhenCellFull;          // a key into a box that holds a digit
    bool answersSudokuXByKeys;       // "Y" / "N"
    bool readsLettersOnlyInProgress; // a letter typed into a blank grid records no value

    // Checking and hints.
    CompletionExtras completionExtras;
    bool completionFocusesMakeAlways;
    bool checkTimerGuardsUndo;       // back to the givens: Undo and Restart off
    bool hintSearchesStepsOnly;      // SolveOrder 1 … StepCount instead of 1 … N×N
    HintEnabling hintEnabling;
    int stopFlashMs;                 // TimerStopFlash
    int finishedTop;                 // Finished's top offset, window normal
    int finishedTopMaximised;

    // Undo and restart.
    int undoLength;
    bool undoRestoresNotepad;        // while the notepad is shown
    bool undoFocusesCell;
    bool undoLowersFillCount;
    bool restartEmptiesUndoFirst;
    bool restartSetsUpdateCheck;

    // Blank-grid entry.
    bool asksSudokuX;
    int cellsToFinish;
    bool finishMarksGivens;
    GradeOk gradeOk;
    bool entryFocusesCellZero;
    bool entryEmptiesUndo;
    bool cancelRestoresHelp;         // Help checks and "Update notepad" from the shared flags
    bool cancelEnablesHint;

    // Leaving.
    bool menuResetsControls;         // File > Menu shows "Make Puzzle", hides notepad and grade
    bool menuEndsFlashLate;          // after the save question
    bool saveCancelFocusesSink;
    bool exitHasShortcut;            // File > "Exit" with Ctrl+X

    // Killer: cages drawn from shape codes, totals in their first cells, no
    // givens, and a cage entry in place of the blank grid.
    bool drawsCages;
};

const ScreenRules& RulesOf(int kindCode);

// The delay before a new puzzle is shown, for a difficulty level.
int MakeDelayMs(const ScreenRules& rules, int difficultyLevel);

}  // namespace gridmoor
