// SPDX-License-Identifier: GPL-3.0-or-later
// What the main menu needs of a kind's grid screen, and the one place that
// makes the screens. Each screen is made once and kept for the whole run.
#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace gridmoor {

class Program;
struct GridVariant;

class GridScreen {
public:
    virtual ~GridScreen() = default;

    virtual QWidget& Window() = 0;
    // Arms the screen's one-shot start-up step, run once it is shown.
    virtual void ArmStartUp() = 0;
    // The main menu empties the 16 × 16 screen's notepad boxes before it
    // shows it again.
    virtual void EmptyNotepadBoxes() {}
};

using GridScreenFactory = std::function<std::unique_ptr<GridScreen>(const GridVariant&, Program&)>;

}  // namespace gridmoor
