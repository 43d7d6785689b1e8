// SPDX-License-Identifier: GPL-3.0-or-later
// Colours and window kinds shared by the program's windows.
#pragma once

#include <QColor>
#include <QDialog>

class QPushButton;

#include "render/canvas.h"

namespace gridmoor {

inline const QColor kLightCyan{kLightCyanRgb.red, kLightCyanRgb.green, kLightCyanRgb.blue};
inline const QColor kDialogGrey{224, 224, 224};
inline const QColor kTitleRed{220, 0, 0};

void SetBackground(QWidget& widget, const QColor& colour);

// A fixed-size dialog without title bar, close box or task-bar entry.
void MakeTitleLessDialog(QWidget& dialog, int widthTwips, int heightTwips);

// A fixed-size tool window without close box, centred on the screen.
void MakeToolWindow(QWidget& window, int widthTwips, int heightTwips);

// Centres `window` on the screen it is on.
void CentreOnScreen(QWidget& window);

// A dialog's push button in the design's size and font.
QPushButton* DialogButton(const char* caption, const char* objectName, QWidget* parent);

// Centres `window` over `on`.
void CentreOn(QWidget& window, const QWidget& on);

// A modal dialog of the design, hidden rather than destroyed between uses.
// Without a title bar it draws a thin edge of its own, so that it stands out
// from a window of the same grey.
class DesignDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace gridmoor
