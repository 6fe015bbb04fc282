/*
 * Runs queued work on one thread, and decodes sound files there by way of a helper program at the
 * other end of a socket. decode() starts the program when none is running, hands it an open file
 * with the limits, waits for one reply, and copies the samples out of the file that comes back. A
 * failure of the exchange itself ends the program, so the next decode begins with a fresh one.
 * Other threads only queue work, set flags and send signals under the mutex; starting the program,
 * using its socket and reaping it are left to the decoder's thread.
 */
#include "Engine/Services/GuestSoundDecoder.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Services/SoundProcessWire.h"

extern char** environ;

namespace engine {
namespace {

// Guards the path below, which may be set on one thread while start() reads it on another.
std::mutex g_programMutex;
std::string g_program;
std::atomic<long long> g_decodeMilliseconds = 10'000;
// How long a program that has closed its end may take to end.
constexpr int kEndingMilliseconds = 200;

// A path that was set comes first, then the folder of the running client. If that cannot be read,
// the bare name is left, which posix_spawn takes as a path and does not look for in PATH.
std::string programPath() {
    const std::lock_guard lock(g_programMutex);
    if (!g_program.empty()) return g_program;
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? soundwire::kProgram : (self.parent_path() / soundwire::kProgram).string();
}

}  // namespace

void GuestSoundDecoder::setProgram(std::string path) {
    const std::lock_guard lock(g_programMutex);
    g_program = std::move(path);
}

void GuestSoundDecoder::setDecodeTime(std::chrono::milliseconds time) {
    g_decodeMilliseconds = time.count();
}

std::chrono::milliseconds GuestSoundDecoder::decodeTime() {
    return std::chrono::milliseconds(g_decodeMilliseconds.load());
}

// `arguments` must hold at least one element: the first is only a place for the program's path,
// which is why decoding passes an empty string there.
pid_t GuestSoundDecoder::start(const std::vector<std::string>& arguments, int input, int output) {
    const std::string program = programPath();
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv[0] = const_cast<char*>(program.c_str());
    argv.push_back(nullptr);
    // One thread for a synthesizer's work, read as its library loads: the system counts every thread's stack against
    // what the program may hold.
    std::vector<std::string> settings{"OMP_NUM_THREADS=1", "OMP_THREAD_LIMIT=1"};
    for (char** setting = environ; *setting; ++setting) {
        const std::string_view each(*setting);
        if (!each.starts_with("OMP_NUM_THREADS=") && !each.starts_with("OMP_THREAD_LIMIT="))
            settings.emplace_back(each);
    }
    // Pointers are taken only once `settings` is complete, since a vector that grows moves its
    // strings and would leave earlier pointers dangling.
    std::vector<char*> envp;
    for (std::string& setting : settings) envp.push_back(setting.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies at 0 and 1 stay open in the program even where the descriptors given are marked
    // to close on exec.
    posix_spawn_file_actions_adddup2(&actions, input, 0);
    posix_spawn_file_actions_adddup2(&actions, output, 1);
    // Whatever the client blocks or ignores, the system's limits end the program with their signals.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // The mask and the default signals set above count only with these flags.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t process = 0;
    // Gives the error as its result and not in errno, hence strerror(failed) below.
    const int failed = posix_spawn(&process, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        log("GuestSoundDecoder >>> %s cannot be started: %s", program.c_str(), std::strerror(failed));
        return 0;
    }
    return process;
}

// Gives the end of a sentence whose subject the caller puts in front, as in "its decoder ran past
// its processor time". The signal can be asked for only once WIFSIGNALED holds.
std::string GuestSoundDecoder::whyEnded(int status) {
    if (WIFEXITED(status)) return "ended with status " + std::to_string(WEXITSTATUS(status));
    if (!WIFSIGNALED(status)) return "ended";
    switch (WTERMSIG(status)) {
        case SIGXCPU: return "ran past its processor time";
        case SIGKILL: return "was stopped";
        default: return "crashed with signal " + std::to_string(WTERMSIG(status));
    }
}

// The thread is the last member declared, so the mutex, the queues and the flags are built before
// run() first touches them.
GuestSoundDecoder::GuestSoundDecoder(Format format) : m_format(format), m_thread([this] { run(); }) {}

GuestSoundDecoder::~GuestSoundDecoder() {
    {
        const std::lock_guard lock(m_mutex);
        m_stops = true;
        m_queue.clear();
        // Cuts short a decode that is waiting: the program's end of the socket closes with it, and
        // poll() returns. The process is not reaped here; run() does that before the join can
        // return.
        if (m_effects > 0) kill(m_effects, SIGKILL);
    }
    m_wake.notify_one();
    m_thread.join();
}

void GuestSoundDecoder::queue(std::function<void()> work) {
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(work));
    }
    m_wake.notify_one();
}

std::size_t GuestSoundDecoder::pending() const {
    const std::lock_guard lock(m_mutex);
    // A piece leaves the queue and enters `m_running` under one lock, so it is never missed
    // between the two.
    return m_queue.size() + m_running;
}

void GuestSoundDecoder::endGuest() {
    // Declared outside the locked block, so that the dropped work, with whatever it captured, is
    // destroyed after the mutex is free.
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard lock(m_mutex);
        dropped.swap(m_queue);
        if (m_effects > 0) kill(m_effects, SIGKILL);
        // run() looks at this before it takes more work, so that a sound queued after this call
        // gets a new program and not the one just killed.
        m_mustEnd = true;
    }
    m_wake.notify_one();
}

// `program` must be a child of the client that nothing else waits for. Without a process,
// `whenEnded` is not called. These waits do not count as pending.
void GuestSoundDecoder::reap(pid_t program, std::function<void(const std::string& why)> whenEnded) {
    if (program <= 0) return;
    {
        const std::lock_guard lock(m_mutex);
        m_reaps.push_back([program, whenEnded = std::move(whenEnded)] {
            // One that closed its end and goes on is ended, so that waiting for it takes no longer than that.
            const int ending = static_cast<int>(syscall(SYS_pidfd_open, program, 0));
            pollfd ends{ending, POLLIN, 0};
            if (ending < 0 || poll(&ends, 1, kEndingMilliseconds) <= 0) kill(program, SIGKILL);
            if (ending >= 0) close(ending);
            int status = 0;
            while (waitpid(program, &status, 0) < 0 && errno == EINTR) {
            }
            if (whenEnded) whenEnded(whyEnded(status));
        });
    }
    m_wake.notify_one();
}

// Looks in a fixed order: stopping, then ending the program, then the waits, then the queue.
// Stopping leaves the queue undone but still goes through the waits after the loop.
void GuestSoundDecoder::run() {
    for (;;) {
        std::function<void()> work;
        bool counts = false;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stops || m_mustEnd || !m_reaps.empty() || !m_queue.empty(); });
            if (m_stops) break;
            if (std::exchange(m_mustEnd, false)) {
                // endEffects() takes the same mutex, which is not recursive, so it must be free by
                // then.
                lock.unlock();
                endEffects();
                continue;
            }
            // An ended program is waited for ahead of the sounds asked, which are not the guest's holding.
            auto& from = m_reaps.empty() ? m_queue : m_reaps;
            counts = &from == &m_queue;
            work = std::move(from.front());
            from.pop_front();
            if (counts) ++m_running;
        }
        // Runs without the lock, so the work may itself queue more, or start and end the program.
        work();
        // No longer pending before its mark ends, so that a stepped run that goes on once it has ended finds it done.
        if (counts) {
            const std::lock_guard lock(m_mutex);
            --m_running;
        }
        work = nullptr;
    }
    // The programs that have ended are waited for still, so that none is left behind.
    std::deque<std::function<void()>> reaps;
    {
        const std::lock_guard lock(m_mutex);
        reaps.swap(m_reaps);
    }
    for (auto& each : reaps) each();
    endEffects();
}

// The socket keeps each message whole, so one receive gives one reply. Both ends close on exec, so
// that no other program started meanwhile inherits them; this one gets its copies as input and
// output.
bool GuestSoundDecoder::startEffects() {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) return false;
    const pid_t process = start({"", "effects", std::to_string(m_format.rate), std::to_string(m_format.format),
                                 std::to_string(m_format.channels)},
                                pair[1], pair[1]);
    // While the client held this end too, the program's death would not show as a hang-up, and a
    // decode would sit out its full time.
    close(pair[1]);
    if (process <= 0) {
        close(pair[0]);
        return false;
    }
    m_socket = pair[0];
    // Only the process needs the lock, since other threads signal it; the socket is used on this
    // thread alone.
    const std::lock_guard lock(m_mutex);
    m_effects = process;
    return true;
}

// Gives 0 when there was no program. Afterwards `m_effects` is 0, which makes the next decode
// start a new one.
int GuestSoundDecoder::endEffects() {
    if (m_socket >= 0) close(std::exchange(m_socket, -1));
    pid_t process = 0;
    {
        const std::lock_guard lock(m_mutex);
        process = std::exchange(m_effects, 0);
    }
    int status = 0;
    if (process <= 0) return status;
    // Does nothing to a program that has already ended, so the status still tells how it ended by
    // itself.
    kill(process, SIGKILL);
    while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// The program is given an open descriptor and not the path. On success the caller owns `bytes`, to
// be freed with SDL_free(); on failure `bytes` is null and `why` is set.
GuestSoundDecoder::Samples GuestSoundDecoder::decode(const std::string& path, std::size_t ceiling) {
    Samples samples;
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return {.why = "its file cannot be read"};
    // Read without the mutex, as only this thread changes it.
    if (m_effects <= 0 && !startEffects()) {
        close(file);
        return {.why = "its decoder cannot be started"};
    }
    const auto time = decodeTime();
    // The time is rounded up to whole seconds and is at least one: 1500 ms gives (1500 + 999) /
    // 1000 = 2, and 10000 ms gives 10.
    soundwire::Request request{
        .ceiling = ceiling,
        .cpuSeconds = static_cast<std::uint32_t>(std::max<long long>(1, (time.count() + 999) / 1000))};
    iovec part{&request, sizeof request};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(header), &file, sizeof file);
    // Without MSG_NOSIGNAL, a program that has gone would raise SIGPIPE in the client; this way
    // the send merely fails.
    const bool sent = sendmsg(m_socket, &message, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof request);
    // A sent message holds its own reference to the open file, so the client's descriptor can go
    // at once.
    close(file);

    // Waits for the answer, though no longer than the sound may take.
    const auto deadline = std::chrono::steady_clock::now() + time;
    bool answered = false;
    while (sent) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Must come before poll(), which would take a negative time as no limit at all. Less than
        // a whole millisecond counts as none left.
        if (left.count() <= 0) break;
        pollfd waiting{m_socket, POLLIN, 0};
        const int ready = poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        // A hang-up makes the socket ready too, so this may also mean that the program has ended;
        // the receive below tells the two apart.
        answered = ready > 0;
        break;
    }
    if (!answered) {
        const std::string why = sent ? "it took longer than " + std::to_string(time.count()) + " ms to decode"
                                     : "its decoder did not take it";
        // A program left running could still answer, and that late reply would be read as the next
        // sound's.
        endEffects();
        return {.why = why};
    }

    soundwire::Reply reply;
    iovec into{&reply, sizeof reply};
    alignas(cmsghdr) char handed[CMSG_SPACE(sizeof(int))] = {};
    msghdr answer{};
    answer.msg_iov = &into;
    answer.msg_iovlen = 1;
    answer.msg_control = handed;
    answer.msg_controllen = sizeof handed;
    const ssize_t got = recvmsg(m_socket, &answer, MSG_CMSG_CLOEXEC);
    // Taken out before the reply is judged, so that each refusal below can close a descriptor that
    // came with it.
    int samplesFile = -1;
    if (cmsghdr* given = CMSG_FIRSTHDR(&answer);
        given && given->cmsg_level == SOL_SOCKET && given->cmsg_type == SCM_RIGHTS)
        std::memcpy(&samplesFile, CMSG_DATA(given), sizeof samplesFile);
    if (got != static_cast<ssize_t>(sizeof reply)) {
        if (samplesFile >= 0) close(samplesFile);
        // The decoder ended as it decoded, and why is in how it ended; or it answered out of turn, and is ended.
        const int status = endEffects();
        return {.why = got > 0 ? "its decoder answered what it was not asked" : "its decoder " + whyEnded(status)};
    }
    // The text comes from the other program, so its end is set here before it is read as a string.
    reply.why[sizeof reply.why - 1] = 0;
    if (reply.status != soundwire::Status::Decoded || samplesFile < 0) {
        if (samplesFile >= 0) close(samplesFile);
        return {.why = reply.why[0] ? reply.why : "it does not decode"};
    }
    struct stat held {};
    // The size told must be that of the file itself, since the memory and the reading below go by
    // it.
    if (fstat(samplesFile, &held) != 0 || held.st_size < 0 || static_cast<std::uint64_t>(held.st_size) != reply.bytes) {
        close(samplesFile);
        return {.why = "its decoder handed back other samples than it told"};
    }
    // The size must fit in 32 bits too, even under a higher ceiling.
    if (reply.bytes > ceiling || reply.bytes > UINT32_MAX) {
        close(samplesFile);
        return {.why = "it holds more decoded than the " + std::to_string(ceiling) + " bytes it may"};
    }
    samples.size = static_cast<std::size_t>(reply.bytes);
    // At least one byte is asked for, so that a sound without samples still has a pointer and null
    // keeps meaning failure.
    samples.bytes = static_cast<std::uint8_t*>(SDL_malloc(std::max<std::size_t>(samples.size, 1)));
    std::size_t read = 0;
    while (samples.bytes && read < samples.size) {
        // Reads at a given place, because the position of a handed descriptor is shared with the
        // program, which may have left it at the end.
        const ssize_t piece = pread(samplesFile, samples.bytes + read, samples.size - read, static_cast<off_t>(read));
        if (piece < 0 && errno == EINTR) continue;
        // Nothing more to read before the full size means that the file has become shorter; the
        // check after the loop then refuses the sound.
        if (piece <= 0) break;
        read += static_cast<std::size_t>(piece);
    }
    close(samplesFile);
    if (!samples.bytes || read != samples.size) {
        SDL_free(samples.bytes);
        return {.why = "its samples cannot be read"};
    }
    return samples;
}

}  // namespace engine
