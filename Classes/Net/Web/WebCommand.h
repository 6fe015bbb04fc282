#pragma once

#include <string>
#include <string_view>

#include "Net/Web/WebVariables.h"

namespace util {
class Json;
}

// The server cannot tell a resent request from a new one, so a command that spends something or changes the account is
// sent again only when it cannot have arrived.
enum class Resend { Always, UnlessItMayHaveArrived };

// One call of the web server's API: a path, its variables, and what becomes of the reply.
class WebCommand {
public:
    // The reply that stands in for one that never came.
    static constexpr std::string_view kFailedReply = R"({"code":-10})";

    WebCommand(std::string path, Resend resend) : m_path(std::move(path)), m_resend(resend) {}
    virtual ~WebCommand() = default;

    const std::string& getActionURI() const { return m_path; }
    Resend getResend() const { return m_resend; }
    WebVariables& getVariables() { return m_variables; }
    const WebVariables& getVariables() const { return m_variables; }

    // Always ends in the callback: a body that is not JSON counts as a failed request.
    void onRespond(std::string_view body);

protected:
    virtual void deliver(const util::Json& document) = 0;

private:
    std::string m_path;
    Resend m_resend;
    WebVariables m_variables;
};
