// SPDX-License-Identifier: GPL-3.0-or-later
// The grid of a play screen: per cell an entry box (`Text1`), a label for a
// given (`Box`) and a notepad box (`PencilMarkBox`), laid out in square
// cells under thin cell lines and thick box lines. It draws and places;
// what the cells mean is the screen's business.
#pragma once

#include <QColor>

#include <QWidget>
#include <utility>
#include <vector>

#include "model/symbols.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace gridmoor {

class NotepadBox;

class GridBoard : public QWidget {
    Q_OBJECT

public:
    GridBoard(const GridVariant& variant, QWidget* parent = nullptr);

    const GridVariant& variant() const { return variant_; }
    int cells() const { return variant_.cells(); }

    QLineEdit* entry(int cell) const { return entries_[cell]; }
    QLabel* given(int cell) const { return givens_[cell]; }
    QPlainTextEdit* notepad(int cell) const;
    int cellOf(const QWidget* child) const;

    // The cells' backgrounds, the same for a cell's entry box, given label
    // and notepad box: light cyan on both diagonals while `sudokuX`, white
    // elsewhere, and the current cell — where typing goes — in a colour of
    // its own that neither shading nor red or blue text is mistaken for.
    void setSudokuX(bool sudokuX);
    bool sudokuX() const { return sudokuX_; }
    // -1: no cell is current.
    void setCurrentCell(int cell);
    int currentCell() const { return currentCell_; }
    QColor cellBackground(int cell) const;

    // The square of a cell, lines included, in board coordinates.
    QRect cellRect(int cell) const;
    // The part of a cell between its lines, where its boxes lie.
    QRect contentRect(int cell) const;

    // An entry box's font relative to the kind's size (blank-grid entry on
    // the 9 × 9 can make it smaller).
    void setEntryPointSize(int cell, int points);
    int entryPointSize(int cell) const { return entryPoints_[cell]; }
    int designPointSize() const;

    // Places a notepad box for its text: on the small grids a short text on
    // one line low in the cell, a longer one over the whole cell; on the
    // large grids, whose boxes lay their marks out in a grid, the whole cell.
    void layOutNotepad(int cell);
    // The mode the notepad boxes of the large grids show their marks in.
    void setSymbolMode(SymbolMode mode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The pixels, from the grid's left or top edge, that the line at
    // boundary i (0 … N) covers: [first, second).
    std::pair<int, int> lineSpan(int i, bool vertical) const;
    QRect notepadRect(int cell) const;
    void placeCell(int cell);
    void paintCell(int cell);
    void applyEntryFont(int cell);

    const GridVariant& variant_;
    std::vector<QLineEdit*> entries_;
    std::vector<QLabel*> givens_;
    std::vector<NotepadBox*> notepads_;
    std::vector<int> entryPoints_;
    bool sudokuX_ = false;
    int currentCell_ = -1;
    int cellSize_ = 0;
    QPoint origin_;
};

}  // namespace gridmoor
