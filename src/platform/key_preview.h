// SPDX-License-Identifier: GPL-3.0-or-later
// Windows of the design see every key before their controls do, as two
// codes: the character code of a key press (Enter 13, Esc 27, Backspace 8,
// a printable character its own code, else 0) and the key's code regardless
// of Shift (letters 65–90, digits 48–57, arrows 37–40, Delete 46, F1 112 …).
// Qt's key events are turned into those codes here and nowhere else.
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace gridmoor {

inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEsc = 27;

struct KeyStroke {
    int ascii = 0;  // character code, 0 for a key without one
    int code = 0;   // key code, 0 for a key the design has no code for
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

KeyStroke KeyStrokeOf(const QKeyEvent& event);

// Hands each key press meant for `window` to `handler` before the control
// with the focus gets it; a handler that returns true consumes the key.
class KeyPreview : public QObject {
public:
    using Handler = std::function<bool(const KeyStroke&)>;

    KeyPreview(QWidget& window, Handler handler);

    // Watches the window and all its current controls; call once they exist.
    void WatchControls();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    Handler handler_;
};

}  // namespace gridmoor
