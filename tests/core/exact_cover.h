// SPDX-License-Identifier: GPL-3.0-or-later
// A solution counter by exact cover (dancing links), for tests only. The
// plain backtracking counter of backtrack.h is too slow to prove a
// near-minimal 16 × 16 unique; this one, a different algorithm from the
// search that makes the stored tables, does it in milliseconds.
//
// Rows are the choices "symbol d in cell c"; columns are the constraints
// "cell c filled" and "house h holds d" (the diagonals too under
// Sudoku X). Givens select their rows before the search; the search then
// always branches on the column with the fewest rows left.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/geometry.h"

namespace gridmoor::testing {

class ExactCover {
public:
    ExactCover(Kind kind, bool sudokuX) : geo_(GeometryOf(kind)), sudokuX_(sudokuX) {}

    // Completions of `givens` (values 0 … N per cell), counted up to `limit`.
    int Count(const std::array<std::int16_t, kMaxCells>& givens, int limit) {
        Build();
        limit_ = limit;
        found_ = 0;
        for (int cell = 0; cell < geo_.cells; ++cell) {
            const int d = givens[cell];
            if (d == 0) continue;
            if (d < 0 || d > geo_.n) return 0;
            const int first = rowFirst_[static_cast<std::size_t>(cell * geo_.n + d - 1)];
            // A given whose constraint another given already met clashes.
            int j = first;
            do {
                if (covered_[static_cast<std::size_t>(col_[j])]) return 0;
                j = right_[j];
            } while (j != first);
            do {
                Cover(col_[j]);
                j = right_[j];
            } while (j != first);
        }
        Search();
        return found_;
    }

private:
    int HouseCount() const { return geo_.houseCount(sudokuX_ && (geo_.kind == Kind::Mini || geo_.kind == Kind::Classic)); }

    void Build() {
        const int n = geo_.n;
        const int columns = geo_.cells + HouseCount() * n;
        root_ = columns;
        left_.assign(static_cast<std::size_t>(columns + 1), 0);
        right_ = up_ = down_ = col_ = left_;
        size_.assign(static_cast<std::size_t>(columns), 0);
        covered_.assign(static_cast<std::size_t>(columns), false);
        for (int c = 0; c <= columns; ++c) {
            left_[c] = c == 0 ? columns : c - 1;
            right_[c] = c == columns ? 0 : c + 1;
            up_[c] = down_[c] = col_[c] = c;
        }
        std::vector<std::vector<int>> housesOf(static_cast<std::size_t>(geo_.cells));
        for (int h = 0; h < HouseCount(); ++h)
            for (int i = 0; i < n; ++i) housesOf[static_cast<std::size_t>(geo_.house[h][i])].push_back(h);
        rowFirst_.assign(static_cast<std::size_t>(geo_.cells * n), -1);
        for (int cell = 0; cell < geo_.cells; ++cell) {
            for (int d = 0; d < n; ++d) {
                std::vector<int> cols{cell};
                for (int h : housesOf[static_cast<std::size_t>(cell)]) cols.push_back(geo_.cells + h * n + d);
                int first = -1;
                for (int c : cols) {
                    const int node = static_cast<int>(col_.size());
                    col_.push_back(c);
                    up_.push_back(up_[c]);
                    down_.push_back(c);
                    down_[up_[c]] = node;
                    up_[c] = node;
                    ++size_[static_cast<std::size_t>(c)];
                    if (first < 0) {
                        first = node;
                        left_.push_back(node);
                        right_.push_back(node);
                    } else {
                        left_.push_back(left_[first]);
                        right_.push_back(first);
                        right_[left_[first]] = node;
                        left_[first] = node;
                    }
                }
                rowFirst_[static_cast<std::size_t>(cell * n + d)] = first;
            }
        }
    }

    void Cover(int c) {
        covered_[static_cast<std::size_t>(c)] = true;
        right_[left_[c]] = right_[c];
        left_[right_[c]] = left_[c];
        for (int i = down_[c]; i != c; i = down_[i])
            for (int j = right_[i]; j != i; j = right_[j]) {
                down_[up_[j]] = down_[j];
                up_[down_[j]] = up_[j];
                --size_[static_cast<std::size_t>(col_[j])];
            }
    }

    void Uncover(int c) {
        for (int i = up_[c]; i != c; i = up_[i])
            for (int j = left_[i]; j != i; j = left_[j]) {
                ++size_[static_cast<std::size_t>(col_[j])];
                down_[up_[j]] = j;
                up_[down_[j]] = j;
            }
        right_[left_[c]] = c;
        left_[right_[c]] = c;
        covered_[static_cast<std::size_t>(c)] = false;
    }

    void Search() {
        if (right_[root_] == root_) {
            ++found_;
            return;
        }
        int c = right_[root_];
        for (int k = right_[c]; k != root_; k = right_[k])
            if (size_[static_cast<std::size_t>(k)] < size_[static_cast<std::size_t>(c)]) c = k;
        if (size_[static_cast<std::size_t>(c)] == 0) return;
        Cover(c);
        for (int r = down_[c]; r != c && found_ < limit_; r = down_[r]) {
            for (int j = right_[r]; j != r; j = right_[j]) Cover(col_[j]);
            Search();
            for (int j = left_[r]; j != r; j = left_[j]) Uncover(col_[j]);
        }
        Uncover(c);
    }

    const Geometry& geo_;
    bool sudokuX_;
    int root_ = 0;
    std::vector<int> left_, right_, up_, down_, col_, size_, rowFirst_;
    std::vector<bool> covered_;
    int limit_ = 2;
    int found_ = 0;
};

}  // namespace gridmoor::testing
