#pragma once

#include <atomic>
#include <map>
#include <vector>

#include "Net/Socket/CWorkQueue.h"
#include "Net/Socket/Transport/CCGameSocket.h"

// The registry of message ids. It parses each frame on the receive thread and runs its handler on the main thread, one
// per frame. Everything is registered before the first connection.
//
// What a connection may have waiting is bounded: past the bound the line is broken as if it had been cut, and its
// waiting frames are dropped with it. A connection's frames die when it is closed, and the news of its end never waits
// behind them.
class GameSocketProxy : public CCGameSocket {
public:
    using SeqUpdate = std::function<void(std::uint32_t seq)>;

    static constexpr std::size_t kMostFramesWaiting = 1024;
    // Counted as the parsed messages take room.
    static constexpr std::size_t kMostBytesWaiting = 8 << 20;

    ~GameSocketProxy() override { Close(); }

    // The first registration of an id holds. A body that is damaged or lacks a required field still reaches the
    // handler, with the fields that were read.
    template <class Message>
    void RegisterMsg(MsgId id, std::function<void(const Message&)> handler) {
        if (id == MsgId::None || !handler) return;
        m_registry.try_emplace(id, [handler](const std::string& body) -> Parsed {
            auto message = std::make_shared<Message>();
            message->ParsePartialFromString(body);
            return {[handler, message] { handler(*message); }, message->SpaceUsedLong()};
        });
    }
    void RegisterOnConnected(std::function<void(bool ok)> callback) { m_onConnected = std::move(callback); }
    void RegisterOnClosed(std::function<void()> callback) { m_onClosed = std::move(callback); }
    // The listener runs on the receive thread, for every frame, and on the main thread when frames that it was told of
    // are dropped unhandled: it is then given the number of the last frame that was handled.
    void RegisterSeqUpdate(SeqUpdate listener) { m_seqListeners.push_back(std::move(listener)); }
    void Reset();

    std::uint32_t GetLastReceivedMsgSeqId() const { return m_lastSeq; }
    std::size_t GetFramesWaiting() const { return m_framesWaiting; }

private:
    struct Parsed {
        CWorkQueue::Item call;
        std::size_t bytes;
    };
    // Parses a body and gives the call of its handler.
    using MsgCache = std::function<Parsed(const std::string& body)>;

    bool OnProcessMsg(const Frame& frame) override;
    void OnConnected(bool ok) override;
    void OnClose() override;
    void OnStopped() override;
    void dropWaiting();
    bool admit(const Frame& frame, const Parsed& parsed);
    void PushWorkQ(CWorkQueue::Item item) { m_workQueue.PushItem(std::move(item)); }
    CWorkQueue::Item forThisConnection(CWorkQueue::Item notification);
    void recordSeq(std::uint32_t seq);

    std::map<MsgId, MsgCache> m_registry;
    std::function<void(bool)> m_onConnected;
    std::function<void()> m_onClosed;
    std::vector<SeqUpdate> m_seqListeners;
    std::atomic<std::uint32_t> m_lastSeq = 0;

    // Written by the receive thread, and by the main thread when the frames run or once the connection's thread has
    // stopped.
    std::atomic<std::size_t> m_framesWaiting = 0;
    std::atomic<std::size_t> m_bytesWaiting = 0;
    bool m_isOverflowing = false;
    // Main thread: the number of the last numbered frame handled, where a connection takes up its count again.
    std::uint32_t m_handledSeq = 0;
    CWorkQueue m_workQueue;
};
