#include "Tools/Sandbox/Socket/Session.h"

#include <google/protobuf/message.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>

namespace sandbox {

Session::Session(Listener::Arrival arrival, const Timers& timers, const LineQuality& line)
    : m_socket(std::move(arrival.socket)), m_clientPort(arrival.clientPort), m_timers(timers), m_line(line) {}

void Session::send(MsgId id, const google::protobuf::Message& message, std::uint32_t seq) {
    sendBytes(encodeFrame(id, message.SerializePartialAsString(), seq));
}

void Session::sendBytes(std::string bytes) {
    if (isOpen()) m_delayed.push_back({m_timers.now() + m_line.delay, std::move(bytes)});
}

std::vector<Frame> Session::read() {
    std::array<char, 4096> chunk;
    int count = 0;
    while ((count = m_socket.Recv(chunk)) > 0) {
        m_inbox.AddData({chunk.data(), static_cast<std::size_t>(count)});
        m_bytesRead += static_cast<std::size_t>(count);
    }
    m_clientGone = count == 0 || CCSocketX::GetLastError() != EAGAIN;

    std::vector<Frame> frames;
    while (auto frame = takeFrame(m_inbox)) frames.push_back(std::move(*frame));
    return frames;
}

void Session::writePiece() {
    for (; !m_delayed.empty() && m_delayed.front().due <= m_timers.now(); m_delayed.pop_front()) {
        m_outbox += m_delayed.front().bytes;
    }
    if (!m_outbox.empty()) {
        const std::size_t size = m_line.pieceSize ? std::min(m_line.pieceSize, m_outbox.size()) : m_outbox.size();
        const ssize_t written = ::send(m_socket.GetHandle(), m_outbox.data(), size, MSG_NOSIGNAL);
        if (written <= 0) return;
        m_outbox.erase(0, static_cast<std::size_t>(written));
        m_bytesWritten += static_cast<std::size_t>(written);
    } else if (m_phase == Phase::Closing && m_delayed.empty()) {
        // Only our half is shut: closing with bytes unread would reset the line and could lose the last notice.
        shutdown(m_socket.GetHandle(), SHUT_WR);
        m_phase = Phase::HungUp;
    }
}

bool Session::hasWorkDue() const {
    if (!m_outbox.empty()) return true;
    return m_delayed.empty() ? m_phase == Phase::Closing : m_delayed.front().due <= m_timers.now();
}

}  // namespace sandbox
