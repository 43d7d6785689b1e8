// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing surface measured in twips (1440 to the inch) from its top-left
// corner: a printed page or a clipboard picture. Layouts draw through it and
// never know which one they have.
//
// Like a printer, a canvas keeps its state between calls: lines are drawn in
// the current line width, text in the current font. A layout sets only what
// it means to set; whatever it leaves alone stays as the surface has it.
#pragma once

#include <cstdint>
#include <string_view>

namespace gridmoor {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kLightCyanRgb{192, 255, 255};  // Sudoku X diagonal cells

class Canvas {
public:
    virtual ~Canvas() = default;

    // In device pixels (printer pixels on a page, screen pixels on a
    // picture), as the surface counts them.
    virtual void SetLineWidth(int pixels) = 0;
    virtual void SetFontName(std::string_view name) = 0;
    // In points, 20 twips each.
    virtual void SetFontSize(double points) = 0;
    virtual void SetBold(bool bold) = 0;
    virtual void SetItalic(bool italic) = 0;

    // The width of `text` in the current font, in twips.
    virtual int TextWidth(std::string_view text) const = 0;

    // A black line from one point to the other, ending square at its ends.
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // A black dotted line in the current width (a killer cage's border).
    virtual void DottedLine(int x1, int y1, int x2, int y2) = 0;
    // The black outline of a rectangle.
    virtual void Box(int x, int y, int width, int height) = 0;
    // A rectangle filled with one colour, outline included.
    virtual void FilledBox(int x, int y, int width, int height, Rgb colour) = 0;
    // Black text whose line box has its top-left corner at x, y (the text
    // position, not the baseline).
    virtual void Text(int x, int y, std::string_view text) = 0;
};

}  // namespace gridmoor
