#pragma once

#include <memory>
#include <string>

#include "Net/Socket/CPtrlist.h"
#include "Net/Socket/GameSocketProxy.h"

// The only way to send to the game server: at once while connected, later while the connection is being opened, and not
// at all otherwise. Main thread only.
class MsgService {
public:
    virtual ~MsgService() = default;

    virtual void Configure();
    // Ignores an empty host and port 0.
    void Connect(const std::string& host, std::uint16_t port);
    void Close() { m_proxy.Close(); }

    // Without a message the frame is its header alone.
    void SendMsg(const google::protobuf::Message* message, MsgId id, std::uint32_t seq = 0);
    void ClearStandbyMsg() { m_standby.RemoveAll(); }

    std::uint32_t GetLastReceivedMsgSeqId() const { return m_proxy.GetLastReceivedMsgSeqId(); }
    GameSocketProxy& socket() { return m_proxy; }

protected:
    virtual void OnServiceConnected(bool ok);
    virtual void OnServiceClosed();

private:
    struct StandbyMsg {
        std::shared_ptr<google::protobuf::Message> message;
        MsgId id;
        std::uint32_t seq;
    };

    GameSocketProxy m_proxy;
    CPtrlist<StandbyMsg> m_standby;
};
