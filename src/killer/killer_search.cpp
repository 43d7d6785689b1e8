// SPDX-License-Identifier: GPL-3.0-or-later
// The search is what the table maker runs tens of thousands of times, and
// the layouts it passes over are those whose search tree outgrows the node
// limit: the tree itself (cell chosen, digit order, pruning) is fixed, and
// only the work per node may change. So a placement refreshes just the
// cages it can touch, and the house tallies run over all houses at once.
#include "killer/killer_search.h"

#include <bit>

#include "model/geometry.h"

namespace gridmoor {

namespace {

using Digits = std::uint16_t;  // bit d = digit d, as in Mask
constexpr Digits kDigits = 0x3FE;  // bits 1 … 9

// Every set of different digits, grouped by how many digits it holds and
// what they add up to.
class DigitSets {
public:
    DigitSets() {
        std::array<int, kGroups> size{};
        for (int set = 0; set < 512; ++set) ++size[groupOf(set)];
        for (int g = 0; g < kGroups; ++g) begin_[g + 1] = static_cast<std::int16_t>(begin_[g] + size[g]);
        std::array<std::int16_t, kGroups + 1> filled = begin_;
        for (int set = 0; set < 512; ++set) sets_[filled[groupOf(set)]++] = static_cast<Digits>(set << 1);
    }

    // The digits of `pool` that belong to some set of `n` of its digits
    // adding up to `sum`. With pool {1, 2, 4, 6}, n = 2 and sum 7 only
    // 1 + 6 fits: {1, 6}.
    Digits fitting(Digits pool, int n, int sum) const {
        if (sum < 0 || sum > kMostSum) return 0;
        const int g = n * (kMostSum + 1) + sum;
        Digits fits = 0;
        for (int i = begin_[g]; i < begin_[g + 1]; ++i)
            if ((sets_[i] & ~pool) == 0) fits |= sets_[i];
        return fits;
    }

private:
    static constexpr int kMostSum = 45;
    static constexpr int kGroups = 10 * (kMostSum + 1);
    static int groupOf(int set) {  // bit d−1 of `set` = digit d
        int sum = 0;
        for (int d = 1; d <= 9; ++d)
            if (set & (1 << (d - 1))) sum += d;
        return std::popcount(static_cast<unsigned>(set)) * (kMostSum + 1) + sum;
    }
    std::array<Digits, 512> sets_{};
    std::array<std::int16_t, kGroups + 1> begin_{};
};

const DigitSets& Sets() {
    static const DigitSets sets;
    return sets;
}

constexpr int kFreeCells = 0;  // the cage number of cells outside every cage
constexpr int kHouses = 27;
constexpr int kLanes = 32;     // the houses, padded to whole vectors

// The cells that share a row, column or box with a cell, and the cell's
// place in each of its three houses as a slot of the house tallies: slot
// i × kLanes + h is the i-th cell of house h in its walking order.
struct CellLinks {
    std::array<std::array<std::int8_t, 20>, kKillerCells> peers{};
    std::array<std::array<std::int16_t, 3>, kKillerCells> slots{};
    CellLinks() {
        const Geometry& g = GeometryOf(Kind::Classic);
        std::array<int, kKillerCells> slotCount{}, peerCount{};
        for (int h = 0; h < kHouses; ++h)
            for (int i = 0; i < 9; ++i) {
                const int cell = g.house[h][i];
                slots[cell][slotCount[cell]++] = static_cast<std::int16_t>(i * kLanes + h);
            }
        for (int cell = 0; cell < kKillerCells; ++cell)
            for (int other = 0; other < kKillerCells; ++other)
                if (other != cell && (g.rowOf[cell] == g.rowOf[other] || g.colOf[cell] == g.colOf[other] ||
                                      g.boxOf[cell] == g.boxOf[other]))
                    peers[cell][peerCount[cell]++] = static_cast<std::int8_t>(other);
    }
};

const CellLinks& Links() {
    static const CellLinks links;
    return links;
}

// A set of cells or of cage numbers: bit i % 64 of word i / 64.
struct Bits128 {
    std::array<std::uint64_t, 2> word{};
    void add(int i) { word[i >> 6] |= std::uint64_t{1} << (i & 63); }
    void remove(int i) { word[i >> 6] &= ~(std::uint64_t{1} << (i & 63)); }
    template <typename F>
    void forEach(F f) const {  // in increasing order
        for (int w = 0; w < 2; ++w)
            for (std::uint64_t m = word[w]; m != 0; m &= m - 1) f(w * 64 + std::countr_zero(m));
    }
};

class KillerSearch {
public:
    KillerSearch(const CageTable& t, int limit, long nodeLimit)
        : limit_(limit), nodeLimit_(nodeLimit), sets_(Sets()), links_(Links()), geo_(GeometryOf(Kind::Classic)) {
        cageOf_.fill(kFreeCells);
        cages_ = t.cageCount;
        for (int number = 1; number <= t.cageCount; ++number) {
            const Cage& c = t.asBuilt[number];
            if (c.size > 9) impossible_ = true;
            cageSize_[number] = c.size;
            for (int p = 0; p < c.size && p < 9; ++p) {
                cageCells_[number][p] = c.cells[p];
                if (cageOf_[c.cells[p]] != kFreeCells) impossible_ = true;  // a cell in two cages
                cageOf_[c.cells[p]] = static_cast<std::int8_t>(number);
            }
        }
        start_.value.fill(0);
        start_.cand.fill(kDigits);
        for (int cell = 0; cell < kKillerCells; ++cell) start_.open.add(cell);
        start_.cage[kFreeCells].allows = kDigits;
        for (int number = 1; number <= cages_; ++number) {
            start_.cage[number].open = static_cast<std::int8_t>(cageSize_[number]);
            start_.cage[number].missing = t.asBuilt[number].total;
            if (!impossible_) refresh(start_, number);
        }
    }

    KillerSolutions run() {
        if (!impossible_) search(start_);
        return out_;
    }

private:
    struct CageState {
        Digits used = 0;
        Digits allows = 0;  // what its open cells may still take
        std::int8_t open = 0;
        std::int16_t missing = 0;
    };

    struct State {
        std::array<Digits, kKillerCells> cand;  // less the digits of the cell's row, column and box
        std::array<CageState, kMaxRealCages + 1> cage{};
        std::array<Digits, kLanes> houseUsed{};
        Bits128 open;
        KillerGrid value;
        bool dead = false;  // some cage can no longer make up its total
    };

    struct Choice {
        int cell = -1;
        Digits digits = 0;
    };

    // The digits a cell of the cage may still take: the other open cells,
    // holding different unused digits among their own candidates, must
    // make up the rest of the total.
    void refresh(State& st, int number) const {
        CageState& c = st.cage[number];
        if (c.open == 0) return;
        Digits pool = 0;
        for (int p = 0; p < cageSize_[number]; ++p) {
            const int cell = cageCells_[number][p];
            if (st.value[cell] == 0) pool |= st.cand[cell];
        }
        c.allows = sets_.fitting(pool & ~c.used, c.open, c.missing);
        if (c.allows == 0) st.dead = true;
    }

    // Only the cell's own cage and the cages of the open peers that lose
    // the digit can change what they allow.
    void place(State& st, int cell, int d) {
        st.value[cell] = static_cast<std::int8_t>(d);
        st.open.remove(cell);
        for (int slot : links_.slots[cell]) tally_[slot] = 0;
        Bits128 touched;
        const int own = cageOf_[cell];
        if (own != kFreeCells) {
            CageState& c = st.cage[own];
            c.used |= Bit(d);
            --c.open;
            c.missing = static_cast<std::int16_t>(c.missing - d);
            touched.add(own);
        }
        for (int peer : links_.peers[cell]) {
            if ((st.cand[peer] & Bit(d)) == 0) continue;
            st.cand[peer] &= static_cast<Digits>(~Bit(d));
            if (st.value[peer] == 0 && cageOf_[peer] != kFreeCells) touched.add(cageOf_[peer]);
        }
        touched.forEach([&](int number) { refresh(st, number); });
        for (int h : {geo_.rowHouseOf(cell), geo_.colHouseOf(cell), geo_.boxHouseOf(cell)}) st.houseUsed[h] |= Bit(d);
    }

    void search(const State& st) {
        ++out_.nodes;
        if (nodeLimit_ > 0 && out_.nodes > nodeLimit_) {
            out_.gaveUp = true;
            return;
        }
        if (st.dead) return;
        Choice choice;
        if (!fewestDigits(st, choice)) return;
        if (choice.cell < 0) {
            if (out_.count++ == 0) out_.first = st.value;
            return;
        }
        if (std::popcount(choice.digits) > 1 && !forcedByHouse(st, choice)) return;
        for (Digits m = choice.digits; m != 0 && out_.count < limit_ && !out_.gaveUp; m &= m - 1) {
            State next = st;
            place(next, choice.cell, std::countr_zero(m));
            search(next);
        }
    }

    // The first open cell with the fewest allowed digits; false when some
    // open cell has none. Leaves every open cell's digits in the tallies.
    bool fewestDigits(const State& st, Choice& choice) {
        int fewest = 10;
        bool dead = false;
        st.open.forEach([&](int cell) {
            const Digits can = st.cand[cell] & st.cage[cageOf_[cell]].allows;
            for (int slot : links_.slots[cell]) tally_[slot] = can;
            const int n = std::popcount(can);
            dead |= n == 0;
            if (n < fewest) {
                fewest = n;
                choice = {cell, can};
            }
        });
        return !dead;
    }

    // A digit missing from a house with one place left there is forced;
    // with none left the state is dead (false). The first house, in house
    // order, with either decides.
    bool forcedByHouse(const State& st, Choice& choice) const {
        std::array<Digits, kLanes> once{}, twice{};
        for (int i = 0; i < 9; ++i)
            for (int h = 0; h < kLanes; ++h) {
                twice[h] |= once[h] & tally_[i * kLanes + h];
                once[h] |= tally_[i * kLanes + h];
            }
        for (int h = 0; h < kHouses; ++h) {
            const Digits missing = kDigits & ~st.houseUsed[h];
            if ((missing & ~once[h]) != 0) return false;
            const Digits single = missing & ~twice[h];
            if (single == 0) continue;
            const Digits d = single & -single;
            for (int i = 0; i < 9; ++i)
                if (tally_[i * kLanes + h] & d) {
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
    std::array<std::array<std::int8_t, 9>, kMaxRealCages + 1> cageCells_{};
    int cages_ = 0;
    bool impossible_ = false;
    // The allowed digits of each open cell of the node being searched, by
    // house slot (see CellLinks); a placed cell's are 0. Shared by all
    // nodes: a node reads them only before its children run.
    std::array<Digits, 9 * kLanes> tally_{};
    State start_;
    KillerSolutions out_;
};

}  // namespace

KillerSolutions CountKillerSolutions(const CageTable& table, int limit, long nodeLimit) {
    return KillerSearch(table, limit, nodeLimit).run();
}

}  // namespace gridmoor
