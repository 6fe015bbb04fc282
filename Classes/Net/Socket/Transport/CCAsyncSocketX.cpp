#include "Net/Socket/Transport/CCAsyncSocketX.h"

#include <array>
#include <atomic>
#include <mutex>
#include <thread>

#include "Net/Socket/Transport/CCSocketX.h"
#include "Net/Socket/Transport/CRoundDataBuff.h"

namespace {

constexpr std::size_t kMaxHostLength = 255;
constexpr std::size_t kReadSize = 4096;

}  // namespace

// One connection attempt, shared by its thread and its owner. The thread calls the owner only while it holds the lock
// and has not been stopped, which is what lets the owner go away without joining it.
class CCAsyncSocketX::WorkerThreadContext {
public:
    WorkerThreadContext(CCAsyncSocketX& owner, std::string host, std::uint16_t port)
        : m_owner(owner), m_host(std::move(host)), m_port(port) {
        m_status.state = LinkState::Connecting;
        m_status.remotePort = port;
    }

    void Run() {
        if (!Open()) return;
        while (!m_stop && ReceiveSome()) {
        }
        Report([this] {
            m_socket.Shutdown();
            m_status.state = LinkState::Idle;
            m_owner.OnClose();
        });
    }

    void Release() {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
        m_socket.Shutdown();
    }

    int Send(std::string_view bytes) {
        if (GetStatus().state != LinkState::Connected) return -1;

        // Not under the lock: a send that has to wait must not keep the thread from reading.
        const int sent = m_socket.Send(bytes);
        const std::lock_guard lock(m_mutex);
        if (sent < 0) {
            m_socket.Shutdown();
        } else {
            m_status.bytesSent += static_cast<std::size_t>(sent);
        }
        return sent;
    }

    LinkStatus GetStatus() {
        const std::lock_guard lock(m_mutex);
        return m_status;
    }

private:
    bool Open() {
        CCSocketX socket;
        const bool ok = socket.Connect(m_host, m_port, m_stop);
        Report([&] {
            m_socket = std::move(socket);
            m_status.state = ok ? LinkState::Connected : LinkState::Idle;
            m_status.localPort = m_socket.GetLocalPort();
            m_owner.OnConnected(ok);
        });
        return ok;
    }

    // False once the connection has ended.
    bool ReceiveSome() {
        if (!m_socket.WaitReadable(CCSocketX::kPollInterval)) return true;

        std::array<char, kReadSize> chunk;
        const int count = m_socket.Recv(chunk);
        if (count <= 0) return false;

        const std::string_view bytes(chunk.data(), static_cast<std::size_t>(count));
        m_received.AddData(bytes);
        bool trusted = true;
        Report([&] {
            trusted = m_owner.OnReceive(m_received);
            m_status.bytesReceived += bytes.size();
        });
        return trusted;
    }

    template <class Callback>
    void Report(Callback callback) {
        const std::lock_guard lock(m_mutex);
        if (!m_stop) callback();
    }

    CCAsyncSocketX& m_owner;
    const std::string m_host;
    const std::uint16_t m_port;
    CRoundDataBuff m_received;

    std::mutex m_mutex;
    std::atomic<bool> m_stop = false;
    CCSocketX m_socket;
    LinkStatus m_status;
};

CCAsyncSocketX::~CCAsyncSocketX() {
    Close();
}

void CCAsyncSocketX::Connect(const std::string& host, std::uint16_t port) {
    Close();
    m_context = std::make_shared<WorkerThreadContext>(*this, host.substr(0, kMaxHostLength), port);
    std::thread(&WorkerThreadContext::Run, m_context).detach();
}

void CCAsyncSocketX::Close() {
    if (m_context) m_context->Release();
    m_context.reset();
    ++m_connectionNumber;
    OnStopped();
}

int CCAsyncSocketX::Send(std::string_view bytes) {
    return m_context ? m_context->Send(bytes) : -1;
}

LinkStatus CCAsyncSocketX::GetStatus() const {
    return m_context ? m_context->GetStatus() : LinkStatus{};
}
