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
    KillerSearch(const CageTable& t, int limit, long nodeLimit) : limit_(limit), nodeLimit_(nodeLimit), sums_(Sums()) {
        cageOf_.fill(kNoCage);
        cages_ = t.cageCount;
        for (int number = 1; number <= t.cageCount; ++number)
            for (int cell : CellsOf(t.asBuilt[number])) cageOf_[cell] = static_cast<std::int8_t>(number - 1);
        start_.value.fill(0);
        for (int c = 0; c < cages_; ++c) {
            start_.open[c] = static_cast<std::int8_t>(t.asBuilt[c + 1].size);
            start_.missing[c] = t.asBuilt[c + 1].total;
            // A cage that no set of different digits can fill has no solution.
            if (!sums_.canMake(kDigits, start_.open[c], start_.missing[c])) impossible_ = true;
        }
    }

    KillerSolutions run() {
        if (!impossible_) search(start_);
        return out_;
    }

private:
    struct State {
        std::array<Mask, 9> row{}, col{}, box{};
        std::array<Mask, kMaxRealCages> cageUsed{};
        std::array<std::int8_t, kMaxRealCages> open{};
        std::array<std::int16_t, kMaxRealCages> missing{};
        KillerGrid value;
    };

    Mask allowed(const State& st, int cell) const {
        const int r = cell / 9, c = cell % 9, b = (r / 3) * 3 + c / 3;
        Mask free = kDigits & ~(st.row[r] | st.col[c] | st.box[b]);
        const int cage = cageOf_[cell];
        if (cage == kNoCage) return free;
        free &= ~st.cageUsed[cage];
        Mask fits = 0;
        for (Mask m = free; m != 0; m &= m - 1) {
            const int d = std::countr_zero(m);
            const Mask rest = kDigits & ~st.cageUsed[cage] & ~Bit(d);
            if (sums_.canMake(rest, st.open[cage] - 1, st.missing[cage] - d)) fits |= Bit(d);
        }
        return fits;
    }

    void place(State& st, int cell, int d) const {
        const int r = cell / 9, c = cell % 9, b = (r / 3) * 3 + c / 3;
        st.value[cell] = static_cast<std::int8_t>(d);
        st.row[r] |= Bit(d);
        st.col[c] |= Bit(d);
        st.box[b] |= Bit(d);
        const int cage = cageOf_[cell];
        if (cage == kNoCage) return;
        st.cageUsed[cage] |= Bit(d);
        --st.open[cage];
        st.missing[cage] = static_cast<std::int16_t>(st.missing[cage] - d);
    }

    void search(const State& st) {
        if (nodeLimit_ > 0 && ++nodes_ > nodeLimit_) {
            out_.gaveUp = true;
            return;
        }
        std::array<Mask, kKillerCells> can{};
        int best = -1, fewest = 10;
        for (int cell = 0; cell < kKillerCells; ++cell) {
            if (st.value[cell] != 0) continue;
            can[cell] = allowed(st, cell);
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
        const Geometry& g = GeometryOf(Kind::Classic);
        for (int h = 0; h < g.houseCount(false); ++h) {
            Mask seenOnce = 0, seenTwice = 0, used = 0;
            for (int i = 0; i < 9; ++i) {
                const int k = g.house[h][i];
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
                if (can[g.house[h][i]] & d) {
                    cell = g.house[h][i];
                    choices = d;
                    return true;
                }
        }
        return true;
    }

    int limit_;
    long nodeLimit_;
    long nodes_ = 0;
    const SumTable& sums_;
    std::array<std::int8_t, kKillerCells> cageOf_{};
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
