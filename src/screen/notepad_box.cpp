// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/notepad_box.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "play/notepad.h"

namespace gridmoor {

namespace {

QString ToText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

NotepadBox::NotepadBox(const GridVariant& variant, QWidget* parent)
    : QPlainTextEdit(parent),
      variant_(variant),
      columns_(variant.n == 16 ? 4 : variant.n == 12 ? 3 : 0),
      rows_(columns_ > 0 ? variant.n / columns_ : 0) {}

void NotepadBox::setSymbolMode(SymbolMode mode) {
    mode_ = mode;
    viewport()->update();
}

QRectF NotepadBox::slotRect(int value) const {
    const QRectF area = QRectF(viewport()->rect()).adjusted(1, 1, -1, -1);
    const double width = area.width() / columns_, height = area.height() / rows_;
    const int index = value - 1;
    return {area.left() + (index % columns_) * width, area.top() + (index / columns_) * height, width, height};
}

// As large as the slots allow: capitals and digits seven tenths of a slot
// high, unless the widest symbol of the mode would then leave too little
// room beside its neighbours.
int NotepadBox::symbolPixelSize() const {
    const QRectF slot = slotRect(1);
    QFont probe = font();
    probe.setPixelSize(100);
    const QFontMetricsF metrics(probe);
    double widest = 1;
    for (int value = 1; value <= variant_.n; ++value)
        widest = std::max(widest, metrics.horizontalAdvance(ToText(SymbolText(variant_.kindCode, mode_, value))));
    const double byHeight = slot.height() * 0.7 * 100 / metrics.capHeight();
    const double byWidth = slot.width() * 0.85 * 100 / widest;
    return std::max(1, static_cast<int>(std::min(byHeight, byWidth)));
}

void NotepadBox::paintEvent(QPaintEvent* event) {
    if (!showsGrid()) {
        QPlainTextEdit::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().brush(QPalette::Base));
    QFont symbols = font();
    symbols.setPixelSize(symbolPixelSize());
    painter.setFont(symbols);
    painter.setPen(palette().color(QPalette::Text));
    const Mask listed = NotepadMarksListed(toPlainText().toStdString(), variant_.kindCode, mode_);
    for (int value = 1; value <= variant_.n; ++value)
        if (listed & Bit(value))
            painter.drawText(slotRect(value), Qt::AlignCenter, ToText(SymbolText(variant_.kindCode, mode_, value)));
}

// The text has no place to click into while the grid stands in for it:
// a click takes the focus and types on at the end.
void NotepadBox::mousePressEvent(QMouseEvent* event) {
    if (!showsGrid()) return QPlainTextEdit::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    moveCursor(QTextCursor::End);
}

void NotepadBox::mouseMoveEvent(QMouseEvent* event) {
    if (!showsGrid()) QPlainTextEdit::mouseMoveEvent(event);
}

void NotepadBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!showsGrid()) QPlainTextEdit::mouseDoubleClickEvent(event);
}

}  // namespace gridmoor
