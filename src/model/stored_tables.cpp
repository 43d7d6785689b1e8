// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/stored_tables.h"

namespace gridmoor {
namespace {

struct TableName {
    Kind kind;
    int level;
    std::string_view name;
};

// Junior has only levels 1 and 3, and Giant and XL stop at level 3. Any pair not listed here has
// no table.
constexpr TableName kTableNames[] = {
    {Kind::Junior, 1, "4x4-moderate"},     {Kind::Junior, 3, "4x4-easy"},
    {Kind::Mini, 1, "6x6-difficult"},      {Kind::Mini, 2, "6x6-moderate"},
    {Kind::Mini, 3, "6x6-easy"},           {Kind::Mini, 4, "6x6-sudokux"},
    {Kind::Classic, 1, "9x9-difficult"},   {Kind::Classic, 2, "9x9-moderate"},
    {Kind::Classic, 3, "9x9-easy"},        {Kind::Classic, 4, "9x9-sudokux"},
    {Kind::Giant, 1, "12x12-difficult"},   {Kind::Giant, 2, "12x12-moderate"},
    {Kind::Giant, 3, "12x12-easy"},        {Kind::XL, 1, "16x16-difficult"},
    {Kind::XL, 2, "16x16-moderate"},       {Kind::XL, 3, "16x16-easy"},
};

}  // namespace

std::string_view StoredTableName(Kind kind, int difficultyLevel) {
    for (const TableName& t : kTableNames)
        if (t.kind == kind && t.level == difficultyLevel) return t.name;
    // An unlisted kind and level pair gives an empty name.
    return {};
}

std::span<const std::string_view> StoredTable(Kind kind, int difficultyLevel) {
    const std::string_view name = StoredTableName(kind, difficultyLevel);
    // An empty name skips the search and yields an empty span, which TakeLibraryPuzzle reads as no
    // table.
    return name.empty() ? std::span<const std::string_view>{} : EmbeddedTable(name);
}

std::span<const std::string_view> EmbeddedTable(std::string_view name) {
    // A linear search by exact name in which the first match wins. A name with no match gives an
    // empty span.
    for (std::size_t i = 0; i < detail::kEmbeddedTableCount; ++i)
        if (detail::kEmbeddedTables[i].name == name) return detail::kEmbeddedTables[i].entries;
    return {};
}

}  // namespace gridmoor
