#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace util {

// The first record whose field equals the value, or null.
template <typename List, typename Field, typename Value>
auto* findBy(List& list, Field field, const Value& value) {
    const auto found = std::ranges::find(list, value, field);
    return found == std::end(list) ? nullptr : std::addressof(*found);
}

// Copies of the elements that pass the test, in their order.
template <typename T, typename Test>
std::vector<T> filter(const std::vector<T>& list, Test passes) {
    std::vector<T> kept;
    std::ranges::copy_if(list, std::back_inserter(kept), passes);
    return kept;
}

}  // namespace util
