// SPDX-License-Identifier: GPL-3.0-or-later
// The 45 rule: a region of m whole rows, columns or boxes adds up to 45·m.
// Cages that lie inside a region account for part of that sum; what is
// left over — cells of the region no inside cage covers (innies), or cells
// of crossing cages that stick out of it (outies) — has a known total. One
// such cell gets its value; a few of them become a derived cage that the
// cage techniques then treat like any other.
//
// Conventions: a region is a set of cells with a walking order over it
// (the order decides which cage is met first and the order of a derived
// cage's cells). "x keeps only v" clears every other candidate of x; a v
// outside 1 … 9 leaves it none. The setup techniques see the untouched
// real cages; the live ones count placed values and the working cages.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "killer/killer_techniques.h"

namespace gridmoor {

namespace {

constexpr int kCells = kKillerCells;
constexpr int kHouseSum = 45;

// --- Regions ------------------------------------------------------------------

constexpr int RowOf(int cell) { return cell / 9; }
constexpr int ColumnOf(int cell) { return cell % 9; }
constexpr int BoxOf(int cell) { return RowOf(cell) / 3 * 3 + ColumnOf(cell) / 3; }

// The orders in which region cells are walked, each over the whole grid.
enum class GridOrder : std::uint8_t {
    Forward,           // cell 0 … 80
    Backward,          // cell 80 … 0
    ColumnsFromLeft,   // column 0 … 8, each top to bottom
    ColumnsFromRight,  // column 8 … 0, each top to bottom
};

constexpr int CellAt(GridOrder order, int i) {
    switch (order) {
        case GridOrder::Forward: return i;
        case GridOrder::Backward: return kCells - 1 - i;
        case GridOrder::ColumnsFromLeft: return (i % 9) * 9 + i / 9;
        case GridOrder::ColumnsFromRight: return (i % 9) * 9 + (8 - i / 9);
    }
    return i;
}

// The few rules that differ between kinds of region.
enum class Shape : std::uint8_t { House, TopBand, BottomBand, LeftBand, RightBand, BoxGroup };

struct Region {
    Shape shape = Shape::House;
    std::int8_t houses = 0;  // the region adds up to 45 times this
    std::int8_t size = 0;
    GridOrder order = GridOrder::Forward;
    std::array<std::int8_t, kCells> walk{};   // the region's cells, in walking order
    std::array<std::int8_t, kCells> place{};  // each cell's place in the walk, −1 outside

    constexpr bool holds(int cell) const { return place[cell] >= 0; }
    constexpr int sum() const { return kHouseSum * houses; }
};

template <typename Inside>
constexpr Region MakeRegion(Shape shape, int houses, GridOrder order, Inside inside) {
    Region r;
    r.shape = shape;
    r.houses = static_cast<std::int8_t>(houses);
    r.order = order;
    r.place.fill(-1);
    for (int i = 0; i < kCells; ++i) {
        const int cell = CellAt(order, i);
        if (!inside(cell)) continue;
        r.place[cell] = r.size;
        r.walk[r.size++] = static_cast<std::int8_t>(cell);
    }
    return r;
}

// Rows 0 … 8, columns 0 … 8, boxes 0 … 8, numbered as the engine's houses.
constexpr std::array<Region, 27> kHouses = [] {
    std::array<Region, 27> houses{};
    for (int i = 0; i < 9; ++i) {
        houses[i] = MakeRegion(Shape::House, 1, GridOrder::Forward, [i](int c) { return RowOf(c) == i; });
        houses[9 + i] = MakeRegion(Shape::House, 1, GridOrder::Forward, [i](int c) { return ColumnOf(c) == i; });
        houses[18 + i] = MakeRegion(Shape::House, 1, GridOrder::Forward, [i](int c) { return BoxOf(c) == i; });
    }
    return houses;
}();
constexpr int kFirstColumn = 9;
constexpr int kFirstBox = 18;
constexpr std::span<const Region> kBoxes{kHouses.data() + kFirstBox, 9};

// Bands of 1 … 8 whole lines along an edge, index k − 1 for k lines.
using Bands = std::array<Region, 8>;
template <typename InBand>
constexpr Bands MakeBands(Shape shape, GridOrder order, InBand inBand) {
    Bands bands{};
    for (int k = 1; k <= 8; ++k)
        bands[k - 1] = MakeRegion(shape, k, order, [&](int c) { return inBand(c, k); });
    return bands;
}
constexpr Bands kTopBands =
    MakeBands(Shape::TopBand, GridOrder::Forward, [](int c, int k) { return RowOf(c) < k; });
constexpr Bands kBottomBands =
    MakeBands(Shape::BottomBand, GridOrder::Backward, [](int c, int k) { return RowOf(c) >= 9 - k; });
constexpr Bands kLeftBands =
    MakeBands(Shape::LeftBand, GridOrder::ColumnsFromLeft, [](int c, int k) { return ColumnOf(c) < k; });
constexpr Bands kRightBands =
    MakeBands(Shape::RightBand, GridOrder::ColumnsFromRight, [](int c, int k) { return ColumnOf(c) >= 9 - k; });

struct BoxGroup {
    int boxes = 0;  // bit b for box b
    int count = 0;
    constexpr BoxGroup(std::initializer_list<int> list) {
        for (int b : list) {
            boxes |= 1 << b;
            ++count;
        }
    }
};

// The box groups, in the order they are examined.
constexpr BoxGroup kBoxGroupTable[] = {
    // the twelve pairs of neighbouring boxes
    {0, 1}, {1, 2}, {3, 4}, {4, 5}, {6, 7}, {7, 8}, {0, 3}, {3, 6}, {1, 4}, {4, 7}, {2, 5}, {5, 8},
    // the sixteen L-shaped triples
    {0, 1, 3}, {0, 1, 4}, {0, 3, 4}, {1, 3, 4}, {1, 2, 4}, {1, 2, 5}, {1, 4, 5}, {2, 4, 5},
    {3, 4, 6}, {3, 4, 7}, {3, 6, 7}, {4, 6, 7}, {4, 5, 7}, {4, 5, 8}, {4, 7, 8}, {5, 7, 8},
    // the four 2 × 2 squares
    {0, 1, 3, 4}, {1, 2, 4, 5}, {3, 4, 6, 7}, {4, 5, 7, 8},
};
constexpr int kBoxGroupCount = static_cast<int>(std::size(kBoxGroupTable));

constexpr std::array<Region, kBoxGroupCount> kBoxGroups = [] {
    std::array<Region, kBoxGroupCount> groups{};
    for (int i = 0; i < kBoxGroupCount; ++i) {
        const BoxGroup g = kBoxGroupTable[i];
        groups[i] = MakeRegion(Shape::BoxGroup, g.count, GridOrder::Forward,
                               [g](int c) { return (g.boxes >> BoxOf(c) & 1) != 0; });
    }
    return groups;
}();

// The regions the live walk visits, family by family in this order.
constexpr std::span<const Region> kLiveRegions[] = {kTopBands, kBottomBands, kLeftBands, kRightBands, kBoxes, kBoxGroups};

// --- Small tools ----------------------------------------------------------------

// Cells gathered in order; never more than the grid holds.
struct CellList {
    std::array<std::int8_t, kCells> cell{};
    int count = 0;

    void add(int c) { cell[count++] = static_cast<std::int8_t>(c); }
    std::span<const std::int8_t> cells() const { return {cell.data(), static_cast<std::size_t>(count)}; }
    int operator[](int i) const { return cell[i]; }
};

using CellFlags = std::array<bool, kCells>;

constexpr Mask DigitMask(int v) { return v >= 1 && v <= 9 ? Bit(v) : 0; }

// The digits lo … hi (clipped to 1 … 9); none when lo > hi.
Mask DigitRange(int lo, int hi) {
    Mask m = 0;
    for (int d = lo < 1 ? 1 : lo; d <= 9 && d <= hi; ++d) m |= Bit(d);
    return m;
}

void KeepOnly(EngineState& s, int cell, int value) { s.candidates[cell] &= DigitMask(value); }

bool Solved(const KillerState& k, int cell) { return k.grid.gridValues[cell] != 0; }

bool AllIn(const Region& r, const Cage& c) {
    for (int cell : CellsOf(c))
        if (!r.holds(cell)) return false;
    return true;
}

void Cover(CellFlags& flags, const Cage& c) {
    for (int cell : CellsOf(c)) flags[cell] = true;
}

// Cells that lie in one row, one column, one box or one real cage, so a
// cage of them is worth having.
bool InOneHouseOrCage(const KillerState& k, std::span<const std::int8_t> cells) {
    const Geometry& g = k.g();
    if (CommonRow(g, cells) != kNoHouse || CommonColumn(g, cells) != kNoHouse || CommonBox(g, cells) != kNoHouse)
        return true;
    const int cage = k.cages.cageOf[cells[0]];
    for (int cell : cells)
        if (k.cages.cageOf[cell] != cage) return false;
    return cage != 0;
}

// Every two of the cells share a row, a column or a box: their digits differ.
bool PairwiseDiffer(const Geometry& g, const CellList& cells) {
    for (int i = 0; i < cells.count; ++i)
        for (int j = i + 1; j < cells.count; ++j)
            if (!ShareHouse(g, cells[i], cells[j])) return false;
    return true;
}

bool AnyWithoutCandidate(const EngineState& s, const CellList& cells) {
    for (int cell : cells.cells())
        if (s.candidates[cell] == 0) return true;
    return false;
}

void AppendFiltered(KillerState& k, std::span<const std::int8_t> cells, int total) {
    if (AppendDerivedCage(k, cells, total) != 0) DerivedCageFilter(k);
}

// --- The region rule at setup ------------------------------------------------------

// How one region is read at setup.
struct SetupRule {
    const Region& region;
    // Inside cages need their label among the first cells of the walk.
    int labelZone = kCells;
    // A single innie (outie) is fixed only on this line; kNoHouse: anywhere.
    int innieLine = kNoHouse;
    int outieLine = kNoHouse;
    // The most outies that still make a derived cage; 0: innies only.
    int maxOuties = 0;
};

bool OnLine(const Geometry& g, int cell, int line) {
    return line == kNoHouse || g.rowHouseOf(cell) == line || g.colHouseOf(cell) == line;
}

// A single leftover cell is fixed; two to `most` leftover cells in one
// house or cage become a derived cage.
void ConcludeLeftovers(KillerState& k, const CellList& cells, int total, int line, int most) {
    if (cells.count == 1) {
        if (OnLine(k.g(), cells[0], line)) KeepOnly(k.grid, cells[0], total);
    } else if (cells.count >= 2 && cells.count <= most && InOneHouseOrCage(k, cells.cells())) {
        AppendFiltered(k, cells.cells(), total);
    }
}

void ApplyInnies(KillerState& k, const SetupRule& rule) {
    const Region& r = rule.region;
    CellFlags covered{};
    int inside = 0;
    for (int number = 1; number <= k.cages.cageCount; ++number) {
        const Cage& c = k.cage(number);
        if (c.labelCell < 0 || !r.holds(c.labelCell) || r.place[c.labelCell] >= rule.labelZone || !AllIn(r, c))
            continue;
        inside += c.total;
        Cover(covered, c);
    }
    CellList innies;
    for (int i = 0; i < r.size; ++i)
        if (!covered[r.walk[i]]) innies.add(r.walk[i]);
    ConcludeLeftovers(k, innies, r.sum() - inside, rule.innieLine, 5);
}

void ApplyOuties(KillerState& k, const SetupRule& rule) {
    const Region& r = rule.region;
    CellFlags reached{};
    int crossing = 0;
    const auto take = [&](const Cage& c) {
        crossing += c.total;
        Cover(reached, c);
    };
    for (int number = 1; number <= k.cages.cageCount; ++number) {
        const Cage& c = k.cage(number);
        if (c.labelCell >= 0 && r.holds(c.labelCell)) take(c);
    }
    for (int i = 0; i < r.size; ++i) {
        const int cell = r.walk[i];
        if (!reached[cell] && k.cages.cageOf[cell] != 0) take(k.cage(k.cages.cageOf[cell]));
    }
    CellList outies;
    for (int i = 0; i < kCells; ++i) {
        const int cell = CellAt(r.order, i);
        if (reached[cell] && !r.holds(cell)) outies.add(cell);
    }
    ConcludeLeftovers(k, outies, crossing - r.sum(), rule.outieLine, rule.maxOuties);
}

// Example: a top band of two rows whose inside cages add to 79 and leave
// cells 15 and 16 (one row) uncovered: they form a cage of 11.
void ApplyRegionRule(KillerState& k, const SetupRule& rule) {
    ApplyInnies(k, rule);
    if (rule.maxOuties > 0) ApplyOuties(k, rule);
}

// --- The live region walk -------------------------------------------------------------

struct RegionCount {
    int known = 0;  // the placed values and cage totals the walk took in
    CellList uncovered;
    CellList outies;
};

// Cages met first at `from` in the walk take the region's count forward:
// wholly inside, or sticking out by one or two cells (the outies).
RegionCount WalkRegion(const KillerState& k, const Region& r) {
    const EngineState& s = k.grid;
    RegionCount count;
    CellFlags covered{};
    for (int from = 0; from < r.size; ++from) {
        const int x = r.walk[from];
        if (covered[x]) continue;
        if (Solved(k, x)) {
            count.known += s.gridValues[x];
            covered[x] = true;
            continue;
        }
        const int number = k.cages.cageOf[x];
        if (number == 0) continue;  // it left its cage: no total tells anything of it
        const Cage& c = k.cage(number);
        int ahead = 0;
        for (int cell : CellsOf(c))
            if (r.place[cell] >= from) ++ahead;
        if (c.size == ahead) {
            count.known += c.total;
            Cover(covered, c);
        } else if (c.size == ahead + 1 || c.size == ahead + 2) {
            count.known += c.total;
            for (int cell : CellsOf(c)) {
                if (r.holds(cell))
                    covered[cell] = true;
                else
                    count.outies.add(cell);
            }
        }
        // Otherwise x stays uncovered: the innie when it is its cage's
        // last cell in the region.
    }
    for (int i = 0; i < r.size; ++i)
        if (!covered[r.walk[i]]) count.uncovered.add(r.walk[i]);
    return count;
}

// b − o = d for the innie b and the outie o: each keeps the digits the
// other can match. Example: d = −2 leaves b with 1 … 7 and o with 3 … 9,
// and b loses 4 when o lacks 6.
void MatchDifference(EngineState& s, int b, int o, int d, bool equalToo) {
    Mask& innie = s.candidates[b];
    Mask& outie = s.candidates[o];
    if (d > 0) {
        for (int v = 1; v <= 9; ++v) {
            if (v > 9 - d) outie &= ~Bit(v);
            if (v < d + 1) innie &= ~Bit(v);
            if (!(innie & Bit(v)) && v - d >= 1) outie &= ~Bit(v - d);
            if (!(outie & Bit(v)) && v + d <= 9) innie &= ~Bit(v + d);
        }
    } else if (d < 0) {
        const int e = -d;
        for (int v = 1; v <= 9; ++v) {
            if (v > 9 - e) innie &= ~Bit(v);
            if (v < e + 1) outie &= ~Bit(v);
            if (!(innie & Bit(v)) && v + e <= 9) outie &= ~Bit(v + e);
            if (!(outie & Bit(v)) && v - e >= 1) innie &= ~Bit(v - e);
        }
    } else if (equalToo) {
        for (int v = 1; v <= 9; ++v) {
            if (!(outie & Bit(v))) innie &= ~Bit(v);
            if (!(innie & Bit(v))) outie &= ~Bit(v);
        }
    }
}

// How much more than the sum of the outies' smallest (largest) candidates
// their least (greatest) sum must be, given which outies must differ.
// `end` picks the smallest or the largest candidate of a cell.
template <typename End>
int Adjustment(const Geometry& g, const EngineState& s, const CellList& o, Shape shape, End end) {
    const auto pairQualifies = [&](int i, int j) {
        return end(s.candidates[o[i]]) == end(s.candidates[o[j]]) && ShareHouse(g, o[i], o[j]);
    };
    if (o.count == 2) return pairQualifies(0, 1) ? 1 : 0;
    constexpr int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    if (shape == Shape::BoxGroup) {
        int pairs = 0;
        for (const auto& p : kPairs) pairs += pairQualifies(p[0], p[1]) ? 1 : 0;
        // Two qualifying pairs over a shared cell still let the other two
        // outies be equal.
        return pairs == 2 ? 1 : pairs;
    }
    const bool allEqual = end(s.candidates[o[0]]) == end(s.candidates[o[1]]) &&
                          end(s.candidates[o[1]]) == end(s.candidates[o[2]]);
    const auto cells = o.cells();
    const bool oneHouse =
        CommonRow(g, cells) != kNoHouse || CommonColumn(g, cells) != kNoHouse || CommonBox(g, cells) != kNoHouse;
    if (allEqual && oneHouse) return 3;
    for (const auto& p : kPairs)
        if (pairQualifies(p[0], p[1])) return 1;
    return 0;
}

// b = d + (sum of the outies): b keeps the digits the outies' smallest and
// largest sums allow. Example: d = 3, outies 12 and 23 in one row: their
// sum runs from 3 to 5, so b keeps 6, 7 and 8.
void BoundInnie(KillerState& k, int b, const CellList& outies, int d, Shape shape) {
    EngineState& s = k.grid;
    int lo = 0, hi = 0;
    for (int o : outies.cells()) {
        lo += LowestOf(s.candidates[o]);
        hi += HighestOf(s.candidates[o]);
    }
    lo += Adjustment(k.g(), s, outies, shape, [](Mask m) { return LowestOf(m); });
    hi -= Adjustment(k.g(), s, outies, shape, [](Mask m) { return HighestOf(m); });
    s.candidates[b] &= DigitRange(lo + d, hi + d);
}

void ConcludeRegion(KillerState& k, const Region& r, const RegionCount& count) {
    EngineState& s = k.grid;
    if (AnyWithoutCandidate(s, count.outies)) return;
    const int d = r.sum() - count.known;  // innie − outies
    const int loose = count.uncovered.count, out = count.outies.count;
    if (loose == 1 && out == 0) {
        if (r.shape != Shape::BoxGroup) KeepOnly(s, count.uncovered[0], d);
    } else if (loose == 0 && out == 1) {
        KeepOnly(s, count.outies[0], -d);
    } else if (loose == 1 && out == 1) {
        const bool equalToo = r.shape != Shape::BottomBand && r.shape != Shape::BoxGroup;
        MatchDifference(s, count.uncovered[0], count.outies[0], d, equalToo);
    } else if (loose == 1 && (out == 2 || out == 3)) {
        if (d != 0) BoundInnie(k, count.uncovered[0], count.outies, d, r.shape);
    } else if (loose == 0 && out >= 2 && out <= 4) {
        AppendFiltered(k, count.outies.cells(), -d);
    }
}

// --- Innie and outie sums in one house --------------------------------------------

struct HouseCount {
    int sum = 0;
    int innie = -1;
    CellList outies;
};

HouseCount CountHouse(const KillerState& k, const Region& house) {
    HouseCount count;
    CellFlags accounted{};
    for (int i = 0; i < house.size; ++i) {
        const int x = house.walk[i];
        if (Solved(k, x)) {
            count.sum += k.grid.gridValues[x];
            continue;
        }
        if (accounted[x] || k.cages.cageOf[x] == 0) continue;
        const Cage& c = k.cage(k.cages.cageOf[x]);
        int inHouse = 0;
        for (int cell : CellsOf(c)) inHouse += house.holds(cell) ? 1 : 0;
        if (inHouse == c.size) {
            count.sum += c.total;
            Cover(accounted, c);
        } else if (inHouse == 1 && count.innie < 0) {
            count.innie = x;
        } else {
            count.sum += c.total;
            for (int cell : CellsOf(c)) {
                if (house.holds(cell))
                    accounted[cell] = true;
                else
                    count.outies.add(cell);
            }
        }
    }
    return count;
}

// b = o1 + o2 with o1 ≠ o2.
void TwoOutieSum(EngineState& s, int b, int o1, int o2) {
    s.candidates[b] &= ~(Bit(1) | Bit(2));
    if (s.candidates[b] != 0) {
        const Mask belowLargest = Bit(HighestOf(s.candidates[b])) - 1;
        s.candidates[o1] &= belowLargest;
        s.candidates[o2] &= belowLargest;
    }
    Mask marked1 = 0, marked2 = 0;
    for (int v = 3; v <= 9; ++v) {
        if (!HasCandidate(s, b, v)) continue;
        for (const Combination& pair : CageCombinations(2, v)) {
            const int x = pair.digit[0], y = pair.digit[1];
            if (HasCandidate(s, o1, x) && HasCandidate(s, o2, y)) {
                marked1 |= Bit(x);
                marked2 |= Bit(y);
            }
            if (HasCandidate(s, o1, y) && HasCandidate(s, o2, x)) {
                marked1 |= Bit(y);
                marked2 |= Bit(x);
            }
        }
    }
    s.candidates[o1] &= marked1;
    s.candidates[o2] &= marked2;
}

// b = o1 + o2 + o3, all different; the outies' digits are matched against
// the sums of three only in rows.
void ThreeOutieSum(EngineState& s, int b, const CellList& o, bool matchSums) {
    s.candidates[b] &= ~(Bit(1) | Bit(2) | Bit(3));
    if (s.candidates[b] != 0) {
        const Mask belowLargest = Bit(HighestOf(s.candidates[b])) - 1;
        for (int cell : o.cells()) s.candidates[cell] &= belowLargest;
    }
    if (!matchSums) return;
    constexpr int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    Mask marked[3] = {};
    for (int v = 6; v <= 9; ++v) {
        if (!HasCandidate(s, b, v)) continue;
        for (const Combination& triple : CageCombinations(3, v))
            for (const auto& order : kOrders) {
                bool fits = true;
                for (int i = 0; i < 3; ++i) fits = fits && HasCandidate(s, o[i], triple.digit[order[i]]);
                if (!fits) continue;
                for (int i = 0; i < 3; ++i) marked[i] |= Bit(triple.digit[order[i]]);
            }
    }
    for (int i = 0; i < 3; ++i) s.candidates[o[i]] &= marked[i];
}

// --- Live box and box-group totals ------------------------------------------------------

// The real cages labelled in the region that lie wholly in it, plus its
// placed cells that none of them lists.
struct InsideCount {
    int sum = 0;
    CellFlags listed{};   // listed by an inside cage
    CellFlags covered{};  // listed, or placed
    int coveredCount = 0;
};

InsideCount CountInside(const KillerState& k, const Region& r) {
    InsideCount count;
    for (int number = 1; number <= k.cages.cageCount; ++number) {
        const Cage& c = k.cage(number);
        if (c.labelCell < 0 || !r.holds(c.labelCell) || !AllIn(r, c)) continue;
        count.sum += c.total;
        Cover(count.listed, c);
    }
    count.covered = count.listed;
    for (int i = 0; i < r.size; ++i) {
        const int cell = r.walk[i];
        if (Solved(k, cell) && !count.listed[cell]) {
            count.sum += k.grid.gridValues[cell];
            count.covered[cell] = true;
        }
        count.coveredCount += count.covered[cell] ? 1 : 0;
    }
    return count;
}

int FirstUncovered(const Region& r, const InsideCount& count) {
    for (int i = 0; i < r.size; ++i)
        if (!count.covered[r.walk[i]]) return r.walk[i];
    return -1;
}

// The group's cages labelled in it, its placed cells no inside cage
// lists, and the cages of whatever cells of the group are still not
// reached: when that reaches one cell beyond the group, the cell is known.
void FixGroupOutie(KillerState& k, const Region& r, const InsideCount& inside) {
    CellFlags reached{};
    int total = 0;
    for (int number = 1; number <= k.cages.cageCount; ++number) {
        const Cage& c = k.cage(number);
        if (c.labelCell < 0 || !r.holds(c.labelCell)) continue;
        total += c.total;
        Cover(reached, c);
    }
    for (int i = 0; i < r.size; ++i) {
        const int cell = r.walk[i];
        if (Solved(k, cell) && !inside.listed[cell]) {
            total += k.grid.gridValues[cell];
            reached[cell] = true;
        }
    }
    for (int i = 0; i < r.size; ++i) {
        const int cell = r.walk[i];
        if (reached[cell] || k.cages.cageOf[cell] == 0) continue;
        const Cage& c = k.cage(k.cages.cageOf[cell]);
        total += c.total;
        Cover(reached, c);
    }
    int outside = -1, outsideCount = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        if (!reached[cell]) {
            if (r.holds(cell)) return;
            continue;
        }
        if (!r.holds(cell)) {
            outside = cell;
            ++outsideCount;
        }
    }
    if (outsideCount == 1) KeepOnly(k.grid, outside, total - r.sum());
}

}  // namespace

// --- Setup -------------------------------------------------------------------------------

// The last row and the last column are left out; in a row or a column a
// cage labelled in its ninth cell does not count as inside. Example: cages
// of 3, 9, 12 and 14 cover cells 0–7 of row 0: cell 8 keeps only 7.
void HouseTotals(KillerState& k) {
    for (int row = 0; row < 8; ++row) ApplyRegionRule(k, {.region = kHouses[row], .labelZone = 8});
    for (int column = 0; column < 8; ++column)
        ApplyRegionRule(k, {.region = kHouses[kFirstColumn + column], .labelZone = 8});
    for (const Region& box : kBoxes) ApplyRegionRule(k, {.region = box});
}

// Bands of 2 … 8 rows from the top, then of 2 … 8 columns from the left.
// A single innie counts only on the band's last line, a single outie only
// on the line just beyond it. Example: the top two rows' crossing cages
// add to 97 and stick out by one cell in row 2: that cell is 97 − 90 = 7.
void BandTotals(KillerState& k) {
    const Geometry& g = k.g();
    for (int rows = 2; rows <= 8; ++rows)
        ApplyRegionRule(k, {.region = kTopBands[rows - 1],
                            .innieLine = g.rowHouse(rows - 1),
                            .outieLine = g.rowHouse(rows),
                            .maxOuties = 5});
    for (int columns = 2; columns <= 8; ++columns)
        ApplyRegionRule(k, {.region = kLeftBands[columns - 1],
                            .innieLine = g.colHouse(columns - 1),
                            .outieLine = g.colHouse(columns),
                            .maxOuties = 4});
    BoxGroupTotals(k);
}

void BoxGroupTotals(KillerState& k) {
    for (const Region& group : kBoxGroups) ApplyRegionRule(k, {.region = group, .maxOuties = 8});
}

// A repeat of an earlier cage (same cells in the same order) adds nothing;
// a total no set of different digits of that size reaches would mislead
// the cage rules. Larger cages are kept whatever their total.
void DerivedCageFilter(KillerState& k) {
    struct PossibleTotals {
        int cells, lowest, highest;
    };
    static constexpr PossibleTotals kPossible[] = {
        {2, 3, 17}, {3, 6, 24}, {4, 10, 30}, {5, 15, 35}, {6, 21, 39},
    };
    const int newest = k.cages.workingCageCount;
    if (newest <= k.cages.cageCount) return;
    const Cage& cage = k.cage(newest);
    const auto cells = CellsOf(cage);
    for (int earlier = 1; earlier < newest; ++earlier) {
        const auto other = CellsOf(k.cage(earlier));
        if (std::equal(cells.begin(), cells.end(), other.begin(), other.end())) {
            DropLastCage(k);
            return;
        }
    }
    for (const PossibleTotals& p : kPossible) {
        if (cage.size != p.cells) continue;
        if (cage.total < p.lowest || cage.total > p.highest) DropLastCage(k);
        return;
    }
}

// --- Tier 3 ----------------------------------------------------------------------------------

// Each band, box and box group is walked: placed values and the totals of
// cages that lie inside or stick out by one or two cells add up to K; what
// is left says innie − outies = 45·m − K. Example: row 0 with K = 47, one
// innie b and one outie o: o = b + 2, so b keeps 1 … 7 and o 3 … 9, each
// only where the other has the matching digit.
void RegionTotalsLive(KillerState& k) {
    for (std::span<const Region> family : kLiveRegions)
        for (const Region& r : family) ConcludeRegion(k, r, WalkRegion(k, r));
}

// A house whose placed values and crossing cages already add up to 45 with
// one innie b left out: b is the sum of the outies. Example: a row that
// adds up to 45 without b, with outies 2 and 3 cells away in one column:
// b loses 1 and 2, the outies lose b's largest digit and above, and keep
// only digits that pair up to one of b's digits.
void InnieOutieSums(KillerState& k) {
    EngineState& s = k.grid;
    const Geometry& g = k.g();
    for (int h = 0; h < static_cast<int>(kHouses.size()); ++h) {
        const HouseCount count = CountHouse(k, kHouses[h]);
        if (count.sum != kHouseSum || count.innie < 0) continue;
        if (!PairwiseDiffer(g, count.outies) || AnyWithoutCandidate(s, count.outies)) continue;
        if (count.outies.count == 2)
            TwoOutieSum(s, count.innie, count.outies[0], count.outies[1]);
        else if (count.outies.count == 3)
            ThreeOutieSum(s, count.innie, count.outies, h < kFirstColumn);
    }
}

// Placed cells first get their own digit back as a candidate. Then per box
// group: one cell left over by its inside cages and placed cells is
// 45·m − S; and when the cages labelled in it and its other cells' cages
// reach exactly one cell beyond it, that cell is T − 45·m. Example: in
// boxes 0 and 1, cages of 26 and 30, a placed 4 and a cage of 35 that
// runs from cell 18 to cell 24 reach cell 24 alone outside: it is 5.
void BoxGroupTotalsLive(KillerState& k) {
    EngineState& s = k.grid;
    for (int cell = 0; cell < kCells; ++cell)
        if (Solved(k, cell)) s.candidates[cell] |= Bit(s.gridValues[cell]);
    for (const Region& group : kBoxGroups) {
        const InsideCount inside = CountInside(k, group);
        if (inside.coveredCount == group.size - 1) KeepOnly(s, FirstUncovered(group, inside), group.sum() - inside.sum);
        FixGroupOutie(k, group, inside);
    }
}

// Per box: its inside cages and placed cells leave one cell (its value is
// known) or two to eight cells (a derived cage of what is left of 45).
// Example: placed 4 and 6 and inside cages of 10 and 13 cover seven cells:
// the other two form a cage of 12.
void BoxTotalsLive(KillerState& k) {
    for (const Region& box : kBoxes) {
        const InsideCount inside = CountInside(k, box);
        const int rest = kHouseSum - inside.sum;
        if (inside.coveredCount == 8) {
            KeepOnly(k.grid, FirstUncovered(box, inside), rest);
        } else if (inside.coveredCount >= 1 && inside.coveredCount <= 7) {
            CellList open;
            for (int i = 0; i < box.size; ++i)
                if (!inside.covered[box.walk[i]]) open.add(box.walk[i]);
            AppendFiltered(k, open.cells(), rest);
        }
    }
}

}  // namespace gridmoor
