// SPDX-License-Identifier: GPL-3.0-or-later
// make-library --killer: the three stored killer tables.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace gridmoor::tools {

// Writes killer-easy, killer-moderate and killer-difficult (or those of
// `only`, when it names any) into `out`; prints each table's figures.
// Returns whether every table was filled within `attemptLimit` layouts.
bool MakeKillerTables(std::uint64_t seed, const std::filesystem::path& out, long attemptLimit,
                      const std::set<std::string>& only);

// Whether NAME is one of the killer tables.
bool IsKillerTable(std::string_view name);

}  // namespace gridmoor::tools
