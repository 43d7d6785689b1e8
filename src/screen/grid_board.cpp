// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/grid_board.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <algorithm>
#include <map>

#include "killer/cage_layout.h"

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
// A light lavender: apart from the yellow, the cyan and white, and every
// text colour of an entry reads on it.
const QColor kSameSymbol(230, 222, 255);
const QColor kCellLine(150, 160, 170);
const QColor kBoxLine(40, 48, 56);
const QColor kPencil(70, 84, 100);
const QColor kCageLine(52, 60, 70);

// A killer total's print, and the digit's print, as shares of a cell.
constexpr double kTotalShare = 0.21;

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

// The cage borders and totals, over every box of the grid. Each border
// runs just inside its cell and on to the cell's edge where the cage goes
// on, so that the borders of neighbouring cells join into one outline;
// touching pieces are drawn as one line, so its dots run on evenly.
class CageLayer : public QWidget {
public:
    explicit CageLayer(GridBoard& board) : QWidget(&board), board_(board) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        drawBorders(p);
        drawTotals(p);
    }

private:
    // Runs of a line, by the coordinate across it: [from, to) along it.
    using Runs = std::map<int, std::vector<std::pair<int, int>>>;

    static Borders bordersOf(const GridBoard& b, int cell) { return BordersOf(b.shapeCodes_[cell]); }

    QRect insetRect(int cell) const { return board_.cageRect(cell); }

    void collect(int cell, Runs& across, Runs& down) const {
        const int n = board_.variant_.n, row = cell / n, col = cell % n;
        const Borders b = bordersOf(board_, cell);
        const QRect r = insetRect(cell), whole = board_.cellRect(cell);
        const int left = whole.left(), right = whole.right() + 1, top = whole.top(), bottom = whole.bottom() + 1;
        const int x1 = b.left ? r.left() : left, x2 = b.right ? r.right() + 1 : right;
        const int y1 = b.top ? r.top() : top, y2 = b.bottom ? r.bottom() + 1 : bottom;
        // A total stands in its cage's corner: the borders start beyond it.
        const QRect total = totalPatch(cell);
        const int topFrom = total.isNull() ? x1 : total.right() + 2, leftFrom = total.isNull() ? y1 : total.bottom() + 2;
        if (b.top) across[r.top()].push_back({topFrom, x2});
        if (b.bottom) across[r.bottom()].push_back({x1, x2});
        if (b.left) down[r.left()].push_back({leftFrom, y2});
        if (b.right) down[r.right()].push_back({y1, y2});
        // An inside corner: the cell is open on both sides, and a
        // neighbour's border comes up to its edge there.
        const auto has = [&](int r2, int c2, bool Borders::*side) {
            return r2 >= 0 && r2 < n && c2 >= 0 && c2 < n && board_.shapeCodes_[r2 * n + c2] != 0 &&
                   bordersOf(board_, r2 * n + c2).*side;
        };
        if (!b.top && !b.left) {
            if (has(row - 1, col, &Borders::left)) down[r.left()].push_back({top, r.top() + 1});
            if (has(row, col - 1, &Borders::top)) across[r.top()].push_back({left, r.left() + 1});
        }
        if (!b.top && !b.right) {
            if (has(row - 1, col, &Borders::right)) down[r.right()].push_back({top, r.top() + 1});
            if (has(row, col + 1, &Borders::top)) across[r.top()].push_back({r.right(), right});
        }
        if (!b.bottom && !b.left) {
            if (has(row + 1, col, &Borders::left)) down[r.left()].push_back({r.bottom(), bottom});
            if (has(row, col - 1, &Borders::bottom)) across[r.bottom()].push_back({left, r.left() + 1});
        }
        if (!b.bottom && !b.right) {
            if (has(row + 1, col, &Borders::right)) down[r.right()].push_back({r.bottom(), bottom});
            if (has(row, col + 1, &Borders::bottom)) across[r.bottom()].push_back({r.right(), right});
        }
    }

    // Dotted, with a whole dash at each end of a line, so that corners
    // always close.
    static void drawRuns(QPainter& p, Runs& runs, bool vertical, const QPen& dotted, int dash) {
        QPen solid = dotted;
        solid.setStyle(Qt::SolidLine);
        const auto line = [&](int at, int from, int to) {
            if (vertical) p.drawLine(at, from, at, to);
            else p.drawLine(from, at, to, at);
        };
        for (auto& [at, pieces] : runs) {
            std::sort(pieces.begin(), pieces.end());
            for (std::size_t i = 0; i < pieces.size();) {
                auto [from, to] = pieces[i];
                for (++i; i < pieces.size() && pieces[i].first <= to; ++i) to = std::max(to, pieces[i].second);
                p.setPen(dotted);
                line(at, from, to - 1);
                p.setPen(solid);
                line(at, from, std::min(to - 1, from + dash - 1));
                line(at, std::max(from, to - dash), to - 1);
            }
        }
    }

    void drawBorders(QPainter& p) const {
        Runs across, down;
        for (int cell = 0; cell < board_.cells(); ++cell)
            if (board_.shapeCodes_[cell] != 0) collect(cell, across, down);
        const int width = std::max(1, board_.cellSize_ / 36);
        QPen pen(kCageLine);
        pen.setWidth(width);
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({2.5, 2.0});
        const int dash = static_cast<int>(2.5 * width + 0.5);
        drawRuns(p, across, false, pen, dash);
        drawRuns(p, down, true, pen, dash);
    }

    // Where a cell's total stands, over the corner its borders start from;
    // null where it shows none.
    QRect totalPatch(int cell) const {
        if (board_.totals_[cell] <= 0) return {};
        const QFontMetrics metrics(board_.totalFont());
        const QString text = QString::number(board_.totals_[cell]);
        return {insetRect(cell).topLeft() - QPoint(1, 1), QSize(metrics.horizontalAdvance(text) + 4, metrics.height())};
    }

    void drawTotals(QPainter& p) const {
        p.setFont(board_.totalFont());
        p.setPen(Qt::black);
        for (int cell = 0; cell < board_.cells(); ++cell) {
            const QRect patch = totalPatch(cell);
            if (!patch.isNull()) p.drawText(patch, Qt::AlignCenter, QString::number(board_.totals_[cell]));
        }
    }

    GridBoard& board_;
};

GridBoard::GridBoard(const GridVariant& variant, QWidget* parent)
    : QWidget(parent),
      variant_(variant),
      entryPoints_(variant.cells(), LookOf(variant.kindCode).points),
      shapeCodes_(variant.cells(), 0),
      totals_(variant.cells(), 0),
      totalsBoxes_(variant.cells(), false),
      highlighted_(variant.cells(), false) {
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
    if (variant.kindCode == kKillerKindCode) cageLayer_ = new CageLayer(*this);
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

void GridBoard::setHighlighted(const std::vector<bool>& cells) {
    for (int cell = 0; cell < this->cells(); ++cell) {
        if (highlighted_[cell] == cells[cell]) continue;
        highlighted_[cell] = cells[cell];
        paintCell(cell);
    }
}

QColor GridBoard::cellBackground(int cell) const {
    if (cell == currentCell_) return kCurrentCell;
    if (highlighted_[cell]) return kSameSymbol;
    return sudokuX_ && OnDiagonal(variant_, cell) ? kLightCyan : QColor(Qt::white);
}

void GridBoard::paintCell(int cell) {
    const QColor colour = cellBackground(cell);
    for (QWidget* box : {static_cast<QWidget*>(entries_[cell]), static_cast<QWidget*>(givens_[cell]),
                         static_cast<QWidget*>(notepads_[cell])})
        SetCellBackground(box, colour);
    if (cageLayer_ != nullptr) cageLayer_->update();
}

int GridBoard::designPointSize() const { return LookOf(variant_.kindCode).points; }

void GridBoard::setEntryPointSize(int cell, int points) {
    entryPoints_[cell] = points;
    applyEntryFont(cell);
}

QRect GridBoard::cageRect(int cell) const {
    const int inset = std::max(2, cellSize_ / 14);
    return contentRect(cell).adjusted(inset, inset, -inset, -inset);
}

QFont GridBoard::totalFont() const {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(7, static_cast<int>(cellSize_ * kTotalShare)));
    return font;
}

void GridBoard::setShapeCode(int cell, int code) {
    if (shapeCodes_[cell] == code) return;
    shapeCodes_[cell] = code;
    if (cageLayer_ != nullptr) cageLayer_->update();
}

void GridBoard::setTotal(int cell, int total) {
    if (totals_[cell] == total) return;
    totals_[cell] = total;
    placeEntryText(cell);
    if (cageLayer_ != nullptr) cageLayer_->update();
}

void GridBoard::setTotalsBox(int cell, bool totalsBox) {
    totalsBoxes_[cell] = totalsBox;
    entries_[cell]->setAlignment(totalsBox ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);
    setEntryPointSize(cell, totalsBox ? 14 : designPointSize());
    placeEntryText(cell);
}

// A digit sits right of and below a total, clear of its print; a total
// being typed stands in the corner where it will be shown.
void GridBoard::placeEntryText(int cell) {
    const int shift = cellSize_ / 8;
    const QRect inside = cageRect(cell), content = contentRect(cell);
    if (totalsBoxes_[cell])
        entries_[cell]->setTextMargins(inside.left() - content.left() + 2, inside.top() - content.top() + 2, 0, 0);
    else if (totals_[cell] > 0) entries_[cell]->setTextMargins(shift, shift, 0, 0);
    else entries_[cell]->setTextMargins(0, 0, 0, 0);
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
    // On the Killer screen the marks stay inside the cage borders and below
    // the total's line.
    if (cageLayer_ != nullptr) {
        const QRect content = contentRect(cell), inside = cageRect(cell);
        const int inset = inside.left() - content.left() + 3;
        box.adjust(inset, inset + QFontMetrics(totalFont()).height() - 4, -inset, -inset + 2);
    }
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
    font.setPixelSize(std::max(7, static_cast<int>(cellSize_ * (cageLayer_ != nullptr ? 0.19 : 0.22))));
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
    placeEntryText(cell);
    layOutNotepad(cell);
}

void GridBoard::resizeEvent(QResizeEvent*) {
    cellSize_ = std::min(width(), height()) / variant_.n;
    const int side = cellSize_ * variant_.n;
    origin_ = QPoint((width() - side) / 2, (height() - side) / 2);
    for (int cell = 0; cell < cells(); ++cell) placeCell(cell);
    if (cageLayer_ != nullptr) {
        cageLayer_->setGeometry(rect());
        cageLayer_->raise();
    }
}

void GridBoard::mousePressEvent(QMouseEvent* event) {
    for (int cell = 0; cell < cells(); ++cell)
        if (cellRect(cell).contains(event->position().toPoint())) {
            emit cellPressed(cell);
            return;
        }
    QWidget::mousePressEvent(event);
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
