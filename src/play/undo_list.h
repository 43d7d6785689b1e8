// SPDX-License-Identifier: GPL-3.0-or-later
// The player's most recent entries, most recent first. Undo empties cells in
// the reverse order of entry; it never brings back an overwritten value.
// Redo brings back what Undo emptied.
#pragma once

#include <cstdint>
#include <optional>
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

// The entries Undo took back, newest first, to be brought back one by one;
// a new entry forgets them.
class RedoList {
public:
    struct Entry {
        int cell;
        int value;
    };

    void Record(int cell, int value) { entries_.push_back({cell, value}); }
    // The entry to bring back, or none.
    std::optional<Entry> Take() {
        if (entries_.empty()) return std::nullopt;
        const Entry last = entries_.back();
        entries_.pop_back();
        return last;
    }
    void Clear() { entries_.clear(); }
    bool IsEmpty() const { return entries_.empty(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace gridmoor
