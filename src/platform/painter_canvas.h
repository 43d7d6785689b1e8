// SPDX-License-Identifier: GPL-3.0-or-later
// A Canvas over a QPainter: twips in, device pixels out. The printed page
// and the clipboard picture both draw through it.
#pragma once

#include <QFont>

#include "render/canvas.h"

class QPainter;

namespace gridmoor {

class PainterCanvas : public Canvas {
public:
    // `dotsPerInch` of the device; the font starts as Arial, 10 points.
    PainterCanvas(QPainter& painter, double dotsPerInch);

    void SetLineWidth(int pixels) override;
    void SetFontName(std::string_view name) override;
    void SetFontSize(double points) override;
    void SetBold(bool bold) override;
    void SetItalic(bool italic) override;
    int TextWidth(std::string_view text) const override;
    void Line(int x1, int y1, int x2, int y2) override;
    void DottedLine(int x1, int y1, int x2, int y2) override;
    void Box(int x, int y, int width, int height) override;
    void FilledBox(int x, int y, int width, int height, Rgb colour) override;
    void Text(int x, int y, std::string_view text) override;

private:
    double Px(int twips) const { return twips * scale_; }
    void ApplyFont();

    QPainter& painter_;
    double scale_;  // device pixels per twip
    QFont font_;
};

}  // namespace gridmoor
