#pragma once

#include <optional>
#include <string>

namespace engine {

// Something kept from the player's sight while its pictures decode, such as a hidden screen or the picture of the
// screen before kept up, for as long as this lives. Each is noted with the game time at which it began, so that a check
// can tell how long the longest has stood.
class Withheld {
public:
    explicit Withheld(std::string what);
    ~Withheld();
    Withheld(const Withheld&) = delete;
    Withheld& operator=(const Withheld&) = delete;

    struct Standing {
        std::string what;
        double since;
    };
    // The one that began first of those that stand now; none when nothing is withheld.
    static std::optional<Standing> oldest();

private:
    std::string m_what;
    double m_since;
};

}  // namespace engine
