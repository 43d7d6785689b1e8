// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/placement.h"

#include <QWidget>

#include "app/program_state.h"
#include "platform/twips.h"

namespace gridmoor {

// In a normal window, the offsets are added to the main menu's stored twips. When maximised, the
// content block's global pixel origin is converted to twips first. For example, a block at twips
// (600, 900) with OptionsOffsets(4) gives (600 + 4560, 900 + 2760).
QPoint DialogPlace(const ProgramState& state, const QWidget& screen, const QWidget& contentBlock,
                   DialogOffsets offsets) {
    if (!screen.isMaximized()) return {state.windowLeft + offsets.leftNormal, state.windowTop + offsets.top};
    const QPoint block = contentBlock.mapToGlobal(QPoint(0, 0));
    return {Twips(block.x()) + offsets.leftMaximised, Twips(block.y()) + offsets.top};
}

// Codes 9, 12 and 16 share one set of offsets. Every code not listed, not only Killer's, gets the
// default set.
DialogOffsets OptionsOffsets(int kindCode) {
    switch (kindCode) {
        case 4: return {2760, 4680, 4560};
        case 6: return {3210, 4470, 4590};
        case 9:
        case 12:
        case 16: return {2760, 4440, 4320};
        default: return {3240, 5010, 4920};  // Killer
    }
}

}  // namespace gridmoor
