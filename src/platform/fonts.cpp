// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fonts.h"

#include <QStringList>
#include <cmath>

namespace gridmoor {
namespace {

QFont DesignFont(const QStringList& families, double points, bool bold) {
    QFont font;
    font.setFamilies(families);
    // Points become pixels at 96 dpi: 10 points gives 13.33, rounded to 13 pixels. A pixel size
    // keeps text independent of the screen's own dpi setting.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

}  // namespace

void InstallFontSubstitutes() {
    // These are global to the process and apply when the first family is not installed.
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Bitstream Vera Sans"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo"});
}

// The second family is a fallback inside the font itself, so the result works even without the
// substitutions.
QFont Verdana(double points, bool bold) { return DesignFont({"Verdana", "DejaVu Sans"}, points, bold); }

QFont Arial(double points, bool bold) { return DesignFont({"Arial", "Liberation Sans"}, points, bold); }

}  // namespace gridmoor
