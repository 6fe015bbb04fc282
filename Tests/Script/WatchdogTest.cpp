#include <gmock/gmock.h>

#include <future>
#include <thread>

#if defined(__linux__) && __has_include(<linux/membarrier.h>)
#include <linux/membarrier.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "App/Script/Watchdog.h"

using namespace luahelper;

namespace {

bool systemOffersTheLightBarrier() {
#if defined(__linux__) && __has_include(<linux/membarrier.h>)
    const long commands = syscall(__NR_membarrier, MEMBARRIER_CMD_QUERY, 0, 0);
    return commands > 0 && (commands & MEMBARRIER_CMD_PRIVATE_EXPEDITED) != 0;
#else
    return false;
#endif
}

// Asking the system for the light barrier takes a process of many threads tens of milliseconds, which the launch does
// not wait for: nothing is asked as the barrier and its watchdog are made, and the watchdog asks on its own thread
// once it is first armed, before it tells of any deadline.
TEST(Watchdog, MakesTheBarrierLightOnItsOwnThreadOnceFirstArmed) {
    SwitchBarrier barrier;
    std::promise<std::thread::id> begun;
    std::promise<bool> toldWhenLight;
    Watchdog watchdog([&](std::uint64_t) { toldWhenLight.set_value(barrier.isLopsided()); },
                      [&] {
                          barrier.makeLopsided();
                          begun.set_value(std::this_thread::get_id());
                      });
    EXPECT_FALSE(barrier.isLopsided()) << "as it is made";
    barrier.passOften();

    watchdog.arm(std::chrono::steady_clock::now(), 1);
    EXPECT_NE(begun.get_future().get(), std::this_thread::get_id());
    EXPECT_EQ(toldWhenLight.get_future().get(), systemOffersTheLightBarrier());
    barrier.passOften();
    barrier.passSeldom();
}

}  // namespace
