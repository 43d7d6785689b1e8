// SPDX-License-Identifier: GPL-3.0-or-later
// What the grid screens' tests share: a program with one kind's screen open
// on a seeded screen, file dialogs answered from a list, and a print dialog
// that chooses a PDF file.
#pragma once

#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

#include "gui_harness.h"
#include "platform/file_dialogs.h"
#include "platform/places.h"
#include "platform/printing.h"
#include "screen/grid_board.h"
#include "screen/play_screen.h"

namespace gridmoor::test {

inline const QByteArray kDismissedSettings = " 0  0  0 \r\n 0  0 \r\n 0  0  0  0 \r\n 0  0  0  0 \r\n 0 \r\n-1 \r\n";

inline QString SymbolOf(int kindCode, SymbolMode mode, int value) {
    const std::string_view text = SymbolText(kindCode, mode, value);
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// File dialogs answered from a list; an empty answer is a cancel.
class ScriptedFiles : public FileDialogs {
public:
    QString AskSavePath(QWidget&, const FileQuestion& question) override { return Next(question); }
    QString AskOpenPath(QWidget&, const FileQuestion& question) override { return Next(question); }
    QStringList answers;
    QList<FileQuestion> asked;

private:
    QString Next(const FileQuestion& question) {
        asked << question;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

// "Print to file (PDF)" chosen in the print dialog.
class PdfPrinting : public Printing {
public:
    explicit PdfPrinting(QString file) : file_(std::move(file)) {}
    bool ShowPrinter(QWidget&, QPrinter& printer) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file_);
        return true;
    }

private:
    QString file_;
};

// A program whose chosen kind's screen is open, empty, after its start-up.
struct OnScreen {
    explicit OnScreen(int kindCode) {
        home.WriteSettingsBytes(kDismissedSettings);
        program = std::make_unique<Program>(FindProgramPlaces(), sound, SeededPlayScreens(20261213), [this] { ++endings; });
        auto scripted = std::make_unique<ScriptedFiles>();
        files = scripted.get();
        program->UseFileDialogs(std::move(scripted));
        program->Start();
        Settle();
        program->State().kindCode = kindCode;
        screen = dynamic_cast<PlayScreen*>(&program->Screen(kindCode));
        screen->ArmStartUp();
        screen->show();
        Settle();
    }

    // Make Puzzle with the options dialog answered by these options.
    void Make(const char* difficulty, const char* symbols = "NumbersOption") {
        WhenModal([=](QWidget& dialog) {
            Child<QRadioButton>(dialog, difficulty).click();
            if (QRadioButton* mode = dialog.findChild<QRadioButton*>(symbols)) mode->click();
            Child<QPushButton>(dialog, "OKButton").click();
        });
        screen->MakePuzzle();
        Settle();
    }

    GridBoard& board() { return screen->Board(); }
    const EngineState& puzzle() { return screen->Puzzle(); }
    int cells() { return board().cells(); }
    QLineEdit& entry(int cell) { return *board().entry(cell); }
    QAction& action(const char* name) { return Child<QAction>(*screen, name); }
    QPushButton& button(const char* name) { return Child<QPushButton>(*screen, name); }

    // The empty cells, in index order.
    std::vector<int> openCells() {
        std::vector<int> open;
        for (int cell = 0; cell < cells(); ++cell)
            if (puzzle().givenFlags[cell] == 0) open.push_back(cell);
        return open;
    }

    void type(int cell, const QString& text) {
        entry(cell).setFocus();
        for (QChar c : text) QTest::keyClick(&entry(cell), c.toLatin1());
        Settle();
    }

    void fillSolution(const std::vector<int>& cellsToFill, int kindCode) {
        for (int cell : cellsToFill) type(cell, SymbolOf(kindCode, SymbolMode::Numbers, puzzle().gridValues[cell]));
    }

    TemporaryHome home;
    RecordingSound sound;
    int endings = 0;
    std::unique_ptr<Program> program;
    ScriptedFiles* files = nullptr;
    PlayScreen* screen = nullptr;
    QTemporaryDir folder;
};


}  // namespace gridmoor::test
