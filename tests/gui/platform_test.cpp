// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt stand-ins: key codes, the program's places, its sounds, the
// writing of whole files, and pages and pictures as they come out.
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QtTest>
#include <cmath>

#include "platform/key_preview.h"
#include "platform/painter_canvas.h"
#include "platform/places.h"
#include "platform/qt_sound.h"
#include "platform/save_file.h"
#include "platform/settings_store.h"
#include "render/grid_drawing.h"
#include "gui_harness.h"
#include "tests.h"

namespace gridmoor::test {
namespace {

// Checks the platform layer. The tests cover how Qt key events become key strokes, where the
// program folder is found for build and install trees, and the sound files and their paths. They
// also check how SaveWholeFile replaces a file or keeps the old one when it fails, and that a
// settings write cut short by a FileSizeLimit keeps the earlier file. Grid drawing is checked by
// rendering a filled solution through PainterCanvas into a greyscale image and scanning its pixels
// for ink. Bytes and Put read and write whole files, with Bytes giving an empty array when the
// file cannot be opened. DrawSolution builds the image, and Drawn maps grid twips to its pixels.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // QVERIFY returns from this void helper on failure, so a failed Put stops only the helper. The
    // calling test goes on with the failure already recorded.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A grid drawn as it comes out: a page at a printer's resolution or a
// picture at the screen's, in grey levels, with where its cells lie. The
// page keeps only the grid and a margin round it.
struct Drawn {
    QImage image;
    double scale;   // pixels per twip
    double origin;  // the image's left and top edge on the page, in pixels
    // left and top are the grid's offset on the page in twips (0 for pictures), and cell is one
    // cell's side in twips.
    int left, top, cell, n;

    // Maps a twip offset inside the grid to an image column. For a 9 page the scale is 600/1440
    // and the origin is (2500 - 300) times that, about 916.67. X(0) is then 3000 × 0.41667 -
    // 916.67, about 333.3, and Y(0) is about 125.
    double X(int twips) const { return (left + twips) * scale - origin; }
    double Y(int twips) const { return (top + twips) * scale - origin; }
    // Reads one byte per pixel from the Grayscale8 image; any grey below 160 counts as ink.
    bool Dark(int x, int y) const { return image.constScanLine(y)[x] < 160; }
};

// Every value of a valid grid of the kind, in `mode`.
Drawn DrawSolution(int kindCode, SymbolMode mode, bool page) {
    const GridVariant& v = *VariantOf(kindCode);
    // Static, so the arrays persist between calls. Each call rewrites only the first cells()
    // entries and views just those through the spans.
    static std::array<std::int16_t, kMaxCells> values, givens;
    for (int cell = 0; cell < v.cells(); ++cell) {
        const int r = cell / v.n, c = cell % v.n;
        // Each row is the first row shifted, which makes the grid valid. With 3-by-3 boxes, row 0
        // reads 1 to 9, row 1 starts at 4 and row 3 starts at 2.
        values[cell] = static_cast<std::int16_t>((v.boxCols * (r % v.boxRows) + r / v.boxRows + c) % v.n + 1);
        // Every cell gets -1 as its given value.
        givens[cell] = -1;
    }
    const GridToDraw grid{kindCode, mode, false, std::span<const std::int16_t>(values.data(), v.cells()),
                          std::span<const std::int16_t>(givens.data(), v.cells())};
    struct Place { int kind, pageLeft, pageTop, pageCell, pictureCell; };
    Drawn d{QImage(), 0, 0, 0, 0, 0, v.n};
    // Page offsets and cell sides in twips for each kind. A kind not listed here keeps 0 for all
    // three.
    for (Place p : {Place{4, 4000, 2500, 900, 900}, Place{6, 3000, 2500, 900, 900}, Place{9, 3000, 2500, 600, 700},
                    Place{12, 2400, 2400, 600, 700}, Place{16, 1200, 1200, 600, 500}})
        if (p.kind == kindCode) {
            d.left = page ? p.pageLeft : 0;
            d.top = page ? p.pageTop : 0;
            d.cell = page ? p.pageCell : p.pictureCell;
        }
    // Pages at 600 dots per inch, where a printer's lines have their usual
    // weight; pictures at the screen's 96.
    const double dpi = page ? 600 : 96;
    // 1440 twips to the inch, so a page has about 0.4167 pixels per twip and a picture exactly
    // 1/15.
    d.scale = dpi / 1440;
    const int margin = page ? 300 : 0;
    // The page's grids start at the same distance from the page's left and
    // top edges, so one origin serves both ways.
    d.origin = page ? (std::min(d.left, d.top) - margin) * d.scale : 0;
    // A page image covers the grid, a margin on both sides and the gap between left and top, since
    // the origin follows the smaller of the two. A 9 page is 5400 + 600 + 500 = 6500 twips, or
    // 2709 pixels after rounding up.
    const int side = page ? d.n * d.cell + 2 * margin + std::abs(d.left - d.top) : PictureSize(kindCode);
    d.image = QImage(qCeil(side * d.scale), qCeil(side * d.scale), QImage::Format_Grayscale8);
    d.image.fill(Qt::white);
    QPainter painter(&d.image);
    // Shifts page coordinates so the point at the origin lands on the image's top-left pixel.
    painter.translate(-d.origin, -d.origin);
    PainterCanvas canvas(painter, dpi);
    page ? DrawPage(canvas, PrintChoice::Solution, grid) : DrawPicture(canvas, PrintChoice::Solution, grid);
    return d;
}

}  // namespace

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    // ascii is the character typed, or 0 for keys with no text. code stays the same with or
    // without Shift ("c" and "C" both give 67), and Ctrl-A gives ascii 1 with code 65.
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
        // ctrl must follow the Control modifier alone; Shift and the keypad flag leave it false.
        QCOMPARE(stroke.ctrl, bool(modifiers & Qt::ControlModifier));
    }

    void theBuildTreeHoldsShortSoundsOfEachName() {
        const QString folder = ProgramFolderFor(QStringLiteral(GRIDMOOR_BUILD_DIR));
        // Given the build tree, the program folder is that tree itself.
        QCOMPARE(QDir(folder).absolutePath(), QDir(QStringLiteral(GRIDMOOR_BUILD_DIR)).absolutePath());
        const QtSound sound(folder);
        for (const char* name : {"success", "error", "dingdong"}) {
            QFile file(sound.FileOf(QString::fromLatin1(name)));
            QVERIFY2(file.open(QIODevice::ReadOnly), name);
            const QByteArray bytes = file.readAll();
            QCOMPARE(bytes.left(4), QByteArray("RIFF"));
            QCOMPARE(bytes.mid(8, 4), QByteArray("WAVE"));
            // The 16 bytes from offset 20 are read little-endian in canonical WAV order: format,
            // channels, rate, byte rate, block align and bits.
            QDataStream header(bytes.mid(20, 16));
            header.setByteOrder(QDataStream::LittleEndian);
            quint16 format, channels, blockAlign, bits;
            quint32 rate, byteRate;
            header >> format >> channels >> rate >> byteRate >> blockAlign >> bits;
            QCOMPARE(format, quint16(1));  // plain PCM
            // Assumes the 44-byte canonical header, so the remainder is sample data. Dividing it
            // by the byte rate gives the length in seconds, which must lie between 0.2 and 1.
            const qint64 dataBytes = bytes.size() - 44;
            QVERIFY2(dataBytes > 0 && double(dataBytes) / byteRate < 1.0, name);
            QVERIFY2(double(dataBytes) / byteRate > 0.2, name);
        }
    }

    void anInstalledProgramLooksInItsShareFolder() {
        QTemporaryDir prefix;
        QDir(prefix.path()).mkpath("bin");
        // With an empty bin folder under a prefix, the program folder is the sibling
        // share/gridmoor, which need not exist.
        QCOMPARE(ProgramFolderFor(prefix.path() + "/bin"), QDir::cleanPath(prefix.path() + "/share/gridmoor"));
    }

    void aMissingSoundIsNoError() {
        QTemporaryDir empty;
        QtSound sound(empty.path());
        // The path is built under Sounds even when the file is absent.
        QCOMPARE(sound.FileOf("success"), empty.path() + "/Sounds/success.wav");
        sound.Play("success");  // the beep stands in; nothing to see but no failure
        sound.Play("error");
        QVERIFY(!QFile::exists(sound.FileOf("success")));
    }

    static void DrawnGridRows() {
        QTest::addColumn<int>("kindCode");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("page");
        for (bool page : {false, true})
            for (int kind : {4, 6, 9, 12, 16})
                for (SymbolMode mode : {SymbolMode::Numbers, SymbolMode::Letters, SymbolMode::Mixed}) {
                    // Mixed is drawn only for 12 and 16, so each output gets 12 rows and the suite
                    // gets 24.
                    if (mode == SymbolMode::Mixed && kind < 12) continue;
                    QTest::addRow("%s %d mode %d", page ? "page" : "picture", kind, int(mode))
                        << kind << int(mode) << page;
                }
    }

    // Each text sits in the middle of its cell, clear of the lines.
    void drawnGridsCentreTheirTexts_data() { DrawnGridRows(); }
    void drawnGridsCentreTheirTexts() {
        QFETCH(int, kindCode);
        QFETCH(int, mode);
        QFETCH(bool, page);
        const Drawn d = DrawSolution(kindCode, static_cast<SymbolMode>(mode), page);
        // 15 twips make one screen pixel. That gives 1.5 pixels on a picture and 1.5 × 15 ×
        // 600/1440, about 9.4 pixels, on a page.
        const double tolerance = 1.5 * d.scale * 15;  // a screen pixel and a half
        for (int cell = 0; cell < d.n * d.n; ++cell) {
            const int row = cell / d.n, col = cell % d.n;
            const double cellLeft = d.X(col * d.cell), cellRight = d.X((col + 1) * d.cell);
            // Inside the lines: the cell less its borders.
            const int x0 = qCeil(d.X(col * d.cell + 60)), x1 = qFloor(d.X((col + 1) * d.cell - 60));
            const int y0 = qCeil(d.Y(row * d.cell + 60)), y1 = qFloor(d.Y((row + 1) * d.cell - 60));
            // The bounds start crossed, so a cell with no dark pixel leaves inkRight below
            // inkLeft.
            int inkLeft = x1 + 1, inkRight = x0 - 1;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    if (d.Dark(x, y)) {
                        inkLeft = std::min(inkLeft, x);
                        inkRight = std::max(inkRight, x);
                    }
            QVERIFY2(inkRight >= inkLeft, qPrintable(QString("cell %1 has no text").arg(cell)));
            // inkRight is the last dark pixel's index, so the ink reaches inkRight + 1. Only the
            // horizontal centre is compared.
            const double off = (inkLeft + inkRight + 1) / 2.0 - (cellLeft + cellRight) / 2;
            QVERIFY2(std::abs(off) <= tolerance,
                     qPrintable(QString("cell %1's text is %2 px off the middle").arg(cell).arg(off)));
        }
    }

    // Every box border one solid band, as wide on every side and all along
    // its length (no rungs where cell lines cross a doubled line, no gaps),
    // and nothing poking out of the grid.
    void drawnGridsDrawEveryBorderWhole_data() { DrawnGridRows(); }
    void drawnGridsDrawEveryBorderWhole() {
        QFETCH(int, kindCode);
        QFETCH(int, mode);
        QFETCH(bool, page);
        const Drawn d = DrawSolution(kindCode, static_cast<SymbolMode>(mode), page);
        const GridVariant& v = *VariantOf(kindCode);
        const int side = d.n * d.cell;
        const int reach = page ? 10 : 5;  // pixels each way: the border, not the text
        // Scans 2·reach + 1 pixels along (dx, dy) around the point, counting pixels outside the
        // image as light, and keeps the longest dark run.
        const auto solidRun = [&](double x, double y, int dx, int dy) {
            // The longest run of dark pixels across the edge at (x, y).
            int best = 0, run = 0;
            for (int i = -reach; i <= reach; ++i) {
                const int px = qFloor(x) + i * dx, py = qFloor(y) + i * dy;
                const bool dark = px >= 0 && py >= 0 && px < d.image.width() && py < d.image.height() && d.Dark(px, py);
                run = dark ? run + 1 : 0;
                best = std::max(best, run);
            }
            return best;
        };
        // The reference width is the top border, measured halfway along the first cell.
        const int width = solidRun(d.X(d.cell / 2), d.Y(0), 0, 1);
        QVERIFY(width >= 3);
        const int slack = page ? 2 : 1;  // pixels lost or won where a band's edge is rounded
        // Sampled halfway along every cell and right beside every crossing
        // line, where a doubled line showed its rungs.
        std::vector<int> places;
        for (int i = 0; i < d.n; ++i) {
            places.push_back(i * d.cell + d.cell / 2);
            // 60 twips past each inner cell line, which is where a crossing line would break a
            // doubled border.
            if (i > 0) places.push_back(i * d.cell + 60);
        }
        for (int along : places) {
            const int runs[] = {solidRun(d.X(along), d.Y(0), 0, 1), solidRun(d.X(0), d.Y(along), 1, 0),
                                solidRun(d.X(along), d.Y(side) - 1, 0, 1), solidRun(d.X(side) - 1, d.Y(along), 1, 0)};
            for (int run : runs)
                QVERIFY2(std::abs(run - width) <= slack, qPrintable(QString("at %1: %2, %3, %4, %5 against %6")
                                                                    .arg(along).arg(runs[0]).arg(runs[1])
                                                                    .arg(runs[2]).arg(runs[3]).arg(width)));
            // Every inner box border, every boxCols columns and every boxRows rows, must be as
            // wide as the outer edge within the slack.
            for (int col = v.boxCols; col < v.n; col += v.boxCols)
                QVERIFY2(std::abs(solidRun(d.X(col * d.cell), d.Y(along), 1, 0) - width) <= slack,
                         qPrintable(QString("box border after column %1, at %2").arg(col - 1).arg(along)));
            for (int row = v.boxRows; row < v.n; row += v.boxRows)
                QVERIFY2(std::abs(solidRun(d.X(along), d.Y(row * d.cell), 0, 1) - width) <= slack,
                         qPrintable(QString("box border after row %1, at %2").arg(row - 1).arg(along)));
        }
        // Beyond the grid's edges: white.
        const int beyondX = qCeil(d.X(side)) + 1, beyondY = qCeil(d.Y(side)) + 1;
        for (int i = 0; i < d.image.height(); ++i) {
            if (beyondX < d.image.width()) QVERIFY2(!d.Dark(beyondX, i), qPrintable(QString("row %1").arg(i)));
            if (beyondY < d.image.height() && i < d.image.width())
                QVERIFY2(!d.Dark(i, beyondY), qPrintable(QString("column %1").arg(i)));
        }
    }

    void aSavedFileReplacesTheOldOneWhole() {
        QTemporaryDir folder;
        const QString path = folder.filePath("game.sd9");
        // The 4000-byte old file is far longer than the new content, so any leftover tail would
        // show in the comparison.
        Put(path, QByteArray(4000, 'x'));
        QVERIFY(SaveWholeFile(path, "new bytes\r\n"));
        QCOMPARE(Bytes(path), QByteArray("new bytes\r\n"));
        // Listing hidden files too shows that no temporary file is left beside the saved one.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"game.sd9"});
    }

    // A name a temporary file might have had is no one's to take.
    void filesBesideTheSavedOneAreLeftAlone() {
        QTemporaryDir folder;
        const QString path = folder.filePath("game.sd9");
        Put(path + ".saving", "someone's file");
        // An existing file named with .saving and a folder named with .tmp must both survive the
        // save untouched.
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
            // The limit holds only within this branch; the object's lifetime ends with the block.
            const FileSizeLimit full(2);
            saved = SaveWholeFile(path, "a puzzle longer than two bytes");
        } else if (failure == "folder") {
            saved = SaveWholeFile(folder.filePath("no such folder/game.sd9"), "puzzle");
            // A save into a missing folder fails without creating that folder.
            QVERIFY(!QDir(folder.filePath("no such folder")).exists());
        } else {
            QDir(folder.path()).mkdir("folder.sd9");
            Put(folder.filePath("folder.sd9/inside"), "kept");
            // The target name is taken by a folder, and that folder and its contents must be left
            // as they were.
            saved = SaveWholeFile(folder.filePath("folder.sd9"), "puzzle");
            QCOMPARE(Bytes(folder.filePath("folder.sd9/inside")), QByteArray("kept"));
        }
        QVERIFY(!saved);
        QCOMPARE(Bytes(path), QByteArray("old"));
        // After any of the three failures, only the old file remains in the folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"game.sd9"});
    }

    // The settings fail silently as ever, but never by wiping the old file.
    void aFailedSettingsWriteKeepsTheOldSettings() {
        QTemporaryDir folder;
        // The config subfolder does not exist yet. The first Write must create it, since the bytes
        // are read back next.
        const QString path = folder.filePath("config/gmset.dat");
        const SettingsStore store(path);
        Settings settings;
        settings.counters.classic[2] = 7;
        settings.noticeDismissed = -1;
        store.Write(settings);
        const QByteArray written = Bytes(path);
        // The file holds exactly SettingsText's output for these settings.
        QCOMPARE(written, QByteArray(SettingsText(settings).c_str()));
        settings.counters.classic[2] = 8;
        {
            // Ten bytes cannot hold the whole text, and the write fails without a report. The
            // limit ends with this block, before the file is read back.
            const FileSizeLimit full(10);
            store.Write(settings);
        }
        QCOMPARE(Bytes(path), written);
        Settings read;
        QVERIFY(store.Read(read));
        // Reading succeeds and returns the 7 from before, not the 8 from the write that failed.
        QCOMPARE(read.counters.classic[2], std::int16_t{7});
        QCOMPARE(read.noticeDismissed, std::int16_t{-1});
    }
};

int RunPlatformTest(QStringList arguments) { return RunSuite<PlatformTest>(arguments); }

}  // namespace gridmoor::test

#include "platform_test.moc"
