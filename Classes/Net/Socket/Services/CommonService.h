#pragma once

#include "Net/Socket/MsgService.h"

// The typed face of one area of the game-server link. Until it is configured it sends and registers nothing.
class CommonService {
public:
    virtual ~CommonService() = default;

    void Configure(MsgService& link) {
        m_link = &link;
        ConfigureMsgs();
    }
    void ClearStandbyMsg() {
        if (m_link) m_link->ClearStandbyMsg();
    }
    virtual std::uint32_t GetLastReceivedMsgSeqId() const { return m_link ? m_link->GetLastReceivedMsgSeqId() : 0; }

protected:
    virtual void ConfigureMsgs() = 0;

    void SendMsg(const google::protobuf::Message* message, MsgId id, std::uint32_t seq = 0) {
        if (m_link) m_link->SendMsg(message, id, seq);
    }
    template <class Message>
    void RegisterMsg(MsgId id, std::function<void(const Message&)> handler) {
        m_link->socket().RegisterMsg(id, std::move(handler));
    }
    void RegisterSeqUpdate(GameSocketProxy::SeqUpdate listener) {
        m_link->socket().RegisterSeqUpdate(std::move(listener));
    }

private:
    MsgService* m_link = nullptr;
};

// A service that forwards what it receives to the channel that is plugged in, and drops it while there is none.
template <class Channel>
class DelegatingService : public CommonService {
public:
    using Delegate = Channel;

    void setDelegate(Delegate* delegate) { m_delegate = delegate; }
    Delegate* getDelegate() const { return m_delegate; }

protected:
    template <class Message>
    void Route(MsgId id, void (Delegate::*operation)(const Message&)) {
        RegisterMsg<Message>(id, [this, operation](const Message& message) {
            if (m_delegate) (m_delegate->*operation)(message);
        });
    }

private:
    Delegate* m_delegate = nullptr;
};
