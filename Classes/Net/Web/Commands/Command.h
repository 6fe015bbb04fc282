#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <type_traits>

#include "Engine/Core/Log.h"
#include "Net/Web/JsonReader.h"
#include "Net/Web/WebManager.h"
#include "Net/Web/WebProxy.h"

// A path as a template argument.
template <std::size_t Size>
struct WebPath {
    consteval WebPath(const char (&path)[Size]) { std::copy_n(path, Size, text); }

    char text[Size];
};

// A command is a method, a path, a result, and a function that reads the result's own members from the reply. A
// reading function that returns a flag tells whether the reply carries what a success must; a success without it
// becomes a failure.
template <engine::HttpMethod Method, WebPath Path, class ResultType, auto Read, Resend Rule>
class Command : public WebCommand {
public:
    using Result = ResultType;
    static constexpr engine::HttpMethod kMethod = Method;

    explicit Command(WebCallback<Result> callback) : WebCommand(Path.text, Rule), m_callback(std::move(callback)) {}

private:
    static Result parseResult(const util::Json& document) {
        Result result;
        result.parseFromJson(document);
        const JsonReader reply(document);
        if constexpr (std::is_same_v<decltype(Read(result, reply)), bool>) {
            if (!Read(result, reply) && result.code == 0) {
                engine::log("WebCommand::onRespond >>> 响应缺少数据[%s]", Path.text);
                result.code = WebResult::kIncomplete;
                // What a success says is no reason for a failure.
                result.reason.clear();
            }
        } else {
            Read(result, reply);
        }
        return result;
    }

    void deliver(const util::Json& document) override {
        if (m_callback) m_callback(parseResult(document));
    }

    WebCallback<Result> m_callback;
};

inline void readNothing(WebResult&, const JsonReader&) {}

template <WebPath Path, class Result = WebResult, auto Read = readNothing>
using Get = Command<engine::HttpMethod::Get, Path, Result, Read, Resend::Always>;

template <WebPath Path, class Result = WebResult, auto Read = readNothing>
using Post = Command<engine::HttpMethod::Post, Path, Result, Read, Resend::Always>;

// A POST that costs the player something.
template <WebPath Path, class Result, auto Read>
using Spend = Command<engine::HttpMethod::Post, Path, Result, Read, Resend::UnlessItMayHaveArrived>;

// A POST that changes the player's account, which the server would refuse to change twice.
template <WebPath Path, class Result = WebResult, auto Read = readNothing>
using Change = Command<engine::HttpMethod::Post, Path, Result, Read, Resend::UnlessItMayHaveArrived>;

template <class AnyCommand>
bool WebManager::send(WebCallback<typename AnyCommand::Result> callback, const WebVariables& variables) {
    auto command = std::make_unique<AnyCommand>(std::move(callback));
    command->getVariables() = variables;
    return m_proxy->send(std::move(command), AnyCommand::kMethod);
}

// The records by their key; of several with one key the first is kept.
template <class Record, class Key>
std::map<Key, Record> firstOfEach(const std::vector<Record>& records, Key Record::*key) {
    std::map<Key, Record> table;
    for (const Record& record : records) table.emplace(record.*key, record);
    return table;
}
