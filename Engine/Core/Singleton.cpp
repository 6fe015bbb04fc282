/*
 * Singletons register farewells as they are created, and shutdown runs these newest first.
 */
#include "Engine/Core/Singleton.h"

#include <vector>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/MainQueue.h"

namespace engine {
namespace {

struct Farewells : std::vector<std::function<void()>> {};

}  // namespace

void atShutdown(std::function<void()> farewell) {
    immortal<Farewells>().push_back(std::move(farewell));
}

void destroySingletons() {
    auto& farewells = immortal<Farewells>();
    do {
        MainQueue::discard();
        Ref::collect();
        if (farewells.empty()) break;
        const auto farewell = std::move(farewells.back());
        // Removed before it runs, since a farewell may call atShutdown(), whose addition would
        // then be last.
        farewells.pop_back();
        farewell();
    } while (true);
}

}  // namespace engine
