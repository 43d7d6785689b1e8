// SPDX-License-Identifier: GPL-3.0-or-later
// Where a grid screen puts the dialogs it calls, in twips: from the main
// menu's WindowLeft and WindowTop while the screen's window is normal, from
// its content block while it is maximised.
#pragma once

#include <QPoint>

class QWidget;

namespace gridmoor {

struct ProgramState;

struct DialogOffsets {
    int top;            // a
    int leftNormal;     // b
    int leftMaximised;  // c
};

// Left and top, in twips.
QPoint DialogPlace(const ProgramState& state, const QWidget& screen, const QWidget& contentBlock,
                   DialogOffsets offsets);

// The options dialog's offsets for the screen of a KindCode.
DialogOffsets OptionsOffsets(int kindCode);

}  // namespace gridmoor
