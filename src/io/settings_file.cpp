// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/settings_file.h"

#include <charconv>
#include <fstream>
#include <istream>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace gridmoor {
namespace {

bool IsSeparator(int c) { return c == ' ' || c == ',' || c == '\r' || c == '\n' || c == '\t'; }

// The next token, or nothing at the end of the stream.
std::optional<std::string> NextToken(std::istream& in) {
    int c = in.get();
    while (c != std::char_traits<char>::eof() && IsSeparator(c)) c = in.get();
    if (c == std::char_traits<char>::eof()) return std::nullopt;
    std::string token;
    while (c != std::char_traits<char>::eof() && !IsSeparator(c)) {
        token.push_back(static_cast<char>(c));
        c = in.get();
    }
    return token;
}

// A whole token as a 16-bit integer: an optional sign and digits only.
std::optional<std::int16_t> ParseValue(std::string_view token) {
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    int value = 0;
    const char* end = token.data() + token.size();
    auto [stop, error] = std::from_chars(token.data(), end, value);
    if (token.empty() || error != std::errc{} || stop != end) return std::nullopt;
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

// One read step: fills the values in order and stops at the first token that
// is missing or no number.
void ReadStep(std::istream& in, std::span<std::int16_t* const> values) {
    for (std::int16_t* value : values) {
        std::optional<std::string> token = NextToken(in);
        if (!token) return;
        std::optional<std::int16_t> read = ParseValue(*token);
        if (!read) return;
        *value = *read;
    }
}

// The values of each line, in file order.
std::vector<std::vector<std::int16_t*>> Lines(Settings& s) {
    LibraryCounters& c = s.counters;
    return {
        {&c.killer[0], &c.killer[1], &c.killer[2]},
        {&c.junior[0], &c.junior[1]},
        {&c.mini[0], &c.mini[1], &c.mini[2], &c.mini[3]},
        {&c.classic[0], &c.classic[1], &c.classic[2], &c.classic[3]},
        {&c.giant},
        {&s.noticeDismissed},
    };
}

void AppendValue(std::string& text, std::int16_t value) {
    if (value >= 0) text.push_back(' ');
    text += std::to_string(value);
    text.push_back(' ');
}

}  // namespace

void ReadSettings(std::istream& in, Settings& settings) {
    for (const std::vector<std::int16_t*>& line : Lines(settings)) ReadStep(in, line);
}

std::string SettingsText(const Settings& settings) {
    Settings copy = settings;  // Lines() hands out pointers for reading too
    std::string text;
    for (const std::vector<std::int16_t*>& line : Lines(copy)) {
        for (const std::int16_t* value : line) AppendValue(text, *value);
        text += "\r\n";
    }
    return text;
}

bool ReadSettingsFile(const std::filesystem::path& file, Settings& settings) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    ReadSettings(in, settings);
    return true;
}

}  // namespace gridmoor
