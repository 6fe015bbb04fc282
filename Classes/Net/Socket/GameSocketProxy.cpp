#include "Net/Socket/GameSocketProxy.h"

void GameSocketProxy::Reset() {
    m_registry.clear();
    m_onConnected = nullptr;
    m_onClosed = nullptr;
    m_seqListeners.clear();
    m_lastSeq = 0;
}

void GameSocketProxy::OnProcessMsg(const Frame& frame) {
    if (const auto found = m_registry.find(frame.header.id); found != m_registry.end())
        PushWorkQ(found->second(frame.body));
    m_lastSeq = frame.header.seq;
    for (const auto& listener : m_seqListeners) listener(frame.header.seq);
}

void GameSocketProxy::OnConnected(bool ok) {
    pushForThisConnection([this, ok] {
        if (m_onConnected) m_onConnected(ok);
    });
}

void GameSocketProxy::OnClose() {
    pushForThisConnection([this] {
        if (m_onClosed) m_onClosed();
    });
}

// News of a connection that has been closed since must not act on the one that replaced it.
void GameSocketProxy::pushForThisConnection(CWorkQueue::Item notification) {
    PushWorkQ([this, connection = GetConnectionNumber(), notification = std::move(notification)] {
        if (connection == GetConnectionNumber()) notification();
    });
}
