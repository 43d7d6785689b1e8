// SPDX-License-Identifier: GPL-3.0-or-later
// Fingerprints of long golden outputs: runs written out as text, a line
// each, folded into a 64-bit FNV-1a digest. A digest recorded from one
// build pins every run it covers. Run lines are what gridmoor-solve
// --order prints, so the digest of a stored table is that of its output,
// and the two builds' outputs side by side show which run moved.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/puzzle_text.h"
#include "engine/solve.h"
#include "golden_run.h"

namespace gridmoor::testing {

class Digest {
public:
    void add(std::string_view text) {
        for (char c : text) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    }
    void addLine(std::string_view text) {
        add(text);
        add("\n");
    }
    std::string hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
        return text;
    }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

// What gridmoor-solve --order prints for a run: grade, grid, hint order.
inline std::string RunLine(const EngineState& s) {
    return std::string(GradeText(GradeOf(s))) + '\t' + GridText(s) + '\t' + OrderText(s);
}

// Everything a run leaves that the next reader could see: the run line,
// the candidates of every cell (hex masks), the counts and the tier flags.
inline std::string StateText(const EngineState& s) {
    std::string text = GridText(s) + '\t' + OrderText(s) + '\t';
    char mask[8];
    for (int cell = 0; cell < s.g().cells; ++cell) {
        std::snprintf(mask, sizeof mask, "%x,", static_cast<unsigned>(s.candidates[cell]));
        text += mask;
    }
    text += '\t' + std::to_string(s.fillCount) + ' ' + std::to_string(s.stepCount) + ' ' +
            std::to_string(s.tier2Entered) + std::to_string(s.tier3Entered) + std::to_string(s.tier4Entered) +
            std::to_string(s.consistentFlag);
    return text;
}

// The same with every hint-order entry, those past the last step included.
inline std::string FullStateText(const EngineState& s) {
    std::string text = StateText(s) + '\t';
    for (int i = 1; i <= s.g().cells; ++i) text += std::to_string(s.solveOrder[i]) + ',';
    return text;
}

}  // namespace gridmoor::testing
