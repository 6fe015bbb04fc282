/*
 * Runs the side games of the web API: a prize draw with a timed free spin, a bean pot that pays
 * for draws of its own, and zip downloads of the attached games. Prize tables come from replyFile
 * inside the handlers, while a player's progress stays in notes: "freeSpinAt" and "spins" for the
 * first game, "pot" for the second. Both games pick through drawPrize. They check and charge
 * first, then draw, then give, so a refusal comes before a prize is drawn.
 */
#include <algorithm>
#include <filesystem>

#include "BuildPaths.h"
#include "Tools/Sandbox/Web/GameArchives.h"
#include "Tools/Sandbox/Web/Routes.h"

namespace sandbox {

namespace {

constexpr int kFreeGrade = 1;
constexpr size_t kSpinsKept = 20;

// Draws one of a grade's prizes; those listed first come up most often.
const Json& drawPrize(World& world, const Json& config, const Json& grade) {
    // The smaller of two even draws leans to the front: with 4 cells the chances are 7, 5, 3 and 1
    // in 16. The list must not be empty, as the range would then run from 0 to -1. The result
    // points into config, which has to outlive it.
    const auto& cells = grade["awards"].items();
    const int last = static_cast<int>(cells.size()) - 1;
    const int first = world.random(0, last);
    return *config["awards"].find("seq", cells[std::min(first, world.random(0, last))]);
}

Json lotteryConfig(Call& call) {
    Json config = replyFile("lottery");
    (*config["grades"].find("type", kFreeGrade))["lefttime"] = secondsUntil(call, "freeSpinAt");
    return config;
}

void recordSpin(Call& call, const Json& grade, const Json& prize) {
    auto& spins = call.me().notes["spins"].items();
    // Newest first, so the entry dropped beyond kSpinsKept is the oldest.
    spins.insert(spins.begin(), Json{{"time", call.world.now()}, {"cost", grade["name"]}, {"awards", prize["name"]}});
    if (spins.size() > kSpinsKept) spins.pop_back();
}

Json spin(Call& call) {
    const Json config = replyFile("lottery");
    const Json* found = config["grades"].find("type", call.number("grade"));
    if (!found) return refusal("该场次暂未开放");
    const Json& grade = *found;
    const Json& cost = grade["cost"];
    const bool isFree = grade["type"].integer() == kFreeGrade;
    Player& me = call.me();
    if (isFree && !isFreeSpinReady(call)) return refusal("免费时间还没到，稍后再来吧");
    // The charge comes before the new waiting time is set, so a player who cannot pay keeps the
    // free spin.
    if (!me.take(cost["id"].integer(), cost["num"].number())) return refusal("余额不足，不能再啪了");
    if (isFree) me.notes["freeSpinAt"] = call.world.now() + grade["interval"].number();

    const Json& prize = drawPrize(call.world, config, grade);
    me.give(prize["id"].integer(), prize["num"].number());
    recordSpin(call, grade, prize);
    return {{"awards", prize["seq"]}, {"cost", cost}};
}

Json godOfWealthConfig(Call& call) {
    return replyFile("god-of-wealth").with({{"savemoney", call.me().notes["pot"].number()}});
}

// Nothing is deposited when the rest would not get the player into the room again.
Json deposit(Call& call) {
    const Json rooms = replyFile("rooms")["roominfo"];
    const Json* room = rooms.find("roomid", call.number("roomid"));
    const int64_t reserve = room ? (*room)["money_min"].number() : 0;
    Player& me = call.me();
    // A negative offer counts as 0; otherwise it would move beans out of the pot.
    const int64_t offered = std::max<int64_t>(0, call.number("save_money"));
    // All or nothing: with 5000 beans and a reserve of 3000, an offer of 2000 is saved whole and
    // one of 2500 saves 0. A room that is not found makes the reserve 0, which still stops an
    // offer above the player's money.
    const int64_t saved = me.money - offered >= reserve ? offered : 0;
    me.money -= saved;
    return {{"realsave", saved}, {"savemoney", me.notes["pot"] += saved}};
}

Json drawFromPot(Call& call) {
    const Json config = replyFile("god-of-wealth");
    const Json* grade = config["grades"].find("type", call.number("grade"));
    if (!grade) return refusal("该场次暂未开放");
    Player& me = call.me();
    const int64_t cost = (*grade)["cost"].number();
    if (me.notes["pot"].number() < cost) return refusal("存豆还不够，继续加油吧");

    me.notes["pot"] += -cost;
    const Json& prize = drawPrize(call.world, config, *grade);
    // A prize here is a list of items whose ids are text, unlike the single numeric id in spin.
    for (const Json& item : prize["award"].items()) {
        me.give(static_cast<int>(toNumber(item["id"].text())), item["num"].number());
    }
    return {{"awards", prize["seq"]}, {"cost", cost}};
}

// Each folder of AttachedGames/ is served as "/attached/<folder>.zip", packed afresh at every request.
void addGameArchives(Routes& routes) {
    const std::filesystem::path games = std::string(build::kSourceDir) + "/Tools/Sandbox/AttachedGames";
    std::error_code missing;
    // A missing folder sets the error code instead of throwing, and the loop runs zero times. The
    // folders are listed once, when the routes are added; a folder created later has no route.
    for (const auto& game : std::filesystem::directory_iterator(games, missing)) {
        if (!game.is_directory()) continue;
        routes.download("/attached/" + game.path().filename().string() + ".zip",
                        [folder = game.path().string()] { return zipFolder(folder); });
    }
}

}  // namespace

bool isFreeSpinReady(const Call& call) {
    return secondsUntil(call, "freeSpinAt") == 0;
}

void addSideGameRoutes(Routes& routes) {
    routes.get("/bet/cfg", lotteryConfig);
    routes.post("/bet/bet", spin);
    routes.get("/bet/record", [](Call& call) {
        return Json{{"record", Json::array(call.me().notes["spins"].items())}};
    });
    routes.get("/lobby/mammon/cfg", godOfWealthConfig);
    routes.post("/lobby/mammon/deposit", deposit);
    routes.post("/lobby/mammon/draw", drawFromPot);
    routes.get("/lobby/small/gameinfo", fixedReply("attached-games"));
    addGameArchives(routes);
}

}  // namespace sandbox
