// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests.h"

namespace gridmoor::test {

// Keys match the suite class names; each value takes QTest's arguments and returns that suite's
// exit status.
std::map<QString, std::function<int(QStringList)>> Suites() {
    return {
        {"StartUpTest", RunStartUpTest},         {"MainscreenTest", RunMainscreenTest},
        {"OptionsTest", RunOptionsTest},         {"SmallDialogsTest", RunSmallDialogsTest},
        {"PlatformTest", RunPlatformTest},       {"PlayScreenTest", RunPlayScreenTest},
        {"KillerScreenTest", RunKillerScreenTest}, {"ComfortsTest", RunComfortsTest},
        {"HintReasonTest", RunHintReasonTest},
    };
}

}  // namespace gridmoor::test
