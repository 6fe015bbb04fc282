/*
 * Sends protobuf messages over the proxy's line, or parks copies of them while the line is opening
 * and writes them out in order when the news of the connection arrives. The write step also counts
 * the answers owed to a request, and takeAnswer takes them off again. Configure comes first, since
 * it clears the proxy's registrations before it hooks up the callback that empties the standby
 * list.
 */
#include "Net/Socket/MsgService.h"

#include <google/protobuf/message.h>

#include "Engine/Core/Log.h"

namespace {

// A parked message outlives the caller's, which is often a local of the sending method. New()
// gives the same concrete type, so CopyFrom fits.
std::shared_ptr<google::protobuf::Message> copyOf(const google::protobuf::Message* message) {
    if (!message) return nullptr;
    std::shared_ptr<google::protobuf::Message> copy(message->New());
    copy->CopyFrom(*message);
    return copy;
}

}  // namespace

void MsgService::Configure() {
    m_proxy.Reset();
    m_proxy.RegisterOnConnected([this](bool ok) { OnServiceConnected(ok); });
    m_proxy.RegisterOnClosed([this] { OnServiceClosed(); });
}

void MsgService::Connect(const std::string& host, std::uint16_t port) {
    if (!host.empty() && port != 0) m_proxy.Connect(host, port);
}

bool MsgService::SendMsg(const google::protobuf::Message* message, MsgId id, std::uint32_t seq) {
    if (!message && id == MsgId::None && seq == 0) return false;
    switch (m_proxy.GetState()) {
        case LinkState::Connected:
            // The line has opened, but what waited for it has not gone yet: this goes behind it.
            if (m_standby.GetCount() > 0) return standBy(message, id, seq);
            if (!write(message, id, seq)) return false;
            engine::log("MsgService::SendMsg >>> Send Complete[ID=0x%08X]", id);
            return true;
        case LinkState::Connecting: return standBy(message, id, seq);
        case LinkState::Idle: engine::log("MsgService::SendMsg >>> No Connection"); return false;
    }
    return false;
}

bool MsgService::standBy(const google::protobuf::Message* message, MsgId id, std::uint32_t seq) {
    if (!CCGameSocket::fitsInAFrame(message, id)) return false;
    const std::size_t bytes = Frame::kHeaderSize + (message ? message->ByteSizeLong() : 0);
    m_standby.AddTail({copyOf(message), id, seq, bytes});
    m_standbyBytes += bytes;
    engine::log("MsgService::SendMsg >>> Push Standby[ID=0x%08X, Count=%d]", id, m_standby.GetCount());
    return true;
}

// A request is owed its answer from the moment it is on the wire, and on that line alone.
bool MsgService::write(const google::protobuf::Message* message, MsgId id, std::uint32_t seq) {
    if (!m_proxy.SendMsg(message, id, seq)) return false;
    if (const auto owed = m_owed.find(id); owed != m_owed.end()) {
        auto& [line, count] = owed->second;
        if (line != m_proxy.GetConnectionNumber()) count = 0;
        line = m_proxy.GetConnectionNumber();
        ++count;
    }
    return true;
}

bool MsgService::takeAnswer(MsgId request) {
    // Throws for a request that expectAnswers was never given.
    auto& [line, count] = m_owed.at(request);
    if (line != m_proxy.GetConnectionNumber() || count == 0) return false;
    --count;
    return true;
}

void MsgService::OnServiceConnected(bool ok) {
    engine::log("MsgService::OnServiceConnected >>> %s", ok ? "Succeed" : "Failed");
    if (!ok) return;
    // Calls write and not SendMsg, which would see the list still filled and append to it during
    // this loop.
    for (const auto& [message, id, seq, bytes] : m_standby) {
        engine::log("MsgService::OnServiceConnected >>> Send Standby Message[ID=0x%08X]", id);
        write(message.get(), id, seq);
    }
    ClearStandbyMsg();
}

void MsgService::OnServiceClosed() {
    engine::log("MsgService::OnServiceClosed");
}
