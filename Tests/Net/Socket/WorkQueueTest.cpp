#include <gtest/gtest.h>

#include "Net/Socket/CPtrQueue.h"

namespace {

// An item that counts how often items are moved.
struct Counted {
    static inline long moves = 0;

    int value = 0;

    Counted() = default;
    explicit Counted(int number) : value(number) {}
    Counted(Counted&& other) noexcept : value(other.value) { ++moves; }
    Counted& operator=(Counted&& other) noexcept {
        value = other.value;
        ++moves;
        return *this;
    }
};

// Growing a step at a time would move a queue of n items about n * n / 128 times in all.
TEST(PtrQueue, GrowsWhileWrappedInOrderAndMovesEachItemOnlyAFewTimesOnTheWhole) {
    constexpr int kItems = 100'000;
    CPtrQueue<Counted> queue;
    for (int i = 0; i < 40; ++i) queue.PushTail(Counted(-1));
    for (int i = 0; i < 40; ++i) queue.PopHead();
    Counted::moves = 0;
    for (int i = 0; i < kItems; ++i) queue.PushTail(Counted(i));
    EXPECT_LT(Counted::moves, 4L * kItems);

    ASSERT_EQ(queue.GetCount(), std::size_t{kItems});
    for (int i = 0; i < kItems; ++i) ASSERT_EQ(queue.PopHead().value, i);
    EXPECT_TRUE(queue.IsEmpty());
}

}  // namespace
