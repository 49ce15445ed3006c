#pragma once

#include <string_view>
#include <utility>

#include "data/line_table.h"
#include "data/raw_table.h"
#include "ui/platform.h"

// Uniform draws from the practice tables, for the drills' targets. A draw that lands on a
// record or entry the drill cannot use (see target_check.h) is drawn again, so a sound table
// draws exactly as it always has; after a few misses the next usable one in table order is
// taken, so even a table with a single usable record gives its target at once.
namespace quorvin::drills {

inline constexpr int kRedraws = 16;

// Whether any record 0..count - 1 is usable.
template <typename Usable>
bool holdsUsableRecord(const data::RawTable& table, Usable usable) {
    for (std::int64_t i = 0; i < table.count(); ++i)
        if (usable(table.record(i))) return true;
    return false;
}

// Whether any entry at 1..End - 1 is usable.
template <typename Entry, typename Usable>
bool holdsUsableEntry(const data::LineTable<Entry>& table, Usable usable) {
    for (int position = 1; position < table.End(); ++position)
        if (usable(table[position])) return true;
    return false;
}

// A usable record 0..count - 1 of a raw table; nothing from a table without one.
template <typename Usable>
std::string_view drawRecord(const data::RawTable& table, ui::Platform& platform, Usable usable) {
    const auto count = static_cast<int>(table.count());
    if (count <= 0) return {};
    int drawn = platform.random(count);
    for (int attempt = 1; attempt < kRedraws && !usable(table.record(drawn)); ++attempt)
        drawn = platform.random(count);
    for (int step = 0; step < count; ++step) {
        const int i = (drawn + step) % count;
        if (usable(table.record(i))) return table.record(i);
    }
    return {};
}

// A usable position 1..End - 1 of a line table, and that position; the empty entry at 0 from
// a table without one.
template <typename Entry, typename Usable>
std::pair<const Entry&, int> drawPosition(const data::LineTable<Entry>& table,
                                          ui::Platform& platform, Usable usable) {
    const int filled = table.End() - 1;
    if (filled <= 0) return {table[0], 0};
    int drawn = platform.random(filled);
    for (int attempt = 1; attempt < kRedraws && !usable(table[1 + drawn]); ++attempt)
        drawn = platform.random(filled);
    for (int step = 0; step < filled; ++step) {
        const int position = 1 + (drawn + step) % filled;
        if (usable(table[position])) return {table[position], position};
    }
    return {table[0], 0};
}

}  // namespace quorvin::drills
