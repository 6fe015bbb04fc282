/*
 * Starts the game as a child process, follows its log through a pipe on its standard error, and
 * reads its processor time and memory from the system by process id. Taps go through xdotool,
 * which finds the window by the same id. The constructor sets the process id, the pipe's read end
 * and the start time that the other methods rely on; the destructor ends the child and waits for
 * it.
 */
#include "Tools/Bench/GameProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Engine/Core/Format.h"

extern char** environ;

namespace {

// Runs a command and gives its standard output; empty when it fails.
std::string outputOf(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        pclose(pipe);
    }
    return output;
}

}  // namespace

bool hasDisplay() {
    const char* display = std::getenv("DISPLAY");
    // A DISPLAY that is set but empty counts as none.
    return display && *display;
}

std::string GameProcess::programPath() {
    // Resolved from the running executable, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zozi";
}

GameProcess::GameProcess(const std::vector<std::string>& options) {
    if (!hasDisplay()) throw std::runtime_error("no display: run under xvfb-run");
    std::vector<std::string> words{programPath(), "--data", m_data.path()};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    // argv points into the strings of `words`, so `words` must be complete before this loop and
    // unchanged until the spawn. The same holds for envp and `variables`.
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // These come before the inherited variables, so a lookup that takes the first match finds them
    // even if the parent has set the same names.
    std::vector<std::string> variables{"ZOZI_RENDERER=software", "SDL_AUDIODRIVER=dummy"};
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    std::vector<char*> envp;
    for (auto& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    // Taken before the spawn, so the times from waitForLog include loading the program.
    m_start = std::chrono::steady_clock::now();
    const int failed = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, reading would never report the end of the log after the
    // game exits.
    close(pipe[1]);
    m_log = pipe[0];
    if (failed) {
        // The destructor does not run when a constructor throws, so the read end is closed here.
        close(m_log);
        throw std::runtime_error("cannot start " + words.front());
    }
}

GameProcess::~GameProcess() {
    kill(m_pid, SIGTERM);
    // Waits however long the game takes to end and reaps it. m_data is destroyed after this body,
    // hence after the game has gone.
    waitpid(m_pid, nullptr, 0);
    close(m_log);
}

std::optional<std::chrono::duration<double>> GameProcess::waitForLog(const std::string& text,
                                                                     std::chrono::seconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Takes whole lines only: of "ready\nload", "load" stays until its newline arrives. Lines
        // passed over are gone for later calls, while those after a match are kept.
        for (std::size_t line; (line = m_pending.find('\n')) != std::string::npos;) {
            const bool found = m_pending.substr(0, line).find(text) != std::string::npos;
            m_pending.erase(0, line + 1);
            if (found) return std::chrono::steady_clock::now() - m_start;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd wanted{m_log, POLLIN, 0};
        // Lines already read are searched before this check, so even a zero timeout can find one.
        // A failed poll counts as time run out.
        if (left.count() <= 0 || poll(&wanted, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        char buffer[4096];
        const ssize_t got = read(m_log, buffer, sizeof buffer);
        if (got <= 0) return std::nullopt;
        m_pending.append(buffer, got);
    }
}

double GameProcess::processorSeconds() const {
    // The process's own clock counts every thread, those ended included, to the nanosecond, where its ticks in /proc
    // come a hundredth of a second apart.
    clockid_t clock{};
    timespec used{};
    // The first call returns an error number and the second -1, so both are compared with 0.
    if (clock_getcpuclockid(m_pid, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("the game's processor time cannot be read");
    return used.tv_sec + used.tv_nsec / 1e9;
}

std::size_t GameProcess::residentBytes() const {
    std::ifstream file(engine::format("/proc/%d/statm", m_pid));
    std::size_t pages = 0, resident = 0;
    file >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

std::string GameProcess::windowId() const {
    // With --sync, xdotool waits for a visible window to appear, so this can block.
    const auto found = outputOf(engine::format("xdotool search --sync --onlyvisible --pid %d 2>/dev/null", m_pid));
    if (found.empty()) throw std::runtime_error("the game's window was not found (is xdotool installed?)");
    // Should several windows match, the first one listed is used.
    return found.substr(0, found.find('\n'));
}

void GameProcess::tap(float x, float y) const {
    // The window counts y from its top: with a height of 720, stage y 100 becomes 620. Fractions
    // are cut off, and the window is looked up anew for each tap.
    const int status = std::system(engine::format("xdotool mousemove --window %s %d %d click 1", windowId(),
                                                  static_cast<int>(x), static_cast<int>(m_windowHeight - y))
                                       .c_str());
    if (status != 0) throw std::runtime_error("xdotool could not tap the game's window");
}
