// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "killer/killer_techniques.h"
#include "killer_fixture.h"

namespace gridmoor {
namespace {

using testing::Symbols;

// --- Orders of digits over cells ---------------------------------------------

struct OrdersCase {
    const char* name;
    std::vector<const char*> candidates;  // per position
    std::vector<std::int8_t> digits;
    bool fits;
    std::vector<const char*> marks;  // per position: digits some fitting order puts there
};

std::string DigitsOf(Mask m) {
    std::string text;
    for (int d = 1; d <= 9; ++d)
        if (m & Bit(d)) text += static_cast<char>('0' + d);
    return text;
}

TEST(CageOrders, MarkExactlyTheDigitsOfFittingOrders) {
    const OrdersCase cases[] = {
        {"forced_order", {"12", "2"}, {1, 2}, true, {"1", "2"}},
        {"both_orders", {"12", "12"}, {1, 2}, true, {"12", "12"}},
        {"no_order", {"3", "12"}, {1, 2}, false, {"", ""}},
        {"three_positions_one_cell_pins_the_rest", {"129", "9", "13"}, {1, 3, 9}, true, {"1", "9", "3"}},
        {"a_repeated_digit_needs_it_twice", {"1", "19"}, {1, 1}, true, {"1", "1"}},
    };
    for (const OrdersCase& c : cases) {
        std::vector<Mask> candidates;
        for (const char* digits : c.candidates) candidates.push_back(Symbols(digits));
        std::vector<Mask> marks(candidates.size(), 0);
        EXPECT_EQ(SomeOrderFits(candidates, c.digits), c.fits) << c.name;
        EXPECT_EQ(MarkFittingOrders(candidates, c.digits, marks), c.fits) << c.name;
        for (std::size_t p = 0; p < marks.size(); ++p) EXPECT_EQ(DigitsOf(marks[p]), c.marks[p]) << c.name << " at " << p;
    }
}

}  // namespace
}  // namespace gridmoor
