// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/geometry.h"

namespace gridmoor {
namespace {

struct BoxShape {
    Kind kind;
    int n, boxRows, boxCols;
};

// Listed from smallest to largest, so GeometryOf's table holds each kind at the same index and
// index 2 is Classic.
constexpr BoxShape kShapes[] = {
    {Kind::Junior, 4, 2, 2}, {Kind::Mini, 6, 2, 3}, {Kind::Classic, 9, 3, 3},
    {Kind::Giant, 12, 3, 4}, {Kind::XL, 16, 4, 4},
};

Geometry Build(const BoxShape& s) {
    Geometry g{};
    g.kind = s.kind;
    g.n = s.n;
    g.boxRows = s.boxRows;
    g.boxCols = s.boxCols;
    g.cells = s.n * s.n;
    const int n = s.n;
    // Number of boxes in one band of box rows. For a 6 × 6 grid with 2 × 3 boxes this is 2, so
    // cell row 3, column 4 lands in box (3 / 2) × 2 + 4 / 3 = 3.
    const int boxesAcross = n / s.boxCols;

    for (int cell = 0; cell < g.cells; ++cell) {
        const int r = cell / n, c = cell % n;
        g.rowOf[cell] = static_cast<std::int8_t>(r);
        g.colOf[cell] = static_cast<std::int8_t>(c);
        g.boxOf[cell] = static_cast<std::int8_t>((r / s.boxRows) * boxesAcross + c / s.boxCols);
        const bool main = r == c, anti = r + c == n - 1;
        // A cell on both diagonals exists only for odd n: in a 9 × 9 grid, cell 40 has r = c = 4
        // and r + c = 8, giving code 3.
        g.diagonalCode[cell] = static_cast<std::int8_t>(main && anti ? 3 : main ? 1 : anti ? 2 : -1);
    }

    std::array<int, kMaxN> boxFill{};
    g.boxFirstCell.fill(-1);
    for (int cell = 0; cell < g.cells; ++cell) {
        const int b = g.boxOf[cell];
        if (g.boxFirstCell[b] < 0) g.boxFirstCell[b] = static_cast<std::int16_t>(cell);
        // Cells are visited in row-major order, so each box house lists its cells top row first,
        // left to right.
        g.house[g.boxHouse(b)][boxFill[b]++] = static_cast<std::int16_t>(cell);  // reading order
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            g.house[g.rowHouse(i)][j] = static_cast<std::int16_t>(i * n + j);
            g.house[g.colHouse(i)][j] = static_cast<std::int16_t>(j * n + i);
        }
        g.house[g.mainDiagonal()][i] = static_cast<std::int16_t>(i * (n + 1));
        // Row i, column n−1−i: for n = 4 this walks cells 3, 6, 9, 12.
        g.house[g.antiDiagonal()][i] = static_cast<std::int16_t>((i + 1) * (n - 1));
    }
    return g;
}

}  // namespace

const Geometry& GeometryOf(Kind kind) {
    // Built once, on the first call, and shared by every caller afterwards.
    static const std::array<Geometry, 5> all = [] {
        std::array<Geometry, 5> built{};
        for (std::size_t i = 0; i < built.size(); ++i) built[i] = Build(kShapes[i]);
        return built;
    }();
    for (const Geometry& g : all)
        if (g.kind == kind) return g;
    // A kind with no shape falls back to the Classic geometry.
    return all[2];
}

// Leaves `kind` untouched and returns false when no shape has n cells per house.
bool KindOfSize(int n, Kind& kind) {
    for (const BoxShape& s : kShapes)
        if (s.n == n) {
            kind = s.kind;
            return true;
        }
    return false;
}

}  // namespace gridmoor
