#include "Net/Socket/CWorkQueue.h"

// The queue is looked at on every frame, so no push has to wake it from another thread.
CWorkQueue::CWorkQueue() {
    tick(&CWorkQueue::Execute, 0);
}

bool CWorkQueue::PushItem(Item item) {
    if (!item) return false;
    const std::lock_guard lock(m_mutex);
    m_items.PushTail(std::move(item));
    return true;
}

void CWorkQueue::Clear() {
    const std::lock_guard lock(m_mutex);
    m_items.RemoveAll();
}

void CWorkQueue::Execute() {
    std::unique_lock lock(m_mutex);
    const Item item = m_items.PopHead();
    lock.unlock();
    if (item) item();
}
