// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include <QDir>
#include <QWidget>
#include <utility>

#include "app/mainscreen.h"
#include "app/options_dialog.h"
#include "app/print_options.h"
#include "app/shortcut_list.h"
#include "app/small_dialogs.h"
#include "app/start_up.h"
#include "app/tip_box.h"
#include "io/puzzle_file.h"
#include "model/symbols.h"
#include "platform/file_dialogs.h"
#include "platform/printing.h"

namespace gridmoor {

// Members are initialised in declaration order, and state_ comes first. The options dialogs
// therefore get a live reference, and they are destroyed before it. File dialogs and printing
// start as the Qt versions; UseFileDialogs and UsePrinting swap them.
Program::Program(const ProgramPlaces& places, Sound& sound, GridScreenFactory makeScreen,
                 std::function<void()> endProgram)
    : ownPuzzleFolder_(places.puzzleFolder),
      store_(places.settingsFile),
      sound_(sound),
      makeScreen_(std::move(makeScreen)),
      endProgram_(std::move(endProgram)) {
    state_.programFolder = places.programFolder;
    state_.puzzleFolder = places.puzzleFolder;

    tipBox_ = std::make_unique<TipBox>(*this);
    startUp_ = std::make_unique<StartUp>(*this);
    mainscreen_ = std::make_unique<Mainscreen>(*this);
    options4_ = MakeOptions4(state_);
    options9_ = MakeOptions9(state_);
    options12_ = MakeOptions12(state_);
    optionsKiller_ = MakeOptionsKiller(state_);
    saveQuery_ = std::make_unique<SaveQuery>();
    saveBox_ = std::make_unique<SaveBox>();
    finished_ = std::make_unique<Finished>();
    readMe_ = std::make_unique<ReadMe>();
    about_ = std::make_unique<About>();
    printOptions_ = std::make_unique<PrintOptions>();
    shortcuts_ = std::make_unique<ShortcutList>();
    files_ = std::make_unique<QtFileDialogs>();
    printing_ = std::make_unique<QtPrinting>();
}

void Program::UseFileDialogs(std::unique_ptr<FileDialogs> files) { files_ = std::move(files); }

void Program::UsePrinting(std::unique_ptr<Printing> printing) { printing_ = std::move(printing); }

Program::~Program() = default;

// When the settings cannot be read, the counters are zeroed and the file is rewritten at once.
// Symbol mode, the X flag, hints and notepad updates are reset every run. The saved preferences
// are then laid over them.
void Program::Start(const QString& puzzleFile) {
    fileToOpen_ = puzzleFile;
    if (!store_.Read(state_.settings)) {
        state_.settings.counters = {};
        WriteSettings();
    }
    state_.symbolMode = SymbolMode::Numbers;
    state_.sudokuXFlag = false;
    state_.allowHints = false;
    state_.allowNotepadUpdates = false;
    // Beyond the design: the player's remembered choices, where there are any.
    if (Preferences kept; store_.LoadPreferences(kept)) {
        state_.allowHints = kept.allowHints;
        state_.allowNotepadUpdates = kept.allowNotepadUpdates;
        state_.showConflicts = kept.showConflicts;
        state_.highlightSameSymbol = kept.highlightSameSymbol;
        state_.showClock = kept.showClock;
    }
    if (state_.settings.NoticeIsDismissed())
        startUp_->Open();
    else
        tipBox_->Open();
}

// A file of no kind of ours is named over the main menu; the screens name
// what is wrong with one of their own kind.
void Program::AfterSplash() {
    // std::exchange empties fileToOpen_, so a second AfterSplash opens the main menu with no file.
    const QString file = std::exchange(fileToOpen_, QString());
    // A file of a known kind skips the main menu and goes straight to its own screen.
    if (const GridVariant* variant = file.isEmpty() ? nullptr : VariantOfPuzzleFile(file.toStdString()))
        return mainscreen_->OpenScreenOf(variant->kindCode).OpenAfterStartUp(file);
    mainscreen_->Open();
    if (!file.isEmpty())
        ShowWarning(*mainscreen_, "FileMessage",
                    QString::fromStdString(PuzzleFileMessage(PuzzleFileError::NotAPuzzle, 0)));
}

void Program::WriteSettings() { store_.Write(state_.settings); }

// Writes only the five comfort flags. Settings go through WriteSettings separately.
void Program::WritePreferences() {
    store_.SavePreferences({.allowHints = state_.allowHints,
                            .allowNotepadUpdates = state_.allowNotepadUpdates,
                            .showConflicts = state_.showConflicts,
                            .highlightSameSymbol = state_.highlightSameSymbol,
                            .showClock = state_.showClock});
}

// The program's own folder is created first when it is PuzzleFolder, so the exists test below
// passes for it. An empty or missing folder falls back to the own folder, which is created.
QString Program::PuzzleFolderToOffer() {
    if (state_.puzzleFolder == ownPuzzleFolder_) QDir().mkpath(ownPuzzleFolder_);
    if (!state_.puzzleFolder.isEmpty() && QDir(state_.puzzleFolder).exists()) return state_.puzzleFolder;
    QDir().mkpath(ownPuzzleFolder_);
    return ownPuzzleFolder_;
}

// ended_ is set before anything is hidden, so HasEnded is already true during the hides and the
// callback. Only screens made so far are in screens_.
void Program::EndProgram() {
    ended_ = true;
    for (QWidget* window : {static_cast<QWidget*>(tipBox_.get()), static_cast<QWidget*>(startUp_.get()),
                            static_cast<QWidget*>(mainscreen_.get())})
        window->hide();
    for (auto& [code, screen] : screens_) screen->Window().hide();
    endProgram_();
}

// operator[] inserts an empty pointer on the first ask. The factory then runs once per kind, and
// later calls return the same screen.
GridScreen& Program::Screen(int kindCode) {
    std::unique_ptr<GridScreen>& screen = screens_[kindCode];
    if (!screen) screen = makeScreen_(*VariantOf(kindCode), *this);
    return *screen;
}

// Kind 6 shares Options9 and kind 16 shares Options12. Any code not listed gets OptionsKiller.
OptionsDialog& Program::OptionsFor(int kindCode) {
    switch (kindCode) {
        case 4: return *options4_;
        case 6:
        case 9: return *options9_;
        case 12:
        case 16: return *options12_;
        default: return *optionsKiller_;
    }
}

}  // namespace gridmoor
