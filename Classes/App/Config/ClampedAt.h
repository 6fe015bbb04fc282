#pragma once

#include <algorithm>
#include <iterator>

namespace config {

// The entry at that index, or the nearer end of the table.
template <typename Table>
constexpr const auto& clampedAt(const Table& table, long long index) {
    return table[static_cast<size_t>(std::clamp<long long>(index, 0, std::ssize(table) - 1))];
}

}  // namespace config
