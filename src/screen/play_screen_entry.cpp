// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into the cells, moving between them, and the screen-wide keys.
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

namespace {

constexpr int kBackspace = 8;

// Ctrl with a letter arrives as its control character: Ctrl-A is 1.
constexpr int Ctrl(char letter) { return letter - 'A' + 1; }

bool IsArrow(int code) { return code >= 37 && code <= 40; }

}  // namespace

void PlayScreen::SetEntryColour(int cell, const QColor& colour) {
    QPalette palette = board_->entry(cell)->palette();
    palette.setColor(QPalette::Text, colour);
    board_->entry(cell)->setPalette(palette);
}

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
    auto* widget = qobject_cast<QWidget*>(watched);
    const int cell = widget != nullptr ? board_->cellOf(widget) : -1;
    if (cell < 0) return QMainWindow::eventFilter(watched, event);
    const bool isEntry = watched == board_->entry(cell);
    if (event->type() == QEvent::FocusIn) {
        board_->setCurrentCell(cell);
        if (isEntry && phase_ == EntryPhase::TypingTotals) OnTotalsFocus(cell, true);
        else if (isEntry) OnEntryFocused(cell);
        else OnNotepadFocused(cell);
    }
    if (event->type() == QEvent::FocusOut) {
        // A menu or a dialog over the window leaves the cell current.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) board_->setCurrentCell(-1);
        if (isEntry && phase_ == EntryPhase::TypingTotals) OnTotalsFocus(cell, false);
    }
    if (event->type() == QEvent::KeyPress) {
        const KeyStroke key = KeyStrokeOf(*static_cast<QKeyEvent*>(event));
        return isEntry ? OnEntryKey(cell, key) : OnNotepadKey(cell, key);
    }
    return QMainWindow::eventFilter(watched, event);
}

// A key typed into a cell: its symbols, Backspace, the arrows; nothing else.
bool PlayScreen::OnEntryKey(int cell, const KeyStroke& key) {
    QLineEdit* entry = board_->entry(cell);
    if (IsArrow(key.code)) {
        MoveByArrow(cell, key.code);
        return true;
    }
    if (phase_ == EntryPhase::TypingTotals) return OnTotalsKey(cell, key);
    if (key.ascii == 0) return false;  // Delete, Home, Tab …: the box's own
    const int upper = key.ascii > 96 ? key.ascii - 32 : key.ascii;
    if (key.ascii == kBackspace) {
        entry->clear();
        if (rules_.backspaceDropsUndo) undo_.DropFirst();
    } else if (entryMode_ && rules_.fontKeysInEntryMode && (upper == 'K' || upper == 'L')) {
        board_->setEntryPointSize(cell, upper == 'K' ? 18 : 14);
    } else {
        QString text = entry->text();
        if (entry->hasSelectedText()) text.remove(entry->selectionStart(), entry->selectedText().size());
        const std::optional<char> symbol =
            AcceptedSymbolKey(variant_.kindCode, state_.symbolMode, key.ascii, text.toStdString());
        if (!symbol) return true;
        if (text.size() < entry->maxLength()) entry->setText(text + QChar(*symbol));
        else if (rules_.beepsWhenCellFull) program_.PlaySound().Beep();
    }
    SetEntryColour(cell, Qt::blue);
    return true;
}

void PlayScreen::OnEntryChanged(int cell) {
    // Totals typed while drawing cages are no moves and no entries.
    if (InCageEntry()) return;
    if (!quietChange_) UpdateProgress();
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

bool PlayScreen::TriggerMenuShortcut(const QKeySequence& keys) {
    for (QAction* action : menuBar()->findChildren<QAction*>())
        if (action->isEnabled() && action->shortcut() == keys) {
            action->trigger();
            return true;
        }
    return false;
}

// Every key reaches the screen first. A key whose action is unavailable is
// passed on unchanged; then the menus' shortcuts have it.
bool PlayScreen::OnScreenKey(const KeyStroke& key) {
    const auto runIf = [](bool available, auto action) {
        if (available) action();
        return available;
    };
    switch (key.ascii) {
        case Ctrl('C'): return runIf(copyPuzzle_->isEnabled(), [this] { copyPuzzle_->trigger(); });
        case Ctrl('D'): return runIf(copySolution_->isEnabled(), [this] { copySolution_->trigger(); });
        // Ctrl-R is also Restart's shortcut: saving, while it is possible,
        // keeps the player's work.
        case Ctrl('R'):
            if (runIf(save_->isEnabled(), [this] { save_->trigger(); })) return true;
            break;
        // Ctrl-P prints even while File > Print is grey: an empty grid for a
        // puzzle from elsewhere can always be printed.
        case Ctrl('P'):
            Print();
            return true;
        case kKeyEnter:
            // Ctrl-M gives the same character; it belongs to File > Menu.
            if (key.code != kKeyEnter) break;
            if (rules_.drawsCages && messagePanel_->isVisible()) messagePanel_->hide();
            else if (rules_.drawsCages && cageEntryPanel_->isVisible()) FinishCageEntry();
            else if (entryPanel_->isVisible()) FinishEntry();
            else if (puzzleGrade_->isVisible()) AcknowledgeGrade();
            return true;
        case Ctrl('A'): return runIf(notepadLabel_->isEnabled(), [this] { ToggleNotepad(); });
        case Ctrl('E'):
            return runIf(state_.allowNotepadUpdates && updateNotepad_->isEnabled(), [this] { UpdateNotepad(); });
        case Ctrl('T'):
            ToggleProgressByKey();
            return true;
        case Ctrl('Q'): return runIf(checkButton_->isEnabled(), [this] { Check(); });
        case Ctrl('V'): return runIf(makePuzzle_->isEnabled(), [this] { MakePuzzle(); });
        case Ctrl('W'): return runIf(hintButton_->isEnabled(), [this] { Hint(); });
        case kKeyEsc: return runIf(Flashing(), [this] { EscapeFlash(); });
        default: break;
    }
    if (rules_.answersSudokuXByKeys && xorNot_->isVisible() && (key.code == 'Y' || key.code == 'N')) {
        AnswerSudokuX(key.code == 'Y');
        return true;
    }
    if (phase_ == EntryPhase::DrawingShapes && !key.ctrl && !key.alt && OnDrawingKey(key)) return true;
    if (key.ctrl && TriggerMenuShortcut(QKeySequence(Qt::CTRL | key.code))) return true;
    return key.ascii != 0 && key.ascii < rules_.discardKeysBelow && key.ascii != kBackspace;
}

}  // namespace gridmoor
