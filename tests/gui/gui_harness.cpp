// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_harness.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

#include "stand_in_screen.h"
#include "platform/places.h"

namespace gridmoor::test {

// Keeps the current HOME and XDG_CONFIG_HOME so the destructor can restore them, then points both
// into the temporary folder.
TemporaryHome::TemporaryHome() : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("HOME", dir_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/.config").toLocal8Bit());
}

TemporaryHome::~TemporaryHome() {
    qputenv("HOME", oldHome_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
}

QString TemporaryHome::SettingsFile() const { return dir_.path() + "/.config/gridmoor/gmset.dat"; }

QByteArray TemporaryHome::SettingsBytes() const {
    QFile file(SettingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TemporaryHome::WriteSettingsBytes(const QByteArray& bytes) const {
    // The temporary folder starts empty, so the settings folder is created first. A failed open or
    // a short write throws, so a test never goes on without its file.
    QDir().mkpath(dir_.path() + "/.config/gridmoor");
    QFile file(SettingsFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the test's settings file");
}

bool TemporaryHome::SettingsExist() const { return QFile::exists(SettingsFile()); }

void TemporaryHome::RemoveSettings() const { QFile::remove(SettingsFile()); }

// The program is declared after sound and endings, so both exist when it is built. Its end
// callback only counts, so a test can check how often the program asked to end.
TestProgram::TestProgram()
    : program(std::make_unique<Program>(FindProgramPlaces(), sound, MakeStandInScreen, [this] { ++endings; })) {}

// Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of killing the process.
// Only the soft limit changes; the old soft limit and handler are kept for the destructor.
FileSizeLimit::FileSizeLimit(long bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    oldSoft_ = limit.rlim_cur;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

// The limit is lifted before the old handler returns, so no write in between can raise the signal.
FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = oldSoft_;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler_);
}

void Settle() {
    // Five passes of at most 10 ms each; events posted during one pass are handled in the next.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void WhenModal(std::function<void(QWidget& dialog)> answer) {
    // A zero-interval timer checks on every turn of the event loop until a visible modal widget is
    // up; then it stops and deletes itself.
    auto* poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        Settle();
        answer(*dialog);
        // A failed check inside `answer` returns early; never leave the test
        // waiting on a dialog nobody answers.
        if (QTest::currentTestFailed() && dialog->isVisible())
            if (auto* modal = qobject_cast<QDialog*>(dialog)) modal->done(QDialog::Rejected);
    });
    poll->start();
}

void PressKey(QWidget& window, Qt::Key key) {
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(target, key);
}

void DoubleClick(QWidget& control) {
    QTest::mouseClick(&control, Qt::LeftButton);
    QTest::mouseDClick(&control, Qt::LeftButton);
}

void TypeChar(QWidget& window, char c) {
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(target, c);
}

}  // namespace gridmoor::test
