// SPDX-License-Identifier: GPL-3.0-or-later
// What the makers of the standard and the killer tables share: each
// table's own generator seed, and writing a table's entries.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace gridmoor::tools {

// The seed of one table's generator: the run's seed mixed with the table's
// name, so that remaking one table does not change another.
inline std::uint64_t TableSeed(std::uint64_t seed, std::string_view name) {
    std::uint64_t h = seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    return h;
}

// DIR/NAME.txt, one entry a line; false when it could not be written.
inline bool WriteTableFile(const std::filesystem::path& dir, std::string_view name,
                           const std::vector<std::string>& entries) {
    std::ofstream stream(dir / (std::string(name) + ".txt"), std::ios::binary);
    for (const std::string& e : entries) stream << e << '\n';
    return static_cast<bool>(stream.flush());
}

}  // namespace gridmoor::tools
