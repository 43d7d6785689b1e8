// SPDX-License-Identifier: GPL-3.0-or-later
// What the grid shows beyond the design, each at the player's choice: an
// entry that repeats a symbol of its row, column, box, diagonal or cage in
// a colour of its own (a rule check, not a look at the solution), and a
// light background on every cell that shows the symbol of the current cell.
//
// Both follow what the cells show; they are worked out once the events of
// a change are over, so that a whole grid written at once is looked at once.
#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include "app/program.h"
#include "app/program_state.h"
#include "platform/option_button.h"
#include "play/play_rules.h"
#include "screen/grid_board.h"
#include "screen/play_screen.h"

namespace gridmoor {

void PlayScreen::SetEntryColour(int cell, const QColor& colour) {
    entryColours_[cell] = colour;
    PaintEntryText(cell);
}

// Check's red keeps its meaning: a wrong entry stays red in a conflict too.
void PlayScreen::PaintEntryText(int cell) {
    const QColor colour =
        conflicts_[cell] && entryColours_[cell] != kWrongRed ? kConflictColour : entryColours_[cell];
    QLineEdit* entry = board_->entry(cell);
    if (entry->palette().color(QPalette::Text) == colour) return;
    QPalette palette = entry->palette();
    palette.setColor(QPalette::Text, colour);
    entry->setPalette(palette);
}

void PlayScreen::ScheduleMarks() {
    if (!marksTimer_.isActive()) marksTimer_.start(0);
}

// What the cells show as values, a blinking hint aside: it is not the
// player's.
EntryValues PlayScreen::ShownValues() const {
    EntryValues shown{};
    for (int cell = 0; cell < variant_.cells(); ++cell) shown[cell] = static_cast<std::int16_t>(ShownValue(cell));
    if (Flashing()) shown[hintCell_] = 0;
    return shown;
}

void PlayScreen::RefreshMarks() {
    marksTimer_.stop();
    // A killer's totals being typed are no symbols.
    const bool playing = !InCageEntry();
    const EntryValues shown = ShownValues();

    std::vector<bool> conflicts(variant_.cells(), false);
    if (state_.showConflicts && playing) {
        const bool sudokuX = state_.sudokuXFlag && variant_.sudokuXOffered;
        for (int cell : ConflictingCells(GeometryOf(variant_.geometry), sudokuX, shown, rules_.drawsCages ? &killer_.cages : nullptr))
            conflicts[cell] = board_->entry(cell)->isVisible();
    }
    for (int cell = 0; cell < variant_.cells(); ++cell) {
        if (conflicts[cell] == conflicts_[cell]) continue;
        conflicts_[cell] = conflicts[cell];
        PaintEntryText(cell);
    }

    std::vector<bool> same(variant_.cells(), false);
    const int source = board_->currentCell() >= 0 ? board_->currentCell() : pickedGiven_;
    if (state_.highlightSameSymbol && playing && source >= 0 && shown[source] != 0)
        for (int cell = 0; cell < variant_.cells(); ++cell) same[cell] = shown[cell] == shown[source];
    board_->setHighlighted(same);
}

// With the highlight on, a click on a given shows where its symbol stands;
// the keys go to no cell meanwhile.
void PlayScreen::PickGiven(int cell) {
    if (!state_.highlightSameSymbol || InCageEntry() || !board_->given(cell)->isVisible() ||
        board_->given(cell)->text().isEmpty())
        return;
    focusSink_->setFocus();
    board_->setCurrentCell(-1);
    pickedGiven_ = cell;
    RefreshMarks();
}

void PlayScreen::ToggleShowConflicts() {
    state_.showConflicts = !state_.showConflicts;
    showConflicts_->setChecked(state_.showConflicts);
    program_.WritePreferences();
    RefreshMarks();
}

void PlayScreen::ToggleHighlightSameSymbol() {
    state_.highlightSameSymbol = !state_.highlightSameSymbol;
    highlightSameSymbol_->setChecked(state_.highlightSameSymbol);
    program_.WritePreferences();
    RefreshMarks();
}

}  // namespace gridmoor
