// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/grid_board.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <algorithm>

#include "app/look.h"
#include "screen/notepad_box.h"

namespace gridmoor {

namespace {

// The entry and given font of each kind at its design size; every size is
// scaled to the cell the window leaves, so the grid reads well at any size.
struct KindLook {
    int kindCode;
    int points;           // entry and given font, design size
    double glyphShare;    // font pixel height as a share of the cell at that size
};

constexpr KindLook kLooks[] = {
    {4, 36, 0.50}, {6, 26, 0.52}, {9, 24, 0.56}, {12, 24, 0.46}, {16, 18, 0.44}, {kKillerKindCode, 24, 0.56},
};

const KindLook& LookOf(int kindCode) {
    for (const KindLook& look : kLooks)
        if (look.kindCode == kindCode) return look;
    return kLooks[2];
}

// A warm yellow: clear of the light cyan of a Sudoku X diagonal, and both
// the blue of an entry and the red of a wrong one read well on it.
const QColor kCurrentCell(255, 228, 130);
const QColor kCellLine(150, 160, 170);
const QColor kBoxLine(40, 48, 56);
const QColor kPencil(70, 84, 100);

bool OnDiagonal(const GridVariant& v, int cell) {
    const int r = cell / v.n, c = cell % v.n;
    return r == c || r + c == v.n - 1;
}

// Entry boxes and notepads paint the Base role, labels the Window role.
// Palettes only: a style sheet on a cell would stop later palette changes
// from showing.
void SetCellBackground(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

GridBoard::GridBoard(const GridVariant& variant, QWidget* parent)
    : QWidget(parent), variant_(variant), entryPoints_(variant.cells(), LookOf(variant.kindCode).points) {
    setObjectName("GridBoard");
    setMinimumSize(variant.n * 28, variant.n * 28);
    QFont font("DejaVu Sans");
    for (int cell = 0; cell < cells(); ++cell) {
        auto* box = new QLabel(this);
        box->setObjectName(QString("Box_%1").arg(cell));
        box->setAlignment(Qt::AlignCenter);
        QPalette black = box->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        box->setPalette(black);
        QFont givenFont = font;
        givenFont.setWeight(QFont::DemiBold);
        box->setFont(givenFont);
        box->hide();
        givens_.push_back(box);

        auto* entry = new QLineEdit(this);
        entry->setObjectName(QString("Text1_%1").arg(cell));
        entry->setAlignment(Qt::AlignCenter);
        entry->setFrame(false);
        entry->setFont(font);
        entry->setMaxLength(1);
        entry->setContextMenuPolicy(Qt::NoContextMenu);
        entries_.push_back(entry);

        auto* notepad = new NotepadBox(variant, this);
        notepad->setObjectName(QString("PencilMarkBox_%1").arg(cell));
        notepad->setFrameShape(QFrame::NoFrame);
        notepad->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        notepad->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        notepad->setWordWrapMode(QTextOption::WrapAnywhere);
        notepad->setContextMenuPolicy(Qt::NoContextMenu);
        notepad->document()->setDocumentMargin(1);
        QPalette pencil = notepad->palette();
        pencil.setColor(QPalette::Text, kPencil);
        notepad->setPalette(pencil);
        notepad->hide();
        notepads_.push_back(notepad);
    }
    for (int cell = 0; cell < cells(); ++cell) paintCell(cell);
}

QPlainTextEdit* GridBoard::notepad(int cell) const { return notepads_[cell]; }

void GridBoard::setSymbolMode(SymbolMode mode) {
    for (NotepadBox* notepad : notepads_) notepad->setSymbolMode(mode);
}

int GridBoard::cellOf(const QWidget* child) const {
    for (int cell = 0; cell < cells(); ++cell)
        if (entries_[cell] == child || givens_[cell] == child || notepads_[cell] == child) return cell;
    return -1;
}

void GridBoard::setSudokuX(bool sudokuX) {
    sudokuX_ = sudokuX;
    for (int cell = 0; cell < cells(); ++cell) paintCell(cell);
}

void GridBoard::setCurrentCell(int cell) {
    if (cell == currentCell_) return;
    const int previous = currentCell_;
    currentCell_ = cell;
    if (previous >= 0) paintCell(previous);
    if (cell >= 0) paintCell(cell);
}

QColor GridBoard::cellBackground(int cell) const {
    if (cell == currentCell_) return kCurrentCell;
    return sudokuX_ && OnDiagonal(variant_, cell) ? kLightCyan : QColor(Qt::white);
}

void GridBoard::paintCell(int cell) {
    const QColor colour = cellBackground(cell);
    for (QWidget* box : {static_cast<QWidget*>(entries_[cell]), static_cast<QWidget*>(givens_[cell]),
                         static_cast<QWidget*>(notepads_[cell])})
        SetCellBackground(box, colour);
}

int GridBoard::designPointSize() const { return LookOf(variant_.kindCode).points; }

void GridBoard::setEntryPointSize(int cell, int points) {
    entryPoints_[cell] = points;
    applyEntryFont(cell);
}

void GridBoard::applyEntryFont(int cell) {
    const KindLook& look = LookOf(variant_.kindCode);
    const int pixels = std::max(6, static_cast<int>(cellSize_ * look.glyphShare * entryPoints_[cell] / look.points));
    QFont font = entries_[cell]->font();
    font.setPixelSize(pixels);
    entries_[cell]->setFont(font);
    QFont given = givens_[cell]->font();
    given.setPixelSize(static_cast<int>(cellSize_ * look.glyphShare));
    givens_[cell]->setFont(given);
}

QRect GridBoard::cellRect(int cell) const {
    const int r = cell / variant_.n, c = cell % variant_.n;
    return QRect(origin_.x() + c * cellSize_, origin_.y() + r * cellSize_, cellSize_, cellSize_);
}

// The outer frame lies inside the grid; every other line is centred on its
// boundary. Each line is drawn once, at its width, and no box covers it.
std::pair<int, int> GridBoard::lineSpan(int i, bool vertical) const {
    const int n = variant_.n, at = i * cellSize_;
    const int frame = std::max(3, cellSize_ / 16), box = std::max(2, cellSize_ / 22);
    if (i == 0) return {0, frame};
    if (i == n) return {at - frame, at};
    const bool boxEdge = i % (vertical ? variant_.boxCols : variant_.boxRows) == 0;
    if (!boxEdge) return {at, at + 1};
    return {at - box / 2, at - box / 2 + box};
}

QRect GridBoard::contentRect(int cell) const {
    const int r = cell / variant_.n, c = cell % variant_.n;
    const int left = lineSpan(c, true).second, right = lineSpan(c + 1, true).first;
    const int top = lineSpan(r, false).second, bottom = lineSpan(r + 1, false).first;
    return QRect(origin_.x() + left, origin_.y() + top, right - left, bottom - top);
}

// Every notepad box the same size, that of the narrowest cell less a pixel
// each side, so that the same marks wrap alike in every cell.
QRect GridBoard::notepadRect(int cell) const {
    int width = cellSize_, height = cellSize_;
    for (int i = 0; i < variant_.n; ++i) {
        width = std::min(width, lineSpan(i + 1, true).first - lineSpan(i, true).second);
        height = std::min(height, lineSpan(i + 1, false).first - lineSpan(i, false).second);
    }
    QRect box(0, 0, width - 2, height - 2);
    box.moveCenter(contentRect(cell).center());
    return box;
}

void GridBoard::layOutNotepad(int cell) {
    NotepadBox* notepad = notepads_[cell];
    const QRect inner = notepadRect(cell);
    if (notepad->showsGrid()) {
        notepad->setGeometry(inner);
        return;
    }
    QFont font = notepad->font();
    font.setPixelSize(std::max(7, static_cast<int>(cellSize_ * 0.22)));
    notepad->setFont(font);
    const QFontMetrics metrics(font);
    const QString text = notepad->toPlainText();
    // The 9 × 9 fixes its rule: five digits or four letters fit one line.
    const bool letters = !text.isEmpty() && text[0].isLetter();
    const bool oneLine = variant_.n == 9 ? text.size() <= (letters ? 4 : 5)
                                         : metrics.horizontalAdvance(text) + 8 <= inner.width();
    const int lineHeight = metrics.lineSpacing() + 6;
    if (oneLine)
        notepad->setGeometry(inner.left(), inner.bottom() - lineHeight, inner.width(), lineHeight);
    else
        notepad->setGeometry(inner);
}

void GridBoard::placeCell(int cell) {
    const QRect inner = contentRect(cell);
    entries_[cell]->setGeometry(inner);
    givens_[cell]->setGeometry(inner);
    applyEntryFont(cell);
    layOutNotepad(cell);
}

void GridBoard::resizeEvent(QResizeEvent*) {
    cellSize_ = std::min(width(), height()) / variant_.n;
    const int side = cellSize_ * variant_.n;
    origin_ = QPoint((width() - side) / 2, (height() - side) / 2);
    for (int cell = 0; cell < cells(); ++cell) placeCell(cell);
}

void GridBoard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int n = variant_.n, side = cellSize_ * n;
    p.fillRect(QRect(origin_, QSize(side, side)), Qt::white);
    // Cell lines first, so that where they cross a border the border wins.
    for (bool thinPass : {true, false})
        for (int i = 0; i <= n; ++i)
            for (bool vertical : {true, false}) {
                const auto [first, last] = lineSpan(i, vertical);
                if ((last - first == 1) != thinPass) continue;
                p.fillRect(vertical ? QRect(origin_.x() + first, origin_.y(), last - first, side)
                                    : QRect(origin_.x(), origin_.y() + first, side, last - first),
                           thinPass ? kCellLine : kBoxLine);
            }
}

}  // namespace gridmoor
