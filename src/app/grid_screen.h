// SPDX-License-Identifier: GPL-3.0-or-later
// What the main menu needs of a kind's grid screen, and the one place that
// makes the screens. Each screen is made once and kept for the whole run.
#pragma once

#include <functional>
#include <memory>

class QString;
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
    // Opens a puzzle file once the armed start-up step has run; one that
    // cannot be read gets the screen's message, then the main menu.
    virtual void OpenAfterStartUp(const QString& path) = 0;
};

using GridScreenFactory = std::function<std::unique_ptr<GridScreen>(const GridVariant&, Program&)>;

}  // namespace gridmoor
