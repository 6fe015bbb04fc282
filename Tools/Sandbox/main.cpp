#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Tools/Sandbox/Sandbox.h"

namespace {

using Clock = std::chrono::steady_clock;

// Blocked before any thread starts, so that only the main thread's wait takes them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// The lock that every game playing against a sandbox holds, shared, for as long as it plays. Once it has stood free
// for a while the games have left, however they ended; the sandbox then keeps it, exclusive, until it has let go of its
// data folder, so that a game that comes meanwhile waits and then finds no sandbox over the folder, rather than one
// that is going.
class GamesLeaving {
public:
    static constexpr auto kQuiet = std::chrono::seconds(1);

    explicit GamesLeaving(const std::string& path)
        : m_descriptor(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (m_descriptor < 0) throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
    }
    GamesLeaving(const GamesLeaving&) = delete;
    GamesLeaving& operator=(const GamesLeaving&) = delete;
    ~GamesLeaving() { close(m_descriptor); }

    // True once no game has held the lock for `kQuiet`; the lock is then kept.
    bool haveLeft(Clock::time_point now) {
        if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
            m_freeSince.reset();
            return false;
        }
        if (!m_freeSince) m_freeSince = now;
        if (now - *m_freeSince >= kQuiet) return true;
        flock(m_descriptor, LOCK_UN);
        return false;
    }

private:
    int m_descriptor;
    std::optional<Clock::time_point> m_freeSince;
};

// Until a stop signal comes or, when watched, the games have left.
void serve(const sigset_t& stopSignals, GamesLeaving* games) {
    constexpr timespec kLook{0, 200'000'000};
    if (!games) {
        int received = 0;
        sigwait(&stopSignals, &received);
        return;
    }
    while (sigtimedwait(&stopSignals, nullptr, &kLook) < 0 && !games->haveLeft(Clock::now())) {
    }
}

}  // namespace

int main(int argc, char** argv) {
    sandbox::Options options;
    bool quietHall = false;
    bool leavingOutDefaults = false;
    std::string gamesLock;
    CLI::App commandLine("Stand-in servers for zozi, on loopback. Prints their addresses and runs until interrupted.");
    commandLine.footer("Every verification code is 123456, and every order counts as paid.");
    commandLine.add_option("--data", options.dataFolder, "Keep the accounts in this folder (default: forget them)");
    commandLine.add_option("--resources", options.resourceFolder, "Serve pictures from this folder")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--port", options.webPort, "The web server's port (default: a free one)")
        ->check(CLI::Range(0, 65535));
    commandLine.add_option("--seed", options.seed, "The seed of every draw");
    commandLine.add_flag("--no-pop-ups", quietHall, "Open no gift, sign-in or activity after a login");
    commandLine.add_flag("--leave-out-defaults", leavingOutDefaults,
                         "Write no field of a message whose value is its default, required ones too");
    commandLine
        .add_option("--until-games-leave", gamesLock,
                    "Stop once no game has held this file's lock for a second: each game holds it, shared, while it "
                    "plays")
        ->type_name("FILE");
    CLI11_PARSE(commandLine, argc, argv);

    const sigset_t stopSignals = blockStopSignals();
    try {
        // Made before the servers, so that it goes after them.
        std::optional<GamesLeaving> games;
        if (!gamesLock.empty()) games.emplace(gamesLock);
        sandbox::Sandbox servers(options);
        if (quietHall) servers.switchOffStartUpPopUps();
        if (leavingOutDefaults) servers.game().setWire(sandbox::Wire::LeavingOutDefaults);
        servers.game().runInRealTime();
        std::cout << "web " << servers.host() << "\ngame 127.0.0.1:" << servers.world()->gamePort << std::endl;
        serve(stopSignals, games ? &*games : nullptr);
    } catch (const std::exception& error) {
        std::cerr << "zozi-sandbox: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
