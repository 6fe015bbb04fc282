#include "Net/Socket/MsgService.h"

#include <google/protobuf/message.h>

#include "Engine/Core/Log.h"

namespace {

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

void MsgService::SendMsg(const google::protobuf::Message* message, MsgId id, std::uint32_t seq) {
    if (!message && id == MsgId::None && seq == 0) return;
    switch (m_proxy.GetState()) {
        case LinkState::Connected:
            m_proxy.SendMsg(message, id, seq);
            return engine::log("MsgService::SendMsg >>> Send Complete[ID=0x%08X]", id);
        case LinkState::Connecting:
            m_standby.AddTail({copyOf(message), id, seq});
            return engine::log("MsgService::SendMsg >>> Push Standby[ID=0x%08X, Count=%d]", id, m_standby.GetCount());
        case LinkState::Idle: return engine::log("MsgService::SendMsg >>> No Connection");
    }
}

void MsgService::OnServiceConnected(bool ok) {
    engine::log("MsgService::OnServiceConnected >>> %s", ok ? "Succeed" : "Failed");
    if (!ok) return;
    for (const auto& [message, id, seq] : m_standby) {
        engine::log("MsgService::OnServiceConnected >>> Send Standby Message[ID=0x%08X]", id);
        m_proxy.SendMsg(message.get(), id, seq);
    }
    ClearStandbyMsg();
}

void MsgService::OnServiceClosed() {
    engine::log("MsgService::OnServiceClosed");
}
