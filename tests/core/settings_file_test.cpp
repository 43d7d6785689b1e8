// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace gridmoor {
namespace {

Settings Sample() {
    Settings s;
    s.counters.killer = {7, 0, 31};
    s.counters.junior = {2, 15};
    s.counters.mini = {0, 1, 2, 3};
    s.counters.classic = {3, 0, 12, 1};
    s.counters.giant = 250;
    s.noticeDismissed = -1;
    return s;
}

// Every value in a line can be told apart from its neighbour.
Settings Marked() {
    Settings s;
    s.counters.killer = {11, 12, 13};
    s.counters.junior = {21, 22};
    s.counters.mini = {31, 32, 33, 34};
    s.counters.classic = {41, 42, 43, 44};
    s.counters.giant = 51;
    s.noticeDismissed = 61;
    return s;
}

// start is taken by value and filled in place, so every value the text does not reach keeps
// start's value; the damaged-file cases rely on this.
Settings Read(const std::string& text, Settings start = {}) {
    std::istringstream in(text);
    ReadSettings(in, start);
    return start;
}

// Six lines of 3, 2, 4, 4, 1 and 1 values; each value has one leading space or its minus sign and
// one trailing space, and each line ends in CR LF.
TEST(SettingsFile, WritesSixLinesInTheLineFormat) {
    EXPECT_EQ(SettingsText(Sample()),
              " 7  0  31 \r\n"
              " 2  15 \r\n"
              " 0  1  2  3 \r\n"
              " 3  0  12  1 \r\n"
              " 250 \r\n"
              "-1 \r\n");
    // Default Settings write as all zeros, the notice value included.
    EXPECT_EQ(SettingsText(Settings{}), " 0  0  0 \r\n 0  0 \r\n 0  0  0  0 \r\n 0  0  0  0 \r\n 0 \r\n 0 \r\n");
}

TEST(SettingsFile, NegativeValuesTakeTheSignInsteadOfTheSpace) {
    Settings s;
    s.counters.classic = {-3, 4, -32768, 32767};
    // -3 and -32768 begin straight with the sign, while 4 and 32767 keep their leading space;
    // -32768 and 32767 are the 16-bit bounds.
    EXPECT_NE(SettingsText(s).find("\r\n-3  4 -32768  32767 \r\n"), std::string::npos);
}

TEST(SettingsFile, ReadsBackWhatItWrites) {
    EXPECT_EQ(Read(SettingsText(Sample())), Sample());
    EXPECT_EQ(Read(SettingsText(Marked())), Marked());
}

// The same fifteen values read alike whether they are separated by commas, blank lines, tabs or
// mixed spacing, and a leading + is accepted.
TEST(SettingsFile, ValuesAreFoundBySeparatorsNotByLines) {
    Settings expected = Sample();
    EXPECT_EQ(Read("7,0,31,2,15,0,1,2,3,3,0,12,1,250,-1"), expected);
    EXPECT_EQ(Read("7 0\n31 2\r\n\r\n15 , 0 ,, 1 2 3 3 0 12 1\n250\n-1"), expected);
    EXPECT_EQ(Read("\t+7\t0\t31\t2\t15\t0\t1\t2\t3\t3\t0\t12\t1\t250\t-1\n\n"), expected);
}

TEST(SettingsFile, DamagedFiles) {
    // Starting from Marked(), so a value left alone shows its line and place.
    struct Case {
        const char* name;
        std::string text;
        Settings expected;
    };
    // Builds the expected result as Marked() with only the values the damaged text reaches
    // changed.
    auto with = [](auto change) {
        Settings s = Marked();
        change(s);
        return s;
    };
    // In the 40000 case, killer reads 1 and stops at 40000, keeping 12 and 13; junior reads on
    // after it and takes 3 and 4, and mini takes 5 and 6 before the input ends, keeping 33 and 34.
    const Case cases[] = {
        {"empty file", "", Marked()},
        {"only the first four lines",
         " 1  2  3 \r\n 4  5 \r\n 6  7  8  9 \r\n 10  11  12  13 \r\n",
         with([](Settings& s) {
             s.counters.killer = {1, 2, 3};
             s.counters.junior = {4, 5};
             s.counters.mini = {6, 7, 8, 9};
             s.counters.classic = {10, 11, 12, 13};
         })},
        {"a word stops its step, the next step reads on after it",
         " 1  2  3 \r\n 4  x  5  6  7  8 \r\n",
         with([](Settings& s) {
             s.counters.killer = {1, 2, 3};
             s.counters.junior[0] = 4;
             s.counters.mini = {5, 6, 7, 8};
         })},
        {"a value out of the 16-bit range fails like a word",
         " 1  40000  3  4  5  6 ",
         with([](Settings& s) {
             s.counters.killer[0] = 1;
             s.counters.junior = {3, 4};
             s.counters.mini[0] = 5;
             s.counters.mini[1] = 6;
         })},
        {"a decimal point is no integer", " 1.5  2  3  4 ",
         with([](Settings& s) { s.counters.junior = {2, 3}; s.counters.mini[0] = 4; })},
        {"end of file in the middle of a line", " 1  2  3 \r\n 4 ",
         with([](Settings& s) {
             s.counters.killer = {1, 2, 3};
             s.counters.junior[0] = 4;
         })},
        {"garbage after the sixth line is never read", SettingsText(Sample()) + "junk 99\r\n", Sample()},
    };
    // SCOPED_TRACE adds the case name to any failure raised in this shared loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.text, Marked()), c.expected);
    }
}

// Read starts from default Settings, whose notice value is 0, so a file without a sixth line is
// not dismissed, and neither is a 1.
TEST(SettingsFile, OnlyMinusOneDismissesTheNotice) {
    EXPECT_TRUE(Read(" 0  0  0 \r\n 0  0 \r\n 0  0  0  0 \r\n 0  0  0  0 \r\n 0 \r\n-1 \r\n").NoticeIsDismissed());
    EXPECT_FALSE(Read(" 0  0  0 \r\n 0  0 \r\n 0  0  0  0 \r\n 0  0  0  0 \r\n 0 \r\n 1 \r\n").NoticeIsDismissed());
    EXPECT_FALSE(Read(" 0  0  0 \r\n 0  0 \r\n 0  0  0  0 \r\n 0  0  0  0 \r\n").NoticeIsDismissed());
}

class SettingsFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep each test's folder apart, even when several runs
        // go at once; TearDown removes the folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("gridmoor-settings-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_F(SettingsFileOnDisk, ReadsTheFileFromItsPath) {
    const auto file = folder_ / "gmset.dat";
    // Binary mode writes the CR LF line ends byte for byte.
    std::ofstream(file, std::ios::binary) << SettingsText(Sample());
    Settings read;
    ASSERT_TRUE(ReadSettingsFile(file, read));
    EXPECT_EQ(read, Sample());
}

TEST_F(SettingsFileOnDisk, MissingFileReportsFailureAndLeavesTheValues) {
    Settings s = Marked();
    // With no file at the path, the call returns false and the Marked() values stay as they were.
    EXPECT_FALSE(ReadSettingsFile(folder_ / "gmset.dat", s));
    EXPECT_EQ(s, Marked());
}

}  // namespace
}  // namespace gridmoor
