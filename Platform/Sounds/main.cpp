// The program that decodes a downloaded game's sounds for the client, apart from it: whatever a sound's file makes its
// decoder do, a crash, an exit, a runaway or memory refused ends this program only, bounded by the system in memory and
// processor time, without a network and with no file of the client's but those it is handed.

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "Engine/Services/SoundProcessWire.h"

namespace {

using namespace engine::soundwire;

// Memory and processor time that no sound of a game's takes more of, whatever it is asked for.
constexpr rlim_t kMostBytes = rlim_t{256} << 20;
constexpr rlim_t kMostCpuSeconds = 3600;

// What the program holds now in data, as the system counts it against its limit.
rlim_t dataHeld() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmData:", 0) == 0)
            return static_cast<rlim_t>(std::strtoull(line.c_str() + 7, nullptr, 10)) << 10;
    }
    return 0;
}

rlim_t cpuSecondsUsed() {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    return static_cast<rlim_t>(used.ru_utime.tv_sec + used.ru_stime.tv_sec + 1);
}

void limit(int resource, rlim_t soft, rlim_t hard) {
    const rlimit bounds{soft < hard ? soft : hard, hard};
    setrlimit(resource, &bounds);
}

// Keeps only the standard streams of what the client left open.
void closeInherited() {
#ifdef SYS_close_range
    if (syscall(SYS_close_range, 3U, ~0U, 0U) == 0) return;
#endif
    for (int fd = 3; fd < 1024; ++fd) close(fd);
}

// Where the system lets a program have namespaces of its own, it has a network of its own without a way out; asked
// while the program has one thread, as the system requires.
void leaveTheNetwork() {
    unshare(CLONE_NEWUSER | CLONE_NEWNET);
}

// No new network or programs from here on: sockets, and programs run, are refused by a filter of the system's calls.
void confine() {
#if defined(__x86_64__)
    constexpr std::uint32_t kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr std::uint32_t kArch = AUDIT_ARCH_AARCH64;
#else
    constexpr std::uint32_t kArch = 0;
#endif
    if (kArch == 0) return;
    const auto deny = [](int call) {
        return sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1);
    };
    constexpr sock_filter kRefuse = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EACCES);
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
#if defined(__x86_64__)
        // The calls of the other ABI that this one's numbers do not tell apart.
        BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, 0x40000000, 0, 1),
        kRefuse,
#endif
        deny(SYS_socket),
        kRefuse,
        deny(SYS_socketpair),
        kRefuse,
        deny(SYS_execve),
        kRefuse,
        deny(SYS_execveat),
        kRefuse,
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{static_cast<unsigned short>(sizeof program / sizeof *program), program};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0) prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter);
}

bool openDevice(int rate, int format, int channels) {
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_OPUS | MIX_INIT_MOD | MIX_INIT_MID);
    if (Mix_OpenAudio(rate, static_cast<Uint16>(format), channels, 1024) != 0) return false;
    int openedRate = 0, openedChannels = 0;
    Uint16 openedFormat = 0;
    Mix_QuerySpec(&openedRate, &openedFormat, &openedChannels);
    return openedRate == rate && openedFormat == format && openedChannels == channels;
}

bool sendAll(int fd, const void* bytes, std::size_t size) {
    const auto* at = static_cast<const char*>(bytes);
    while (size > 0) {
        const ssize_t sent = write(fd, at, size);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        at += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

void answer(const Reply& reply, int handed) {
    iovec part{const_cast<Reply*>(&reply), sizeof reply};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    if (handed >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &handed, sizeof handed);
    }
    if (sendmsg(1, &message, MSG_NOSIGNAL) < 0) _exit(0);
}

Reply refusal(const char* why) {
    Reply reply;
    reply.status = Status::Refused;
    std::snprintf(reply.why, sizeof reply.why, "%s", why && *why ? why : "it does not decode");
    return reply;
}

// Decodes one effect after another, as they are asked for, until the client closes its end.
int decodeEffects() {
    const rlim_t most = dataHeld() + kMostBytes;
    limit(RLIMIT_DATA, most, most);
    limit(RLIMIT_CPU, kMostCpuSeconds, kMostCpuSeconds);
    for (;;) {
        Request request;
        iovec part{&request, sizeof request};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t got = recvmsg(0, &message, MSG_CMSG_CLOEXEC);
        if (got <= 0) return 0;
        int file = -1;
        if (cmsghdr* header = CMSG_FIRSTHDR(&message);
            header && header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS)
            std::memcpy(&file, CMSG_DATA(header), sizeof file);
        if (file < 0 || got != static_cast<ssize_t>(sizeof request)) {
            if (file >= 0) close(file);
            answer(refusal("the client's request was not understood"), -1);
            continue;
        }
        // This sound's bounds, beside what earlier ones left.
        limit(RLIMIT_DATA, dataHeld() + request.ceiling + kDecoderRoom, most);
        limit(RLIMIT_CPU, cpuSecondsUsed() + request.cpuSeconds, kMostCpuSeconds);
        FILE* stream = fdopen(file, "rb");
        SDL_RWops* read = stream ? SDL_RWFromFP(stream, SDL_TRUE) : nullptr;
        Mix_Chunk* chunk = read ? Mix_LoadWAV_RW(read, 1) : nullptr;
        limit(RLIMIT_DATA, most, most);
        if (!chunk) {
            if (!read && stream) fclose(stream);
            if (!stream) close(file);
            answer(refusal(Mix_GetError()), -1);
            continue;
        }
        const int samples = memfd_create("sound", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        if (samples < 0 || !sendAll(samples, chunk->abuf, chunk->alen) ||
            fcntl(samples, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
            answer(refusal("there is no room for its samples"), -1);
        } else {
            Reply reply;
            reply.status = Status::Decoded;
            reply.bytes = chunk->alen;
            answer(reply, samples);
        }
        if (samples >= 0) close(samples);
        Mix_FreeChunk(chunk);
    }
}

std::atomic<bool> g_streams = false;
std::atomic<bool> g_ended = false;

// Hands what the mixer mixed of the track to the client, waiting while the client's pipe is full, so that the program
// decodes no further ahead than the pipe holds.
void SDLCALL handOver(void*, Uint8* stream, int bytes) {
    if (!g_streams) return;
    if (!sendAll(1, stream, static_cast<std::size_t>(bytes))) _exit(0);
    if (g_ended) {
        g_streams = false;
        _exit(0);
    }
}

// Streams one track into the pipe, until it ends or the client closes the pipe.
int streamMusic(bool loops, rlim_t ceiling, rlim_t cpuSeconds) {
    const rlim_t most = dataHeld() + ceiling + kDecoderRoom;
    limit(RLIMIT_DATA, most, most);
    limit(RLIMIT_CPU, cpuSeconds, cpuSeconds);
    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromFP(stdin, SDL_FALSE), 0);
    if (!music) {
        std::fprintf(stderr, "zozi-sounds: %s\n", Mix_GetError());
        return 2;
    }
    Mix_HookMusicFinished([] { g_ended = true; });
    Mix_SetPostMix(&handOver, nullptr);
    // From the first mix of the track on.
    g_streams = true;
    if (Mix_PlayMusic(music, loops ? -1 : 1) != 0) return 2;
    // The mixer's thread ends the program once the track has been handed over.
    for (;;) pause();
}

}  // namespace

int main(int argc, char** argv) {
    closeInherited();
    leaveTheNetwork();
    std::signal(SIGPIPE, SIG_IGN);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc < 5 || (mode == "music" && argc < 8) || (mode != "music" && mode != "effects")) {
        std::fprintf(stderr, "usage: %s effects|music RATE FORMAT CHANNELS [LOOPS CEILING CPU]\n", argv[0]);
        return 64;
    }
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    if (mode == "music") {
        // The mixer decodes as fast as the client takes what it mixed.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
    } else {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    if (!openDevice(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]))) {
        std::fprintf(stderr, "zozi-sounds: no device of the client's format: %s\n", SDL_GetError());
        return 3;
    }
    confine();
    if (mode == "effects") return decodeEffects();
    return streamMusic(std::atoi(argv[5]) != 0, std::strtoull(argv[6], nullptr, 10),
                       std::strtoull(argv[7], nullptr, 10));
}
