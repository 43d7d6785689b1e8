// SPDX-License-Identifier: GPL-3.0-or-later
// The design's fonts, Verdana and Arial, on a Linux desktop: DejaVu Sans
// stands in for Verdana, Liberation Sans (Arial's metrics) for Arial.
#pragma once

#include <QFont>

namespace gridmoor {

// Registers the stand-ins; call once after the application object exists.
void InstallFontSubstitutes();

// Sizes are the design's points at 96 dpi, so text keeps its proportion to
// windows measured in twips.
QFont Verdana(double points, bool bold = false);
QFont Arial(double points, bool bold = false);

}  // namespace gridmoor
