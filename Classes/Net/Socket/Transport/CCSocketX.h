#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// Owns one TCP descriptor. One thread may send on it while another receives.
class CCSocketX {
public:
    static constexpr int kClosed = -1;

    // How long a thread waits on the descriptor before it looks at its stop flag again.
    static constexpr std::chrono::milliseconds kPollInterval{100};

    explicit CCSocketX(int descriptor = kClosed) : m_descriptor(descriptor) {}
    CCSocketX(CCSocketX&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, kClosed)) {}
    CCSocketX& operator=(CCSocketX&& other) noexcept;
    ~CCSocketX() { Close(); }

    // Resolves the host and takes the first address that accepts. Blocks until then, or until `stop` is set.
    bool Connect(const std::string& host, std::uint16_t port, const std::atomic<bool>& stop = false);

    // Writes what the system takes at once, without waiting: the number of bytes, which may be 0, or -1 after an error.
    int SendSome(std::string_view bytes) const;
    // One read: the number of bytes, 0 when the peer has closed, -1 on an error.
    int Recv(std::span<char> buffer, int flags = 0) const;
    struct Readiness {
        bool readable = false;
        bool writable = false;
        bool woken = false;
    };
    // Waits until the descriptor can be read, or written when `forWriting`, or `wake` can be read, or the time runs
    // out. An error or a hang-up counts as readable, and `Recv` then reports it.
    Readiness Wait(bool forWriting, int wake, std::chrono::milliseconds limit) const;

    // Ends the connection and wakes a thread that waits on it, but keeps the descriptor's number from being reused.
    void Shutdown() const;
    int Close();

    int GetHandle() const { return m_descriptor; }
    std::uint16_t GetLocalPort() const;
    static int GetLastError();

private:
    int m_descriptor;
};
