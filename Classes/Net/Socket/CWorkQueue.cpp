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

bool CWorkQueue::PushItemFirst(Item item) {
    if (!item) return false;
    const std::lock_guard lock(m_mutex);
    m_items.PushHead(std::move(item));
    return true;
}

// The calls are let go outside the lock, so that a thread that pushes does not wait while they are freed.
void CWorkQueue::Clear() {
    CPtrQueue<Item> dropped;
    const std::lock_guard lock(m_mutex);
    std::swap(dropped, m_items);
}

std::size_t CWorkQueue::GetCount() {
    const std::lock_guard lock(m_mutex);
    return m_items.GetCount();
}

void CWorkQueue::Execute() {
    std::unique_lock lock(m_mutex);
    const Item item = m_items.PopHead();
    lock.unlock();
    if (item) item();
}
