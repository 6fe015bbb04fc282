#pragma once

#include <array>
#include <span>
#include <vector>

// The search behind the win and ready tests. A group is `{tile, count, loose}`: the equal tiles of a holding, which
// are loose in the hand or fixed in a pong or kong.
namespace game {

// The sizes of the parts that a group falls into; 0 ends the list.
using GroupSplit = std::array<int, 4>;

// The ways to split a group, in the order they are tried. More than four tiles split like four.
inline std::span<const GroupSplit> splitsOf(int count, bool loose) {
    static constexpr GroupSplit kOne[] = {{1}};
    static constexpr GroupSplit kTwo[] = {{2}, {1, 1}};
    static constexpr GroupSplit kThree[] = {{3}, {1, 2}, {1, 1, 1}};
    static constexpr GroupSplit kFour[] = {{4}, {1, 3}, {2, 1, 1}, {1, 1, 1, 1}};
    switch (count) {
        case 1: return kOne;
        case 2: return kTwo;
        case 3: return std::span(kThree).first(loose ? std::size(kThree) : 1);
        default: return std::span(kFour).first(loose ? std::size(kFour) : 1);
    }
}

// Tries every split of the groups from `index` on, appending the parts to `chosen`, until `accept(chosen)` holds.
// `chosen` then keeps the accepted parts; after a failure it is as it was.
template <class Group, class Accept>
bool splitGroups(std::vector<Group>& chosen, const std::vector<Group>& groups, std::size_t index,
                 const Accept& accept) {
    if (index >= groups.size()) return accept(chosen);
    const auto& [tile, count, loose] = groups[index];
    const std::size_t chosenBefore = chosen.size();
    for (const GroupSplit& split : splitsOf(count, loose)) {
        for (int part : split) {
            if (part > 0) chosen.push_back({tile, part, false});
        }
        if (splitGroups(chosen, groups, index + 1, accept)) return true;
        chosen.resize(chosenBefore);
    }
    return false;
}

}  // namespace game
