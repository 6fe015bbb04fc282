#pragma once

#include "Engine/Core/Log.h"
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
    std::size_t bytesWaiting() const { return m_link ? m_link->bytesWaiting() : 0; }
    template <class Message>
    void RegisterMsg(MsgId id, std::function<void(const Message&)> handler) {
        m_link->socket().RegisterMsg(id, std::move(handler));
    }
    void RegisterSeqUpdate(GameSocketProxy::SeqUpdate listener) {
        m_link->socket().RegisterSeqUpdate(std::move(listener));
    }

    // From now on the request counts its answers due, on the line that it went out on.
    void expectAnswers(MsgId request) { m_link->expectAnswers(request); }
    // Takes one answer off the count of a request; false when none is due on the current line.
    bool takeAnswer(MsgId request) { return m_link->takeAnswer(request); }

private:
    MsgService* m_link = nullptr;
};

// A service that forwards what it receives to the channel that is plugged in, and drops it while there is none. An
// answer to a request that was not sent is logged and dropped as well. A message reaches the channel with the fields
// that it carries, whether or not its schema requires the others: they read as their defaults.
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

    // The answer to one request of the id `request`.
    template <class Message>
    void RouteAnswer(MsgId id, MsgId request, void (Delegate::*operation)(const Message&)) {
        expectAnswers(request);
        RegisterMsg<Message>(id, [this, id, request, operation](const Message& message) {
            if (!takeAnswer(request)) {
                return engine::log("DelegatingService::RouteAnswer >>> Unrequested answer dropped[ID=0x%08X]", id);
            }
            if (m_delegate) (m_delegate->*operation)(message);
        });
    }

private:
    Delegate* m_delegate = nullptr;
};
