/*
 * Each object keeps its address in one shared list from construction to destruction, so the list's
 * front is the one that began first.
 */
#include "Engine/Scene/Withheld.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Immortal.h"

namespace engine {
namespace {

// In the order of their beginning. Main thread only.
std::vector<const Withheld*>& standing() {
    return immortal<std::vector<const Withheld*>>();
}

}  // namespace

Withheld::Withheld(std::string what) : m_what(std::move(what)), m_since(Clock::now()) {
    standing().push_back(this);
}

Withheld::~Withheld() {
    // Erasing keeps the others in order, so objects may end in any sequence.
    std::erase(standing(), this);
}

std::optional<Withheld::Standing> Withheld::oldest() {
    if (standing().empty()) return std::nullopt;
    const Withheld* first = standing().front();
    // The text is copied, so the result outlives the object.
    return Standing{first->m_what, first->m_since};
}

}  // namespace engine
