// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/look.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include "platform/fonts.h"
#include "platform/twips.h"

namespace gridmoor {

// Setting the palette is not enough on its own. Auto-fill makes the widget paint its Window
// colour, which a child widget otherwise would not.
void SetBackground(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// Sizes are in twips and turned into pixels by PxSize. The grey matches kDialogGrey, and a
// DesignDialog made this way draws its own edge because it is frameless.
void MakeTitleLessDialog(QWidget& dialog, int widthTwips, int heightTwips) {
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog.setFixedSize(PxSize(widthTwips, heightTwips));
    SetBackground(dialog, kDialogGrey);
}

// The size is fixed before centring, since CentreOnScreen centres by the window's current size.
void MakeToolWindow(QWidget& window, int widthTwips, int heightTwips) {
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.setFixedSize(PxSize(widthTwips, heightTwips));
    CentreOnScreen(window);
}

// Falls back to the primary screen when the widget is not yet on one. It uses the available area,
// without task bars. Example: a 400 × 300 window on a 1920 × 1040 area at the origin gets its
// top-left at (760, 370).
void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    QRect frame(QPoint(), window.size());
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

// The parent owns the button. With auto-default off, a focused button does not become the dialog's
// default for Enter.
QPushButton* DialogButton(const char* caption, const char* objectName, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setFont(Verdana(9.75));
    button->setAutoDefault(false);
    button->setFixedSize(PxSize(1095, 405));
    return button;
}

// Uses the frame of `on`, title bar included, but only the client size of `window`.
void CentreOn(QWidget& window, const QWidget& on) {
    QRect frame(QPoint(), window.size());
    frame.moveCenter(on.frameGeometry().center());
    window.move(frame.topLeft());
}

// Only frameless dialogs get the edge. Shrinking the rectangle by one keeps the right and bottom
// lines inside the widget.
void DesignDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (!(windowFlags() & Qt::FramelessWindowHint)) return;
    QPainter painter(this);
    painter.setPen(QColor(120, 132, 140));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace gridmoor
