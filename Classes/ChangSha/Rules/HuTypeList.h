#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "Shared/Records/ChangShaRuleRecords.h"

// The patterns that a hand's tiles win with, in the order found. A win names each of them at most once, so they are
// held in place, and the win test never allocates; a record that keeps them takes them as a vector.
class HuTypeList {
public:
    using value_type = CS_HU_TYPE;
    using iterator = const CS_HU_TYPE*;
    using const_iterator = const CS_HU_TYPE*;

    // Every pattern up to "门清" can be read from the tiles.
    static constexpr std::size_t kCapacity = static_cast<std::size_t>(CS_HU_TYPE::Concealed) + 1;

    void push_back(CS_HU_TYPE type) { m_types[m_size++] = type; }

    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    const CS_HU_TYPE* begin() const { return m_types.data(); }
    const CS_HU_TYPE* end() const { return m_types.data() + m_size; }
    bool contains(CS_HU_TYPE type) const { return std::find(begin(), end(), type) != end(); }

    operator std::vector<CS_HU_TYPE>() const { return {begin(), end()}; }

    friend bool operator==(const HuTypeList& list, const std::vector<CS_HU_TYPE>& types) {
        return std::ranges::equal(list, types);
    }

private:
    std::array<CS_HU_TYPE, kCapacity> m_types{};
    std::size_t m_size = 0;
};
