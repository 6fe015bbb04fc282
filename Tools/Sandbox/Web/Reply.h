#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "Tools/Sandbox/Json.h"

namespace sandbox {

// What a test has the web server do with a request: `Reply::status(500)`, `Reply::usual().after(50ms)`.
struct Reply {
    int statusCode = 200;
    std::optional<std::string> content;  // none: the route runs, with its effects, and gives the body
    std::string location;
    std::chrono::milliseconds delay{0};
    bool isHeld = false;
    bool isBodyHeld = false;
    bool isCut = false;

    static Reply usual() { return {}; }
    // Any bytes with status 200: JSON text, HTML, a picture, nothing.
    static Reply body(std::string bytes) { return status(200, std::move(bytes)); }
    static Reply json(const Json& json) { return body(json.dump()); }
    static Reply refusal(int code, const std::string& reason) { return json({{"code", code}, {"reason", reason}}); }
    static Reply status(int code, std::string bytes = {}) {
        Reply reply;
        reply.statusCode = code;
        reply.content = std::move(bytes);
        return reply;
    }
    static Reply redirect(std::string url) { return status(302).with(&Reply::location, std::move(url)); }

    // Late by this much real time.
    Reply after(std::chrono::milliseconds time) const { return with(&Reply::delay, time); }
    // Kept back until `WebServer::release`; without that, silence.
    Reply held() const { return with(&Reply::isHeld, true); }
    // The status and the headers go out at once, and the body waits for `WebServer::release`.
    Reply bodyHeld() const { return with(&Reply::isBodyHeld, true); }
    // The connection drops before the body.
    Reply cut() const { return with(&Reply::isCut, true); }

private:
    template <class T>
    Reply with(T Reply::*field, T value) const {
        Reply changed = *this;
        changed.*field = std::move(value);
        return changed;
    }
};

}  // namespace sandbox
