#pragma once

#include <functional>

namespace engine {

// Hands the memory that the process has freed back to the system, on a thread of its own: the allocator walks its whole
// heap for it, which takes milliseconds that no frame should wait for. Asked many times before it has run, it runs
// once.
class FreedMemory {
public:
    // `letGoFirst` frees what is still held for it, on that thread too, before the memory goes back: freeing many small
    // blocks together leaves whole pages free.
    static void giveBack(std::function<void()> letGoFirst = {});
    // What giving back does, so that a test sees where and when it runs; an empty one is the allocator's own again.
    static void setGiver(std::function<void()> giver);
};

}  // namespace engine
