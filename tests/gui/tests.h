// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QtTest>
#include <functional>
#include <map>

namespace gridmoor::test {

// Each test class, by name, run with QTest's arguments.
std::map<QString, std::function<int(QStringList)>> Suites();

// Each call builds a fresh suite object and returns QTest::qExec's result, which is 0 when every
// test passes.
template <typename TestClass>
int RunSuite(QStringList arguments) {
    TestClass suite;
    return QTest::qExec(&suite, arguments);
}

// One entry point per suite, each listed by name in Suites().
int RunStartUpTest(QStringList arguments);
int RunMainscreenTest(QStringList arguments);
int RunOptionsTest(QStringList arguments);
int RunSmallDialogsTest(QStringList arguments);
int RunPlatformTest(QStringList arguments);
int RunPlayScreenTest(QStringList arguments);
int RunKillerScreenTest(QStringList arguments);
int RunComfortsTest(QStringList arguments);
int RunHintReasonTest(QStringList arguments);

}  // namespace gridmoor::test
