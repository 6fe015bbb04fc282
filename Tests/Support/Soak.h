#pragma once

#include <cstdlib>

// Whether every frame is checked as a window shows it (ZOZI_CHECK_FRAMES), which makes a frame a hundred to a thousand
// times slower.
inline bool areFramesChecked() {
    const char* scale = std::getenv("ZOZI_CHECK_FRAMES");
    return scale && std::strtof(scale, nullptr) > 0;
}

// Whether the program runs under the address sanitizer, which makes a round of a seeded test fifteen to thirty times
// slower.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderSanitizers = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderSanitizers = true;
#else
inline constexpr bool kUnderSanitizers = false;
#endif
#else
inline constexpr bool kUnderSanitizers = false;
#endif

// Of a long run under the sanitizers, where all its rounds would not fit the time that every test is given: as many as
// take at most a third of it, so that a slower or a busier machine still ends in its time. None: all of them.
struct Sanitized {
    int rounds = 0;
};

// How many rounds a seeded test plays: a few in every run, many under ./test.sh --soak.
inline int rounds(int usually, int whenSoaking, Sanitized whenSoakingSanitized = {}) {
    if (!std::getenv("ZOZI_SOAK")) return usually;
    return kUnderSanitizers && whenSoakingSanitized.rounds > 0 ? whenSoakingSanitized.rounds : whenSoaking;
}

// The same for a test that may run with its frames checked: under the soak so, as many as fit its time.
inline int rounds(int usually, int whenSoaking, int whenSoakingChecked, Sanitized whenSoakingSanitized = {}) {
    return rounds(usually, areFramesChecked() ? whenSoakingChecked : whenSoaking, whenSoakingSanitized);
}
