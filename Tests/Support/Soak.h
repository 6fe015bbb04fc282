#pragma once

#include <cstdlib>

// How many rounds a seeded test plays: a few in every run, many under ./test.sh --soak.
inline int rounds(int usually, int whenSoaking) {
    return std::getenv("ZOZI_SOAK") ? whenSoaking : usually;
}
