// SPDX-License-Identifier: GPL-3.0-or-later
// Sets of symbols, cells or positions as bit masks: bit d of a candidate
// mask is symbol d (1 … N, bit 0 never set); bit p of a position mask is
// the p-th cell of a house in its walking order.
#pragma once

#include <bit>
#include <cstdint>

namespace gridmoor {

using Mask = std::uint32_t;
inline constexpr Mask Bit(int d) { return Mask{1} << d; }
inline int CountOf(Mask m) { return std::popcount(m); }
inline int LowestOf(Mask m) { return std::countr_zero(m); }
inline int HighestOf(Mask m) { return 31 - std::countl_zero(m); }

}  // namespace gridmoor
