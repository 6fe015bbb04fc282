#pragma once

#include <functional>
#include <string_view>

#include "Engine/Core/Format.h"

namespace engine {

// The log: one line per step, from any thread. It goes to standard error until another sink is set.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    // An empty sink silences the log. Returns the sink that was in use.
    static Sink setSink(Sink sink);
    static void toStandardError(std::string_view line);
    static bool isSilent();
    static void write(std::string_view line);
};

template <class... Arguments>
void log(std::string_view pattern, const Arguments&... arguments) {
    if (!Log::isSilent()) Log::write(engine::format(pattern, arguments...));
}

}  // namespace engine
