/*
 * Carries frames between one client's socket and the game server, and imitates a poor line on the
 * way out. Outgoing bytes wait in two stages: sendBytes cuts them up and gives each piece a due
 * time in m_delayed, then writePiece moves what is due to m_outbox and sends from there. Incoming
 * bytes gather in m_inbox until read can take whole frames. The sessions share one Line and its
 * dice, so the order of their sends affects what each one draws.
 */
#include "Tools/Sandbox/Socket/Session.h"

#include <google/protobuf/message.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <utility>

namespace sandbox {

void Line::setFaults(const LineFaults& faults) {
    m_faults = faults;
    m_random.seed(faults.seed);
    // So far back that no calm is in force: at time 5 with a calm of 30 seconds, 5 + 1e9 is well
    // past 30.
    m_calmFrom = -1e9;
    m_isCut = false;
}

std::vector<std::string> Line::pieces(std::string bytes) {
    if (!splits()) return {std::move(bytes)};
    std::vector<std::string> pieces;
    std::uniform_int_distribution<std::size_t> size(1, m_faults.mostPieceSize);
    for (std::size_t at = 0; at < bytes.size();) {
        // With a limit of 4, ten bytes may become pieces of 3, 4 and 3; the last draw is trimmed
        // to what remains.
        const std::size_t length = std::min(size(m_random), bytes.size() - at);
        pieces.push_back(bytes.substr(at, length));
        at += length;
    }
    return pieces;
}

double Line::extraDelay() {
    return m_faults.mostDelay > 0 ? std::uniform_real_distribution<double>(0, m_faults.mostDelay)(m_random) : 0;
}

bool Line::cutsAt(double now) {
    // After a cut there is no other until a connection opens, and then not before the calm has run
    // out. These tests come before the draw, so quiet times use up no dice.
    if (m_faults.cutChance <= 0 || m_isCut || now - m_calmFrom < m_faults.calmAfterCut) return false;
    if (std::uniform_real_distribution<double>(0, 1)(m_random) >= m_faults.cutChance) return false;
    m_isCut = true;
    return true;
}

void Line::opened(double now) {
    // Only the first connection after a cut starts the calm; later ones do not prolong it.
    if (std::exchange(m_isCut, false)) m_calmFrom = now;
}

Session::Session(Listener::Arrival arrival, const Timers& timers, Line& line)
    : m_socket(std::move(arrival.socket)), m_clientPort(arrival.clientPort), m_timers(timers), m_line(line) {}

void Session::send(MsgId id, const google::protobuf::Message& message, std::uint32_t seq) {
    sendBytes(encodeFrame(id, written(message, m_line.wire), seq));
}

void Session::sendBytes(std::string bytes) {
    if (!isOpen()) return;
    // The pieces spread over the frame's extra delay. Nothing overtakes what was sent before it.
    const double sent = m_timers.now() + m_line.quality.delay;
    const double extra = m_line.extraDelay();
    std::vector<std::string> pieces = m_line.pieces(std::move(bytes));
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        // With three pieces and 0.3 seconds extra, they fall due 0.1, 0.2 and 0.3 seconds after
        // `sent`.
        double due = sent + extra * static_cast<double>(index + 1) / static_cast<double>(pieces.size());
        if (!m_delayed.empty()) due = std::max(due, m_delayed.back().due);
        m_delayed.push_back({due, std::move(pieces[index])});
    }
}

std::vector<Frame> Session::read() {
    std::array<char, 4096> chunk;
    int count = 0;
    while ((count = m_socket.Recv(chunk)) > 0) {
        m_inbox.AddData({chunk.data(), static_cast<std::size_t>(count)});
        m_bytesRead += static_cast<std::size_t>(count);
    }
    // A count of 0 is the end of the stream, while EAGAIN only means that nothing more has arrived
    // yet. Frames that came in before the end are still returned below.
    m_clientGone = count == 0 || CCSocketX::GetLastError() != EAGAIN;

    std::vector<Frame> frames;
    while (auto frame = takeFrame(m_inbox)) frames.push_back(std::move(*frame));
    return frames;
}

void Session::writePiece() {
    if (m_phase == Phase::HungUp) return;
    // A split line sends each of its pieces by itself.
    while (!m_delayed.empty() && m_delayed.front().due <= m_timers.now() && (m_outbox.empty() || !m_line.splits())) {
        m_outbox += m_delayed.front().bytes;
        m_delayed.pop_front();
    }
    if (!m_outbox.empty()) {
        const std::size_t limit = m_line.quality.pieceSize;
        const std::size_t size = limit ? std::min(limit, m_outbox.size()) : m_outbox.size();
        const ssize_t written = ::send(m_socket.GetHandle(), m_outbox.data(), size, MSG_NOSIGNAL);
        // A full socket buffer leaves the outbox as it is for the next pass. After a partial send,
        // only the bytes taken are erased and counted, which keeps the count fit for settle to
        // compare.
        if (written <= 0) return;
        m_outbox.erase(0, static_cast<std::size_t>(written));
        m_bytesWritten += static_cast<std::size_t>(written);
        if (m_line.cutsAt(m_timers.now())) hangUp();
    } else if (m_phase == Phase::Closing && m_delayed.empty()) {
        // Only our half is shut: closing with bytes unread would reset the line and could lose the last notice.
        hangUp();
    }
}

// What has not left yet is lost.
void Session::hangUp() {
    m_delayed.clear();
    m_outbox.clear();
    // The client sees the end of the stream, but its bytes can still be read until it closes its
    // own end and the session is removed.
    shutdown(m_socket.GetHandle(), SHUT_WR);
    m_phase = Phase::HungUp;
}

bool Session::hasWorkDue() const {
    if (!m_outbox.empty()) return true;
    // For a closing session with nothing queued, the hang-up itself is the work. A piece not yet
    // due is no work, even while closing.
    return m_delayed.empty() ? m_phase == Phase::Closing : m_delayed.front().due <= m_timers.now();
}

}  // namespace sandbox
