/*
 * Parses a reply body and hands it to deliver, putting kFailedReply in place of a body that is
 * empty or malformed.
 */
#include "Net/Web/WebCommand.h"

#include "App/Util/Json.h"
#include "Engine/Core/Log.h"

void WebCommand::onRespond(std::string_view body) {
    if (const auto document = util::Json::parse(body)) return deliver(*document);
    engine::log(body.empty() ? "WebCommand::onRespond >>> 响应数据为空" : "WebCommand::onRespond >>> JSON解析错误");
    // kFailedReply is constant, valid JSON, so the parse can be dereferenced unchecked.
    deliver(*util::Json::parse(kFailedReply));
}
