#include "Net/Socket/GameSocketProxy.h"

#include "Engine/Core/Log.h"

void GameSocketProxy::Reset() {
    m_registry.clear();
    m_onConnected = nullptr;
    m_onClosed = nullptr;
    m_seqListeners.clear();
    m_lastSeq = 0;
    m_handledSeq = 0;
}

bool GameSocketProxy::OnProcessMsg(const Frame& frame) {
    if (const auto found = m_registry.find(frame.header.id); found != m_registry.end()) {
        Parsed parsed = found->second(frame.body);
        if (!admit(frame, parsed)) return false;
        PushWorkQ([this, seq = frame.header.seq, bytes = parsed.bytes, call = std::move(parsed.call)] {
            --m_framesWaiting;
            m_bytesWaiting -= bytes;
            if (seq != 0) m_handledSeq = seq;
            call();
        });
    }
    recordSeq(frame.header.seq);
    return true;
}

// No server in its right mind sends faster than a frame is handled for this long; one that does is flooding the line.
bool GameSocketProxy::admit(const Frame& frame, const Parsed& parsed) {
    if (m_framesWaiting < kMostFramesWaiting && m_bytesWaiting + parsed.bytes <= kMostBytesWaiting) {
        ++m_framesWaiting;
        m_bytesWaiting += parsed.bytes;
        return true;
    }
    engine::log("GameSocketProxy::OnProcessMsg >>> Too Much Waiting[ID=0x%08X, Count=%zu, Bytes=%zu], closing the line",
                frame.header.id, m_framesWaiting.load(), m_bytesWaiting.load());
    m_isOverflowing = true;
    return false;
}

void GameSocketProxy::recordSeq(std::uint32_t seq) {
    m_lastSeq = seq;
    for (const auto& listener : m_seqListeners) listener(seq);
}

void GameSocketProxy::OnConnected(bool ok) {
    PushWorkQ(forThisConnection([this, ok] {
        if (m_onConnected) m_onConnected(ok);
    }));
}

// Frames that flooded the line die with it, and the news of its end goes ahead of them.
void GameSocketProxy::OnClose() {
    if (!std::exchange(m_isOverflowing, false)) {
        return PushWorkQ(forThisConnection([this] {
            if (m_onClosed) m_onClosed();
        }));
    }
    m_workQueue.PushItemFirst(forThisConnection([this] {
        dropWaiting();
        if (m_onClosed) m_onClosed();
    }));
}

void GameSocketProxy::OnStopped() {
    dropWaiting();
    m_isOverflowing = false;
}

// The listeners hear the number of the last frame that was handled again, so that a rejoin asks for the dropped ones.
// A frame without a number, as the last one received often is, leaves the count where it was.
void GameSocketProxy::dropWaiting() {
    const bool dropsFrames = m_framesWaiting > 0;
    m_workQueue.Clear();
    m_framesWaiting = 0;
    m_bytesWaiting = 0;
    if (dropsFrames && m_handledSeq != m_lastSeq) recordSeq(m_handledSeq);
    if (m_lastSeq != 0) m_handledSeq = m_lastSeq;
}

// News of a connection that has been closed since must not act on the one that replaced it.
CWorkQueue::Item GameSocketProxy::forThisConnection(CWorkQueue::Item notification) {
    return [this, connection = GetConnectionNumber(), notification = std::move(notification)] {
        if (connection == GetConnectionNumber()) notification();
    };
}
