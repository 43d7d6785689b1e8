// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt stand-ins: key codes, the program's places, its sounds and the
// writing of whole files.
#include <QDataStream>
#include <QFile>
#include <QKeyEvent>
#include <QtTest>

#include "platform/key_preview.h"
#include "platform/places.h"
#include "platform/qt_sound.h"
#include "platform/save_file.h"
#include "platform/settings_store.h"
#include "gui_harness.h"
#include "tests.h"

namespace gridmoor::test {
namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void keyCodes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ascii");
        QTest::addColumn<int>("code");
        const int none = Qt::NoModifier;
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << "\r" << 13 << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << 13 << 13;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << none << "\x1b" << 27 << 27;
        QTest::newRow("c") << int(Qt::Key_C) << none << "c" << 99 << 67;
        QTest::newRow("C") << int(Qt::Key_C) << int(Qt::ShiftModifier) << "C" << 67 << 67;
        QTest::newRow("7") << int(Qt::Key_7) << none << "7" << 55 << 55;
        QTest::newRow("Ctrl-A") << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01" << 1 << 65;
        QTest::newRow("left arrow") << int(Qt::Key_Left) << none << "" << 0 << 37;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "\x7f" << 127 << 46;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << 8 << 8;
        QTest::newRow("F1") << int(Qt::Key_F1) << none << "" << 0 << 112;
    }

    void keyCodes() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, ascii);
        QFETCH(int, code);
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        const KeyStroke stroke = KeyStrokeOf(event);
        QCOMPARE(stroke.ascii, ascii);
        QCOMPARE(stroke.code, code);
        QCOMPARE(stroke.ctrl, bool(modifiers & Qt::ControlModifier));
    }

    void theBuildTreeHoldsShortSoundsOfEachName() {
        const QString folder = ProgramFolderFor(QStringLiteral(GRIDMOOR_BUILD_DIR));
        QCOMPARE(QDir(folder).absolutePath(), QDir(QStringLiteral(GRIDMOOR_BUILD_DIR)).absolutePath());
        const QtSound sound(folder);
        for (const char* name : {"success", "error", "dingdong"}) {
            QFile file(sound.FileOf(QString::fromLatin1(name)));
            QVERIFY2(file.open(QIODevice::ReadOnly), name);
            const QByteArray bytes = file.readAll();
            QCOMPARE(bytes.left(4), QByteArray("RIFF"));
            QCOMPARE(bytes.mid(8, 4), QByteArray("WAVE"));
            QDataStream header(bytes.mid(20, 16));
            header.setByteOrder(QDataStream::LittleEndian);
            quint16 format, channels, blockAlign, bits;
            quint32 rate, byteRate;
            header >> format >> channels >> rate >> byteRate >> blockAlign >> bits;
            QCOMPARE(format, quint16(1));  // plain PCM
            const qint64 dataBytes = bytes.size() - 44;
            QVERIFY2(dataBytes > 0 && double(dataBytes) / byteRate < 1.0, name);
            QVERIFY2(double(dataBytes) / byteRate > 0.2, name);
        }
    }

    void anInstalledProgramLooksInItsShareFolder() {
        QTemporaryDir prefix;
        QDir(prefix.path()).mkpath("bin");
        QCOMPARE(ProgramFolderFor(prefix.path() + "/bin"), QDir::cleanPath(prefix.path() + "/share/gridmoor"));
    }

    void aMissingSoundIsNoError() {
        QTemporaryDir empty;
        QtSound sound(empty.path());
        QCOMPARE(sound.FileOf("success"), empty.path() + "/Sounds/success.wav");
        sound.Play("success");  // the beep stands in; nothing to see but no failure
        sound.Play("error");
        QVERIFY(!QFile::exists(sound.FileOf("success")));
    }

    void aSavedFileReplacesTheOldOneWhole() {
        QTemporaryDir folder;
        const QString path = folder.filePath("game.sd9");
        Put(path, QByteArray(4000, 'x'));
        QVERIFY(SaveWholeFile(path, "new bytes\r\n"));
        QCOMPARE(Bytes(path), QByteArray("new bytes\r\n"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"game.sd9"});
    }

    // A name a temporary file might have had is no one's to take.
    void filesBesideTheSavedOneAreLeftAlone() {
        QTemporaryDir folder;
        const QString path = folder.filePath("game.sd9");
        Put(path + ".saving", "someone's file");
        QDir(folder.path()).mkdir("game.sd9.tmp");
        QVERIFY(SaveWholeFile(path, "puzzle"));
        QCOMPARE(Bytes(path + ".saving"), QByteArray("someone's file"));
        QVERIFY(QFileInfo(path + ".tmp").isDir());
        QCOMPARE(Bytes(path), QByteArray("puzzle"));
    }

    void aFailedSaveLeavesTheOldFile_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("disk full") << "full";
        QTest::newRow("no such folder") << "folder";
        QTest::newRow("a folder of that name") << "name";
    }
    void aFailedSaveLeavesTheOldFile() {
        QFETCH(QString, failure);
        QTemporaryDir folder;
        QString path = folder.filePath("game.sd9");
        Put(path, "old");
        bool saved = true;
        if (failure == "full") {
            const FileSizeLimit full(2);
            saved = SaveWholeFile(path, "a puzzle longer than two bytes");
        } else if (failure == "folder") {
            saved = SaveWholeFile(folder.filePath("no such folder/game.sd9"), "puzzle");
            QVERIFY(!QDir(folder.filePath("no such folder")).exists());
        } else {
            QDir(folder.path()).mkdir("folder.sd9");
            Put(folder.filePath("folder.sd9/inside"), "kept");
            saved = SaveWholeFile(folder.filePath("folder.sd9"), "puzzle");
            QCOMPARE(Bytes(folder.filePath("folder.sd9/inside")), QByteArray("kept"));
        }
        QVERIFY(!saved);
        QCOMPARE(Bytes(path), QByteArray("old"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"game.sd9"});
    }

    // The settings fail silently as ever, but never by wiping the old file.
    void aFailedSettingsWriteKeepsTheOldSettings() {
        QTemporaryDir folder;
        const QString path = folder.filePath("config/gmset.dat");
        const SettingsStore store(path);
        Settings settings;
        settings.counters.classic[2] = 7;
        settings.noticeDismissed = -1;
        store.Write(settings);
        const QByteArray written = Bytes(path);
        QCOMPARE(written, QByteArray(SettingsText(settings).c_str()));
        settings.counters.classic[2] = 8;
        {
            const FileSizeLimit full(10);
            store.Write(settings);
        }
        QCOMPARE(Bytes(path), written);
        Settings read;
        QVERIFY(store.Read(read));
        QCOMPARE(read.counters.classic[2], std::int16_t{7});
        QCOMPARE(read.noticeDismissed, std::int16_t{-1});
    }
};

int RunPlatformTest(QStringList arguments) { return RunSuite<PlatformTest>(arguments); }

}  // namespace gridmoor::test

#include "platform_test.moc"
