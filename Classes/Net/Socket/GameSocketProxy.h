#pragma once

#include <atomic>
#include <map>
#include <vector>

#include "Net/Socket/CWorkQueue.h"
#include "Net/Socket/Transport/CCGameSocket.h"

// The registry of message ids. It parses each frame on the receive thread and runs its handler on the main thread, one
// per frame. Everything is registered before the first connection.
class GameSocketProxy : public CCGameSocket {
public:
    using SeqUpdate = std::function<void(std::uint32_t seq)>;

    ~GameSocketProxy() override { Close(); }

    // The first registration of an id holds. A body that is damaged or lacks a required field still reaches the
    // handler, with the fields that were read.
    template <class Message>
    void RegisterMsg(MsgId id, std::function<void(const Message&)> handler) {
        if (id == MsgId::None || !handler) return;
        m_registry.try_emplace(id, [handler](const std::string& body) -> CWorkQueue::Item {
            auto message = std::make_shared<Message>();
            message->ParsePartialFromString(body);
            return [handler, message] { handler(*message); };
        });
    }
    void RegisterOnConnected(std::function<void(bool ok)> callback) { m_onConnected = std::move(callback); }
    void RegisterOnClosed(std::function<void()> callback) { m_onClosed = std::move(callback); }
    // The listener runs on the receive thread, for every frame.
    void RegisterSeqUpdate(SeqUpdate listener) { m_seqListeners.push_back(std::move(listener)); }
    void Reset();

    std::uint32_t GetLastReceivedMsgSeqId() const { return m_lastSeq; }

private:
    // Parses a body and gives the call of its handler.
    using MsgCache = std::function<CWorkQueue::Item(const std::string& body)>;

    void OnProcessMsg(const Frame& frame) override;
    void OnConnected(bool ok) override;
    void OnClose() override;
    void PushWorkQ(CWorkQueue::Item item) { m_workQueue.PushItem(std::move(item)); }
    void pushForThisConnection(CWorkQueue::Item notification);

    std::map<MsgId, MsgCache> m_registry;
    std::function<void(bool)> m_onConnected;
    std::function<void()> m_onClosed;
    std::vector<SeqUpdate> m_seqListeners;
    std::atomic<std::uint32_t> m_lastSeq = 0;
    CWorkQueue m_workQueue;
};
