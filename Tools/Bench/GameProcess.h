#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Tools/Drive/ScratchFolder.h"

// The game program itself, started beside this one in a window of the display, with its own data folder and the
// software renderer. It is ended when this object goes.
class GameProcess {
public:
    // Throws std::runtime_error when there is no display or the program cannot be started.
    explicit GameProcess(const std::vector<std::string>& options = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Reads the log until a line contains `text`, which is then read; returns the time since the start, or nothing if
    // the program ended or the time ran out.
    std::optional<std::chrono::duration<double>> waitForLog(const std::string& text, std::chrono::seconds timeout);
    // Processor time used so far, user and system, in seconds.
    double processorSeconds() const;
    // Resident memory in bytes.
    std::size_t residentBytes() const;
    // Taps a point of the stage (counted from the bottom left) through the display.
    void tap(float x, float y) const;

    // The program beside this one, or else the one in the build.
    static std::string programPath();

private:
    std::string windowId() const;

    ScratchFolder m_data;
    int m_pid = -1;
    int m_log = -1;
    std::string m_pending;
    std::chrono::steady_clock::time_point m_start;
    int m_windowHeight = 720;
};

// Whether programs can open windows here.
bool hasDisplay();
