// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

#include "model/symbols.h"

namespace gridmoor {

// A cell's notepad box (`PencilMarkBox`). On the small grids it shows its
// text as typed. On the 12 × 12 and 16 × 16 a line of up to sixteen marks
// would be too small to read, so it lays the symbols its text lists out in
// a fixed grid instead — one place per symbol in the order of their values,
// four rows of four on the 16 × 16 and four rows of three on the 12 × 12 —
// in the largest size that fits; the text itself stays as the player typed
// it.
class NotepadBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit NotepadBox(const GridVariant& variant, QWidget* parent = nullptr);

    void setSymbolMode(SymbolMode mode);
    bool showsGrid() const { return columns_ > 0; }
    // Where the symbol of `value` goes, in the box's viewport.
    QRectF slotRect(int value) const;
    // The pixel size of the symbols in the grid.
    int symbolPixelSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const GridVariant& variant_;
    SymbolMode mode_ = SymbolMode::Numbers;
    int columns_ = 0;  // of the grid; 0 shows the text
    int rows_ = 0;
};

}  // namespace gridmoor
