// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle > "Copy Puzzle as Text" and "Paste Puzzle": the puzzle on the
// clipboard in the one-line form players pass around, and such text put
// into the blank grid (on the Killer screen: the cage entry) as if the
// player had typed it, ready for "Finished".
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include "app/program_state.h"
#include "app/small_dialogs.h"
#include "killer/cage_layout.h"
#include "screen/grid_board.h"
#include "screen/play_screen.h"

namespace gridmoor {

// A puzzle being typed or drawn in has no givens yet; one typed in and
// solved has them while its grade is still shown.
bool PlayScreen::EnteringPuzzle() const {
    return InCageEntry() || (!entryPanel_->isHidden() && !state_.puzzleInProgress);
}

bool PlayScreen::HasPuzzleAsText() const { return copyPuzzle_->isEnabled() && !EnteringPuzzle(); }

void PlayScreen::CopyPuzzleAsText() {
    if (!HasPuzzleAsText()) return;
    const std::string text = rules_.drawsCages
                                 ? KillerPuzzleAsText(drawing_.codes, killer_.cages)
                                 : PuzzleAsText(variant_.geometry, puzzle_.gridValues, puzzle_.givenFlags);
    QGuiApplication::clipboard()->setText(ToQString(text));
}

// The text is read whole first: text that is no puzzle of this kind leaves
// the screen as it was.
void PlayScreen::PastePuzzle() {
    if (!waitBox_->isHidden()) return;  // a puzzle is being made or solved
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    if (rules_.drawsCages) {
        const PastedKiller pasted = ReadPastedKiller(text);
        if (ReadyForPaste(pasted.problem)) DrawPastedLayout(pasted);
    } else {
        const PastedPuzzle pasted = ReadPastedPuzzle(text, variant_.geometry);
        if (ReadyForPaste(pasted.problem)) TypePastedGrid(pasted);
    }
}

// Says why the text does not fit, or readies the entry for it: a puzzle in
// play is left as Make Puzzle leaves it for a blank grid, saving asked
// for; one being entered is replaced.
bool PlayScreen::ReadyForPaste(const std::string& problem) {
    if (!problem.empty()) {
        ShowWarning(*this, "PasteMessage", ToQString(problem));
        return false;
    }
    if (!EnteringPuzzle()) {
        if (!MayLeavePuzzle()) return false;
        state_.difficultyLevel = kBlankGrid;
        BeginPuzzle();
    }
    puzzleGrade_->hide();
    return true;
}

void PlayScreen::TypePastedGrid(const PastedPuzzle& pasted) {
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        SetEntryColour(cell, Qt::blue);
        board_->entry(cell)->clear();
        if (pasted.values[cell] != 0) SetEntryText(cell, pasted.values[cell]);
    }
}

// The shapes drawn and checked, the totals in their boxes.
void PlayScreen::DrawPastedLayout(const PastedKiller& pasted) {
    drawing_.codes = pasted.shapes;
    drawing_.marked.fill(false);
    drawing_.current = -1;
    ShowDrawing();
    BuildCages(drawing_.codes, killer_.cages);
    SetTotals(killer_.cages, pasted.totals);
    BackToTotals();
}

}  // namespace gridmoor
