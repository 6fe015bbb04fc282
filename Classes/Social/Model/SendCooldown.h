#pragma once

#include "Engine/Core/Clock.h"

#include <ctime>

// The pause between two messages of a player: more than five whole seconds.
class SendCooldown {
public:
    static constexpr int kSeconds = 5;

    void restart() { m_lastSend = engine::Clock::wallTime(); }
    bool isOver() const { return engine::Clock::wallTime() - m_lastSend > kSeconds; }

private:
    std::time_t m_lastSend = 0;
};
