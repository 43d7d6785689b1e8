// SPDX-License-Identifier: GPL-3.0-or-later
// Typing in a puzzle from elsewhere on a blank grid: the "Sudoku X ?"
// question, "Finished" and "Cancel", and the grade panel's "OK".
#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/program.h"
#include "app/program_state.h"
#include "engine/solve.h"
#include "platform/design_interval.h"
#include "platform/fonts.h"
#include "screen/grid_board.h"
#include "screen/play_screen.h"

namespace gridmoor {

namespace {

// Every panel button gets the same 10-point Verdana font and a height of at least 30; its object
// name comes from `name`, which can differ from the caption shown.
QPushButton* PanelButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(Verdana(10));
    button->setMinimumHeight(30);
    return button;
}

// Panel text is centred and word-wrapped, so a long line breaks inside the panel's width instead
// of widening it.
QLabel* PanelText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(Verdana(10, true));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// A panel with a line of text (none when empty) over its buttons, `columns`
// of them to a row (0: all in one row).
QFrame* PlayScreen::BuildQuestionPanel(const char* name, const char* buttonPrefix, const QString& text,
                                       std::initializer_list<std::pair<const char*, QPushButton**>> buttons,
                                       int columns) {
    QFrame* panel = BuildPanel(name);
    auto* layout = new QVBoxLayout(panel);
    if (!text.isEmpty()) layout->addWidget(PanelText(text, panel));
    auto* rows = new QGridLayout;
    int at = 0;
    // Each button's object name is the prefix followed by its caption, so "XorNot" with "Yes"
    // gives "XorNotYes". With columns 2, the fourth button (at 3) goes to row 1, column 1; with
    // columns 0, every button stays in row 0 at column `at`.
    for (auto [caption, button] : buttons) {
        *button = PanelButton(QString::fromUtf8(caption), (std::string(buttonPrefix) + caption).c_str(), panel);
        rows->addWidget(*button, columns > 0 ? at / columns : 0, columns > 0 ? at % columns : at);
        ++at;
    }
    layout->addLayout(rows);
    return panel;
}

// A panel with a line of text only.
QFrame* PlayScreen::BuildTextPanel(const char* name, const QString& text) {
    QFrame* panel = BuildPanel(name);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(PanelText(text, panel));
    return panel;
}

void PlayScreen::BuildEntryPanels() {
    // BuildQuestionPanel fills these four pointers through the pairs it is given, so the connect
    // calls below must come after both panels are built.
    QPushButton *yes, *no, *cancel, *finished;
    xorNot_ = BuildQuestionPanel("XorNot", "XorNot", QStringLiteral("Sudoku X ?"), {{"Yes", &yes}, {"No", &no}});
    entryPanel_ = BuildQuestionPanel("EntryPanel", "Entry", QStringLiteral("Enter fixed numbers."),
                                     {{"Cancel", &cancel}, {"Finished", &finished}});
    connect(yes, &QPushButton::clicked, this, [this] { AnswerSudokuX(true); });
    connect(no, &QPushButton::clicked, this, [this] { AnswerSudokuX(false); });
    connect(cancel, &QPushButton::clicked, this, [this] { CancelEntry(); });
    connect(finished, &QPushButton::clicked, this, [this] { FinishEntry(); });
}

// Swaps each cell's given label for an enabled entry box and hides Make Puzzle, Check and Hint,
// leaving only the entry panel's buttons. quietChange_ stays true until LeaveEntryMode clears it.
// Undo and Restart are disabled and redo is emptied; whether the undo list is emptied too depends
// on the screen's rules.
void PlayScreen::EnterBlankGrid() {
    if (rules_.asksSudokuX) xorNot_->show();
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        board_->given(cell)->hide();
        board_->entry(cell)->show();
        board_->entry(cell)->setEnabled(true);
    }
    notepadLabel_->setEnabled(false);
    updateNotepad_->hide();
    entryPanel_->show();
    entryMode_ = true;
    makePuzzle_->hide();
    checkButton_->hide();
    hintButton_->setEnabled(false);
    hintButton_->hide();
    allCorrect_ = false;
    checkButton_->setEnabled(false);
    quietChange_ = true;
    undoAction_->setEnabled(false);
    restart_->setEnabled(false);
    ForgetRedo();
    if (rules_.entryEmptiesUndo) undo_.Clear();
    if (rules_.entryFocusesCellZero) board_->entry(0)->setFocus();
}

// A click after the question panel is hidden is ignored, so the answer is taken only once per
// entry. The flag is stored before ShadeSudokuX runs, so the shading follows the answer just
// given.
void PlayScreen::AnswerSudokuX(bool sudokuX) {
    if (!xorNot_->isVisible()) return;
    state_.sudokuXFlag = sudokuX;
    xorNot_->hide();
    ShadeSudokuX();
    if (sudokuX) quietChange_ = true;
    board_->entry(0)->setFocus();
}

// Solves what was typed once enough cells are filled; too few is ignored.
void PlayScreen::FinishEntry() {
    // Once the panel is hidden, a second Finished does nothing. The filled boxes are counted
    // first: if cellsToFinish were 17 and only 16 boxes held text, nothing would change and the
    // player would keep typing.
    if (!entryPanel_->isVisible()) return;
    int typed = 0;
    for (int cell = 0; cell < variant_.cells(); ++cell) typed += !board_->entry(cell)->text().isEmpty();
    if (typed < rules_.cellsToFinish) return;
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        // An empty box is stored as 0. When finishMarksGivens holds, a filled box is flagged -1 as
        // a given and an empty one 0.
        const int value = board_->entry(cell)->text().isEmpty() ? 0 : EntryValue(cell);
        puzzle_.gridValues[cell] = static_cast<std::int16_t>(value);
        if (rules_.finishMarksGivens) puzzle_.givenFlags[cell] = value != 0 ? -1 : 0;
    }
    // Sudoku X applies only if the player said yes and this kind of grid offers it.
    puzzle_.sudokuX = state_.sudokuXFlag && variant_.sudokuXOffered;
    waitFirstLine_->setText(QStringLiteral("Solving puzzle."));
    waitBox_->show();
    // No solving happens here. The wait box is shown, and the one-shot delay timer carries the
    // work on after delayMs_.
    ArmOneShot(delayTimer_, delayMs_);
}

// Back to an empty, idle grid; nothing is kept.
void PlayScreen::CancelEntry() {
    // Each cell's given label is cleared and shown again, and its entry box is cleared and hidden,
    // which reverses the swap EnterBlankGrid made.
    xorNot_->hide();
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        QLabel* given = board_->given(cell);
        given->clear();
        given->show();
        board_->entry(cell)->clear();
        board_->entry(cell)->hide();
    }
    waitBox_->hide();
    entryPanel_->hide();
    makePuzzle_->show();
    makePuzzle_->setEnabled(true);
    checkButton_->show();
    hintButton_->setVisible(state_.allowHints);
    // Whether the help menu checks and the Hint button are restored from the saved state depends
    // on the screen's rules.
    if (rules_.cancelRestoresHelp) {
        allowHints_->setChecked(state_.allowHints);
        allowNotepadUpdates_->setChecked(state_.allowNotepadUpdates);
        updateNotepad_->setVisible(state_.allowNotepadUpdates);
    }
    if (rules_.cancelEnablesHint) hintButton_->setEnabled(state_.allowHints);
    makePuzzle_->setFocus();
}

// The typed puzzle becomes a puzzle like any other.
void PlayScreen::LeaveEntryMode() {
    entryMode_ = false;
    entryPanel_->hide();
    makePuzzle_->show();
    makePuzzle_->setEnabled(true);
    checkButton_->show();
    hintButton_->setVisible(state_.allowHints);
    hintButton_->setEnabled(state_.allowHints);
    // kBlankGrid marks the puzzle as typed in. AcknowledgeGrade's Killer case tests this to decide
    // whether to restore the play controls.
    state_.difficultyLevel = kBlankGrid;
    checkButton_->setEnabled(false);
    for (QAction* action : {save_, print_, copyPuzzle_, copySolution_}) action->setEnabled(true);
    // Clearing quietChange_ ends the quiet treatment of changes that EnterBlankGrid and
    // AnswerSudokuX turned on.
    quietChange_ = false;
}

void PlayScreen::AcknowledgeGrade() {
    // The grade panel is hidden whatever the rule. The first rule also needs entry mode to still
    // be on, while the second leaves entry mode whenever a puzzle is in progress.
    puzzleGrade_->hide();
    switch (rules_.gradeOk) {
        case GradeOk::LeavesEntryMode:
            if (entryMode_ && state_.puzzleInProgress) LeaveEntryMode();
            break;
        case GradeOk::LeavesEntryModeWhenInProgress:
            if (state_.puzzleInProgress) LeaveEntryMode();
            break;
        case GradeOk::HidesOnly: break;
        case GradeOk::RestoresLibraryPlay:
            // A drawn layout that was not possible goes back to its totals.
            if (phase_ == EntryPhase::TotalsAccepted) BackToTotals();
            else if (state_.difficultyLevel != kBlankGrid) RestorePlayControls();
            break;
    }
}

}  // namespace gridmoor
