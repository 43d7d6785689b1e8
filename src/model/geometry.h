// SPDX-License-Identifier: GPL-3.0-or-later
// The shape of one grid kind: cells, houses in their walking orders, and
// each cell's place in them. Built once per kind and shared read-only.
//
// Conventions: a cell is its row-major index (0 … N×N−1). Houses are
// numbered rows 0…N−1, columns N…2N−1, boxes 2N…3N−1, then the main
// diagonal 3N and the anti-diagonal 3N+1 (houses only under Sudoku X).
#pragma once

#include <array>
#include <cstdint>

namespace gridmoor {

inline constexpr int kMaxN = 16;
inline constexpr int kMaxCells = kMaxN * kMaxN;
inline constexpr int kMaxHouses = 3 * kMaxN + 2;
inline constexpr int kNoHouse = -1;

enum class Kind { Junior = 4, Mini = 6, Classic = 9, Giant = 12, XL = 16 };

struct Geometry {
    Kind kind;
    int n;            // symbols and cells per house
    int boxRows;      // box height
    int boxCols;      // box width
    int cells;        // n × n

    std::array<std::array<std::int16_t, kMaxN>, kMaxHouses> house{};  // cells in walking order
    std::array<std::int8_t, kMaxCells> rowOf{};
    std::array<std::int8_t, kMaxCells> colOf{};
    std::array<std::int8_t, kMaxCells> boxOf{};            // BoxOfCell
    std::array<std::int16_t, kMaxN> boxFirstCell{};       // BoxFirstCell
    // DiagonalCode: −1 on neither diagonal, 1 main only, 2 anti only, 3 both.
    std::array<std::int8_t, kMaxCells> diagonalCode{};

    int rowHouse(int r) const { return r; }
    int colHouse(int c) const { return n + c; }
    int boxHouse(int b) const { return 2 * n + b; }
    int rowHouseOf(int cell) const { return rowHouse(rowOf[cell]); }
    int colHouseOf(int cell) const { return colHouse(colOf[cell]); }
    int boxHouseOf(int cell) const { return boxHouse(boxOf[cell]); }
    int mainDiagonal() const { return 3 * n; }
    int antiDiagonal() const { return 3 * n + 1; }
    int houseCount(bool sudokuX) const { return sudokuX ? 3 * n + 2 : 3 * n; }

    bool onMain(int cell) const { return diagonalCode[cell] == 1 || diagonalCode[cell] == 3; }
    bool onAnti(int cell) const { return diagonalCode[cell] == 2 || diagonalCode[cell] == 3; }
    // The one diagonal a cell is tested and cleared along: the main diagonal
    // wins for a cell on both (the 9 × 9 centre).
    int diagonalOf(int cell, bool sudokuX) const {
        if (!sudokuX) return kNoHouse;
        if (onMain(cell)) return mainDiagonal();
        if (onAnti(cell)) return antiDiagonal();
        return kNoHouse;
    }
    bool isBottomRow(int cell) const { return cell >= cells - n; }
};

// The geometry of a kind, built on first use.
const Geometry& GeometryOf(Kind kind);

// The kind whose grid has this many cells per house, if any.
bool KindOfSize(int n, Kind& kind);

}  // namespace gridmoor
