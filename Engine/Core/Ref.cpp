/*
 * Counts live objects and puts off their deletion: release() lists an object that lost its last
 * owner, and collect() deletes it if it is still unowned.
 */
#include "Engine/Core/Ref.h"

#include <vector>

#include "Engine/Core/Immortal.h"

namespace engine {
namespace {

std::size_t liveObjects = 0;

struct Unowned : std::vector<const Ref*> {};

}  // namespace

Ref::Census::Census() {
    ++liveObjects;
}

Ref::Census::~Census() {
    --liveObjects;
}

Ref::~Ref() = default;

void Ref::release() const {
    // An object can be owned and dropped again while listed; the flag keeps it from being listed,
    // and deleted, twice.
    if (--m_owners > 0 || m_awaitsCollection) return;
    m_awaitsCollection = true;
    immortal<Unowned>().push_back(this);
}

void Ref::collect() {
    auto& unowned = immortal<Unowned>();
    // A destructor may release further objects, which join the list and are handled in this same
    // loop.
    while (!unowned.empty()) {
        const Ref* object = unowned.back();
        unowned.pop_back();
        if (object->m_owners == 0) {
            delete object;
        } else {
            object->m_awaitsCollection = false;
        }
    }
}

std::size_t Ref::liveCount() {
    return liveObjects;
}

std::weak_ptr<const Ref*> Ref::watch() const {
    if (!m_watched) m_watched = std::make_shared<const Ref*>(this);
    return m_watched;
}

bool Ref::isOwned(const std::weak_ptr<const Ref*>& watched) {
    const auto object = watched.lock();
    return object && (*object)->m_owners > 0;
}

}  // namespace engine
