#include "App/Config/Deployment.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <variant>

#include "App/Util/Json.h"
#include "Engine/Core/Singleton.h"

namespace config {
namespace {

using util::Json;

struct CurrentDeployment : engine::Singleton<CurrentDeployment> {
    Deployment settings;
};

using Field = std::variant<std::string Deployment::*, int Deployment::*, std::vector<std::string> Deployment::*,
                           std::vector<AttachedGamePin> Deployment::*>;

const std::map<std::string, Field> kFields{
    {"SERVER_HOST", &Deployment::serverHost},
    {"UPDATE_HOST", &Deployment::updateHost},
    {"TEMPLATE_DEFAULT_REDIRECT_LINK", &Deployment::redirectLinkTemplate},
    {"CONTRACT_LINK", &Deployment::contractLink},
    {"STORE_ID", &Deployment::storeId},
    {"TEMPLATE_STORE_DOWNLOAD_LINK", &Deployment::storeDownloadLinkTemplate},
    {"TEMPLATE_STORE_LOOKUP_LINK", &Deployment::storeLookupLinkTemplate},
    {"ALIPAY_ICON_URL", &Deployment::alipayIconUrl},
    {"WECHAT_ICON_URL", &Deployment::wechatIconUrl},
    {"MOBILE_FEE_PICTURE_URL", &Deployment::mobileFeePictureUrl},
    {"UMENG_APP_KEY", &Deployment::umengAppKey},
    {"BUGLY_APP_ID", &Deployment::buglyAppId},
    {"WX_APP_ID", &Deployment::wxAppId},
    {"WX_APP_SECRET", &Deployment::wxAppSecret},
    {"QQ_APP_ID", &Deployment::qqAppId},
    {"QQ_APP_KEY", &Deployment::qqAppKey},
    {"SINA_APP_ID", &Deployment::sinaAppId},
    {"SINA_APP_SECRET", &Deployment::sinaAppSecret},
    {"SCRIPT_KEY", &Deployment::scriptKey},
    {"SCRIPT_SIGN", &Deployment::scriptSign},
    {"SCRAMBLE_MASK", &Deployment::scrambleMask},
    {"QQGROUP_NUMBER", &Deployment::qqGroupNumber},
    {"AGENT_CONTACT", &Deployment::agentContact},
    {"LOTTERY_DISCLAIMER", &Deployment::lotteryDisclaimer},
    {"PRODUCT_NAME", &Deployment::productName},
    {"LEGAL_NOTICE", &Deployment::legalNotice},
    {"TEAM_MEMBERS", &Deployment::teamMembers},
    {"ATTACHED_GAME_ORIGINS", &Deployment::attachedGameOrigins},
    {"ATTACHED_GAME_PINS", &Deployment::attachedGamePins},
};

// Each `read` is false when the value has the wrong form.
bool read(const Json& value, std::string& text) {
    text = value.asString();
    return value.isString();
}

bool read(const Json& value, int& number) {
    number = value.asInt(-1);
    return number >= 0;
}

bool read(const Json& value, AttachedGamePin& pin) {
    constexpr size_t kSha256Digits = 64;
    if (!read(value["id"], pin.gameId) || !read(value["version"], pin.version)) return false;
    for (const unsigned char digit : value["sha256"].asString()) {
        if (!std::isxdigit(digit)) return false;
        pin.sha256 += static_cast<char>(std::tolower(digit));
    }
    return pin.sha256.size() == kSha256Digits;
}

template <typename T>
bool read(const Json& value, std::vector<T>& list) {
    list.clear();
    return value.isArray() && std::ranges::all_of(value.elements(), [&](const Json& element) {
               return read(element, list.emplace_back());
           });
}

std::string withoutTrailingSlashes(std::string host) {
    while (host.ends_with('/')) host.pop_back();
    return host;
}

}  // namespace

std::optional<std::string> Deployment::findPin(int gameId, int version) const {
    for (const AttachedGamePin& pin : attachedGamePins) {
        if (pin.gameId == gameId && pin.version == version) return pin.sha256;
    }
    return std::nullopt;
}

const Deployment& deployment() {
    return CurrentDeployment::getInstance()->settings;
}

void setDeployment(Deployment settings) {
    settings.serverHost = withoutTrailingSlashes(settings.serverHost);
    settings.updateHost = withoutTrailingSlashes(settings.updateHost);
    if (settings.updateHost.empty()) settings.updateHost = settings.serverHost;
    CurrentDeployment::getInstance()->settings = std::move(settings);
}

std::optional<std::string> parseDeployment(std::string_view json) {
    const std::optional<Json> root = Json::parse(json);
    if (!root || !root->isObject()) return "not a JSON object";

    Deployment settings;
    for (const auto& member : root->members()) {
        const auto field = kFields.find(member.first);
        if (field == kFields.end()) return "unknown setting " + member.first;
        if (!std::visit([&](auto pointer) { return read(member.second, settings.*pointer); }, field->second)) {
            return "the setting " + member.first + " has the wrong form";
        }
    }
    // It masks one byte of each character: a larger value would drop its upper bits unseen.
    if (settings.scrambleMask > 0xFF) return "the setting SCRAMBLE_MASK has the wrong form";
    setDeployment(std::move(settings));
    return std::nullopt;
}

std::optional<std::string> loadDeployment(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) return std::nullopt;

    const std::ifstream file(path, std::ios::binary);
    if (!file) return path + ": cannot be read";
    std::ostringstream text;
    text << file.rdbuf();
    if (const auto problem = parseDeployment(text.str())) return path + ": " + *problem;
    return std::nullopt;
}

void overrideServerHosts(const std::string& host) {
    Deployment settings = deployment();
    settings.serverHost = settings.updateHost = host;
    setDeployment(std::move(settings));
}

}  // namespace config
