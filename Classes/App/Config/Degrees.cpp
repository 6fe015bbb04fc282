#include "App/Config/Degrees.h"

#include "App/Config/ClampedAt.h"

namespace config {
namespace {

struct Degree {
    const char* name;
    std::int64_t threshold;
};

constexpr Degree kDegrees[]{
    {"麻神一段", 0},
    {"麻神二段", 10},
    {"麻神三段", 50},
    {"麻神四段", 100},
    {"麻神五段", 500},
    {"麻神六段", 1'000},
    {"麻神七段", 2'000},
    {"麻神八段", 5'000},
    {"麻神九段", 10'000},
    {"麻神十段", 20'000},
    {"至尊麻神一段", 50'000},
    {"至尊麻神二段", 100'000},
    {"至尊麻神三段", 150'000},
    {"至尊麻神四段", 200'000},
    {"至尊麻神五段", 300'000},
    {"至尊麻神六段", 500'000},
    {"至尊麻神七段", 800'000},
    {"至尊麻神八段", 1'200'000},
    {"至尊麻神九段", 1'700'000},
    {"至尊麻神十段", 2'700'000},
};

}  // namespace

int getDegreeLevel(std::int64_t score) {
    const auto reached = std::ranges::count_if(kDegrees, [&](const Degree& d) { return d.threshold <= score; });
    return std::max(1, static_cast<int>(reached));
}

std::int64_t getDegreeScore(int level) {
    return clampedAt(kDegrees, level - 1LL).threshold;
}

std::string getDegreeName(int level) {
    return clampedAt(kDegrees, level - 1LL).name;
}

int getMaxDegreeLevel() {
    return std::ssize(kDegrees);
}

}  // namespace config
