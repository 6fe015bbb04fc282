#include "Tools/Sandbox/Web/Routes.h"

namespace sandbox {

namespace {

constexpr int kTooPoorToEnter = 1102;
constexpr int kAnyPlayType = -1;

bool isTooRich(const Player& player, const Json& room) {
    return room["money_max"].number() >= 0 && player.money > room["money_max"].number();
}

Json enter(const Player& player, const Json* room) {
    if (!room) return refusal("该场次暂未开放");
    const int64_t needed = (*room)["money_min"].number();
    if (player.money < needed) return tooFewBeans(kTooPoorToEnter, player, needed);
    if (isTooRich(player, *room)) return refusal("您的游戏豆太多啦，去更高的场次吧");
    return {{"status", 0}, {"roomid", (*room)["roomid"]}, {"matchtype", (*room)["matchtype"]}, {"money", player.money}};
}

Json enterChosenRoom(Call& call) {
    const Json rooms = replyFile("rooms")["roominfo"];
    return enter(call.me(), rooms.find("roomid", call.number("roomid")));
}

Json enterAnyRoom(Call& call) {
    const Json rooms = replyFile("rooms")["roominfo"];
    const int64_t playType = call.number("playtype");
    for (const Json& room : rooms.items()) {
        const bool isWanted = playType == kAnyPlayType || room["playtype"].number() == playType;
        if (isWanted && !isTooRich(call.me(), room)) return enter(call.me(), &room);
    }
    return enter(call.me(), nullptr);
}

// The first check only notes the player's level; a later one that finds a higher level pays the award.
Json checkLevel(Call& call) {
    const Json table = replyFile("levels");
    Player& me = call.me();
    int level = 0;
    int64_t stillNeeded = 0;
    for (const Json& threshold : table["thresholds"].items()) {
        if (level > 0 && threshold.number() > me.score) {
            stillNeeded = threshold.number() - me.score;
            break;
        }
        ++level;
    }
    const int known = me.notes["level"].integer();
    const bool hasRisen = known > 0 && level > known;
    me.notes["level"] = std::max(known, level);

    const Json award = hasRisen ? table["award"] : Json::array();
    for (const Json& item : award.items()) me.give(static_cast<int>(toNumber(item["id"].text())), item["num"].number());
    return {{"level", level}, {"update_need_score", stillNeeded}, {"update", hasRisen}, {"award", award}};
}

}  // namespace

void addRoomRoutes(Routes& routes) {
    routes.get("/game/roominfo", fixedReply("rooms"));
    routes.post("/game/enterroom", enterChosenRoom);
    routes.post("/game/quickenterroom", enterAnyRoom);
    routes.post("/lobby/score/update", checkLevel);
}

}  // namespace sandbox
