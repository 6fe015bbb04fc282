/*
 * Holds one loopback port with two sockets: a reservation that is bound but never listens, and a
 * listening socket that setListening opens and closes. The constructor binds the reservation
 * first, reads back the port it got, and opens the listening socket on that number. Accepted
 * sockets pass to the caller together with the client's port, by which the game server finds the
 * session again.
 */
#include "Tools/Sandbox/Socket/Listener.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <system_error>

namespace sandbox {
namespace {

[[noreturn]] void fail(std::uint16_t port) {
    throw std::system_error(CCSocketX::GetLastError(), std::generic_category(),
                            "the game server cannot listen on port " + std::to_string(port));
}

void switchOn(const CCSocketX& socket, int level, int option) {
    const int on = 1;
    setsockopt(socket.GetHandle(), level, option, &on, sizeof on);
}

CCSocketX bindLoopback(std::uint16_t port) {
    CCSocketX bound(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // Both sockets need this to share the port; Linux permits it as long as neither is listening
    // when the other binds.
    switchOn(bound, SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (bind(bound.GetHandle(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) fail(port);
    return bound;
}

}  // namespace

Listener::Listener(std::uint16_t port) : m_reservation(bindLoopback(port)), m_port(m_reservation.GetLocalPort()) {
    setListening(true);
}

void Listener::setListening(bool listening) {
    if (!listening) {
        m_listening.Shutdown();
        m_listening.Close();
    } else if (handle() == CCSocketX::kClosed) {
        // Binds the known port rather than 0, so clients find the server where it was.
        m_listening = bindLoopback(m_port);
        if (listen(handle(), SOMAXCONN) != 0) fail(m_port);
    }
}

std::optional<Listener::Arrival> Listener::accept() {
    sockaddr_in client{};
    socklen_t size = sizeof client;
    CCSocketX accepted(accept4(handle(), reinterpret_cast<sockaddr*>(&client), &size, SOCK_NONBLOCK | SOCK_CLOEXEC));
    // A failed accept ends here as well, just like an empty queue.
    if (accepted.GetHandle() == CCSocketX::kClosed) return std::nullopt;
    // Otherwise the system could hold small pieces back and join them, which would undo a split
    // line.
    switchOn(accepted, IPPROTO_TCP, TCP_NODELAY);
    return Arrival{std::move(accepted), ntohs(client.sin_port)};
}

}  // namespace sandbox
