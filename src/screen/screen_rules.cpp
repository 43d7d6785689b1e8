// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/screen_rules.h"

#include "app/program_state.h"

namespace gridmoor {

namespace {

constexpr ScreenRules kRules[] = {
    {
        .kindCode = 4,
        .makeTooltip = " Ctrl-N ", .thirdSymbolCaption = nullptr,
        .delayIsSet = false, .designDelayMs = 1000, .hardDelayMs = 1000, .otherDelayMs = 1000, .sudokuXIsHard = false,
        .hourglassWhileWaiting = true, .makeDisablesHint = true, .makeDisablesCheckAfterOptions = false,
        .makeDisablesNotepadFirst = true, .showGridOnlyWhenSolved = true, .candidatesAfterSolving = false,
        .backspaceDropsUndo = true, .fontKeysInEntryMode = false, .checkTimerOnlyInProgress = true,
        .quietEmptyingKeepsEntry = true, .recordsQuietMovesInBlankGrid = true, .focusSetsCurrentCell = false,
        .discardsLowKeys = true, .answersSudokuXByKeys = false, .readsLettersOnlyInProgress = true,
        .completionExtras = CompletionExtras::None, .completionFocusesMakeAlways = true,
        .checkTimerGuardsUndo = true, .hintSearchesStepsOnly = false,
        .hintEnabling = HintEnabling::NotepadHiddenInProgress,
        .undoLength = 10, .undoRestoresNotepad = true, .undoFocusesCell = true, .undoLowersFillCount = true,
        .restartEmptiesUndoFirst = false, .restartSetsUpdateCheck = true,
        .asksSudokuX = false, .cellsToFinish = 1, .finishMarksGivens = true,
        .gradeOk = GradeOk::LeavesEntryModeWhenInProgress, .entryFocusesCellZero = true, .entryEmptiesUndo = false,
        .cancelRestoresHelp = true, .cancelEnablesHint = true,
        .menuResetsControls = true, .menuEndsFlashLate = true, .saveCancelFocusesSink = true,
    },
    {
        .kindCode = 6,
        .makeTooltip = " Ctrl-N ", .thirdSymbolCaption = nullptr,
        .delayIsSet = true, .designDelayMs = 250, .hardDelayMs = 2000, .otherDelayMs = 1000, .sudokuXIsHard = true,
        .hourglassWhileWaiting = true, .makeDisablesHint = true, .makeDisablesCheckAfterOptions = false,
        .makeDisablesNotepadFirst = false, .showGridOnlyWhenSolved = true, .candidatesAfterSolving = false,
        .backspaceDropsUndo = true, .fontKeysInEntryMode = false, .checkTimerOnlyInProgress = true,
        .quietEmptyingKeepsEntry = true, .recordsQuietMovesInBlankGrid = true, .focusSetsCurrentCell = true,
        .discardsLowKeys = true, .answersSudokuXByKeys = true, .readsLettersOnlyInProgress = true,
        .completionExtras = CompletionExtras::None, .completionFocusesMakeAlways = true,
        .checkTimerGuardsUndo = false, .hintSearchesStepsOnly = false,
        .hintEnabling = HintEnabling::NotepadHiddenInProgress,
        .undoLength = 16, .undoRestoresNotepad = true, .undoFocusesCell = true, .undoLowersFillCount = true,
        .restartEmptiesUndoFirst = false, .restartSetsUpdateCheck = true,
        .asksSudokuX = true, .cellsToFinish = 1, .finishMarksGivens = true,
        .gradeOk = GradeOk::LeavesEntryModeWhenInProgress, .entryFocusesCellZero = false, .entryEmptiesUndo = false,
        .cancelRestoresHelp = true, .cancelEnablesHint = true,
        .menuResetsControls = true, .menuEndsFlashLate = true, .saveCancelFocusesSink = false,
    },
    {
        .kindCode = 9,
        .makeTooltip = " Ctrl-V ", .thirdSymbolCaption = nullptr,
        .delayIsSet = true, .designDelayMs = 250, .hardDelayMs = 2500, .otherDelayMs = 1500, .sudokuXIsHard = true,
        .hourglassWhileWaiting = true, .makeDisablesHint = true, .makeDisablesCheckAfterOptions = false,
        .makeDisablesNotepadFirst = false, .showGridOnlyWhenSolved = false, .candidatesAfterSolving = true,
        .backspaceDropsUndo = false, .fontKeysInEntryMode = true, .checkTimerOnlyInProgress = false,
        .quietEmptyingKeepsEntry = false, .recordsQuietMovesInBlankGrid = false, .focusSetsCurrentCell = true,
        .discardsLowKeys = false, .answersSudokuXByKeys = false, .readsLettersOnlyInProgress = true,
        .completionExtras = CompletionExtras::ProgressAndUpdate, .completionFocusesMakeAlways = false,
        .checkTimerGuardsUndo = false, .hintSearchesStepsOnly = false, .hintEnabling = HintEnabling::NotepadHidden,
        .undoLength = 20, .undoRestoresNotepad = false, .undoFocusesCell = false, .undoLowersFillCount = false,
        .restartEmptiesUndoFirst = false, .restartSetsUpdateCheck = true,
        .asksSudokuX = true, .cellsToFinish = 19, .finishMarksGivens = false,
        .gradeOk = GradeOk::LeavesEntryMode, .entryFocusesCellZero = false, .entryEmptiesUndo = false,
        .cancelRestoresHelp = false, .cancelEnablesHint = false,
        .menuResetsControls = false, .menuEndsFlashLate = false, .saveCancelFocusesSink = false,
    },
    {
        .kindCode = 12,
        .makeTooltip = " Ctrl-N ", .thirdSymbolCaption = " 1-9 + A-C ",
        .delayIsSet = true, .designDelayMs = 250, .hardDelayMs = 3000, .otherDelayMs = 3500, .sudokuXIsHard = false,
        .hourglassWhileWaiting = true, .makeDisablesHint = true, .makeDisablesCheckAfterOptions = true,
        .makeDisablesNotepadFirst = false, .showGridOnlyWhenSolved = false, .candidatesAfterSolving = true,
        .backspaceDropsUndo = true, .fontKeysInEntryMode = false, .checkTimerOnlyInProgress = false,
        .quietEmptyingKeepsEntry = true, .recordsQuietMovesInBlankGrid = true, .focusSetsCurrentCell = true,
        .discardsLowKeys = false, .answersSudokuXByKeys = false, .readsLettersOnlyInProgress = false,
        .completionExtras = CompletionExtras::ProgressAndUpdate, .completionFocusesMakeAlways = false,
        .checkTimerGuardsUndo = false, .hintSearchesStepsOnly = false,
        .hintEnabling = HintEnabling::NotepadHiddenInProgress,
        .undoLength = 40, .undoRestoresNotepad = false, .undoFocusesCell = true, .undoLowersFillCount = true,
        .restartEmptiesUndoFirst = true, .restartSetsUpdateCheck = false,
        .asksSudokuX = false, .cellsToFinish = 1, .finishMarksGivens = false,
        .gradeOk = GradeOk::HidesOnly, .entryFocusesCellZero = true, .entryEmptiesUndo = true,
        .cancelRestoresHelp = true, .cancelEnablesHint = false,
        .menuResetsControls = true, .menuEndsFlashLate = false, .saveCancelFocusesSink = false,
    },
    {
        .kindCode = 16,
        .makeTooltip = " Ctrl-N ", .thirdSymbolCaption = " 1-9 + A-G ",
        .delayIsSet = true, .designDelayMs = 250, .hardDelayMs = 5000, .otherDelayMs = 4000, .sudokuXIsHard = false,
        .hourglassWhileWaiting = false, .makeDisablesHint = false, .makeDisablesCheckAfterOptions = true,
        .makeDisablesNotepadFirst = false, .showGridOnlyWhenSolved = false, .candidatesAfterSolving = true,
        .backspaceDropsUndo = true, .fontKeysInEntryMode = false, .checkTimerOnlyInProgress = false,
        .quietEmptyingKeepsEntry = true, .recordsQuietMovesInBlankGrid = true, .focusSetsCurrentCell = true,
        .discardsLowKeys = false, .answersSudokuXByKeys = false, .readsLettersOnlyInProgress = false,
        .completionExtras = CompletionExtras::ProgressAndUpdate, .completionFocusesMakeAlways = false,
        .checkTimerGuardsUndo = false, .hintSearchesStepsOnly = true, .hintEnabling = HintEnabling::Always,
        .undoLength = 40, .undoRestoresNotepad = false, .undoFocusesCell = true, .undoLowersFillCount = true,
        .restartEmptiesUndoFirst = true, .restartSetsUpdateCheck = false,
        .asksSudokuX = false, .cellsToFinish = 1, .finishMarksGivens = false,
        .gradeOk = GradeOk::HidesOnly, .entryFocusesCellZero = true, .entryEmptiesUndo = true,
        .cancelRestoresHelp = true, .cancelEnablesHint = false,
        .menuResetsControls = true, .menuEndsFlashLate = false, .saveCancelFocusesSink = false,
    },
};

}  // namespace

const ScreenRules& RulesOf(int kindCode) {
    for (const ScreenRules& rules : kRules)
        if (rules.kindCode == kindCode) return rules;
    return kRules[2];
}

int MakeDelayMs(const ScreenRules& rules, int difficultyLevel) {
    if (!rules.delayIsSet) return rules.designDelayMs;
    const bool hard = difficultyLevel == kDifficult || (rules.sudokuXIsHard && difficultyLevel == kSudokuX);
    return hard ? rules.hardDelayMs : rules.otherDelayMs;
}

}  // namespace gridmoor
