// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the numbers and texts of the puzzle files: numbers
// are found by their separators (runs of spaces, commas, tabs and line
// ends), not by their lines; a text runs to its line end. The scanner reads
// character by character and never further than it must.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <istream>
#include <limits>
#include <streambuf>
#include <string>
#include <string_view>

#include "io/puzzle_file.h"

namespace gridmoor {

class FileScanner {
public:
    // Longer than any folder a file dialog hands out; a longer first line
    // means the file is something else altogether.
    static constexpr std::size_t kMaxFolderLength = 4096;

    explicit FileScanner(std::istream& in) : buf_(in.rdbuf()) {}

    // Line 1: up to its line end, a comma or the end of the file.
    PuzzleFileError FolderLine(std::string& folder) {
        for (int c = Get(); c != kEof && c != '\r' && c != '\n'; c = Get()) {
            if (c == ',') return PuzzleFileError::CommaInFolder;
            if (folder.size() == kMaxFolderLength) return PuzzleFileError::NotAPuzzle;
            folder.push_back(static_cast<char>(c));
        }
        return PuzzleFileError::None;
    }

    // The next number: an optional sign and decimal digits, within 16 bits.
    PuzzleFileError Number(std::int16_t& value) {
        int c = SkipSeparators();
        if (c == kEof) return PuzzleFileError::Incomplete;
        char token[kMaxNumberLength];
        std::size_t length = 0;
        bool tooLong = false;
        for (; c != kEof && !IsSeparator(c); c = Get()) {
            if (length == kMaxNumberLength)
                tooLong = true;
            else
                token[length++] = static_cast<char>(c);
        }
        if (tooLong) return PuzzleFileError::NotAPuzzle;
        const char* first = token;
        const char* last = token + length;
        if (first != last && *first == '+') ++first;
        int read = 0;
        auto [stop, error] = std::from_chars(first, last, read);
        if (first == last || error != std::errc{} || stop != last ||
            read < std::numeric_limits<std::int16_t>::min() || read > std::numeric_limits<std::int16_t>::max())
            return PuzzleFileError::NotAPuzzle;
        value = static_cast<std::int16_t>(read);
        return PuzzleFileError::None;
    }

    // Moves past the end of the line the last number stood on.
    void EndLine() {
        if (last_ == '\n' || last_ == kEof) return;
        for (int c = Get(); c != kEof && c != '\n'; c = Get()) {
        }
    }

    // The next whole line as text, without its line end; a text longer than
    // `longest` is not one of ours. At the end of the file: Incomplete.
    PuzzleFileError TextLine(std::string& text, std::size_t longest) {
        text.clear();
        int c = Get();
        if (c == kEof) return PuzzleFileError::Incomplete;
        for (; c != kEof && c != '\n'; c = Get()) {
            if (c == '\r') continue;
            if (text.size() == longest) return PuzzleFileError::NotAPuzzle;
            text.push_back(static_cast<char>(c));
        }
        return PuzzleFileError::None;
    }

    // Nothing but separators up to the end.
    bool AtEnd() { return SkipSeparators() == kEof; }

    // What may follow a file's last line: nothing, or the seconds played on
    // the puzzle, which readers that stop at the last line never see.
    PuzzleFileError ClockAndEnd(int& seconds) {
        seconds = 0;
        std::int16_t minutes = 0, rest = 0;
        if (AtEnd()) return PuzzleFileError::None;
        Unget();
        if (Number(minutes) != PuzzleFileError::None || Number(rest) != PuzzleFileError::None || minutes < 0 ||
            rest < 0 || rest > 59)
            return PuzzleFileError::TooLong;
        seconds = minutes * 60 + rest;
        return AtEnd() ? PuzzleFileError::None : PuzzleFileError::TooLong;
    }

private:
    static constexpr int kEof = std::char_traits<char>::eof();
    // "-32768" and a little room for leading zeros.
    static constexpr std::size_t kMaxNumberLength = 12;

    static bool IsSeparator(int c) { return c == ' ' || c == ',' || c == '\r' || c == '\n' || c == '\t'; }

    int Get() { return last_ = buf_ == nullptr ? kEof : buf_->sbumpc(); }
    void Unget() {
        if (buf_ != nullptr) buf_->sungetc();
    }
    int SkipSeparators() {
        int c = Get();
        while (c != kEof && IsSeparator(c)) c = Get();
        return c;
    }

    std::streambuf* buf_;
    int last_ = 0;
};

// A folder that holds a comma or a line end cannot be read back from line
// 1; the files then write an empty line instead.
inline bool FolderIsWritable(std::string_view folder) {
    return folder.size() <= FileScanner::kMaxFolderLength && folder.find_first_of(",\r\n") == std::string_view::npos;
}

// A number as the files write it: a leading space when not negative (a
// minus sign otherwise) and a trailing space.
inline void AppendNumber(std::string& text, int value) {
    if (value >= 0) text.push_back(' ');
    text += std::to_string(value);
    text.push_back(' ');
}

// The seconds played, as the line a file may end with: minutes and seconds
// (a 16-bit number of seconds would end after nine hours).
inline void AppendClock(std::string& text, int seconds) {
    constexpr int kMostMinutes = 32767;
    AppendNumber(text, std::min(seconds / 60, kMostMinutes));
    AppendNumber(text, seconds % 60);
}

}  // namespace gridmoor
