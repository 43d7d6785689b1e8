// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/undo_list.h"

#include <algorithm>

namespace gridmoor {

void UndoList::Record(int cell) {
    // Shifting right keeps the list's length fixed: the last slot's entry is discarded and the
    // front slot is then overwritten with the new cell.
    std::shift_right(entries_.begin(), entries_.end(), 1);
    entries_.front() = static_cast<std::int16_t>(cell);
}

int UndoList::DropFirst() {
    const int first = First();
    std::shift_left(entries_.begin(), entries_.end(), 1);
    // Refilling the vacated last slot with kEmpty means repeated drops eventually leave only
    // kEmpty, so IsEmpty turns true.
    entries_.back() = kEmpty;
    return first;
}

void UndoList::Clear() { std::fill(entries_.begin(), entries_.end(), kEmpty); }

}  // namespace gridmoor
