// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/shape_selector.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "killer/cage_layout.h"
#include "platform/fonts.h"

namespace gridmoor {

// The picture never takes keyboard focus, so clicking it leaves focus where it was. WA_Hover
// repaints it as the mouse enters and leaves, which drives the highlight in paintEvent.
ShapePicture::ShapePicture(int code, QWidget* parent) : QAbstractButton(parent), code_(code) {
    setObjectName(QString("Shapes_%1").arg(code));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setMinimumSize(34, 34);
    setAttribute(Qt::WA_Hover);
    setToolTip(QString(" %1 ").arg(QChar(ShapeCharacter(code))));
}

void ShapePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The picture is the largest centred square that fits, less one pixel so drawRect's outline
    // stays inside. For example, a 40 × 34 widget gives side 33 at (3, 0).
    const int side = std::min(width(), height()) - 1;
    const QRect cell((width() - side) / 2, (height() - side) / 2, side, side);
    p.fillRect(cell, underMouse() ? QColor(255, 244, 200) : QColor(Qt::white));
    p.setPen(QColor(150, 160, 170));
    p.drawRect(cell);

    p.setPen(QColor(150, 160, 170));
    QFont key = Verdana(8);
    p.setFont(key);
    p.drawText(cell, Qt::AlignCenter, QString(QChar(ShapeCharacter(code_))));

    QPen pen(QColor(30, 36, 44));
    pen.setWidth(2);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({2.0, 1.5});
    p.setPen(pen);
    // The inset is a sixth of the side but at least 4 pixels. With side 33 it is 5, so the dashed
    // borders sit 5 pixels in from the square.
    const int inset = std::max(4, side / 6);
    const QRect r = cell.adjusted(inset, inset, -inset, -inset);
    // Only the sides that BordersOf marks for this shape code get a dashed line.
    const Borders b = BordersOf(code_);
    // As on the grid: a border runs on to the cell's edge where the cage does.
    const int x1 = b.left ? r.left() : cell.left() + 1, x2 = b.right ? r.right() : cell.right();
    const int y1 = b.top ? r.top() : cell.top() + 1, y2 = b.bottom ? r.bottom() : cell.bottom();
    if (b.top) p.drawLine(x1, r.top(), x2, r.top());
    if (b.bottom) p.drawLine(x1, r.bottom(), x2, r.bottom());
    if (b.left) p.drawLine(r.left(), y1, r.left(), y2);
    if (b.right) p.drawLine(r.right(), y1, r.right(), y2);
}

ShapeSelector::ShapeSelector(QWidget* parent) : QFrame(parent) {
    setObjectName("ShapeSelector");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    auto* text = new QLabel(QStringLiteral("Highlight a cell, then select one of these shapes"), this);
    text->setFont(Verdana(9, true));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    // Codes 1 to kShapeKinds fill rows of four. For example, code 6 lands in row 1, column 1.
    for (int code = 1; code <= kShapeKinds; ++code) {
        auto* picture = new ShapePicture(code, this);
        grid->addWidget(picture, (code - 1) / 4, (code - 1) % 4);
        // code is captured by value, so each picture reports its own shape code.
        connect(picture, &QAbstractButton::clicked, this, [this, code] { emit shapeChosen(code); });
    }
    layout->addLayout(grid);
}

}  // namespace gridmoor
