#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Value.h"

namespace util {
class Json;
}

// What every reply of the web server carries. A code of 0 is success, a positive one a refusal whose reason is meant
// for the player, and a negative one a failure. A result lives only as long as its callback runs.
struct WebResult {
    static constexpr int kNoCode = -1;
    static constexpr int kRequestFailed = -10;
    // A success whose reply lacks what it must carry. It fails as an unreadable reply does, but shows the player no
    // error of its own.
    static constexpr int kIncomplete = -12;

    int code = kNoCode;
    std::string reason;
    engine::ValueMap erroptions;

    void parseFromJson(const util::Json& document);
};

// A reply that grants beans.
struct MoneyResult : WebResult {
    std::int64_t money = 0;
};
