#pragma once

#include <cstdlib>

// Whether every frame is checked as a window shows it (ZOZI_CHECK_FRAMES), which makes a frame a hundred to a thousand
// times slower.
inline bool areFramesChecked() {
    const char* scale = std::getenv("ZOZI_CHECK_FRAMES");
    return scale && std::strtof(scale, nullptr) > 0;
}

// How many rounds a seeded test plays: a few in every run, many under ./test.sh --soak.
inline int rounds(int usually, int whenSoaking) {
    return std::getenv("ZOZI_SOAK") ? whenSoaking : usually;
}

// The same for a test that may run with its frames checked: under the soak so, as many as fit its time.
inline int rounds(int usually, int whenSoaking, int whenSoakingChecked) {
    return rounds(usually, areFramesChecked() ? whenSoakingChecked : whenSoaking);
}
