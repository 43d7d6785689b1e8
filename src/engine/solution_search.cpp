// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solution_search.h"

#include <algorithm>
#include <bit>

namespace gridmoor {

Verdict VerdictOfCount(int solutions) {
    return solutions <= 0 ? Verdict::None : solutions == 1 ? Verdict::Unique : Verdict::Multiple;
}

std::string_view VerdictMessage(Verdict verdict) {
    return verdict == Verdict::Multiple ? "More than one solution !" : "Not possible !";
}

void CompleteBySearch(EngineState& s, const SearchGrid& solution) {
    const int cells = s.g().cells;
    for (int cell = 0; cell < cells; ++cell) {
        if (s.gridValues[cell] == 0 && s.stepCount < cells) s.solveOrder[++s.stepCount] = static_cast<std::int16_t>(cell);
        s.gridValues[cell] = solution[cell];
    }
    s.fillCount = cells;
}

std::string_view VerdictToken(Verdict verdict) {
    switch (verdict) {
        case Verdict::None: return "none";
        case Verdict::Unique: return "unique";
        case Verdict::Multiple: break;
    }
    return "multiple";
}

SolutionSearch::SolutionSearch(Kind kind, bool sudokuX)
    : geo_(GeometryOf(kind)),
      houseCount_(geo_.houseCount(sudokuX && (kind == Kind::Mini || kind == Kind::Classic))),
      all_(((Mask{1} << geo_.n) - 1) << 1),
      peers_(static_cast<std::size_t>(geo_.cells)),
      housesOf_(static_cast<std::size_t>(geo_.cells)) {
    for (int h = 0; h < houseCount_; ++h)
        for (int i = 0; i < geo_.n; ++i) housesOf_[geo_.house[h][i]].push_back(static_cast<std::int16_t>(h));
    for (int cell = 0; cell < geo_.cells; ++cell) {
        std::vector<std::int16_t>& p = peers_[cell];
        for (int h : housesOf_[cell])
            for (int i = 0; i < geo_.n; ++i)
                if (geo_.house[h][i] != cell) p.push_back(geo_.house[h][i]);
        std::sort(p.begin(), p.end());
        p.erase(std::unique(p.begin(), p.end()), p.end());
    }
}

bool SolutionSearch::Load(State& st, const SearchGrid& givens) const {
    st.cand.fill(0);
    st.placed.fill(0);
    st.value.fill(0);
    st.filled = 0;
    for (int cell = 0; cell < geo_.cells; ++cell) st.cand[cell] = all_;
    for (int cell = 0; cell < geo_.cells; ++cell) {
        const int d = givens[cell];
        if (d == 0) continue;
        if (d < 0 || d > geo_.n || (st.cand[cell] & (Mask{1} << d)) == 0) return false;
        if (!Assign(st, cell, d)) return false;
    }
    return true;
}

// Places d and takes it from every peer; false when a peer is left empty.
bool SolutionSearch::Assign(State& st, int cell, int d) const {
    const Mask bit = Mask{1} << d;
    st.value[cell] = static_cast<std::int16_t>(d);
    st.cand[cell] = 0;
    ++st.filled;
    for (int h : housesOf_[cell]) st.placed[h] |= bit;
    bool ok = true;
    for (int p : peers_[cell]) {
        if ((st.cand[p] & bit) == 0) continue;
        st.cand[p] &= ~bit;
        if (st.cand[p] == 0) ok = false;
    }
    return ok;
}

bool SolutionSearch::Propagate(State& st) const {
    for (bool changed = true; changed;) {
        changed = false;
        for (int cell = 0; cell < geo_.cells; ++cell) {
            if (st.value[cell] != 0) continue;
            const Mask m = st.cand[cell];
            if (m == 0) return false;
            if ((m & (m - 1)) == 0) {
                if (!Assign(st, cell, std::countr_zero(m))) return false;
                changed = true;
            }
        }
        if (changed) continue;
        for (int h = 0; h < houseCount_; ++h) {
            Mask once = 0, twice = 0;
            for (int i = 0; i < geo_.n; ++i) {
                const Mask m = st.cand[geo_.house[h][i]];
                twice |= once & m;
                once |= m;
            }
            if ((once | st.placed[h]) != all_) return false;  // a symbol with nowhere to go
            for (Mask single = once & ~twice; single != 0; single &= single - 1) {
                const int d = std::countr_zero(single);
                for (int i = 0; i < geo_.n; ++i) {
                    const int cell = geo_.house[h][i];
                    if ((st.cand[cell] & (Mask{1} << d)) == 0) continue;
                    if (!Assign(st, cell, d)) return false;
                    changed = true;
                    break;
                }
            }
        }
    }
    return true;
}

void SolutionSearch::Search(const State& in) {
    State st = in;
    if (!Propagate(st)) return;
    if (st.filled == geo_.cells) {
        if (found_++ == 0 && first_ != nullptr) *first_ = st.value;
        return;
    }
    int best = -1, bestCount = 99;
    for (int cell = 0; cell < geo_.cells && bestCount > 2; ++cell) {
        if (st.value[cell] != 0) continue;
        const int c = std::popcount(st.cand[cell]);
        if (c < bestCount) {
            best = cell;
            bestCount = c;
        }
    }
    std::array<int, kMaxN> order{};
    int count = 0;
    for (Mask m = st.cand[best]; m != 0; m &= m - 1) order[count++] = std::countr_zero(m);
    if (rng_ != nullptr)
        for (int i = count - 1; i > 0; --i) std::swap(order[i], order[(*rng_)() % static_cast<unsigned>(i + 1)]);
    for (int i = 0; i < count && found_ < limit_; ++i) {
        State next = st;
        if (Assign(next, best, order[i])) Search(next);
    }
}

int SolutionSearch::Count(const SearchGrid& givens, int limit, SearchGrid* first) {
    limit_ = limit;
    found_ = 0;
    first_ = first;
    rng_ = nullptr;
    State st;
    if (Load(st, givens)) Search(st);
    return found_;
}

bool SolutionSearch::HasCompletionWithout(const SearchGrid& givens, int cell, int value) {
    limit_ = 1;
    found_ = 0;
    first_ = nullptr;
    rng_ = nullptr;
    State st;
    if (!Load(st, givens)) return false;
    if (st.value[cell] != 0) return st.value[cell] != value;
    st.cand[cell] &= ~(Mask{1} << value);
    if (st.cand[cell] == 0) return false;
    Search(st);
    return found_ > 0;
}

SearchGrid SolutionSearch::RandomFull(std::mt19937_64& rng) {
    SearchGrid full{};
    limit_ = 1;
    found_ = 0;
    first_ = &full;
    rng_ = &rng;
    State st;
    Load(st, SearchGrid{});
    Search(st);
    rng_ = nullptr;
    return full;
}

}  // namespace gridmoor
