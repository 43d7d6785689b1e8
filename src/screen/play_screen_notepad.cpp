// SPDX-License-Identifier: GPL-3.0-or-later
// The notepad of pencil marks, the progress chart, undo and restart.
#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/program.h"
#include "app/program_state.h"
#include "platform/fonts.h"
#include "platform/key_preview.h"
#include "platform/option_button.h"
#include "play/notepad.h"
#include "screen/grid_board.h"
#include "screen/play_screen.h"

namespace gridmoor {

namespace {

constexpr int kBackspace = 8;

}  // namespace

void PlayScreen::BuildProgressChart(QWidget* parent) {
    progressChart_ = new QFrame(parent);
    progressChart_->setObjectName("ProgressChart");
    progressChart_->setStyleSheet(QStringLiteral(
        "QFrame#ProgressChart { background: white; border: 1px solid #b8c4ce; border-radius: 6px; }"));
    auto* grid = new QGridLayout(progressChart_);
    grid->setContentsMargins(10, 6, 6, 10);
    filledLabel_ = new QLabel(QStringLiteral("Filled: 0"), progressChart_);
    filledLabel_->setObjectName("Filled");
    filledLabel_->setFont(Verdana(9.75));
    auto* close = new QPushButton(QStringLiteral("X"), progressChart_);
    close->setObjectName("ShowTaken_0");
    close->setFlat(true);
    close->setFixedSize(22, 22);
    close->setCursor(Qt::PointingHandCursor);
    grid->addWidget(filledLabel_, 0, 0, 1, variant_.boxCols);
    grid->addWidget(close, 0, variant_.boxCols, Qt::AlignRight | Qt::AlignTop);
    // showTaken_ gets n + 1 slots so that symbol v is found at index v; slot 0 stays null, and
    // every loop over it starts at 1.
    showTaken_.assign(variant_.n + 1, nullptr);
    for (int v = 1; v <= variant_.n; ++v) {
        auto* label = new QLabel(progressChart_);
        label->setObjectName(QString("ShowTaken_%1").arg(v));
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(24);
        showTaken_[v] = label;
        // Symbols fill rows of boxCols labels under the Filled row, which is row 0. For example,
        // with n = 9 and boxCols = 3, symbol 5 goes to row 1 + 4 / 3 = 2, column 4 % 3 = 1.
        grid->addWidget(label, 1 + (v - 1) / variant_.boxCols, (v - 1) % variant_.boxCols);
    }
    // The chart starts hidden. ShowProgress and HideProgress swap it with the showProgress_
    // button, so one takes the other's place.
    progressChart_->hide();
    connect(close, &QPushButton::clicked, this, [this] { HideProgress(); });
    // This connects to showProgress_, so that button must already exist when this runs.
    connect(showProgress_, &QPushButton::clicked, this, [this] { ShowProgress(); });
}

void PlayScreen::ShowProgress() {
    progressChart_->show();
    showProgress_->hide();
}

void PlayScreen::HideProgress() {
    progressChart_->hide();
    showProgress_->show();
}

// Ctrl-T: opens the chart where "Show progress" is offered, else closes it.
void PlayScreen::ToggleProgressByKey() {
    // A button that is visible but disabled does not count as offering the chart, so that case
    // also hides it.
    if (showProgress_->isVisible() && showProgress_->isEnabled())
        ShowProgress();
    else
        HideProgress();
}

void PlayScreen::SetProgressSymbols() {
    for (int v = 1; v <= variant_.n; ++v)
        showTaken_[v]->setText(ToQString(SymbolText(variant_.kindCode, state_.symbolMode, v)));
}

// Counts what is on the grid, right or wrong: a symbol placed N times turns
// blue and bold.
void PlayScreen::UpdateProgress() {
    EntryValues shown{};
    // Values are narrowed to int16 into a value-initialised array, so slots past cells() stay
    // zero.
    for (int cell = 0; cell < variant_.cells(); ++cell) shown[cell] = static_cast<std::int16_t>(ShownValue(cell));
    const Progress progress = TallyProgress(shown, variant_.cells());
    filledLabel_->setText(QString("Filled: %1").arg(progress.filled));
    for (int v = 1; v <= variant_.n; ++v) {
        // The test uses >= rather than ==, so a symbol placed more than n times also shows as
        // complete. For example, with n = 9, a tenth 7 on the grid leaves 7 blue.
        const bool complete = progress.placed[v] >= variant_.n;
        QFont font = Verdana(11, complete);
        showTaken_[v]->setFont(font);
        showTaken_[v]->setStyleSheet(complete ? QStringLiteral("color: blue") : QStringLiteral("color: black"));
    }
}

// The notepad's shown state lives only in this label's caption. ToggleNotepad and Restart must
// keep writing exactly these two strings, or this test goes wrong.
bool PlayScreen::NotepadShown() const { return notepadLabel_->text() == QStringLiteral("Hide notepad"); }

void PlayScreen::ToggleNotepad() {
    // A disabled label blocks the toggle from every caller, not only from the label itself.
    if (!notepadLabel_->isEnabled()) return;
    if (!NotepadShown()) {
        notepadLabel_->setText(QStringLiteral("Hide notepad"));
        for (int cell = 0; cell < variant_.cells(); ++cell) {
            QLineEdit* entry = board_->entry(cell);
            // Only visible, empty entry boxes get a notepad box, so a cell holding a value keeps
            // showing that value.
            if (entry->isVisible() && entry->text().isEmpty()) {
                board_->layOutNotepad(cell);
                board_->notepad(cell)->show();
            }
        }
        hintButton_->setEnabled(false);
        clearNotepad_->setEnabled(true);
        // Update is offered only when the candidates are stale and the player allows updates.
        updateNotepad_->setEnabled(!notepadUpToDate_ && state_.allowNotepadUpdates);
        // Focus goes to focusSink_ so that typed keys do not land in an entry box under the
        // notepad.
        focusSink_->setFocus();
    } else {
        notepadLabel_->setText(QStringLiteral("Show notepad"));
        for (int cell = 0; cell < variant_.cells(); ++cell) board_->notepad(cell)->hide();
        hintButton_->setEnabled(true);
        updateNotepad_->setEnabled(false);
        clearNotepad_->setEnabled(false);
        if (board_->entry(currentCell_)->isVisible()) board_->entry(currentCell_)->setFocus();
    }
    // The pending recompute runs after the boxes are shown or hidden. WriteNotepad skips hidden
    // boxes, so only boxes that are visible at this point get new text.
    if (notepadUpdatePending_) {
        ComputeNotepad();
        WriteNotepad();
        notepadUpdatePending_ = false;
    }
}

void PlayScreen::UpdateNotepad() {
    // This check covers both the button and any other caller, such as a key.
    if (!state_.allowNotepadUpdates || !updateNotepad_->isEnabled()) return;
    ComputeNotepad();
    WriteNotepad();
    updateNotepad_->setEnabled(false);
    notepadUpToDate_ = true;
    clearNotepad_->setEnabled(true);
}

// The candidates from the player's marks and the values on the grid; the
// true value of a cell always stays.
void PlayScreen::ComputeNotepad() {
    std::vector<std::string> marks(variant_.cells());
    EntryValues shown{};
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        // Marks are read from every box, hidden or not, and passed whole to
        // ComputeNotepadCandidates.
        marks[cell] = board_->notepad(cell)->toPlainText().toStdString();
        shown[cell] = static_cast<std::int16_t>(ShownValue(cell));
    }
    // WriteNotepad reads the result from puzzle_.candidates, so this call must come before it.
    ComputeNotepadCandidates(puzzle_, marks, shown, variant_.kindCode, state_.symbolMode);
    notepadUpToDate_ = true;
}

void PlayScreen::WriteNotepad() {
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        QPlainTextEdit* notepad = board_->notepad(cell);
        // A hidden box keeps its old text until it is written again while visible.
        if (!notepad->isVisible()) continue;
        notepad->setPlainText(ToQString(NotepadText(puzzle_.candidates[cell], variant_.kindCode, state_.symbolMode)));
        board_->layOutNotepad(cell);
    }
}

// This empties every box, shown or hidden, and leaves Clear disabled until something re-enables
// it.
void PlayScreen::ClearNotepad() {
    for (int cell = 0; cell < variant_.cells(); ++cell) board_->notepad(cell)->clear();
    clearNotepad_->setEnabled(false);
}

void PlayScreen::ToggleAllowNotepadUpdates() {
    state_.allowNotepadUpdates = !state_.allowNotepadUpdates;
    allowNotepadUpdates_->setChecked(state_.allowNotepadUpdates);
    updateNotepad_->setVisible(state_.allowNotepadUpdates);
    // Turning updates on enables the button only while the notepad is shown. Turning them off just
    // hides the button.
    if (state_.allowNotepadUpdates && NotepadShown()) updateNotepad_->setEnabled(true);
    program_.WriteSettings();
    program_.WritePreferences();
}

// Resets every notepad box to every symbol, hidden.
void PlayScreen::ResetNotepad() {
    // The board gets the symbol mode before the full text is built, so boxes and text agree on the
    // symbols.
    board_->setSymbolMode(state_.symbolMode);
    const QString full = ToQString(FullNotepadText(variant_.kindCode, state_.symbolMode));
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        board_->notepad(cell)->setPlainText(full);
        board_->notepad(cell)->hide();
        board_->layOutNotepad(cell);
    }
}

void PlayScreen::OnNotepadFocused(int cell) {
    currentCell_ = cell;
    // This snapshot is what UndoMove puts back into this cell's box when undoRestoresNotepad
    // applies.
    notepadTextAtFocus_ = board_->notepad(cell)->toPlainText();
}

// Empties the cells in the reverse order of entry; it never brings back an
// overwritten value.
void PlayScreen::UndoMove() {
    // In this mode, Undo only puts back the focused box's text from when it took focus. The move
    // list is untouched, so repeated Undo restores the same text.
    if (rules_.undoRestoresNotepad && NotepadShown()) {
        board_->notepad(currentCell_)->setPlainText(notepadTextAtFocus_);
        return;
    }
    if (undo_.IsEmpty()) return;
    // First is the newest entry, so cells empty in the reverse order of entry.
    const int cell = undo_.First();
    // An already empty cell is still dropped from the undo list, but it gives Redo nothing.
    if (const int value = EntryValue(cell); value != 0) {
        redo_.Record(cell, value);
        redoAction_->setEnabled(true);
    }
    board_->entry(cell)->clear();
    undo_.DropFirst();
    if (undo_.IsEmpty()) undoAction_->setEnabled(false);
    if (rules_.undoFocusesCell) board_->entry(cell)->setFocus();
    if (rules_.undoLowersFillCount) {
        --puzzle_.fillCount;
        // For example, with 30 givens and one entry, fillCount is 31. Undo brings it to 30, and
        // Restart turns off because only givens are left.
        if (puzzle_.fillCount == givenCount_) restart_->setEnabled(false);
    }
}

// Brings back, newest first, the entries Undo took back; a new entry
// forgets them. The entry counts as typed again.
void PlayScreen::RedoMove() {
    if (Flashing()) return;
    const std::optional<RedoList::Entry> entry = redo_.Take();
    if (!entry) return;
    // redoing_ is true only while the text and colour are set, so anything those calls trigger can
    // see that a redo is under way.
    redoing_ = true;
    SetEntryText(entry->cell, entry->value);
    SetEntryColour(entry->cell, Qt::blue);
    redoing_ = false;
    // Redo stays enabled while entries remain, and each call takes the newest one.
    redoAction_->setEnabled(!redo_.IsEmpty());
    if (rules_.undoFocusesCell) board_->entry(entry->cell)->setFocus();
}

void PlayScreen::ForgetRedo() {
    redo_.Clear();
    redoAction_->setEnabled(false);
}

// The same puzzle from the start: only the givens stay.
void PlayScreen::Restart() {
    // undo_ is cleared again after the loop, so this early clear matters only to what clearing the
    // entries does while the loop runs.
    if (rules_.restartEmptiesUndoFirst) undo_.Clear();
    const QString full = ToQString(FullNotepadText(variant_.kindCode, state_.symbolMode));
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        board_->entry(cell)->clear();
        board_->notepad(cell)->setPlainText(full);
        board_->notepad(cell)->hide();
        board_->layOutNotepad(cell);
    }
    undo_.Clear();
    ForgetRedo();
    // The caption is reset because every box was just hidden, which keeps NotepadShown true to the
    // screen.
    notepadLabel_->setText(QStringLiteral("Show notepad"));
    undoAction_->setEnabled(false);
    restart_->setEnabled(false);
    hintButton_->setVisible(state_.allowHints);
    hintButton_->setEnabled(state_.allowHints);
    allowHints_->setChecked(state_.allowHints);
    if (rules_.restartSetsUpdateCheck) {
        allowNotepadUpdates_->setChecked(state_.allowNotepadUpdates);
        updateNotepad_->setVisible(state_.allowNotepadUpdates);
    }
    ComputeNotepad();
    // Cage rules prune the fresh candidates before they are written, so the order compute, prune,
    // write must hold.
    if (rules_.drawsCages) RunCageRulesOnCandidates();
    WriteNotepad();
    // After the entries are cleared, the chart counts only what is still on the grid.
    UpdateProgress();
    notepadLabel_->setEnabled(true);
}

}  // namespace gridmoor
