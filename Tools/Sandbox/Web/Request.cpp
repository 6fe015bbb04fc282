#include "Tools/Sandbox/Web/Request.h"

#include "Tools/Sandbox/Text.h"

namespace sandbox {

std::string Request::text(const std::string& key) const {
    const auto values = all(key);
    return values.empty() ? "" : values.front();
}

int64_t Request::number(const std::string& key) const {
    return toNumber(text(key));
}

std::vector<std::string> Request::all(const std::string& key) const {
    std::vector<std::string> values;
    for (auto [entry, end] = variables.equal_range(key); entry != end; ++entry) values.push_back(entry->second);
    return values;
}

}  // namespace sandbox
