#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "Tools/Sandbox/Sandbox.h"

namespace {

// Blocked before any thread starts, so that only the main thread's wait takes them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    sandbox::Options options;
    bool quietHall = false;
    bool leavingOutDefaults = false;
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
    CLI11_PARSE(commandLine, argc, argv);

    const sigset_t stopSignals = blockStopSignals();
    try {
        sandbox::Sandbox servers(options);
        if (quietHall) servers.switchOffStartUpPopUps();
        if (leavingOutDefaults) servers.game().setWire(sandbox::Wire::LeavingOutDefaults);
        servers.game().runInRealTime();
        std::cout << "web " << servers.host() << "\ngame 127.0.0.1:" << servers.world()->gamePort << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << "zozi-sandbox: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
