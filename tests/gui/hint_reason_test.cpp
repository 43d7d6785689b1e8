// SPDX-License-Identifier: GPL-3.0-or-later
// The line under the grid that says why a hint's value goes there: shown
// with the hint, on every screen; gone at the next entry; found again for
// an opened file only when the engine still fills its cells in the file's
// order.
#include <QFile>
#include <QLabel>
#include <QRegularExpression>

#include "play/hint_reasons.h"
#include "screen_harness.h"
#include "tests.h"

namespace gridmoor::test {

namespace {

// The words the engine's own reasons give the hint of SolveOrder entry 1.
QString FirstReasonWords(OnScreen& on, int kindCode) {
    ReasonLog log;
    const bool known = kindCode == kKillerKindCode ? RecoverKillerReasons(on.screen->Cages(), on.puzzle(), log)
                                                   : RecoverReasons(on.puzzle(), log);
    const int cell = on.puzzle().solveOrder[1];
    const StepReason* reason = known ? log.reasonOf(1, cell) : nullptr;
    if (reason == nullptr) return {};
    return ToQString(ReasonSentence(*reason, on.puzzle().gridValues[cell], kindCode, on.program->State().symbolMode));
}

QWidget& ReasonLine(OnScreen& on) { return Child<QWidget>(*on.screen, "HintReason"); }
QString ReasonWords(OnScreen& on) { return Child<QLabel>(*on.screen, "HintReasonText").text(); }

// Any open cell but the hinted one, filled with its value.
void TypeAnotherEntry(OnScreen& on, int kindCode) {
    for (int cell : on.openCells())
        if (cell != on.puzzle().solveOrder[1]) return on.fillSolution({cell}, kindCode);
}

}  // namespace

class HintReasonTest : public QObject {
    Q_OBJECT

private slots:
    void aHintSaysWhyUntilTheNextEntry_data() {
        QTest::addColumn<int>("kindCode");
        QTest::addColumn<QString>("level");
        QTest::newRow("4") << 4 << "EasyOption";
        QTest::newRow("6") << 6 << "ModerateOption";
        QTest::newRow("9") << 9 << "DifficultOption";
        QTest::newRow("12") << 12 << "EasyOption";
        QTest::newRow("16") << 16 << "EasyOption";
        QTest::newRow("killer") << kKillerKindCode << "EasyOption";
    }
    void aHintSaysWhyUntilTheNextEntry() {
        QFETCH(int, kindCode);
        QFETCH(QString, level);
        OnScreen on(kindCode);
        on.Make(qPrintable(level));
        if (QPushButton* ok = on.screen->findChild<QPushButton*>("GradeOK"); ok && ok->isVisible()) ok->click();
        on.action("Allow Hints").trigger();
        QVERIFY(!ReasonLine(on).isVisible());
        const QString words = FirstReasonWords(on, kindCode);
        QVERIFY2(!words.isEmpty(), "a made puzzle's reasons are known");
        on.screen->Hint();
        QVERIFY(ReasonLine(on).isVisible());
        QCOMPARE(ReasonWords(on), words);
        QVERIFY(Child<QLabel>(*on.screen, "HintTier").text().startsWith("Tier "));
        Settle();  // the blinking ends; the reason stays to be read
        QVERIFY(ReasonLine(on).isVisible());
        TypeAnotherEntry(on, kindCode);
        QVERIFY(!ReasonLine(on).isVisible());
        QVERIFY(ReasonWords(on).isEmpty());
    }

    // A file keeps no reasons: they are found again by solving its givens,
    // and used only when that run fills the cells in the file's order.
    void anOpenedFileHasItsReasonsFoundAgain_data() {
        QTest::addColumn<int>("kindCode");
        QTest::addColumn<bool>("orderSpoiled");
        QTest::addColumn<QString>("level");
        QTest::newRow("9") << 9 << false << "DifficultOption";
        QTest::newRow("9, another order") << 9 << true << "DifficultOption";
        QTest::newRow("killer") << kKillerKindCode << false << "EasyOption";
        QTest::newRow("killer, another order") << kKillerKindCode << true << "EasyOption";
    }
    void anOpenedFileHasItsReasonsFoundAgain() {
        QFETCH(int, kindCode);
        QFETCH(bool, orderSpoiled);
        QFETCH(QString, level);
        OnScreen on(kindCode);
        on.Make(qPrintable(level));
        // A standard file's order ends at its first 0, and one that ends
        // early is made again from the givens, whatever it listed.
        QVERIFY2(kindCode == kKillerKindCode || on.puzzle().givenFlags[0] != 0, "cell 0 is a given");
        on.action("Allow Hints").trigger();
        const QString path = on.folder.filePath("saved") + ToQString(VariantOf(kindCode)->fileExtension);
        on.files->answers << path;
        QVERIFY(on.screen->Save());
        if (orderSpoiled) SwapFirstTwoSteps(path, on.puzzle());

        on.Make("EasyOption");  // something else on the screen
        on.files->answers << path;
        WhenModal([](QWidget& query) { Child<QPushButton>(query, "NoButton").click(); });
        on.screen->Open();
        Settle();
        const QString words = FirstReasonWords(on, kindCode);
        QCOMPARE(words.isEmpty(), orderSpoiled);
        on.screen->Hint();
        QCOMPARE(ReasonLine(on).isVisible(), !orderSpoiled);
        QCOMPARE(ReasonWords(on), words);
    }

private:
    // The file lists the first two steps the other way round, as a file of
    // an earlier engine might: found where the first six steps stand in a
    // row, on one line or a line each.
    static void SwapFirstTwoSteps(const QString& path, const EngineState& puzzle) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString text = QString::fromLatin1(file.readAll());
        file.close();
        QString rest;
        for (int step = 3; step <= 6; ++step) rest += QString::number(puzzle.solveOrder[step]) + R"(\s+)";
        const QRegularExpression steps(
            QStringLiteral(R"((\s)%1(\s+)%2(\s+)(%3))").arg(puzzle.solveOrder[1]).arg(puzzle.solveOrder[2]).arg(rest));
        QVERIFY2(text.count(steps) == 1, "the first steps stand together once");
        text.replace(steps, QStringLiteral(R"(\1%1\2%2\3\4)").arg(puzzle.solveOrder[2]).arg(puzzle.solveOrder[1]));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toLatin1());
    }
};

int RunHintReasonTest(QStringList arguments) { return RunSuite<HintReasonTest>(arguments); }

}  // namespace gridmoor::test

#include "hint_reason_test.moc"
