#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "Engine/Core/Format.h"

// Whether every frame is checked as a window shows it (ZOZI_CHECK_FRAMES), which makes a frame a hundred to a thousand
// times slower.
inline bool areFramesChecked() {
    const char* scale = std::getenv("ZOZI_CHECK_FRAMES");
    return scale && std::strtof(scale, nullptr) > 0;
}

// Whether the long runs play (ZOZI_SOAK, as ./test.sh --soak sets it).
inline bool isSoaking() {
    return std::getenv("ZOZI_SOAK") != nullptr;
}

// The seconds that ctest gives each test before it ends it (ZOZI_TEST_SECONDS, set beside the tests' time-out), or,
// for a test program run by hand, the same time-out.
inline double secondsOfATest() {
    const char* told = std::getenv("ZOZI_TEST_SECONDS");
    const double seconds = told ? std::strtod(told, nullptr) : 0;
    return seconds > 0 ? seconds : 600;
}

// How many rounds a seeded run plays: `usually` in every run; under the soak at least `soakingAtLeast`, and more as
// long as they fit its share of the test's time. With its frames checked, a round takes far longer, and a soak may
// promise fewer (0: as many as without).
struct RoundsWanted {
    int usually = 1;
    int soakingAtLeast = 1;
    int soakingCheckedAtLeast = 0;
};

// Where a string of the environment is set and not empty, its value.
inline std::optional<std::string> fromTheEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

// How a run of seeded rounds is played.
struct SeededRoundsOptions {
    // Whether a round is played alike without those before it (seeded by its number).
    bool standsApart = false;
    // Seconds since some fixed moment; the test of the rounds hands in its own.
    std::function<double()> clock = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    double testSeconds = secondsOfATest();
    bool isSoaking = ::isSoaking();
    bool areFramesChecked = ::areFramesChecked();
    // "first-last", "last" or nothing, as ZOZI_ROUNDS gives it.
    std::optional<std::string> replayed = fromTheEnvironment("ZOZI_ROUNDS");
    // Where the line that tells the rounds played goes.
    std::function<void(const std::string&)> tell = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
};

// The rounds of a long seeded run. Under the soak it plays rounds while the next one, as long as the slowest so far,
// still ends within a third of its test's time, so that a slower or a busier machine still ends in its time; the floor
// is played whatever they take. Each round is numbered from 1 and is played again by its number: ZOZI_ROUNDS=N plays
// the first N, for a run whose rounds follow from those before; ZOZI_ROUNDS=N-N the Nth alone, for one whose rounds
// stand apart. A failure names its round and how to play it again, and the run says how many rounds it played.
//
//     for (SeededRounds hand("hands", {.usually = 100, .soakingAtLeast = 1000}); hand.next();) play(hand.number());
class SeededRounds {
public:
    using Options = SeededRoundsOptions;
    static constexpr double kShareOfTheTestsTime = 1.0 / 3;

    SeededRounds(std::string what, RoundsWanted wanted, Options options = {})
        : m_what(std::move(what)), m_options(std::move(options)), m_began(m_options.clock()) {
        if (m_options.replayed) {
            replay(*m_options.replayed);
        } else if (m_options.isSoaking) {
            const int checked = wanted.soakingCheckedAtLeast;
            m_floor = m_options.areFramesChecked && checked > 0 ? checked : wanted.soakingAtLeast;
            m_isBoundByTime = true;
        } else {
            m_floor = m_last = wanted.usually;
        }
    }
    ~SeededRounds() { m_options.tell(told()); }
    SeededRounds(const SeededRounds&) = delete;
    SeededRounds& operator=(const SeededRounds&) = delete;

    // Whether another round is to be played; if so, it is round number().
    bool next() {
        const double now = m_options.clock();
        if (m_number >= m_first) m_slowest = std::max(m_slowest, now - m_roundBegan);
        m_trace.reset();
        if (!isAnotherDue(now) || testing::Test::HasFatalFailure()) return false;
        m_number = m_number < m_first ? m_first : m_number + 1;
        m_roundBegan = now;
        m_trace.emplace(__FILE__, __LINE__, replayedBy());
        return true;
    }

    int number() const { return m_number; }
    int played() const { return m_number < m_first ? 0 : m_number - m_first + 1; }
    double budget() const { return m_options.testSeconds * kShareOfTheTestsTime; }

    // The line that the run leaves: how many rounds it played, in what time, and what bounded them.
    std::string told() const {
        std::string line =
            engine::format("%s: %d rounds played in %.1f s", m_what, played(), m_options.clock() - m_began);
        if (m_isBoundByTime) {
            line += engine::format(" (at least %d, then as many as fit %.0f s, a third of the test's %.0f s)", m_floor,
                                   budget(), m_options.testSeconds);
        }
        return line;
    }

private:
    void replay(const std::string& rounds) {
        const auto dash = rounds.find('-');
        m_last = std::atoi(rounds.c_str() + (dash == std::string::npos ? 0 : dash + 1));
        m_first = dash == std::string::npos ? 1 : std::max(1, std::atoi(rounds.c_str()));
        m_floor = m_last;
    }

    bool isAnotherDue(double now) const {
        if (!m_isBoundByTime) return m_number < m_last;
        return m_number < m_floor || now - m_began + m_slowest <= budget();
    }

    std::string replayedBy() const {
        const std::string rounds =
            m_options.standsApart ? engine::format("%d-%d", m_number, m_number) : std::to_string(m_number);
        return engine::format("%s: round %d; play it again with ZOZI_ROUNDS=%s and this test alone", m_what, m_number,
                              rounds);
    }

    const std::string m_what;
    Options m_options;
    const double m_began;
    int m_first = 1;
    int m_floor = 0;
    int m_last = 0;
    bool m_isBoundByTime = false;
    int m_number = 0;
    double m_roundBegan = 0;
    double m_slowest = 0;
    std::optional<testing::ScopedTrace> m_trace;
};
