#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sandbox {

// One HTTP request as it arrived.
struct Request {
    std::string method;
    std::string path;
    std::string query;  // still encoded, without its "?"
    std::string body;
    std::string cookie;
    std::multimap<std::string, std::string> variables;  // of the query and the body, decoded

    // The first value of a variable; empty or 0 when it was not sent.
    std::string text(const std::string& key) const;
    int64_t number(const std::string& key) const;
    std::vector<std::string> all(const std::string& key) const;
};

}  // namespace sandbox
