#include "Platform/Desktop/BrowserOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "Engine/Core/Log.h"
#include "Engine/Core/MainQueue.h"

extern char** environ;

namespace {

// The exit status of a finished child, or -1 when it ended otherwise or could not be waited for.
int waitForExit(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

void BrowserOpener::open(const std::string& url, std::function<void(bool opened)> told) const {
    std::string program = this->program;
    std::string link = url;
    char* arguments[] = {program.data(), link.data(), nullptr};
    pid_t child = 0;
    if (const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        engine::log("BrowserOpener >>> %s could not be started: %s", program, std::strerror(failed));
        engine::MainQueue::post([told = std::move(told)] { told(false); });
        return;
    }
    std::thread([child, program, patience = patience, told = std::move(told)] {
        const auto started = std::chrono::steady_clock::now();
        const int status = waitForExit(child);
        const bool opened = status == 0 || std::chrono::steady_clock::now() - started >= patience;
        if (!opened) engine::log("BrowserOpener >>> %s gave up with %d", program, status);
        engine::MainQueue::post([told, opened] { told(opened); });
    }).detach();
}
