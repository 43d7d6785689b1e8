// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QFrame>

namespace gridmoor {

// One of the sixteen `Shapes` pictures: a cell with the cage borders of its
// shape code, dotted as on the grid, and the key that chooses it.
class ShapePicture : public QAbstractButton {
public:
    ShapePicture(int code, QWidget* parent);
    int code() const { return code_; }
    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int code_;
};

// The Killer screen's `ShapeSelector` panel: the sixteen pictures under the
// line that says what to do with them.
class ShapeSelector : public QFrame {
    Q_OBJECT

public:
    explicit ShapeSelector(QWidget* parent);

signals:
    void shapeChosen(int code);
};

}  // namespace gridmoor
