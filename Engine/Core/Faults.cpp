/*
 * Keeps one sorted set of fault descriptions behind a mutex, so that a description is logged only
 * when it first enters the set.
 */
#include "Engine/Core/Faults.h"

#include <mutex>
#include <set>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"

namespace engine {
namespace {

struct Reported {
    std::mutex mutex;
    std::set<std::string> descriptions;
};

}  // namespace

void Faults::report(const std::string& description) {
    auto& reported = immortal<Reported>();
    const std::lock_guard lock(reported.mutex);
    // The sink runs while this lock is held, so it must not report a fault itself.
    if (reported.descriptions.insert(description).second) Log::write("Fault >>> " + description);
}

std::vector<std::string> Faults::take() {
    auto& reported = immortal<Reported>();
    const std::lock_guard lock(reported.mutex);
    std::vector<std::string> descriptions(reported.descriptions.begin(), reported.descriptions.end());
    // A description reported again after this is logged and kept anew.
    reported.descriptions.clear();
    return descriptions;
}

}  // namespace engine
