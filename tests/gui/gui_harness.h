// SPDX-License-Identifier: GPL-3.0-or-later
// What the GUI tests share: a recording Sound, a program started in a
// temporary home, and helpers that answer modal dialogs and press keys the
// way a player's keyboard would.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "app/program.h"
#include "platform/sound.h"

class QWidget;

namespace gridmoor::test {

class RecordingSound : public Sound {
public:
    void Play(const QString& name) override { played << name; }
    void Beep() override { played << QStringLiteral("beep"); }
    QStringList played;
};

// A fresh home (HOME and the XDG folders) for one test; the settings file
// lands in it.
class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    QString SettingsFile() const;
    // The settings file's bytes; empty when there is none.
    QByteArray SettingsBytes() const;
    void WriteSettingsBytes(const QByteArray& bytes) const;
    bool SettingsExist() const;
    void RemoveSettings() const;

private:
    QTemporaryDir dir_;
    QByteArray oldHome_, oldConfig_;
};

// A program over stand-in screens; its end is recorded, not carried out.
class TestProgram {
public:
    TestProgram();
    Program& operator*() { return *program; }
    Program* operator->() { return program.get(); }

    RecordingSound sound;
    int endings = 0;
    std::unique_ptr<Program> program;
};

// While it lives, no file of this process may grow beyond `bytes`, as on a
// full disk or past a quota: writes fail (EFBIG) instead of ending the
// process. Root is bound by it too, unlike read-only folders.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long bytes);
    ~FileSizeLimit();

private:
    unsigned long oldSoft_;
    void (*oldHandler_)(int);
};

// Lets the event loop run until nothing is pending, so zero-length design
// timers have fired.
void Settle();

// Runs `answer` on the next modal dialog once it is up and its own
// preselection step has run. Call before the code that shows the dialog.
void WhenModal(std::function<void(QWidget& dialog)> answer);

// A key press as the keyboard delivers it: to the control with the focus.
void PressKey(QWidget& window, Qt::Key key);
void TypeChar(QWidget& window, char c);

// A player's double click: the first click selects, the second confirms.
void DoubleClick(QWidget& control);

// The named child, failing the test when it is missing.
template <typename T>
T& Child(QWidget& parent, const char* name);

}  // namespace gridmoor::test

#include "gui_harness_impl.h"
