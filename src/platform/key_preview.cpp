// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/key_preview.h"

#include <QKeyEvent>
#include <QWidget>

namespace gridmoor {
namespace {

int AsciiOf(const QKeyEvent& event) {
    switch (event.key()) {
        // Enter, Esc, Backspace and Tab get their codes whatever text Qt reports for them.
        case Qt::Key_Return:
        case Qt::Key_Enter: return kKeyEnter;
        case Qt::Key_Escape: return kKeyEsc;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: return 9;
        default: break;
    }
    const QString text = event.text();
    // An empty text (Shift alone, arrows, function keys) or a longer one gives 0.
    if (text.size() != 1) return 0;
    const char16_t c = text.front().unicode();
    // Only Ctrl with a letter is remapped; Ctrl with any other key keeps the character's own code.
    if (event.modifiers() & Qt::ControlModifier) {
        // Ctrl with a letter gives its control character, as Ctrl-A gives 1.
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) return event.key() - Qt::Key_A + 1;
    }
    // Characters beyond the first 256 code points give 0.
    return c < 256 ? c : 0;
}

int CodeOf(const QKeyEvent& event) {
    const int key = event.key();
    // Qt numbers letter and digit keys as their ASCII capitals and digits, so 65–90 and 48–57 pass
    // through unchanged.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // Qt's codes are the capitals
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
    // F1 gives 112 and F12 gives 123.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        // Any key not listed gives code 0; its ascii may still be set.
        default: return 0;
    }
}

}  // namespace

KeyStroke KeyStrokeOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    return {AsciiOf(event), CodeOf(event), bool(mods & Qt::ShiftModifier), bool(mods & Qt::ControlModifier),
            bool(mods & Qt::AltModifier)};
}

// Bindings are tried in insertion order. PassOn ends the search just as Taken does; only NotMine
// lets a later binding try.
KeyOutcome KeyTable::Handle(const KeyStroke& key, int target) const {
    for (const KeyBinding& binding : bindings_) {
        if (!binding.matches(key)) continue;
        const KeyOutcome outcome = binding.run(key, target);
        if (outcome != KeyOutcome::NotMine) return outcome;
    }
    return KeyOutcome::NotMine;
}

// Modifiers are not checked, only the character.
std::function<bool(const KeyStroke&)> CharacterIs(int ascii) {
    return [ascii](const KeyStroke& key) { return key.ascii == ascii; };
}

std::function<bool(const KeyStroke&)> CtrlShiftWith(int code) {
    // Alt is not checked, so Ctrl+Shift+Alt with the key also matches.
    return [code](const KeyStroke& key) { return key.ctrl && key.shift && key.code == code; };
}

// Left, Up, Right and Down are codes 37–40.
bool IsArrowKey(const KeyStroke& key) { return key.code >= 37 && key.code <= 40; }

KeyPreview::KeyPreview(QWidget& window, Handler handler)
    : QObject(&window), window_(window), handler_(std::move(handler)) {}

void KeyPreview::WatchControls() {
    window_.installEventFilter(this);
    // Controls created after this call are not watched.
    for (QWidget* control : window_.findChildren<QWidget*>()) control->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    // A key press not taken travels up to the parents; see it once, where it
    // starts: at the control with the focus, or at the window when none has it.
    QWidget* first = window_.focusWidget() ? window_.focusWidget() : &window_;
    // Each press reaches the filter once for every watched widget it travels through; answering
    // only at its first receiver hands it to the handler once.
    if (watched != first) return false;
    // A true result consumes the press; false lets it continue to the control.
    return handler_(KeyStrokeOf(*static_cast<QKeyEvent*>(event)));
}

}  // namespace gridmoor
