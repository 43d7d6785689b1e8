// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/screen_rules.h"

#include "app/program_state.h"
#include "model/symbols.h"

namespace gridmoor {

namespace {

// The table has one entry per kind, keyed by kindCode: 4, 6, 9, 12, 16 and the Killer kind, with
// every field named. Only the 4 × 4 has delayIsSet false. Only Killer draws cages, has no Exit
// shortcut, flashes for 2400 ms, has a right-arrow step differing from arrowSteps (20 against 10)
// and a maximised Finished offset differing from the normal one. Only the 9 × 9 needs 19 cells to
// finish. For the numbered kinds, arrowSteps is the kind code plus one. Undo length grows with the
// kind: 10, 16, 20, 40, 40, and 20 for Killer.
constexpr ScreenRules kRules[] = {
    {
        .kindCode = 4,
        .makeTooltip = " Ctrl-N ", .thirdSymbolCaption = nullptr,
        .delayIsSet = false, .designDelayMs = 1000, .hardDelayMs = 1000, .otherDelayMs = 1000, .sudokuXIsHard = false,
        .hourglassWhileWaiting = true, .makeDisablesHint = true, .makeDisablesCheckAfterOptions = false,
        .makeDisablesNotepadFirst = true, .showGridOnlyWhenSolved = true, .candidatesAfterSolving = false,
        .backspaceDropsUndo = true, .fontKeysInEntryMode = false, .checkTimerOnlyInProgress = true,
        .quietEmptyingKeepsEntry = true, .recordsQuietMovesInBlankGrid = true, .focusSetsCurrentCell = false,
        .discardKeysBelow = 49, .arrowSteps = 5, .rightArrowSteps = 5, .beepsWhenCellFull = false,
        .answersSudokuXByKeys = false, .readsLettersOnlyInProgress = true,
        .completionExtras = CompletionExtras::None, .completionFocusesMakeAlways = true,
        .checkTimerGuardsUndo = true, .hintSearchesStepsOnly = false,
        .hintEnabling = HintEnabling::NotepadHiddenInProgress,
        .stopFlashMs = 1200, .finishedTop = 2670, .finishedTopMaximised = 2670,
        .undoLength = 10, .undoRestoresNotepad = true, .undoFocusesCell = true, .undoLowersFillCount = true,
        .restartEmptiesUndoFirst = false, .restartSetsUpdateCheck = true,
        .asksSudokuX = false, .cellsToFinish = 1, .finishMarksGivens = true,
        .gradeOk = GradeOk::LeavesEntryModeWhenInProgress, .entryFocusesCellZero = true, .entryEmptiesUndo = false,
        .cancelRestoresHelp = true, .cancelEnablesHint = true,
        .menuResetsControls = true, .menuEndsFlashLate = true, .saveCancelFocusesSink = true,
        .exitHasShortcut = true, .drawsCages = false,
    },
    {
        .kindCode = 6,
        .makeTooltip = " Ctrl-N ", .thirdSymbolCaption = nullptr,
        .delayIsSet = true, .designDelayMs = 250, .hardDelayMs = 2000, .otherDelayMs = 1000, .sudokuXIsHard = true,
        .hourglassWhileWaiting = true, .makeDisablesHint = true, .makeDisablesCheckAfterOptions = false,
        .makeDisablesNotepadFirst = false, .showGridOnlyWhenSolved = true, .candidatesAfterSolving = false,
        .backspaceDropsUndo = true, .fontKeysInEntryMode = false, .checkTimerOnlyInProgress = true,
        .quietEmptyingKeepsEntry = true, .recordsQuietMovesInBlankGrid = true, .focusSetsCurrentCell = true,
        .discardKeysBelow = 49, .arrowSteps = 7, .rightArrowSteps = 7, .beepsWhenCellFull = false,
        .answersSudokuXByKeys = true, .readsLettersOnlyInProgress = true,
        .completionExtras = CompletionExtras::None, .completionFocusesMakeAlways = true,
        .checkTimerGuardsUndo = false, .hintSearchesStepsOnly = false,
        .hintEnabling = HintEnabling::NotepadHiddenInProgress,
        .stopFlashMs = 1200, .finishedTop = 3510, .finishedTopMaximised = 3510,
        .undoLength = 16, .undoRestoresNotepad = true, .undoFocusesCell = true, .undoLowersFillCount = true,
        .restartEmptiesUndoFirst = false, .restartSetsUpdateCheck = true,
        .asksSudokuX = true, .cellsToFinish = 1, .finishMarksGivens = true,
        .gradeOk = GradeOk::LeavesEntryModeWhenInProgress, .entryFocusesCellZero = false, .entryEmptiesUndo = false,
        .cancelRestoresHelp = true, .cancelEnablesHint = true,
        .menuResetsControls = true, .menuEndsFlashLate = true, .saveCancelFocusesSink = false,
        .exitHasShortcut = true, .drawsCages = false,
    },
    {
        .kindCode = 9,
        .makeTooltip = " Ctrl-V ", .thirdSymbolCaption = nullptr,
        .delayIsSet = true, .designDelayMs = 250, .hardDelayMs = 2500, .otherDelayMs = 1500, .sudokuXIsHard = true,
        .hourglassWhileWaiting = true, .makeDisablesHint = true, .makeDisablesCheckAfterOptions = false,
        .makeDisablesNotepadFirst = false, .showGridOnlyWhenSolved = false, .candidatesAfterSolving = true,
        .backspaceDropsUndo = false, .fontKeysInEntryMode = true, .checkTimerOnlyInProgress = false,
        .quietEmptyingKeepsEntry = false, .recordsQuietMovesInBlankGrid = false, .focusSetsCurrentCell = true,
        .discardKeysBelow = 0, .arrowSteps = 10, .rightArrowSteps = 10, .beepsWhenCellFull = false,
        .answersSudokuXByKeys = false, .readsLettersOnlyInProgress = true,
        .completionExtras = CompletionExtras::ProgressAndUpdate, .completionFocusesMakeAlways = false,
        .checkTimerGuardsUndo = false, .hintSearchesStepsOnly = false, .hintEnabling = HintEnabling::NotepadHidden,
        .stopFlashMs = 1200, .finishedTop = 2910, .finishedTopMaximised = 2910,
        .undoLength = 20, .undoRestoresNotepad = false, .undoFocusesCell = false, .undoLowersFillCount = false,
        .restartEmptiesUndoFirst = false, .restartSetsUpdateCheck = true,
        .asksSudokuX = true, .cellsToFinish = 19, .finishMarksGivens = false,
        .gradeOk = GradeOk::LeavesEntryMode, .entryFocusesCellZero = false, .entryEmptiesUndo = false,
        .cancelRestoresHelp = false, .cancelEnablesHint = false,
        .menuResetsControls = false, .menuEndsFlashLate = false, .saveCancelFocusesSink = false,
        .exitHasShortcut = true, .drawsCages = false,
    },
    {
        .kindCode = 12,
        .makeTooltip = " Ctrl-N ", .thirdSymbolCaption = " 1-9 + A-C ",
        .delayIsSet = true, .designDelayMs = 250, .hardDelayMs = 3000, .otherDelayMs = 3500, .sudokuXIsHard = false,
        .hourglassWhileWaiting = true, .makeDisablesHint = true, .makeDisablesCheckAfterOptions = true,
        .makeDisablesNotepadFirst = false, .showGridOnlyWhenSolved = false, .candidatesAfterSolving = true,
        .backspaceDropsUndo = true, .fontKeysInEntryMode = false, .checkTimerOnlyInProgress = false,
        .quietEmptyingKeepsEntry = true, .recordsQuietMovesInBlankGrid = true, .focusSetsCurrentCell = true,
        .discardKeysBelow = 0, .arrowSteps = 13, .rightArrowSteps = 13, .beepsWhenCellFull = false,
        .answersSudokuXByKeys = false, .readsLettersOnlyInProgress = false,
        .completionExtras = CompletionExtras::ProgressAndUpdate, .completionFocusesMakeAlways = false,
        .checkTimerGuardsUndo = false, .hintSearchesStepsOnly = false,
        .hintEnabling = HintEnabling::NotepadHiddenInProgress,
        .stopFlashMs = 1200, .finishedTop = 3450, .finishedTopMaximised = 3450,
        .undoLength = 40, .undoRestoresNotepad = false, .undoFocusesCell = true, .undoLowersFillCount = true,
        .restartEmptiesUndoFirst = true, .restartSetsUpdateCheck = false,
        .asksSudokuX = false, .cellsToFinish = 1, .finishMarksGivens = false,
        .gradeOk = GradeOk::HidesOnly, .entryFocusesCellZero = true, .entryEmptiesUndo = true,
        .cancelRestoresHelp = true, .cancelEnablesHint = false,
        .menuResetsControls = true, .menuEndsFlashLate = false, .saveCancelFocusesSink = false,
        .exitHasShortcut = true, .drawsCages = false,
    },
    {
        .kindCode = 16,
        .makeTooltip = " Ctrl-N ", .thirdSymbolCaption = " 1-9 + A-G ",
        .delayIsSet = true, .designDelayMs = 250, .hardDelayMs = 5000, .otherDelayMs = 4000, .sudokuXIsHard = false,
        .hourglassWhileWaiting = false, .makeDisablesHint = false, .makeDisablesCheckAfterOptions = true,
        .makeDisablesNotepadFirst = false, .showGridOnlyWhenSolved = false, .candidatesAfterSolving = true,
        .backspaceDropsUndo = true, .fontKeysInEntryMode = false, .checkTimerOnlyInProgress = false,
        .quietEmptyingKeepsEntry = true, .recordsQuietMovesInBlankGrid = true, .focusSetsCurrentCell = true,
        .discardKeysBelow = 0, .arrowSteps = 17, .rightArrowSteps = 17, .beepsWhenCellFull = false,
        .answersSudokuXByKeys = false, .readsLettersOnlyInProgress = false,
        .completionExtras = CompletionExtras::ProgressAndUpdate, .completionFocusesMakeAlways = false,
        .checkTimerGuardsUndo = false, .hintSearchesStepsOnly = true, .hintEnabling = HintEnabling::Always,
        .stopFlashMs = 1200, .finishedTop = 3450, .finishedTopMaximised = 3450,
        .undoLength = 40, .undoRestoresNotepad = false, .undoFocusesCell = true, .undoLowersFillCount = true,
        .restartEmptiesUndoFirst = true, .restartSetsUpdateCheck = false,
        .asksSudokuX = false, .cellsToFinish = 1, .finishMarksGivens = false,
        .gradeOk = GradeOk::HidesOnly, .entryFocusesCellZero = true, .entryEmptiesUndo = true,
        .cancelRestoresHelp = true, .cancelEnablesHint = false,
        .menuResetsControls = true, .menuEndsFlashLate = false, .saveCancelFocusesSink = false,
        .exitHasShortcut = true, .drawsCages = false,
    },
    {
        .kindCode = kKillerKindCode,
        .makeTooltip = " Ctrl-V ", .thirdSymbolCaption = nullptr,
        .delayIsSet = true, .designDelayMs = 250, .hardDelayMs = 3000, .otherDelayMs = 3500, .sudokuXIsHard = false,
        .hourglassWhileWaiting = true, .makeDisablesHint = true, .makeDisablesCheckAfterOptions = false,
        .makeDisablesNotepadFirst = false, .showGridOnlyWhenSolved = false, .candidatesAfterSolving = false,
        .backspaceDropsUndo = true, .fontKeysInEntryMode = false, .checkTimerOnlyInProgress = false,
        .quietEmptyingKeepsEntry = false, .recordsQuietMovesInBlankGrid = false, .focusSetsCurrentCell = true,
        .discardKeysBelow = '0', .arrowSteps = 10, .rightArrowSteps = 20, .beepsWhenCellFull = true,
        .answersSudokuXByKeys = false, .readsLettersOnlyInProgress = true,
        .completionExtras = CompletionExtras::ProgressAndUpdate, .completionFocusesMakeAlways = false,
        .checkTimerGuardsUndo = false, .hintSearchesStepsOnly = false, .hintEnabling = HintEnabling::NotepadHidden,
        .stopFlashMs = 2400, .finishedTop = 3330, .finishedTopMaximised = 3210,
        .undoLength = 20, .undoRestoresNotepad = false, .undoFocusesCell = false, .undoLowersFillCount = false,
        .restartEmptiesUndoFirst = false, .restartSetsUpdateCheck = true,
        .asksSudokuX = false, .cellsToFinish = 1, .finishMarksGivens = false,
        .gradeOk = GradeOk::RestoresLibraryPlay, .entryFocusesCellZero = false, .entryEmptiesUndo = false,
        .cancelRestoresHelp = false, .cancelEnablesHint = false,
        .menuResetsControls = false, .menuEndsFlashLate = false, .saveCancelFocusesSink = false,
        .exitHasShortcut = false, .drawsCages = true,
    },
};

}  // namespace

// This is a linear scan over six entries, and the first match wins. An entry with a repeated
// kindCode would never be returned.
const ScreenRules& RulesOf(int kindCode) {
    for (const ScreenRules& rules : kRules)
        if (rules.kindCode == kindCode) return rules;
    // An unknown kind code gets the third entry, the one with kindCode 9, so callers always
    // receive a valid reference.
    return kRules[2];
}

// This picks one of three delays. Examples from the table: kind 4 always gives 1000. Kind 6 with
// Sudoku X gives 2000, because sudokuXIsHard is set. Kind 12 with Sudoku X gives otherDelayMs,
// 3500. Kind 16 at Difficult gives 5000, and 4000 otherwise.
int MakeDelayMs(const ScreenRules& rules, int difficultyLevel) {
    // designDelayMs matters to this function only when delayIsSet is false. The 250 of the other
    // kinds is not read here.
    if (!rules.delayIsSet) return rules.designDelayMs;
    // Difficult always counts as hard. Sudoku X counts as hard only for kinds that set
    // sudokuXIsHard (6 and 9 in the table).
    const bool hard = difficultyLevel == kDifficult || (rules.sudokuXIsHard && difficultyLevel == kSudokuX);
    return hard ? rules.hardDelayMs : rules.otherDelayMs;
}

}  // namespace gridmoor
