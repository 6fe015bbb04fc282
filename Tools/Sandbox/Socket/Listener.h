#pragma once

#include <cstdint>
#include <optional>

#include "Net/Socket/Transport/CCSocketX.h"

namespace sandbox {

// A loopback port that takes connections. It can refuse them for a while without losing the port to another process.
class Listener {
public:
    struct Arrival {
        CCSocketX socket;
        std::uint16_t clientPort = 0;
    };

    // Port 0 picks a free one. Throws `std::system_error` when the port cannot be had.
    explicit Listener(std::uint16_t port);

    void setListening(bool listening);
    // A connection that is waiting, if any. Its socket never blocks.
    std::optional<Arrival> accept();

    std::uint16_t port() const { return m_port; }
    int handle() const { return m_listening.GetHandle(); }

private:
    CCSocketX m_reservation;
    std::uint16_t m_port;
    CCSocketX m_listening;
};

}  // namespace sandbox
