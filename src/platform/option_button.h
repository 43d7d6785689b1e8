// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QRadioButton>

namespace gridmoor {

// An option button that also reports a double click; the click before it
// has already selected it.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

signals:
    void doubleClicked();

protected:
    // The whole control takes the click, not only its circle and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QRadioButton::mouseDoubleClickEvent(event);
        emit doubleClicked();
    }
};

// The tiny borderless box that takes the focus so that no visible control
// shows a focus mark.
class FocusBox : public QFrame {
public:
    explicit FocusBox(QWidget* parent) : QFrame(parent) {
        setObjectName(QStringLiteral("FocusBox"));
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::StrongFocus);
        setGeometry(0, 0, 1, 1);
    }
};

}  // namespace gridmoor
