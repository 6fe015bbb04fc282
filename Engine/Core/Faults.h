#pragma once

#include <string>
#include <vector>

namespace engine {

// Mistakes of ours that the game survives, such as a missing picture or an event of the wrong type. Each is logged
// once and kept, so that tests fail on it.
class Faults {
public:
    static void report(const std::string& description);
    static std::vector<std::string> take();
};

}  // namespace engine
