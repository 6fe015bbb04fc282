#include "Tools/Sandbox/Web/Routes.h"

#include <algorithm>
#include <string_view>

namespace sandbox {

namespace {

constexpr int kNotLoggedIn = -101;
constexpr int kRefused = 9000;
constexpr std::string_view kCookiePrefix = "session=";
constexpr std::string_view kSiteMark = "$SITE";

std::string sessionOf(const Request& request) {
    const size_t start = request.cookie.find(kCookiePrefix);
    if (start == std::string::npos) return "";
    const std::string rest = request.cookie.substr(start + kCookiePrefix.size());
    return rest.substr(0, rest.find(';'));
}

std::string withSite(std::string text, const std::string& site) {
    for (size_t at = text.find(kSiteMark); at != std::string::npos; at = text.find(kSiteMark, at + site.size())) {
        text.replace(at, kSiteMark.size(), site);
    }
    return text;
}

std::string contentTypeOf(const std::string& path) {
    if (path.ends_with(".html")) return "text/html; charset=utf-8";
    if (path.ends_with(".png")) return "image/png";
    if (path.ends_with(".jpg")) return "image/jpeg";
    return "application/octet-stream";
}

Response plain(int status, std::string text) {
    return {status, std::move(text), "text/plain", ""};
}

}  // namespace

Response Routes::answer(const Request& request, World& world, const std::string& site) const {
    if (const auto route = m_routes.find(request.path); route != m_routes.end()) {
        if (route->second.method != request.method) return plain(405, "method not allowed");
        return run(route->second, request, world, site);
    }
    if (auto bytes = findFile(request.path)) return {200, std::move(*bytes), contentTypeOf(request.path), ""};
    return plain(404, "not found");
}

Response Routes::run(const Route& route, const Request& request, World& world, const std::string& site) {
    const std::string session = sessionOf(request);
    Call call{request, world, world.findPlayer(&Player::session, session)};
    const Json reply =
        call.player || route.isOpen ? route.handler(call) : refusal(kNotLoggedIn, "登录已失效，请重新登录");

    Response response;
    response.body = withSite(Json{{"code", 0}}.with(reply).dump(), site);
    if (call.player && call.me().session != session) {
        response.cookie = std::string(kCookiePrefix) + call.me().session + "; Path=/";
    }
    return response;
}

std::optional<std::string> Routes::findFile(const std::string& path) const {
    if (const auto download = m_downloads.find(path); download != m_downloads.end()) return download->second();
    if (path.find("..") != std::string::npos) return std::nullopt;
    for (const auto& [prefix, folder] : m_folders) {
        if (path.starts_with(prefix)) return readFile(folder + "/" + path.substr(prefix.size()));
    }
    return std::nullopt;
}

Routes::Handler fixedReply(std::string name) {
    return [name = std::move(name)](Call&) { return replyFile(name); };
}

Json refusal(const std::string& reason) {
    return refusal(kRefused, reason);
}

Json refusal(int code, const std::string& reason) {
    return {{"code", code}, {"reason", reason}};
}

Json tooFewBeans(int code, const Player& player, int64_t needed) {
    const Json amounts{{"minmoney", std::to_string(needed)}, {"money", std::to_string(player.money)}};
    return refusal(code, "您的游戏豆不足").with({{"erroptions", amounts}});
}

void grant(Player& player, const Json& props, const char* countKey) {
    for (const Json& entry : props.items()) player.give(entry["propid"].integer(), entry[countKey].number());
}

int64_t secondsUntil(const Call& call, const char* noteKey) {
    return std::max<int64_t>(0, std::as_const(call.me().notes)[noteKey].number() - call.world.now());
}

}  // namespace sandbox
