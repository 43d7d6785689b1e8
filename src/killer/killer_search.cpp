// SPDX-License-Identifier: GPL-3.0-or-later
#include "killer/killer_search.h"

#include <bit>

#include "model/geometry.h"

namespace gridmoor {

namespace {

constexpr Mask kDigits = 0x3FE;  // bits 1 … 9

// Bit s of sums[m][n] is set when n different digits of the set m (bit d−1
// = digit d) add up to s.
struct SumTable {
    std::array<std::array<std::uint64_t, 10>, 512> sums{};
    SumTable() {
        for (unsigned sub = 0; sub < 512; ++sub) {
            int sum = 0;
            for (int d = 1; d <= 9; ++d)
                if (sub & (1u << (d - 1))) sum += d;
            const int n = std::popcount(sub);
            // every superset of `sub` can make this sum with n digits
            for (unsigned m = sub;; m = (m + 1) | sub) {
                sums[m][n] |= std::uint64_t{1} << sum;
                if (m == 511) break;
            }
        }
    }
    bool canMake(Mask digits, int n, int sum) const {
        if (n < 0 || n > 9 || sum < 0 || sum > 45) return false;
        return (sums[(digits & kDigits) >> 1][n] >> sum) & 1;
    }
};

const SumTable& Sums() {
    static const SumTable table;
    return table;
}

constexpr int kNoCage = -1;

class KillerSearch {
public:
    KillerSearch(const CageTable& t, int limit, long nodeLimit)
        : limit_(limit), nodeLimit_(nodeLimit), sums_(Sums()), geo_(GeometryOf(Kind::Classic)) {
        cageOf_.fill(kNoCage);
        cages_ = t.cageCount;
        for (int number = 1; number <= t.cageCount; ++number) {
            const Cage& c = t.asBuilt[number];
            if (c.size > 9) impossible_ = true;
            cageSize_[number - 1] = c.size;
            for (int p = 0; p < c.size && p < 9; ++p) {
                cageCells_[number - 1][p] = c.cells[p];
                if (cageOf_[c.cells[p]] != kNoCage) impossible_ = true;  // a cell in two cages
                cageOf_[c.cells[p]] = static_cast<std::int8_t>(number - 1);
            }
        }
        start_.value.fill(0);
        start_.cand.fill(kDigits);
        for (int c = 0; c < cages_; ++c) {
            start_.open[c] = static_cast<std::int8_t>(cageSize_[c]);
            start_.missing[c] = t.asBuilt[c + 1].total;
        }
    }

    KillerSolutions run() {
        if (!impossible_) search(start_);
        return out_;
    }

private:
    struct State {
        std::array<Mask, kKillerCells> cand;  // less the digits of the cell's row, column and box
        std::array<Mask, kMaxRealCages> cageUsed{};
        std::array<std::int8_t, kMaxRealCages> open{};
        std::array<std::int16_t, kMaxRealCages> missing{};
        KillerGrid value;
    };

    // The digits a cell of the cage may still take: the other open cells,
    // holding different unused digits among their own candidates, must
    // make up the rest of the total.
    Mask cageAllows(const State& st, int cage) const {
        Mask pool = 0;
        for (int p = 0; p < cageSize_[cage]; ++p) {
            const int cell = cageCells_[cage][p];
            if (st.value[cell] == 0) pool |= st.cand[cell];
        }
        pool &= ~st.cageUsed[cage];
        Mask fits = 0;
        for (Mask m = pool; m != 0; m &= m - 1) {
            const int d = std::countr_zero(m);
            if (sums_.canMake(pool & ~Bit(d), st.open[cage] - 1, st.missing[cage] - d)) fits |= Bit(d);
        }
        return fits;
    }

    void place(State& st, int cell, int d) const {
        st.value[cell] = static_cast<std::int8_t>(d);
        for (int h : {geo_.rowHouseOf(cell), geo_.colHouseOf(cell), geo_.boxHouseOf(cell)})
            for (int i = 0; i < 9; ++i) st.cand[geo_.house[h][i]] &= ~Bit(d);
        const int cage = cageOf_[cell];
        if (cage == kNoCage) return;
        st.cageUsed[cage] |= Bit(d);
        --st.open[cage];
        st.missing[cage] = static_cast<std::int16_t>(st.missing[cage] - d);
    }

    void search(const State& st) {
        ++out_.nodes;
        if (nodeLimit_ > 0 && out_.nodes > nodeLimit_) {
            out_.gaveUp = true;
            return;
        }
        std::array<Mask, kMaxRealCages> allows;
        for (int c = 0; c < cages_; ++c)
            if (st.open[c] > 0) allows[c] = cageAllows(st, c);
        std::array<Mask, kKillerCells> can{};
        int best = -1, fewest = 10;
        for (int cell = 0; cell < kKillerCells; ++cell) {
            if (st.value[cell] != 0) continue;
            can[cell] = st.cand[cell] & (cageOf_[cell] == kNoCage ? kDigits : allows[cageOf_[cell]]);
            const int n = std::popcount(can[cell]);
            if (n == 0) return;
            if (n < fewest) {
                fewest = n;
                best = cell;
            }
        }
        if (best < 0) {
            if (out_.count++ == 0) out_.first = st.value;
            return;
        }
        Mask choices = can[best];
        if (fewest > 1 && !forcedByHouse(st, can, best, choices)) return;
        for (Mask m = choices; m != 0 && out_.count < limit_ && !out_.gaveUp; m &= m - 1) {
            State next = st;
            place(next, best, std::countr_zero(m));
            search(next);
        }
    }

    // A digit missing from a house with one place left there is forced;
    // with none left the state is dead (false).
    bool forcedByHouse(const State& st, const std::array<Mask, kKillerCells>& can, int& cell, Mask& choices) const {
        for (int h = 0; h < geo_.houseCount(false); ++h) {
            Mask seenOnce = 0, seenTwice = 0, used = 0;
            for (int i = 0; i < 9; ++i) {
                const int k = geo_.house[h][i];
                used |= Bit(st.value[k]);
                seenTwice |= seenOnce & can[k];
                seenOnce |= can[k];
            }
            const Mask missing = kDigits & ~used;
            if ((missing & ~seenOnce) != 0) return false;
            const Mask single = missing & ~seenTwice;
            if (single == 0) continue;
            const Mask d = single & (~single + 1);
            for (int i = 0; i < 9; ++i)
                if (can[geo_.house[h][i]] & d) {
                    cell = geo_.house[h][i];
                    choices = d;
                    return true;
                }
        }
        return true;
    }

    int limit_;
    long nodeLimit_;
    const SumTable& sums_;
    const Geometry& geo_;
    std::array<std::int8_t, kKillerCells> cageOf_{};
    std::array<std::int8_t, kMaxRealCages> cageSize_{};
    std::array<std::array<std::int8_t, 9>, kMaxRealCages> cageCells_{};
    int cages_ = 0;
    bool impossible_ = false;
    State start_;
    KillerSolutions out_;
};

}  // namespace

KillerSolutions CountKillerSolutions(const CageTable& table, int limit, long nodeLimit) {
    return KillerSearch(table, limit, nodeLimit).run();
}

}  // namespace gridmoor
