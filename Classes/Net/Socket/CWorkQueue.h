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
    void Clear();

private:
    void Execute();

    std::mutex m_mutex;
    CPtrQueue<Item> m_items;
};
