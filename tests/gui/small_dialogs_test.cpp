// SPDX-License-Identifier: GPL-3.0-or-later
// "Save puzzle?" and "File exists": their keys and buttons.
#include <QPushButton>
#include <QtTest>

#include "app/small_dialogs.h"
#include "gui_harness.h"
#include "tests.h"

Q_DECLARE_METATYPE(gridmoor::SaveAnswer)
Q_DECLARE_METATYPE(gridmoor::ReplaceAnswer)

namespace gridmoor::test {

class SmallDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Each key case runs twice, once with offerCancel true and once false, so C, c and Esc must
    // answer Cancel even when the Cancel button is hidden. The row prefix keeps the two runs' row
    // names apart.
    void saveQueryKeys_data() {
        QTest::addColumn<bool>("offerCancel");
        QTest::addColumn<QString>("keys");  // typed in order; "\x1b" is Esc
        QTest::addColumn<SaveAnswer>("answer");
        for (bool offer : {true, false}) {
            const QByteArray with = offer ? "with Cancel: " : "closing window: ";
            QTest::newRow(with + "Y") << offer << "Y" << SaveAnswer::Yes;
            QTest::newRow(with + "y") << offer << "y" << SaveAnswer::Yes;
            QTest::newRow(with + "N") << offer << "N" << SaveAnswer::No;
            QTest::newRow(with + "n") << offer << "n" << SaveAnswer::No;
            QTest::newRow(with + "C") << offer << "C" << SaveAnswer::Cancel;
            QTest::newRow(with + "c") << offer << "c" << SaveAnswer::Cancel;
            QTest::newRow(with + "Esc") << offer << "\x1b" << SaveAnswer::Cancel;
            // The x, q, 1 and space keys must leave the dialog open; only the final n answers,
            // giving No.
            QTest::newRow(with + "other keys do nothing") << offer << "xq1 n" << SaveAnswer::No;
        }
    }

    // The callback handed to WhenModal gets the dialog and must run during Ask below, because
    // cancelShown is only set there and is compared after Ask returns.
    void saveQueryKeys() {
        QFETCH(bool, offerCancel);
        QFETCH(QString, keys);
        QFETCH(SaveAnswer, answer);
        SaveQuery query;
        // Starts opposite to offerCancel, so the comparison after Ask fails if the callback never
        // ran.
        bool cancelShown = !offerCancel;
        WhenModal([&](QWidget& d) {
            cancelShown = Child<QPushButton>(d, "CancelButton").isVisible();
            for (QChar key : keys) {
                // Checked before every key: each key but the last must leave the dialog open.
                QVERIFY2(d.isVisible(), "answered before the last key");
                // Character 27 is sent as an Escape key press rather than through TypeChar.
                if (key == QChar(27))
                    PressKey(d, Qt::Key_Escape);
                else
                    TypeChar(d, key.toLatin1());
            }
            QVERIFY2(!d.isVisible(), "the last key gave no answer");
        });
        QCOMPARE(query.Ask(offerCancel), answer);
        QCOMPARE(cancelShown, offerCancel);
        QVERIFY(!query.isVisible());
    }

    // One SaveQuery answers three times, so after each click it must be able to ask again.
    // Ask(true) shows the Cancel button, which the third click needs.
    void saveQueryButtons() {
        SaveQuery query;
        for (auto [button, answer] : {std::pair{"YesButton", SaveAnswer::Yes}, {"NoButton", SaveAnswer::No},
                                      {"CancelButton", SaveAnswer::Cancel}}) {
            // Copies the current button name into the callback.
            WhenModal([button = button](QWidget& d) {
                QTest::mouseClick(&Child<QPushButton>(d, button), Qt::LeftButton);
            });
            QCOMPARE(query.Ask(true), answer);
        }
    }

    // SaveBox answers with ReplaceAnswer. The keys mix cases (y, N, c), and each one must close
    // the box by itself.
    void saveBoxAnswers() {
        QWidget screen;
        // The screen is never shown; its geometry only gives Ask a fixed centre to place the box
        // over.
        screen.setGeometry(100, 100, 600, 400);
        SaveBox box;
        const std::pair<char, ReplaceAnswer> byKey[] = {
            {'y', ReplaceAnswer::Replace}, {'N', ReplaceAnswer::Keep}, {'c', ReplaceAnswer::Cancel}};
        for (auto [key, answer] : byKey) {
            WhenModal([key = key](QWidget& d) {
                TypeChar(d, key);
                QVERIFY2(!d.isVisible(), "the key gave no answer");
            });
            QCOMPARE(box.Ask(screen), answer);
        }
        WhenModal([](QWidget& d) { QTest::mouseClick(&Child<QPushButton>(d, "YesButton"), Qt::LeftButton); });
        QCOMPARE(box.Ask(screen), ReplaceAnswer::Replace);
        // After Ask(screen) the box's frame is centred on the given widget's frame.
        QCOMPARE(box.frameGeometry().center(), screen.frameGeometry().center());
    }
};

int RunSmallDialogsTest(QStringList arguments) { return RunSuite<SmallDialogsTest>(arguments); }

}  // namespace gridmoor::test

#include "small_dialogs_test.moc"
