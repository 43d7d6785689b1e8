// SPDX-License-Identifier: GPL-3.0-or-later
// The running program: its shared state, its places, its sound, and every
// window it shows, each made once and kept until the end.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "app/grid_screen.h"
#include "app/program_state.h"
#include "platform/places.h"
#include "platform/settings_store.h"

namespace gridmoor {

class About;
class FileDialogs;
class Finished;
class Mainscreen;
class OptionsDialog;
class PrintOptions;
class Printing;
class ReadMe;
class SaveBox;
class SaveQuery;
class ShortcutList;
class Sound;
class StartUp;
class TipBox;

class Program {
public:
    // `endProgram` ends the run (the application's quit in the program).
    Program(const ProgramPlaces& places, Sound& sound, GridScreenFactory makeScreen,
            std::function<void()> endProgram);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Reads the settings and shows the start-up notice or the splash screen;
    // a puzzle file named here is opened after them.
    void Start(const QString& puzzleFile = {});
    // After the splash screen: the main menu, or the screen of the puzzle
    // file the program was started with.
    void AfterSplash();

    // Rewrites the settings file; a failure passes silently.
    void WriteSettings();
    // Keeps the Help menu's choices for the next run, in their own file.
    void WritePreferences();
    // Hides every window and ends the run at once.
    void EndProgram();
    bool HasEnded() const { return ended_; }

    ProgramState& State() { return state_; }
    const SettingsStore& Store() const { return store_; }
    Sound& PlaySound() { return sound_; }

    TipBox& Notice() { return *tipBox_; }
    StartUp& Splash() { return *startUp_; }
    Mainscreen& MainMenu() { return *mainscreen_; }
    // The grid screen of a KindCode, made on first use.
    GridScreen& Screen(int kindCode);

    OptionsDialog& Options4() { return *options4_; }
    OptionsDialog& Options9() { return *options9_; }
    OptionsDialog& Options12() { return *options12_; }
    OptionsDialog& OptionsKiller() { return *optionsKiller_; }
    // The options dialog a kind asks with.
    OptionsDialog& OptionsFor(int kindCode);
    SaveQuery& SaveQuestion() { return *saveQuery_; }
    SaveBox& ReplaceQuestion() { return *saveBox_; }
    Finished& WellDone() { return *finished_; }
    ReadMe& Notes() { return *readMe_; }
    About& AboutBox() { return *about_; }
    PrintOptions& PrintChoice() { return *printOptions_; }
    ShortcutList& Shortcuts() { return *shortcuts_; }

    // The folder the puzzle file dialogs open in: PuzzleFolder while it
    // exists here, otherwise (a first run, or a folder named in a file from
    // another machine) the program's own puzzle folder, made when needed.
    QString PuzzleFolderToOffer();

    // The file and print dialogs; tests put scripted ones in their place.
    FileDialogs& Files() { return *files_; }
    Printing& Printer() { return *printing_; }
    void UseFileDialogs(std::unique_ptr<FileDialogs> files);
    void UsePrinting(std::unique_ptr<Printing> printing);

private:
    ProgramState state_;
    QString ownPuzzleFolder_;
    QString fileToOpen_;
    SettingsStore store_;
    Sound& sound_;
    GridScreenFactory makeScreen_;
    std::function<void()> endProgram_;
    bool ended_ = false;

    std::unique_ptr<TipBox> tipBox_;
    std::unique_ptr<StartUp> startUp_;
    std::unique_ptr<Mainscreen> mainscreen_;
    std::map<int, std::unique_ptr<GridScreen>> screens_;
    std::unique_ptr<OptionsDialog> options4_, options9_, options12_, optionsKiller_;
    std::unique_ptr<SaveQuery> saveQuery_;
    std::unique_ptr<SaveBox> saveBox_;
    std::unique_ptr<Finished> finished_;
    std::unique_ptr<ReadMe> readMe_;
    std::unique_ptr<About> about_;
    std::unique_ptr<PrintOptions> printOptions_;
    std::unique_ptr<ShortcutList> shortcuts_;
    std::unique_ptr<FileDialogs> files_;
    std::unique_ptr<Printing> printing_;
};

}  // namespace gridmoor
