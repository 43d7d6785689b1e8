// SPDX-License-Identifier: GPL-3.0-or-later
// Windows of the design see every key before their controls do, as two
// codes: the character code of a key press (Enter 13, Esc 27, Backspace 8,
// a printable character its own code, else 0) and the key's code regardless
// of Shift (letters 65–90, digits 48–57, arrows 37–40, Delete 46, F1 112 …).
// Qt's key events are turned into those codes here and nowhere else.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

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

// What a key binding did with a stroke.
enum class KeyOutcome {
    Taken,    // handled: the stroke goes no further
    PassOn,   // left to the control with the focus, unchanged
    NotMine,  // the next binding may have it
};

// One key a window handles: how a player reads it in the list of
// shortcuts, what it does, which strokes it takes, and how it runs. `target`
// is the window's own number for the control the key was typed into (a
// cell, say), −1 for the window itself.
struct KeyBinding {
    QString keys;    // "Ctrl+Q", "Enter", "Arrow keys"
    QString action;  // "Check the entries"
    std::function<bool(const KeyStroke&)> matches;
    std::function<KeyOutcome(const KeyStroke&, int target)> run;
};

// The keys of a window in the order they are tried. The same table runs the
// keys and lists them, so that the list cannot drift from what they do.
class KeyTable {
public:
    void Add(KeyBinding binding) { bindings_.push_back(std::move(binding)); }
    // The first matching binding that does not answer NotMine decides;
    // NotMine when none does.
    KeyOutcome Handle(const KeyStroke& key, int target = -1) const;
    const std::vector<KeyBinding>& Bindings() const { return bindings_; }

private:
    std::vector<KeyBinding> bindings_;
};

// Strokes as bindings take them.
// The character a key press gives: Ctrl-Q gives 17 (with or without Shift).
std::function<bool(const KeyStroke&)> CharacterIs(int ascii);
// Ctrl and Shift held with a key (`code` as in KeyStroke::code).
std::function<bool(const KeyStroke&)> CtrlShiftWith(int code);
// The four arrow keys.
bool IsArrowKey(const KeyStroke& key);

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
