/*
 * Wraps the system's socket calls so that no wait outlasts a poll interval without a look at the
 * stop flag, the host lookup aside. `Connect` resolves the host and tries each address in turn,
 * leaving the descriptor in blocking mode. From then on `Wait` tells when to act, while `SendSome`
 * and `Recv` each move what one call can. `Shutdown` ends the traffic but keeps the descriptor,
 * and `Close` gives it up.
 */
#include "Net/Socket/Transport/CCSocketX.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace {

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

AddressList resolve(const std::string& host, std::uint16_t port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* answers = nullptr;
    // A failed lookup becomes an empty list, so the caller's loop runs no turns and `Connect`
    // returns false.
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &answers) != 0) answers = nullptr;
    return {answers, &freeaddrinfo};
}

// A wait that a signal interrupts counts as one that ran out: every caller waits in a loop.
bool waitFor(int descriptor, short events, std::chrono::milliseconds limit) {
    pollfd watched{.fd = descriptor, .events = events, .revents = 0};
    const int ready = poll(&watched, 1, static_cast<int>(limit.count()));
    // An error other than an interruption counts as ready, which ends the caller's loop instead of
    // repeating a poll that keeps failing.
    return ready > 0 || (ready < 0 && errno != EINTR);
}

// Connects without blocking in the system, so that an abandoned attempt does not linger for minutes.
bool connectTo(int descriptor, const addrinfo& address, const std::atomic<bool>& stop) {
    const int blocking = fcntl(descriptor, F_GETFL);
    fcntl(descriptor, F_SETFL, blocking | O_NONBLOCK);
    // EINPROGRESS is the normal result on a non-blocking descriptor: the handshake goes on, and
    // the descriptor turns writable when it ends.
    if (connect(descriptor, address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS) return false;
    while (!waitFor(descriptor, POLLOUT, CCSocketX::kPollInterval)) {
        if (stop) return false;
    }
    // With blocking mode back, `SendSome` needs MSG_DONTWAIT on each call to avoid waiting.
    fcntl(descriptor, F_SETFL, blocking);

    // Every write is a whole frame that a player waits on; there is nothing to gain from gathering them.
    const int on = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    // A refused connection also wakes the poll, so only SO_ERROR tells success from failure.
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

}  // namespace

CCSocketX& CCSocketX::operator=(CCSocketX&& other) noexcept {
    // After the swap `other` holds this object's former descriptor, which is closed at once rather
    // than when `other` is destroyed.
    std::swap(m_descriptor, other.m_descriptor);
    other.Close();
    return *this;
}

bool CCSocketX::Connect(const std::string& host, std::uint16_t port, const std::atomic<bool>& stop) {
    Close();
    const AddressList answers = resolve(host, port);
    // The lookup cannot be interrupted; a stop set during it takes effect here, before any address
    // is tried.
    for (const addrinfo* answer = answers.get(); answer && !stop; answer = answer->ai_next) {
        m_descriptor = socket(answer->ai_family, answer->ai_socktype | SOCK_CLOEXEC, answer->ai_protocol);
        if (m_descriptor != kClosed && connectTo(m_descriptor, *answer, stop)) return true;
        Close();
    }
    return false;
}

int CCSocketX::SendSome(std::string_view bytes) const {
    for (;;) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would by
        // default end the process.
        const ssize_t written = send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written >= 0) return static_cast<int>(written);
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        if (errno != EINTR) return -1;
    }
}

int CCSocketX::Recv(std::span<char> buffer, int flags) const {
    ssize_t count = 0;
    do {
        count = recv(m_descriptor, buffer.data(), buffer.size(), flags);
    } while (count < 0 && errno == EINTR);
    return static_cast<int>(count);
}

CCSocketX::Readiness CCSocketX::Wait(bool forWriting, int wake, std::chrono::milliseconds limit) const {
    const auto events = static_cast<short>(forWriting ? POLLIN | POLLOUT : POLLIN);
    pollfd watched[] = {{.fd = m_descriptor, .events = events, .revents = 0},
                        {.fd = wake, .events = POLLIN, .revents = 0}};
    // Without a wake descriptor only the first entry is watched, and `woken` stays false.
    const int ready = poll(watched, wake < 0 ? 1 : 2, static_cast<int>(limit.count()));
    // An interruption reports nothing ready, as a time-out does; another failure reports readable,
    // so that the caller goes on to `Recv`.
    if (ready < 0) return {.readable = errno != EINTR};
    // Any event but POLLOUT counts as readable: POLLOUT with POLLHUP sets both flags, POLLOUT
    // alone only `writable`.
    return {.readable = (watched[0].revents & ~POLLOUT) != 0,
            .writable = (watched[0].revents & POLLOUT) != 0,
            .woken = wake >= 0 && watched[1].revents != 0};
}

void CCSocketX::Shutdown() const {
    if (m_descriptor != kClosed) shutdown(m_descriptor, SHUT_RDWR);
}

int CCSocketX::Close() {
    // The member is reset before the system call, so a second `Close` returns -1 and cannot close
    // a number that has since been reused.
    return m_descriptor == kClosed ? -1 : close(std::exchange(m_descriptor, kClosed));
}

std::uint16_t CCSocketX::GetLocalPort() const {
    // The port lies at the same place in the addresses of both families.
    sockaddr_in6 address{};
    socklen_t size = sizeof address;
    return getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0 ? ntohs(address.sin6_port) : 0;
}

int CCSocketX::GetLastError() {
    // Belongs to the calling thread and holds only until a later system call changes it, so read
    // it straight after the failure.
    return errno;
}
