#include "Net/Socket/Transport/CCAsyncSocketX.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <mutex>
#include <thread>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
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
        // Without it the thread still finds queued bytes, at its next look.
        if (pipe2(m_wake.data(), O_NONBLOCK | O_CLOEXEC) != 0) m_wake = {-1, -1};
    }
    WorkerThreadContext(const WorkerThreadContext&) = delete;
    WorkerThreadContext& operator=(const WorkerThreadContext&) = delete;
    ~WorkerThreadContext() {
        for (const int end : m_wake) {
            if (end >= 0) close(end);
        }
    }

    void Run() {
        if (!Open()) return;
        while (!m_stop && ServeSome()) {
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
        Wake();
    }

    // What the system takes at once is written here, so that a peer that reads keeps up without the thread; the rest
    // waits behind it for the thread.
    int Send(std::string_view bytes) {
        if (GetStatus().state != LinkState::Connected) return -1;
        const std::lock_guard lock(m_sendMutex);
        if (m_bytesQueued + bytes.size() > kMostBytesQueued) {
            engine::log("CCAsyncSocketX::Send >>> No Room[Queued=%zu, Length=%zu], not sent", m_bytesQueued.load(),
                        bytes.size());
            return -1;
        }
        std::string_view rest = bytes;
        if (m_bytesQueued == 0) {
            const int written = m_socket.SendSome(rest);
            if (written < 0) {
                m_socket.Shutdown();
                return -1;
            }
            m_bytesSent += static_cast<std::size_t>(written);
            rest.remove_prefix(static_cast<std::size_t>(written));
            m_stalledSince = engine::Clock::now();
        }
        if (!rest.empty()) {
            m_queue.append(rest);
            m_bytesQueued += rest.size();
            Wake();
        }
        return static_cast<int>(bytes.size());
    }

    LinkStatus GetStatus() {
        LinkStatus status;
        {
            const std::lock_guard lock(m_mutex);
            status = m_status;
        }
        // Queued first: a write counts its bytes as sent before it takes them off the queue.
        status.bytesQueued = m_bytesQueued;
        status.bytesSent = m_bytesSent;
        return status;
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
    bool ServeSome() {
        const auto ready = m_socket.Wait(m_bytesQueued > 0, m_wake[0], CCSocketX::kPollInterval);
        if (ready.woken) TakeWakes();
        if (m_bytesQueued > 0 && !WriteQueued()) return false;
        return !ready.readable || ReceiveSome();
    }

    // False when the line has failed, or when the peer has taken none of its bytes for the time-out.
    bool WriteQueued() {
        const std::lock_guard lock(m_sendMutex);
        const int written = m_socket.SendSome(std::string_view(m_queue).substr(m_queueStart));
        if (written < 0) return false;
        if (written == 0) {
            if (engine::Clock::now() - m_stalledSince < kSendTimeout) return true;
            engine::log("CCAsyncSocketX::Send >>> Nothing Taken[Queued=%zu], closing the line", m_bytesQueued.load());
            return false;
        }
        const auto count = static_cast<std::size_t>(written);
        m_bytesSent += count;
        m_bytesQueued -= count;
        m_stalledSince = engine::Clock::now();
        m_queueStart += count;
        // The written front goes once it is the larger part, so that each byte is moved a bounded number of times.
        if (m_queueStart == m_queue.size()) {
            m_queue.clear();
            m_queueStart = 0;
        } else if (m_queueStart > m_queue.size() / 2) {
            m_queue.erase(0, m_queueStart);
            m_queueStart = 0;
        }
        return true;
    }

    // False once the connection has ended.
    bool ReceiveSome() {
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

    void Wake() const {
        if (m_wake[1] < 0) return;
        const char one = 1;
        // A full pipe has a wake in it already.
        [[maybe_unused]] const auto ignored = write(m_wake[1], &one, 1);
    }

    void TakeWakes() const {
        std::array<char, 64> wakes;
        while (read(m_wake[0], wakes.data(), wakes.size()) > 0) {
        }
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
    std::array<int, 2> m_wake{};

    std::mutex m_mutex;
    std::atomic<bool> m_stop = false;
    CCSocketX m_socket;
    LinkStatus m_status;

    // Guards the queue and the writes, which come from both threads.
    std::mutex m_sendMutex;
    std::string m_queue;
    std::size_t m_queueStart = 0;
    double m_stalledSince = 0;
    std::atomic<std::size_t> m_bytesQueued = 0;
    std::atomic<std::uint64_t> m_bytesSent = 0;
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
