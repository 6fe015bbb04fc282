/*
 * Cuts the payload out of a page's link, decodes it from Base64 and reads the JSON fields into a
 * QYINNERLINK.
 */
#include "Welfare/Links/PageLink.h"

#include "App/Util/Base64.h"
#include "App/Util/Json.h"
#include "Engine/Core/Log.h"

namespace {

std::string_view payloadOf(std::string_view url) {
    const auto mark = url.find('?');
    if (mark == url.npos) return {};
    const std::string_view rest = url.substr(mark + 1);
    return rest.substr(0, rest.find('#'));
}

}  // namespace

QYINNERLINK readPageLink(std::string_view url) {
    const std::string data = util::base64::decode(payloadOf(url));
    engine::log("sData = %s", data);
    const util::Json json = util::Json::parse(data).value_or(util::Json());
    return {.type = InnerLinkType{json["type"].asInt()},
            .fst_level = json["fst_level"].asInt(),
            .snd_level = json["snd_level"].asInt(),
            .extra = json["extra"].asString()};
}
