// SPDX-License-Identifier: GPL-3.0-or-later
// The grid of a play screen: per cell an entry box (`Text1`), a label for a
// given (`Box`) and a notepad box (`PencilMarkBox`), laid out in square
// cells under thin cell lines and thick box lines. On the Killer screen a
// layer over the cells draws each cell's cage borders, dotted just inside
// it, and each cage's total in small print in its first cell. It draws and
// places; what the cells mean is the screen's business.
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

class CageLayer;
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
    // The cells that show the symbol the player is looking at, lit in a
    // light colour of their own under the current cell's and over the
    // diagonals' shading.
    void setHighlighted(const std::vector<bool>& cells);
    bool highlighted(int cell) const { return highlighted_[cell]; }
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

    // Killer: the sides of the cell that carry a cage border, as a shape
    // code (0: none), and the total shown in its top-left corner (0: none).
    // An entry box keeps its digit clear of a total.
    void setShapeCode(int cell, int code);
    int shapeCode(int cell) const { return shapeCodes_[cell]; }
    void setTotal(int cell, int total);
    int total(int cell) const { return totals_[cell]; }
    // Killer cage entry: the cell's entry box takes a cage's total, in
    // smaller print from its left, or (false) a digit as usual.
    void setTotalsBox(int cell, bool totalsBox);

signals:
    // A press on a cell whose entry box and notepad box are hidden.
    void cellPressed(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The pixels, from the grid's left or top edge, that the line at
    // boundary i (0 … N) covers: [first, second).
    std::pair<int, int> lineSpan(int i, bool vertical) const;
    QRect notepadRect(int cell) const;
    // Killer: the rectangle a cell's cage borders run along, and the
    // totals' print.
    QRect cageRect(int cell) const;
    QFont totalFont() const;
    void placeCell(int cell);
    void paintCell(int cell);
    void applyEntryFont(int cell);
    void placeEntryText(int cell);
    friend class CageLayer;

    const GridVariant& variant_;
    std::vector<QLineEdit*> entries_;
    std::vector<QLabel*> givens_;
    std::vector<NotepadBox*> notepads_;
    std::vector<int> entryPoints_;
    std::vector<int> shapeCodes_;
    std::vector<int> totals_;
    std::vector<bool> totalsBoxes_;
    std::vector<bool> highlighted_;
    CageLayer* cageLayer_ = nullptr;
    bool sudokuX_ = false;
    int currentCell_ = -1;
    int cellSize_ = 0;
    QPoint origin_;
};

}  // namespace gridmoor
