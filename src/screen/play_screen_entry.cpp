// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into the cells and moving between them.
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/program.h"
#include "app/program_state.h"
#include "platform/design_interval.h"
#include "platform/key_preview.h"
#include "platform/sound.h"
#include "play/play_rules.h"
#include "screen/grid_board.h"
#include "screen/play_screen.h"

namespace gridmoor {

// The symbol's value in the current mode; 0 for an empty or partial text.
int PlayScreen::EntryValue(int cell) const {
    return ValueOfText(variant_.kindCode, state_.symbolMode, board_->entry(cell)->text().toStdString());
}

// What the cell shows, a given or an entry; 0 for nothing.
int PlayScreen::ShownValue(int cell) const {
    const QString given = board_->given(cell)->text();
    if (!given.isEmpty()) return ValueOfText(variant_.kindCode, state_.symbolMode, given.toStdString());
    return EntryValue(cell);
}

void PlayScreen::SetEntryText(int cell, int value) {
    const std::string_view text = SymbolText(variant_.kindCode, state_.symbolMode, value);
    board_->entry(cell)->setText(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

bool PlayScreen::eventFilter(QObject* watched, QEvent* event) {
    // The board lays its grid out on the same event, after this filter.
    if (watched == board_ && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, [this] { AlignHintReasonLine(); }, Qt::QueuedConnection);
    auto* widget = qobject_cast<QWidget*>(watched);
    const int cell = widget != nullptr ? board_->cellOf(widget) : -1;
    if (cell < 0) return QMainWindow::eventFilter(watched, event);
    const bool isEntry = watched == board_->entry(cell);
    if (event->type() == QEvent::FocusIn) {
        board_->setCurrentCell(cell);
        pickedGiven_ = -1;
        ScheduleMarks();
        if (isEntry && phase_ == EntryPhase::TypingTotals) OnTotalsFocus(cell, true);
        else if (isEntry) OnEntryFocused(cell);
        else OnNotepadFocused(cell);
    }
    if (event->type() == QEvent::FocusOut) {
        // A menu or a dialog over the window leaves the cell current.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) board_->setCurrentCell(-1);
        ScheduleMarks();
        if (isEntry && phase_ == EntryPhase::TypingTotals) OnTotalsFocus(cell, false);
    }
    if (event->type() == QEvent::KeyPress) {
        const KeyStroke key = KeyStrokeOf(*static_cast<QKeyEvent*>(event));
        return (isEntry ? cellKeys_ : notepadKeys_).Handle(key, cell) == KeyOutcome::Taken;
    }
    return QMainWindow::eventFilter(watched, event);
}

void PlayScreen::OnEntryChanged(int cell) {
    ScheduleMarks();
    // Totals typed while drawing cages are no moves and no entries.
    if (InCageEntry()) return;
    if (!quietChange_) {
        UpdateProgress();
        ClearHintReason();
    }
    puzzleSaved_ = false;
    if (!rules_.checkTimerOnlyInProgress || state_.puzzleInProgress) ArmOneShot(checkTimer_, 20);
    const QString text = board_->entry(cell)->text();
    if (text.isEmpty()) {
        if (!(rules_.quietEmptyingKeepsEntry && quietChange_ && state_.difficultyLevel != kBlankGrid))
            playerEntries_[cell] = 0;
        return;
    }
    const bool lettersRead = !rules_.readsLettersOnlyInProgress || state_.puzzleInProgress ||
                             state_.symbolMode == SymbolMode::Numbers;
    playerEntries_[cell] = static_cast<std::int16_t>(lettersRead ? EntryValue(cell) : 0);
    notepadUpToDate_ = false;
    const bool records = !quietChange_ || (rules_.recordsQuietMovesInBlankGrid && state_.difficultyLevel == kBlankGrid);
    if (!records) return;
    if (!redoing_) ForgetRedo();
    undo_.Record(cell);
    undoAction_->setEnabled(true);
    if (state_.puzzleInProgress) restart_->setEnabled(true);
}

void PlayScreen::OnEntryFocused(int cell) {
    if (board_->notepad(cell)->isVisible()) board_->notepad(cell)->setFocus();
    if (rules_.focusSetsCurrentCell) currentCell_ = cell;
}

// Right past the last cell while drawing cages acts as "Finished".
void PlayScreen::MoveByArrow(int cell, int code) {
    const Arrow arrow = static_cast<Arrow>(code - 37);  // Left, Up, Right, Down
    const int steps = arrow == Arrow::Right ? rules_.rightArrowSteps : rules_.arrowSteps;
    const int target =
        ArrowTarget(cell, arrow, variant_.n, steps, [this](int c) { return board_->entry(c)->isVisible(); });
    if (target >= 0) board_->entry(target)->setFocus();
    else if (InCageEntry() && arrow == Arrow::Right && cell + steps > variant_.cells() - 1) FinishCageEntry();
}

}  // namespace gridmoor
