// SPDX-License-Identifier: GPL-3.0-or-later
// Checking the entries against the solution, the completed grid, and hints
// with the blinking of a cell.
#include <QAction>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/program.h"
#include "app/program_state.h"
#include "app/small_dialogs.h"
#include "platform/option_button.h"
#include "platform/design_interval.h"
#include "platform/fonts.h"
#include "platform/sound.h"
#include "play/hint_reasons.h"
#include "play/play_rules.h"
#include "screen/grid_board.h"
#include "screen/play_screen.h"

namespace gridmoor {

void PlayScreen::Check() {
    if (!checkButton_->isEnabled()) return;
    checkButton_->setEnabled(false);
    CheckEntries();
    focusSink_->setFocus();
}

// Compares every entry with the engine's solution: no rule is checked, so
// an entry that fits another solution is still wrong.
void PlayScreen::CheckEntries() {
    EntryValues entries{};
    for (int cell = 0; cell < variant_.cells(); ++cell) entries[cell] = static_cast<std::int16_t>(EntryValue(cell));
    const std::vector<int> wrong = WrongEntries(entries, puzzle_);
    for (int cell : wrong) SetEntryColour(cell, kWrongRed);
    allCorrect_ = wrong.empty();
    if (!allCorrect_) {
        program_.PlaySound().Play(QStringLiteral("error"));
        completionShown_ = false;
    } else if (GridFull()) {
        program_.PlaySound().Play(QStringLiteral("success"));
        AnnounceCompletion();
    } else {
        program_.PlaySound().Play(QStringLiteral("dingdong"));
        puzzle_.fillCount = CountFilled();
        for (int cell = 0; cell < variant_.cells(); ++cell)
            if (board_->entry(cell)->isVisible()) {
                board_->entry(cell)->setFocus();
                break;
            }
    }
}

void PlayScreen::AnnounceCompletion() {
    Finished& finished = program_.WellDone();
    const QPoint at = DialogTopLeft(isMaximized() ? rules_.finishedTopMaximised : rules_.finishedTop, 5340, 5340);
    finished.PlaceAt(at.x(), at.y());
    finished.Open();
    solvedByPlayer_ = true;
    checkTimer_.stop();
    for (QAction* action : {undoAction_, restart_}) action->setEnabled(false);
    ForgetRedo();
    for (QPushButton* control : {checkButton_, hintButton_, notepadLabel_}) control->setEnabled(false);
    if (rules_.completionExtras == CompletionExtras::ProgressAndUpdate) {
        showProgress_->setEnabled(false);
        updateNotepad_->setEnabled(false);
    }
    if (rules_.completionFocusesMakeAlways || (makePuzzle_->isVisible() && makePuzzle_->isEnabled()))
        makePuzzle_->setFocus();
}

// 20 ms after every change: recount, and check a full grid once by itself.
void PlayScreen::OnCheckTimer() {
    checkTimer_.stop();
    puzzle_.fillCount = CountFilled();
    if (puzzle_.fillCount > 0) {
        checkButton_->setEnabled(true);
        // A grid being typed in has no solution yet, and a hint's blinking
        // value is not the player's: neither is checked.
        const bool checkable = !entryMode_ && !Flashing();
        if (GridFull() && !completionShown_ && checkable) {
            completionShown_ = true;
            CheckEntries();
        }
    } else {
        checkButton_->setEnabled(false);
    }
    if (rules_.checkTimerGuardsUndo) {
        int givensShown = 0;
        for (int cell = 0; cell < variant_.cells(); ++cell) givensShown += board_->given(cell)->isVisible();
        if (puzzle_.fillCount == givensShown) {
            undoAction_->setEnabled(false);
            restart_->setEnabled(false);
        }
    }
}

// The first cell of the engine's order the player has not filled blinks its
// value; when every listed cell is filled there is nothing to show.
void PlayScreen::Hint() {
    if (!hintButton_->isEnabled() || Flashing()) return;
    const int searched = rules_.hintSearchesStepsOnly ? puzzle_.stepCount : variant_.cells();
    const int cell = NextHintCell(puzzle_, searched,
                                  [this](int c) {
                                      return board_->entry(c)->isVisible() && board_->entry(c)->text().isEmpty();
                                  },
                                  -1);
    if (cell < 0) return;
    quietChange_ = true;
    hintCell_ = cell;
    SetEntryText(cell, puzzle_.gridValues[cell]);
    SetEntryColour(cell, Qt::blue);
    FlashCell(cell);
    ShowHintReason(cell, searched);
}

// Under the grid and as wide as it, in the blue of a hinted value: a tag
// naming the tier, then the sentence. The line keeps its place while
// empty, so the grid never moves when it comes and goes.
QWidget* PlayScreen::BuildHintReasonLine() {
    hintRow_ = new QWidget(contentBlock_);
    auto* row = new QHBoxLayout(hintRow_);
    row->setContentsMargins(0, 0, 0, 0);
    hintReason_ = new QFrame(hintRow_);
    hintReason_->setObjectName("HintReason");
    hintReason_->setStyleSheet(QStringLiteral(
        "QFrame#HintReason { background: #f7fbff; border: 1px solid #9fb9d3; border-radius: 6px; }"
        "QLabel#HintTier { background: #1f5f99; color: #ffffff; border-radius: 4px; padding: 3px 8px; }"
        "QLabel#HintReasonText { color: #16324f; }"));
    auto* line = new QHBoxLayout(hintReason_);
    line->setContentsMargins(10, 6, 12, 6);
    line->setSpacing(12);
    hintTier_ = new QLabel(hintReason_);
    hintTier_->setObjectName("HintTier");
    hintTier_->setFont(Verdana(8, true));
    hintWords_ = new QLabel(hintReason_);
    hintWords_->setObjectName("HintReasonText");
    hintWords_->setFont(Verdana(10, false));
    hintWords_->setWordWrap(true);
    line->addWidget(hintTier_, 0, Qt::AlignVCenter);
    line->addWidget(hintWords_, 1);
    hintReason_->setFixedHeight(QFontMetrics(hintWords_->font()).lineSpacing() * 2 + 14);
    QSizePolicy keepsPlace = hintReason_->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    hintReason_->setSizePolicy(keepsPlace);
    hintReason_->hide();
    row->addWidget(hintReason_);
    board_->installEventFilter(this);
    return hintRow_;
}

// The board centres its grid: the line takes the grid's left and right.
void PlayScreen::AlignHintReasonLine() {
    const QRect first = board_->cellRect(0), last = board_->cellRect(variant_.cells() - 1);
    hintRow_->layout()->setContentsMargins(first.left(), 0, board_->width() - last.right() - 1, 0);
}

// A puzzle's reasons are those of one more engine run on its givens (or
// cages), kept only when that run gives the puzzle's own hint order: a
// file saved by an earlier build may list another.
void PlayScreen::RecoverHintReasons() {
    ClearHintReason();
    reasons_ = std::make_unique<ReasonLog>();
    const bool same = rules_.drawsCages ? RecoverKillerReasons(killer_.cages, puzzle_, *reasons_)
                                        : RecoverReasons(puzzle_, *reasons_);
    if (!same) reasons_.reset();
}

void PlayScreen::ShowHintReason(int cell, int searched) {
    const StepReason* reason = reasons_ ? HintReasonOf(puzzle_, searched, *reasons_, cell) : nullptr;
    if (reason == nullptr) return ClearHintReason();
    hintTier_->setText(ToQString(TierText(reason->tier())));
    hintWords_->setText(
        ToQString(ReasonSentence(*reason, puzzle_.gridValues[cell], variant_.kindCode, state_.symbolMode)));
    hintReason_->show();
}

void PlayScreen::ClearHintReason() {
    hintWords_->clear();
    hintTier_->clear();
    hintReason_->hide();
}

void PlayScreen::FlashCell(int cell) {
    hintCell_ = cell;
    flashTimer_.setSingleShot(false);
    flashTimer_.start(DesignInterval(250));
    ArmOneShot(stopFlashTimer_, rules_.stopFlashMs);
}

void PlayScreen::OnFlash() {
    flashBlank_ = !flashBlank_;
    if (flashBlank_)
        board_->entry(hintCell_)->clear();
    else
        SetEntryText(hintCell_, puzzle_.gridValues[hintCell_]);
}

void PlayScreen::StopFlash() {
    flashTimer_.stop();
    stopFlashTimer_.stop();
    quietChange_ = false;
    QLineEdit* entry = board_->entry(hintCell_);
    entry->clear();
    SetEntryColour(hintCell_, Qt::black);
    if (entry->isVisible() && entry->isEnabled()) entry->setFocus();
}

// Esc ends the blinking at once; the emptying is not progress.
void PlayScreen::EscapeFlash() {
    flashTimer_.stop();
    stopFlashTimer_.stop();
    board_->entry(hintCell_)->clear();
    quietChange_ = false;
}

void PlayScreen::ToggleAllowHints() {
    state_.allowHints = !state_.allowHints;
    allowHints_->setChecked(state_.allowHints);
    hintButton_->setVisible(state_.allowHints);
    if (state_.allowHints) {
        const bool notepadHidden = notepadLabel_->text() == QStringLiteral("Show notepad");
        switch (rules_.hintEnabling) {
            case HintEnabling::NotepadHidden: hintButton_->setEnabled(notepadHidden); break;
            case HintEnabling::NotepadHiddenInProgress:
                hintButton_->setEnabled(notepadHidden && state_.puzzleInProgress);
                break;
            case HintEnabling::Always: hintButton_->setEnabled(true); break;
        }
    }
    program_.WriteSettings();
    program_.WritePreferences();
}

}  // namespace gridmoor
