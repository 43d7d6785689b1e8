// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of a grid screen, as three tables: the screen's own keys (seen
// before any control), the keys of a cell and those of a notepad box. Each
// binding carries the words Help > "Keyboard Shortcuts" shows for it, so
// the list is read from what runs the keys.
//
// The screen's table is tried in this order: menu shortcuts that need
// Shift (so that Ctrl+Shift+V never arrives as Ctrl-V), the screen-wide
// keys, then the other menu shortcuts.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/program.h"
#include "app/program_state.h"
#include "app/shortcut_list.h"
#include "killer/cage_layout.h"
#include "platform/sound.h"
#include "play/play_rules.h"
#include "screen/grid_board.h"
#include "screen/play_screen.h"

namespace gridmoor {

namespace {

constexpr int kBackspace = 8;

// Ctrl with a letter arrives as its control character: Ctrl-A is 1.
constexpr int Ctrl(char letter) { return letter - 'A' + 1; }

// A key whose action is unavailable goes on to the control unchanged.
template <typename Action>
KeyOutcome RunIf(bool available, Action action) {
    if (!available) return KeyOutcome::PassOn;
    action();
    return KeyOutcome::Taken;
}

KeyOutcome Taken(auto action) {
    action();
    return KeyOutcome::Taken;
}

// The symbols of the kind in each mode it offers: "1 – 9 or A – I".
QString SymbolKeys(const GridVariant& variant) {
    const auto text = [&](SymbolMode mode, int value) { return ToQString(SymbolText(variant.kindCode, mode, value)); };
    QStringList ranges;
    for (SymbolMode mode : {SymbolMode::Numbers, SymbolMode::Letters, SymbolMode::Mixed}) {
        if (!variant.offers(mode)) continue;
        if (mode == SymbolMode::Mixed)
            ranges << text(mode, 1) + " – " + text(mode, 9) + ", " + text(mode, 10) + " – " + text(mode, variant.n);
        else
            ranges << text(mode, 1) + " – " + text(mode, variant.n);
    }
    return ranges.join(QStringLiteral(" or "));
}

// "File > Open" for a menu's action.
QString MenuPath(const QAction& menu, const QAction& action) {
    return menu.text() + " > " + action.text();
}

}  // namespace

void PlayScreen::BuildKeyTables() {
    AddMenuKeys(true);
    AddScreenKeys();
    AddComfortKeys();
    AddMenuKeys(false);
    AddCellKeys();
    AddNotepadKeys();
}

// Every key reaches the screen first. A key the table leaves alone goes on
// to the control, except the small grids' keys below "1".
bool PlayScreen::OnScreenKey(const KeyStroke& key) {
    switch (screenKeys_.Handle(key)) {
        case KeyOutcome::Taken: return true;
        case KeyOutcome::PassOn: return false;
        case KeyOutcome::NotMine: break;
    }
    return key.ascii != 0 && key.ascii < rules_.discardKeysBelow && key.ascii != kBackspace;
}

void PlayScreen::AddScreenKeys() {
    const auto add = [this](const QString& keys, const QString& action, auto matches, auto run) {
        screenKeys_.Add({keys, action, matches, [run](const KeyStroke& key, int) { return run(key); }});
    };
    add("Ctrl+C", "Puzzle > Copy Puzzle", CharacterIs(Ctrl('C')),
        [this](const KeyStroke&) { return RunIf(copyPuzzle_->isEnabled(), [this] { copyPuzzle_->trigger(); }); });
    add("Ctrl+D", "Puzzle > Copy Solution", CharacterIs(Ctrl('D')),
        [this](const KeyStroke&) { return RunIf(copySolution_->isEnabled(), [this] { copySolution_->trigger(); }); });
    // Ctrl-R is also Restart's shortcut: saving, while it is possible,
    // keeps the player's work.
    add("Ctrl+R", "File > Save, while it is offered (otherwise Restart)", CharacterIs(Ctrl('R')),
        [this](const KeyStroke&) {
            if (!save_->isEnabled()) return KeyOutcome::NotMine;
            save_->trigger();
            return KeyOutcome::Taken;
        });
    // Ctrl-P prints even while File > Print is grey: an empty grid for a
    // puzzle from elsewhere can always be printed.
    add("Ctrl+P", "File > Print, also while it is grey", CharacterIs(Ctrl('P')),
        [this](const KeyStroke&) { return Taken([this] { Print(); }); });
    // Ctrl-M gives Enter's character; it belongs to File > Menu.
    add("Enter",
        rules_.drawsCages ? "Finished while drawing a killer; OK of a message or of the grade"
                          : "Finished while typing in a puzzle; OK of the grade",
        [](const KeyStroke& key) { return key.ascii == kKeyEnter && key.code == kKeyEnter; },
        [this](const KeyStroke&) {
            return Taken([this] {
                if (rules_.drawsCages && messagePanel_->isVisible()) messagePanel_->hide();
                else if (rules_.drawsCages && cageEntryPanel_->isVisible()) FinishCageEntry();
                else if (entryPanel_->isVisible()) FinishEntry();
                else if (puzzleGrade_->isVisible()) AcknowledgeGrade();
            });
        });
    add("Ctrl+A", "Show or hide the notepad", CharacterIs(Ctrl('A')),
        [this](const KeyStroke&) { return RunIf(notepadLabel_->isEnabled(), [this] { ToggleNotepad(); }); });
    add("Ctrl+E", "Update the notepad (with Help > Allow Notepad Updates)", CharacterIs(Ctrl('E')),
        [this](const KeyStroke&) {
            return RunIf(state_.allowNotepadUpdates && updateNotepad_->isEnabled(), [this] { UpdateNotepad(); });
        });
    add("Ctrl+T", "Show or hide the progress chart", CharacterIs(Ctrl('T')),
        [this](const KeyStroke&) { return Taken([this] { ToggleProgressByKey(); }); });
    add("Ctrl+Q", "Check", CharacterIs(Ctrl('Q')),
        [this](const KeyStroke&) { return RunIf(checkButton_->isEnabled(), [this] { Check(); }); });
    add("Ctrl+V", "Make Puzzle", CharacterIs(Ctrl('V')),
        [this](const KeyStroke&) { return RunIf(makePuzzle_->isEnabled(), [this] { MakePuzzle(); }); });
    add("Ctrl+W", "Hint (with Help > Allow Hints)", CharacterIs(Ctrl('W')),
        [this](const KeyStroke&) { return RunIf(hintButton_->isEnabled(), [this] { Hint(); }); });
    add("Esc", "Stop a blinking hint", CharacterIs(kKeyEsc),
        [this](const KeyStroke&) { return RunIf(Flashing(), [this] { EscapeFlash(); }); });
    if (rules_.answersSudokuXByKeys)
        add("Y / N", "Answer \"Sudoku X ?\"", [](const KeyStroke& key) { return key.code == 'Y' || key.code == 'N'; },
            [this](const KeyStroke& key) {
                if (!xorNot_->isVisible()) return KeyOutcome::NotMine;
                return Taken([&] { AnswerSudokuX(key.code == 'Y'); });
            });
    if (rules_.drawsCages) {
        const auto drawing = [this](const KeyStroke& key) {
            return phase_ == EntryPhase::DrawingShapes && !key.ctrl && !key.alt;
        };
        add("Arrow keys", "Move the \"?\" while drawing cages",
            [drawing](const KeyStroke& key) { return drawing(key) && IsArrowKey(key); },
            [this](const KeyStroke& key) { return Taken([&] { MoveMarkerByArrow(key.code); }); });
        add("1 – 9, A – G", "Give the \"?\" cell shape 1 to 16, while drawing cages",
            [drawing](const KeyStroke& key) {
                return drawing(key) && ShapeCodeOfCharacter(static_cast<char>(key.ascii)) != 0;
            },
            [this](const KeyStroke& key) {
                return Taken([&] { OnShapeChosen(ShapeCodeOfCharacter(static_cast<char>(key.ascii))); });
            });
    }
}

// Beyond the design.
void PlayScreen::AddComfortKeys() {
    screenKeys_.Add({"Arrow keys", "Move on from a given clicked for Help > Highlight Same Symbol",
                     [this](const KeyStroke& key) {
                         return IsArrowKey(key) && !key.ctrl && pickedGiven_ >= 0 && board_->currentCell() < 0;
                     },
                     [this](const KeyStroke& key, int) { return Taken([&] { MoveByArrow(pickedGiven_, key.code); }); }});
}

// The menus' own shortcuts, as written beside their items. A shortcut
// without Shift takes the key with or without it; one with Shift only with
// it. Copy Puzzle, Copy Solution and Print have their screen keys instead.
// Redo's keys stay Redo's while it is grey: Ctrl+Shift+Z must never undo.
void PlayScreen::AddMenuKeys(bool withShift) {
    for (QAction* menu : menuBar()->actions()) {
        for (QAction* action : menu->menu()->actions()) {
            if (action == copyPuzzle_ || action == copySolution_ || action == print_) continue;
            const KeyOutcome whenGrey = action == redoAction_ ? KeyOutcome::Taken : KeyOutcome::NotMine;
            for (const QKeySequence& shortcut : action->shortcuts()) {
                const int combined = shortcut[0].toCombined();
                const bool shift = (combined & Qt::SHIFT) != 0;
                if (shift != withShift) continue;
                screenKeys_.Add({shortcut.toString(QKeySequence::NativeText), MenuPath(*menu, *action),
                                 [shortcut, shift](const KeyStroke& key) {
                                     if (!key.ctrl || (shift && !key.shift)) return false;
                                     const int modifiers = shift ? Qt::CTRL | Qt::SHIFT : Qt::CTRL;
                                     return QKeySequence(modifiers | key.code) == shortcut;
                                 },
                                 [action, whenGrey](const KeyStroke&, int) {
                                     if (!action->isEnabled()) return whenGrey;
                                     action->trigger();
                                     return KeyOutcome::Taken;
                                 }});
            }
        }
    }
}

void PlayScreen::AddCellKeys() {
    cellKeys_.Add({"Arrow keys", "Move to the next cell that takes an entry", IsArrowKey,
                   [this](const KeyStroke& key, int cell) { return Taken([&] { MoveByArrow(cell, key.code); }); }});
    if (rules_.drawsCages)
        cellKeys_.Add({"0 – 9", "Type a cage's total, while entering a killer's totals",
                       [this](const KeyStroke&) { return phase_ == EntryPhase::TypingTotals; },
                       [this](const KeyStroke& key, int cell) {
                           return OnTotalsKey(cell, key) ? KeyOutcome::Taken : KeyOutcome::PassOn;
                       }});
    cellKeys_.Add({"Backspace",
                   rules_.backspaceDropsUndo ? "Empty the cell, and drop the newest move from Undo" : "Empty the cell",
                   CharacterIs(kBackspace), [this](const KeyStroke&, int cell) {
                       return Taken([&] {
                           board_->entry(cell)->clear();
                           if (rules_.backspaceDropsUndo) undo_.DropFirst();
                           SetEntryColour(cell, Qt::blue);
                       });
                   }});
    if (rules_.fontKeysInEntryMode)
        cellKeys_.Add({"K / L", "Larger or smaller figures in a cell, while typing in a puzzle",
                       [this](const KeyStroke& key) {
                           const int upper = key.ascii > 96 ? key.ascii - 32 : key.ascii;
                           return entryMode_ && (upper == 'K' || upper == 'L');
                       },
                       [this](const KeyStroke& key, int cell) {
                           return Taken([&] {
                               board_->setEntryPointSize(cell, (key.ascii & ~32) == 'K' ? 18 : 14);
                               SetEntryColour(cell, Qt::blue);
                           });
                       }});
    // Delete, Home, Tab …, keys without a character, stay the box's own.
    cellKeys_.Add({SymbolKeys(variant_), "Enter that symbol (other keys are refused)",
                   [](const KeyStroke& key) { return key.ascii != 0; },
                   [this](const KeyStroke& key, int cell) { return TypeIntoCell(cell, key); }});
}

// A symbol key of the current mode goes into the cell; any other is refused.
KeyOutcome PlayScreen::TypeIntoCell(int cell, const KeyStroke& key) {
    QLineEdit* entry = board_->entry(cell);
    QString text = entry->text();
    if (entry->hasSelectedText()) text.remove(entry->selectionStart(), entry->selectedText().size());
    const std::optional<char> symbol =
        AcceptedSymbolKey(variant_.kindCode, state_.symbolMode, key.ascii, text.toStdString());
    if (!symbol) return KeyOutcome::Taken;
    if (text.size() < entry->maxLength()) entry->setText(text + QChar(*symbol));
    else if (rules_.beepsWhenCellFull) program_.PlaySound().Beep();
    SetEntryColour(cell, Qt::blue);
    return KeyOutcome::Taken;
}

void PlayScreen::AddNotepadKeys() {
    notepadKeys_.Add({"Arrow keys", "Move between the notepad boxes", IsArrowKey,
                      [this](const KeyStroke& key, int cell) {
                          const Arrow arrow = static_cast<Arrow>(key.code - 37);
                          const int target =
                              ArrowTarget(cell, arrow, variant_.n,
                                          arrow == Arrow::Right ? rules_.rightArrowSteps : rules_.arrowSteps,
                                          [this](int c) { return board_->notepad(c)->isVisible(); });
                          if (target >= 0) board_->notepad(target)->setFocus();
                          return KeyOutcome::Taken;
                      }});
    // The box deletes as it always does.
    notepadKeys_.Add({"Backspace", "Delete a pencil mark", CharacterIs(kBackspace),
                      [](const KeyStroke&, int) { return KeyOutcome::PassOn; }});
    notepadKeys_.Add({SymbolKeys(variant_) + (variant_.n > 9 ? ", Space" : ""),
                      "Add a pencil mark (other keys are refused)",
                      [](const KeyStroke& key) { return key.ascii != 0; },
                      [this](const KeyStroke& key, int cell) { return TypeIntoNotepad(cell, key); }});
}

KeyOutcome PlayScreen::TypeIntoNotepad(int cell, const KeyStroke& key) {
    QPlainTextEdit* notepad = board_->notepad(cell);
    const std::optional<char> symbol = AcceptedNotepadKey(variant_.kindCode, state_.symbolMode, key.ascii);
    if (!symbol) return KeyOutcome::Taken;
    const bool small = variant_.n <= 9;
    if (small && notepad->toPlainText().size() >= variant_.n && !notepad->textCursor().hasSelection())
        return KeyOutcome::Taken;
    notepad->insertPlainText(QString(QChar(*symbol)));
    return KeyOutcome::Taken;
}

std::vector<ShortcutGroup> PlayScreen::ShortcutGroups() const {
    const auto group = [](const QString& title, const KeyTable& table) {
        ShortcutGroup shown{title, {}};
        for (const KeyBinding& binding : table.Bindings()) shown.keys.emplace_back(binding.keys, binding.action);
        return shown;
    };
    return {group(QStringLiteral("Anywhere on the screen"), screenKeys_),
            group(QStringLiteral("In a cell"), cellKeys_),
            group(QStringLiteral("In a notepad box"), notepadKeys_)};
}

void PlayScreen::ShowShortcuts() { program_.Shortcuts().Open(*this, ShortcutGroups()); }

}  // namespace gridmoor
