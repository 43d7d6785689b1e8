// SPDX-License-Identifier: GPL-3.0-or-later
// The player's most recent entries, most recent first. Undo empties cells in
// the reverse order of entry; it never brings back an overwritten value.
#pragma once

#include <cstdint>
#include <vector>

namespace gridmoor {

class UndoList {
public:
    static constexpr int kEmpty = -1;

    explicit UndoList(int length) : entries_(length, kEmpty) {}

    // A move: the list moves down by one, the oldest entry falls off.
    void Record(int cell);
    // The list moves up by one over its whole length; returns the cell that
    // was first, or kEmpty.
    int DropFirst();
    void Clear();

    int First() const { return entries_.front(); }
    bool IsEmpty() const { return First() == kEmpty; }
    int Length() const { return static_cast<int>(entries_.size()); }
    // Entry k, counted from 1 as in saved files.
    int Entry(int k) const { return entries_[k - 1]; }
    void SetEntry(int k, int cell) { entries_[k - 1] = static_cast<std::int16_t>(cell); }

private:
    std::vector<std::int16_t> entries_;
};

}  // namespace gridmoor
