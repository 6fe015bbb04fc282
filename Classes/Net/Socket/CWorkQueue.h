#pragma once

#include <functional>
#include <mutex>

#include "Engine/Core/TimeTick.h"
#include "Net/Socket/CPtrQueue.h"

// Carries calls from any thread to the main thread and runs one of them per frame, oldest first.
class CWorkQueue : public engine::TimeTick {
public:
    using Item = std::function<void()>;

    CWorkQueue();

    // Refuses an empty call.
    bool PushItem(Item item);
    // Ahead of everything that waits: for news that makes the waiting calls pointless.
    bool PushItemFirst(Item item);
    void Clear();
    std::size_t GetCount();

private:
    void Execute();

    std::mutex m_mutex;
    CPtrQueue<Item> m_items;
};
