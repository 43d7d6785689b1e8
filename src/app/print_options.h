// SPDX-License-Identifier: GPL-3.0-or-later
// PrintOptions: what File > "Print" prints — the puzzle, its solution or a
// blank grid.
#pragma once

#include <QTimer>

#include "app/look.h"
#include "render/grid_drawing.h"

class QPushButton;

namespace gridmoor {

class FocusBox;
class KeyPreview;
class OptionButton;

class PrintOptions : public DesignDialog {
public:
    PrintOptions();

    // Shows the choice modally, centred on the calling screen. " Print
    // Puzzle" and " Print Solution" are offered only with a puzzle in
    // progress, " Print Blank Grid" only where `blankGridOffered`. None after
    // "Cancel".
    PrintChoice Ask(const QWidget& screen, bool puzzleInProgress, bool blankGridOffered);
    void Confirm();  // "OK"
    void reject() override;

private:
    void OnPreselectTimer();

    std::vector<OptionButton*> options_;  // Puzzle, Solution, Blank Grid
    FocusBox* focusBox_;
    QTimer timer_;
    KeyPreview* keys_;
    bool puzzleInProgress_ = false;
    PrintChoice choice_ = PrintChoice::None;
};

}  // namespace gridmoor
