// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/painter_canvas.h"

#include <QFontMetricsF>
#include <QPainter>

namespace gridmoor {

namespace {

// Square ends and corners: a line stops where it is meant to, and no end
// pokes out where lines meet.
QPen LinePen(int pixels) { return QPen(Qt::black, pixels, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin); }

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter, double dotsPerInch)
    : painter_(painter), scale_(dotsPerInch / 1440.0), font_(QStringLiteral("Arial")) {
    font_.setPointSizeF(10);
    // A one-pixel black line with no fill is the starting state.
    painter_.setPen(LinePen(1));
    painter_.setBrush(Qt::NoBrush);
    ApplyFont();
}

// Line widths are device pixels and are not scaled from twips.
void PainterCanvas::SetLineWidth(int pixels) { painter_.setPen(LinePen(pixels)); }

void PainterCanvas::SetFontName(std::string_view name) {
    font_.setFamily(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
    ApplyFont();
}

void PainterCanvas::SetFontSize(double points) {
    font_.setPointSizeF(points);
    ApplyFont();
}

void PainterCanvas::SetBold(bool bold) {
    font_.setBold(bold);
    ApplyFont();
}

void PainterCanvas::SetItalic(bool italic) {
    font_.setItalic(italic);
    ApplyFont();
}

// Sizes in points follow the device's resolution, as twips do.
void PainterCanvas::ApplyFont() {
    // font_ keeps the size in points; only the copy given to the painter carries pixels.
    QFont scaled = font_;
    // Points × 20 gives twips, and × scale_ gives pixels. At 96 dpi, 10 points is 200 twips ×
    // 0.0667 ≈ 13 pixels, never below 1.
    scaled.setPixelSize(std::max(1, qRound(font_.pointSizeF() * 20 * scale_)));
    painter_.setFont(scaled);
}

int PainterCanvas::TextWidth(std::string_view text) const {
    const QFontMetricsF metrics(painter_.font());
    // The width is measured in device pixels and divided back into twips.
    return qRound(metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size()))) / scale_);
}

void PainterCanvas::Line(int x1, int y1, int x2, int y2) {
    painter_.drawLine(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2)));
}

void PainterCanvas::DottedLine(int x1, int y1, int x2, int y2) {
    QPen pen = painter_.pen();
    // The line is drawn with the current width in dots, then the saved pen is restored.
    const QPen solid = pen;
    pen.setStyle(Qt::DotLine);
    painter_.setPen(pen);
    painter_.drawLine(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2)));
    painter_.setPen(solid);
}

void PainterCanvas::Box(int x, int y, int width, int height) {
    // The brush is cleared so a Box is always an outline.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(Px(x), Px(y), Px(width), Px(height)));
}

void PainterCanvas::FilledBox(int x, int y, int width, int height, Rgb colour) {
    const QColor fill(colour.red, colour.green, colour.blue);
    // fillRect leaves pen and brush untouched and draws no border.
    painter_.fillRect(QRectF(Px(x), Px(y), Px(width), Px(height)), fill);
}

void PainterCanvas::Text(int x, int y, std::string_view text) {
    const QFontMetricsF metrics(painter_.font());
    // `y` is the top of the text; adding the ascent turns it into the baseline that drawText
    // expects.
    painter_.drawText(QPointF(Px(x), Px(y) + metrics.ascent()),
                      QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

}  // namespace gridmoor
