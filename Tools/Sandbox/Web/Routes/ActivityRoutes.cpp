#include <functional>

#include "Tools/Sandbox/Web/Routes.h"

namespace sandbox {

namespace {

constexpr int kNothingNew = 1;

// Every value travels as text; the version follows the content, so an edit reaches a client that has it cached.
Json onlineVariables(Call& call) {
    Json pairs = Json::array();
    for (const auto& [name, value] : call.world.onlineVariables.members()) {
        if (name == "lobby_global_notice" && !call.world.startUpPopUps) continue;
        const bool isText = value == Json(value.text());
        pairs.push({{"name", name}, {"value", isText ? value.text() : value.dump()}});
    }
    const std::string data = pairs.dump();
    const auto version = static_cast<int64_t>(std::hash<std::string>()(data) % 1000000 + 1);
    if (call.number("version") == version) return {{"code", kNothingNew}};
    return {{"version", version}, {"data", toBase64(data)}};
}

// The list opens whenever the player asks for it, and by itself once a day.
Json activities(Call& call) {
    bool opens = true;
    if (call.number("ispopup") != 0) {
        Json& shown = call.me().today["activitiesShown"];
        opens = call.world.startUpPopUps && !shown.flag();
        shown = true;
    }
    return replyFile("activities").with({{"popup", opens ? 1 : 0}});
}

}  // namespace

void addActivityRoutes(Routes& routes) {
    routes.openGet("/onlinevars/check", onlineVariables);
    routes.get("/activitycenter/info", activities);
}

}  // namespace sandbox
