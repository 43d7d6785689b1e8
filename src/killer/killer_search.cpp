// SPDX-License-Identifier: GPL-3.0-or-later
// The table maker runs this search on tens of thousands of candidate
// layouts and passes over those whose tree outgrows its node limit, so the
// tree (the cell chosen, the digit order, the pruning) is fixed and only
// the work per node may change. A state therefore keeps, besides the
// candidates, what each cage allows and each open cell's allowed digits
// and rank, and a placement updates only the cells and cages it touches.
#include "killer/killer_search.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "model/geometry.h"

namespace gridmoor {

namespace {

using Digits = std::uint16_t;  // bit d = digit d, as in Mask
constexpr Digits kDigits = 0x3FE;  // bits 1 … 9

constexpr int kMostSum = 45;
constexpr int kDigitSetGroups = 10 * (kMostSum + 1);

// The group of a set of different digits (bit d−1 = digit d): how many
// digits it holds and what they add up to.
constexpr int GroupOf(int set) {
    int sum = 0;
    for (int d = 1; d <= 9; ++d)
        if (set & (1 << (d - 1))) sum += d;
    return std::popcount(static_cast<unsigned>(set)) * (kMostSum + 1) + sum;
}

constexpr int LargestGroup() {
    std::array<int, kDigitSetGroups> size{};
    for (int set = 1; set < 512; ++set) ++size[GroupOf(set)];
    int largest = 0;
    for (int n : size) largest = std::max(largest, n);
    return largest;
}

// Every set of different digits by its group, each group padded with
// empty sets to one size, so that a group is read in one branch-free sweep.
class DigitSets {
public:
    DigitSets() {
        std::array<int, kDigitSetGroups> filled{};
        for (int set = 1; set < 512; ++set) {
            const int g = GroupOf(set);
            sets_[g][filled[g]++] = static_cast<Digits>(set << 1);
        }
    }

    // The digits of `pool` that belong to some set of `n` of its digits
    // adding up to `sum`. With pool {1, 2, 4, 6}, n = 2 and sum 7 only
    // 1 + 6 fits: {1, 6}.
    Digits fitting(Digits pool, int n, int sum) const {
        if (sum < 0 || sum > kMostSum) return 0;
        Digits fits = 0;
        for (Digits set : sets_[n * (kMostSum + 1) + sum]) fits |= (set & ~pool) == 0 ? set : 0;
        return fits;
    }

private:
    static constexpr int kGroupSize = 16;  // whole vectors
    static_assert(LargestGroup() <= kGroupSize);
    std::array<std::array<Digits, kGroupSize>, kDigitSetGroups> sets_{};
};

const DigitSets& Sets() {
    static const DigitSets sets;
    return sets;
}

constexpr int kFreeCells = 0;  // the cage number of cells outside every cage
constexpr int kHouses = 27;
constexpr int kLanes = 32;     // the houses, padded to whole vectors

// Eight houses side by side, a lane each (a vector type of GCC and Clang).
using EightHouses = Digits __attribute__((vector_size(16)));
constexpr int kEights = kLanes / 8;

EightHouses LoadEight(const Digits* lanes) {
    EightHouses v;
    std::memcpy(&v, lanes, sizeof v);
    return v;
}

void StoreEight(Digits* lanes, EightHouses v) { std::memcpy(lanes, &v, sizeof v); }

// A set of cells or of cage numbers: bit i % 64 of word i / 64.
struct Bits128 {
    std::array<std::uint64_t, 2> word;
    void add(int i) { word[i >> 6] |= std::uint64_t{1} << (i & 63); }
    void remove(int i) { word[i >> 6] &= ~(std::uint64_t{1} << (i & 63)); }
    void removeAll(const Bits128& other) {
        word[0] &= ~other.word[0];
        word[1] &= ~other.word[1];
    }
    bool empty() const { return (word[0] | word[1]) == 0; }
    Bits128 operator&(const Bits128& other) const { return {{word[0] & other.word[0], word[1] & other.word[1]}}; }
    template <typename F>
    void forEach(F f) const {  // in increasing order
        for (int w = 0; w < 2; ++w)
            for (std::uint64_t m = word[w]; m != 0; m &= m - 1) f(w * 64 + std::countr_zero(m));
    }
};

// The cells that share a row, column or box with a cell, and the cell's
// place in each of its three houses as a slot of the house tallies: slot
// i × kLanes + h is the i-th cell of house h in its walking order.
struct CellLinks {
    std::array<Bits128, kKillerCells> peers{};
    std::array<std::array<std::int16_t, 3>, kKillerCells> slots{};
    CellLinks() {
        const Geometry& g = GeometryOf(Kind::Classic);
        std::array<int, kKillerCells> slotCount{};
        for (int h = 0; h < kHouses; ++h)
            for (int i = 0; i < 9; ++i) {
                const int cell = g.house[h][i];
                slots[cell][slotCount[cell]++] = static_cast<std::int16_t>(i * kLanes + h);
                for (int j = 0; j < 9; ++j)
                    if (j != i) peers[cell].add(g.house[h][j]);
            }
    }
};

const CellLinks& Links() {
    static const CellLinks links;
    return links;
}

// A cell's rank for the choice of the next cell: its count of allowed
// digits, then its number, so the least rank is the first cell with the
// fewest. A placed cell ranks after every open one; an open cell with no
// digit left ranks before every other.
using Rank = std::int16_t;
constexpr int kPlacedCount = 15;
constexpr Rank RankOf(int count, int cell) { return static_cast<Rank>(count << 7 | cell); }
constexpr int AllowedCountOf(Rank r) { return r >> 7; }
constexpr int RankedCellOf(Rank r) { return r & 127; }
constexpr int kRankSlots = 88;  // the cells, padded to whole vectors

class KillerSearch {
public:
    KillerSearch(const CageTable& t, int limit, long nodeLimit)
        : limit_(limit), nodeLimit_(nodeLimit), sets_(Sets()), links_(Links()), geo_(GeometryOf(Kind::Classic)) {
        cageOf_.fill(kFreeCells);
        for (auto& cells : cageCells_) cells.fill(kKillerCells);
        for (int number = 1; number <= t.cageCount; ++number) {
            const Cage& c = t.asBuilt[number];
            if (c.size > 9) impossible_ = true;
            cageSize_[number] = c.size;
            for (int p = 0; p < c.size && p < 9; ++p) {
                cageCells_[number][p] = c.cells[p];
                cellsOf_[number].add(c.cells[p]);
                if (cageOf_[c.cells[p]] != kFreeCells) impossible_ = true;  // a cell in two cages
                cageOf_[c.cells[p]] = static_cast<std::int8_t>(number);
            }
        }
        if (impossible_) return;
        stateBytes_ = offsetof(State, cage) + sizeof(CageState) * static_cast<std::size_t>(t.cageCount + 1);
        start_.value.fill(0);
        std::fill_n(start_.houseMissing.begin(), kHouses, kDigits);
        std::fill_n(start_.cand.begin(), kKillerCells, kDigits);
        for (int d = 1; d <= 9; ++d)
            for (int cell = 0; cell < kKillerCells; ++cell) start_.where[d].add(cell);
        start_.rank.fill(RankOf(kPlacedCount, 127));
        start_.cage[kFreeCells].allows = kDigits;  // and no pool to lose a digit from
        for (int number = 1; number <= t.cageCount; ++number) {
            start_.cage[number].open = static_cast<std::int8_t>(cageSize_[number]);
            start_.cage[number].missing = t.asBuilt[number].total;
            recount(start_, number);
        }
        for (int cell = 0; cell < kKillerCells; ++cell)
            setAllowed(start_, cell, kDigits & start_.cage[cageOf_[cell]].allows);
    }

    KillerSolutions run() {
        if (!impossible_) search(start_);
        return out_;
    }

private:
    struct CageState {
        Digits used;
        Digits pool;    // its open cells' candidates less its used digits
        Digits allows;  // what its open cells may still take
        std::int8_t open;
        std::int16_t missing;
    };

    // A cell's allowed digits are its candidates that its cage allows (0
    // once placed), kept by house slot (see CellLinks) for the house
    // tallies, with its rank beside them. No default values: a child is
    // filled by copying only as far as it is ever read.
    struct State {
        // Less the digits of the cell's row, column and box; 0 once placed,
        // and always 0 past the last cell, where short cages' lists point.
        std::array<Digits, kKillerCells + 1> cand;
        std::array<Bits128, 10> where;  // the open cells whose candidates hold the digit
        std::array<Digits, 9 * kLanes> allowedBySlot;
        std::array<Rank, kRankSlots> rank;
        std::array<Digits, kLanes> houseMissing;  // the digits not yet placed in the house
        KillerGrid value;
        std::array<CageState, kMaxRealCages + 1> cage;  // last: a child copies only the layout's cages
    };

    struct Choice {
        int cell = -1;
        Digits digits = 0;
    };

    Digits allowedIn(const State& st, int cell) const { return st.allowedBySlot[links_.slots[cell][0]]; }

    void setAllowed(State& st, int cell, Digits digits) const {
        for (int slot : links_.slots[cell]) st.allowedBySlot[slot] = digits;
        st.rank[cell] = RankOf(std::popcount(digits) + (st.value[cell] != 0) * kPlacedCount, cell);
    }

    // What the cage allows its open cells: the digits a cell may still take
    // when the other open cells, holding different unused digits among
    // their own candidates, must make up the rest of the total.
    void setAllows(State& st, int number, Digits allows) const {
        CageState& c = st.cage[number];
        if (allows == c.allows) return;
        c.allows = allows;
        for (int p = 0; p < cageSize_[number]; ++p) {
            const int cell = cageCells_[number][p];
            setAllowed(st, cell, st.cand[cell] & allows);
        }
    }

    // The pool from the cage's cells, and what it allows from that.
    void recount(State& st, int number) const {
        CageState& c = st.cage[number];
        if (c.open == 0) return;
        Digits pool = 0;
        for (int cell : cageCells_[number]) pool |= st.cand[cell];
        c.pool = pool & ~c.used;
        setAllows(st, number, sets_.fitting(c.pool, c.open, c.missing));
    }

    // Some open cell of the cage lost the digit. Only when the pool loses
    // it too and the cage allowed it can the cage come to allow less: the
    // digit sets that made up what it allowed hold the same digits without
    // that one.
    void loseFromPool(State& st, int number, int d) const {
        CageState& c = st.cage[number];
        const bool poolLoses = ((c.pool & Bit(d)) != 0) & (st.where[d] & cellsOf_[number]).empty();
        if (!poolLoses) return;
        c.pool &= static_cast<Digits>(~Bit(d));
        if (c.allows & Bit(d)) setAllows(st, number, sets_.fitting(c.pool, c.open, c.missing));
    }

    // The own cage is recounted first: the digit it now uses leaves its
    // pool whichever of its cells still hold it, so no cell's loss below
    // can change it.
    void place(State& st, int cell, int d) const {
        st.value[cell] = static_cast<std::int8_t>(d);
        for (int e = 1; e <= 9; ++e) st.where[e].remove(cell);
        st.cand[cell] = 0;
        setAllowed(st, cell, 0);
        const int own = cageOf_[cell];
        if (own != kFreeCells) {
            CageState& c = st.cage[own];
            c.used |= Bit(d);
            --c.open;
            c.missing = static_cast<std::int16_t>(c.missing - d);
            recount(st, own);
        }
        const Bits128 losing = st.where[d] & links_.peers[cell];
        st.where[d].removeAll(losing);
        losing.forEach([&](int peer) {
            st.cand[peer] &= static_cast<Digits>(~Bit(d));
            setAllowed(st, peer, allowedIn(st, peer) & ~Bit(d));
            loseFromPool(st, cageOf_[peer], d);
        });
        for (int h : {geo_.rowHouseOf(cell), geo_.colHouseOf(cell), geo_.boxHouseOf(cell)})
            st.houseMissing[h] &= static_cast<Digits>(~Bit(d));
    }

    void search(State& st) {
        ++out_.nodes;
        if (nodeLimit_ > 0 && out_.nodes > nodeLimit_) {
            out_.gaveUp = true;
            return;
        }
        Rank least = st.rank[0];
        for (Rank r : st.rank) least = std::min(least, r);
        if (AllowedCountOf(least) == 0) return;
        if (AllowedCountOf(least) == kPlacedCount) {
            if (out_.count++ == 0) out_.first = st.value;
            return;
        }
        Choice choice{RankedCellOf(least), allowedIn(st, RankedCellOf(least))};
        if (AllowedCountOf(least) > 1 && !forcedByHouse(st, choice)) return;
        for (Digits m = choice.digits; m != 0 && out_.count < limit_ && !out_.gaveUp; m &= m - 1) {
            // The last child takes this state over: nothing reads it after.
            const bool last = (m & (m - 1)) == 0;
            State next;
            if (!last) std::memcpy(&next, &st, stateBytes_);
            State& child = last ? st : next;
            place(child, choice.cell, std::countr_zero(m));
            search(child);
        }
    }

    // A digit missing from a house with one place left there is forced;
    // with none left the state is dead (false). The first house, in house
    // order, with either decides.
    bool forcedByHouse(const State& st, Choice& choice) const {
        std::array<Digits, kLanes> unseen, atMostOnce;  // of the missing digits
        for (int e = 0; e < kEights; ++e) {
            EightHouses once{}, twice{};
            for (int i = 0; i < 9; ++i) {
                const EightHouses allowed = LoadEight(&st.allowedBySlot[i * kLanes + e * 8]);
                twice |= once & allowed;
                once |= allowed;
            }
            const EightHouses missing = LoadEight(&st.houseMissing[e * 8]);
            StoreEight(&unseen[e * 8], missing & ~once);
            StoreEight(&atMostOnce[e * 8], missing & ~twice);
        }
        for (int h = 0; h < kHouses; ++h) {
            if (atMostOnce[h] == 0) continue;
            if (unseen[h] != 0) return false;
            const Digits d = atMostOnce[h] & -atMostOnce[h];
            for (int i = 0; i < 9; ++i)
                if (st.allowedBySlot[i * kLanes + h] & d) {
                    choice = {geo_.house[h][i], d};
                    return true;
                }
        }
        return true;
    }

    int limit_;
    long nodeLimit_;
    const DigitSets& sets_;
    const CellLinks& links_;
    const Geometry& geo_;
    std::array<std::int8_t, kKillerCells> cageOf_{};
    std::array<std::int8_t, kMaxRealCages + 1> cageSize_{};
    std::array<std::array<std::int8_t, 9>, kMaxRealCages + 1> cageCells_;  // padded with kKillerCells
    std::array<Bits128, kMaxRealCages + 1> cellsOf_{};
    bool impossible_ = false;
    std::size_t stateBytes_ = 0;
    State start_{};
    KillerSolutions out_;
};

}  // namespace

KillerSolutions CountKillerSolutions(const CageTable& table, int limit, long nodeLimit) {
    return KillerSearch(table, limit, nodeLimit).run();
}

}  // namespace gridmoor
