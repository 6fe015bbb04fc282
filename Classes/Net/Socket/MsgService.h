#pragma once

#include <map>
#include <memory>
#include <string>

#include "Net/Socket/CPtrlist.h"
#include "Net/Socket/GameSocketProxy.h"

// The only way to send to the game server: at once while connected, later while the connection is being opened, and not
// at all otherwise; always in the order sent. Nothing waits for the network here. Main thread only.
class MsgService {
public:
    virtual ~MsgService() = default;

    virtual void Configure();
    // Ignores an empty host and port 0.
    void Connect(const std::string& host, std::uint16_t port);
    void Close() { m_proxy.Close(); }

    // Without a message the frame is its header alone. True when the frame went out or waits for the line to open;
    // false when it was dropped or refused.
    bool SendMsg(const google::protobuf::Message* message, MsgId id, std::uint32_t seq = 0);
    void ClearStandbyMsg() {
        m_standby.RemoveAll();
        m_standbyBytes = 0;
    }
    // The bytes of the frames that wait to go out, on the line or for it to open.
    std::size_t bytesWaiting() const { return m_proxy.GetStatus().bytesQueued + m_standbyBytes; }

    // From now on the request's answers due are counted, each on the line that the request went out on. What was owed
    // on a line dies with it.
    void expectAnswers(MsgId request) { m_owed.try_emplace(request); }
    // Takes one answer to the request off the count of the current line; false when none is due on it.
    bool takeAnswer(MsgId request);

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
        std::size_t bytes;
    };

    // The answers due to one request, on the line whose number they carry.
    struct Owed {
        unsigned line = 0;
        int count = 0;
    };

    bool standBy(const google::protobuf::Message* message, MsgId id, std::uint32_t seq);
    bool write(const google::protobuf::Message* message, MsgId id, std::uint32_t seq);

    GameSocketProxy m_proxy;
    CPtrlist<StandbyMsg> m_standby;
    std::size_t m_standbyBytes = 0;
    std::map<MsgId, Owed> m_owed;
};
