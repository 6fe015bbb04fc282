#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Decodes a guest's sounds in a program of their own, which the system bounds in memory and processor time and keeps
// off the network, so that no file can crash, end or freeze the client. Work is queued and done one piece at a time on
// a thread of the client's that waits on the program, never on the main thread or the mixer's: a program that crashes,
// ends, refuses or runs past its time ends that sound only, and is started again for the next.
class GuestSoundDecoder {
public:
    // The device's, which samples come back in.
    struct Format {
        int rate = 0;
        std::uint16_t format = 0;
        int channels = 0;
    };
    // An effect's samples, allocated by SDL's allocator for a chunk to own; or, where there are none, why.
    struct Samples {
        std::uint8_t* bytes = nullptr;
        std::size_t size = 0;
        std::string why;
    };

    explicit GuestSoundDecoder(Format format);
    ~GuestSoundDecoder();
    GuestSoundDecoder(const GuestSoundDecoder&) = delete;
    GuestSoundDecoder& operator=(const GuestSoundDecoder&) = delete;

    // Runs `work` on the decoder's thread once what was queued before it is done.
    void queue(std::function<void()> work);
    // On the decoder's thread: the effect of the file at `path`, decoded within `ceiling` bytes.
    Samples decode(const std::string& path, std::size_t ceiling);
    // Drops what is queued and ends the program, without waiting for it: as a guest goes.
    void endGuest();
    // Pieces of work queued or being done.
    std::size_t pending() const;

    // Has the program's end waited for on the decoder's thread, and tells `why` it ended to `whenEnded` there.
    void reap(pid_t program, std::function<void(const std::string& why)> whenEnded);

    // Starts the program with these arguments, its input and output given; its error goes where the client's does.
    // Gives its process, or 0 where it cannot be started.
    static pid_t start(const std::vector<std::string>& arguments, int input, int output);
    // Why a program of that wait status ended, in a few words.
    static std::string whyEnded(int status);

    // Where the program is; by default beside the client's own.
    static void setProgram(std::string path);
    // How long an effect may take to decode, by the clock on the wall.
    static void setDecodeTime(std::chrono::milliseconds time);
    static std::chrono::milliseconds decodeTime();

private:
    void run();
    bool startEffects();
    // Ends the program that decodes effects, and gives its wait status.
    int endEffects();

    Format m_format;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_queue;
    // The waits for programs that have ended.
    std::deque<std::function<void()>> m_reaps;
    std::size_t m_running = 0;
    bool m_stops = false;
    // The program that decodes effects, and the client's end of its socket; its process is signalled under the mutex
    // and reaped only once it no longer stands here, so that no other process can take its number meanwhile.
    pid_t m_effects = 0;
    int m_socket = -1;
    bool m_mustEnd = false;
    std::thread m_thread;
};

}  // namespace engine
