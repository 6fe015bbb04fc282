#include "Tools/Sandbox/Web/Routes.h"

namespace sandbox {

namespace {

constexpr int kNoContactYet = 1;
constexpr int kTooPoorToJoin = 1213;
constexpr int kTooPoorToCreate = 1219;

Json describe(const PrivateTable& table) {
    return {{"matchinfo", {{"roomid", table.room["roomid"]}, {"tableid", table.number}}},
            {"roominfo", table.room},
            {"rulelist", replyFile("private-rules")["rulelist"]},
            {"options", table.options}};
}

Json seatAt(const PrivateTable& table, const Player& player) {
    return describe(table).with({{"privyid", table.number}, {"money", player.money}});
}

int freeTableNumber(World& world) {
    int number = 0;
    do {
        number = world.random(100000, 999999);
    } while (world.privateTables.contains(number));
    return number;
}

Json createTable(Call& call) {
    const Json config = replyFile("private-config");
    const Json* play = config["plays"].find("cptype", call.number("continuetype"));
    const Json* stake = config["btmoneys"].find("btmoney", call.number("btmoney"));
    if (!play || !stake || (*play)["playtype"].number() != call.number("playtype")) return refusal("房间设置有误");
    Player& me = call.me();
    const int64_t needed = (*stake)["moneymin"].number();
    if (me.money < needed) return tooFewBeans(kTooPoorToCreate, me, needed);

    const Json room = replyFile("private-room")
                          .with({{"base_point", (*stake)["btmoney"]},
                                 {"cost", (*stake)["cost"]},
                                 {"money_min", needed},
                                 {"totalgames", (*play)["totalgames"]}});
    const int number = freeTableNumber(call.world);
    const PrivateTable table{number, me.id, call.text("createnick"), room, call.text("options")};
    return seatAt(call.world.privateTables[number] = table, me);
}

const PrivateTable* findTable(Call& call) {
    const auto found = call.world.privateTables.find(static_cast<int>(call.number("privytableid")));
    return found == call.world.privateTables.end() ? nullptr : &found->second;
}

Json noSuchTable() {
    return refusal("房间不存在，请核对房间号");
}

Json lookUpTable(Call& call) {
    const PrivateTable* table = findTable(call);
    return table ? describe(*table).with({{"tableid", table->number}, {"nick", table->ownerNick}}) : noSuchTable();
}

Json joinTable(Call& call) {
    const PrivateTable* table = findTable(call);
    if (!table) return noSuchTable();
    const int64_t needed = table->room["money_min"].number();
    return call.me().money < needed ? tooFewBeans(kTooPoorToJoin, call.me(), needed) : seatAt(*table, call.me());
}

// The player's past series, newest first; a player who has played none is given a sample in which he has the first
// seat.
Json& seriesOf(Call& call) {
    Player& me = call.me();
    if (!me.notes.has("privateSeries")) {
        Json sample = replyFile("private-series");
        const int64_t start = call.world.now() - kDay;
        sample["time"] = start;
        Json& firstSeat = sample["info"].items().front();
        firstSeat = firstSeat.with({{"userid", me.id}, {"nick", me.nick}});
        for (Json& hand : sample["detail"].items()) hand["time"] += start;
        me.notes["privateSeries"].push(sample);
    }
    return me.notes["privateSeries"];
}

Json seriesDetail(Call& call) {
    Json* series = seriesOf(call).find("reportid", call.text("reportid"));
    return series ? Json{{"detail", (*series)["detail"]}} : refusal("该战绩已过期");
}

Json tournamentRecord(Call& call) {
    Json& record = call.me().notes["tournaments"];
    if (record.isNull()) {
        record = replyFile("tournament-record");
        int64_t time = call.world.now();
        for (Json& entry : record.items()) entry["time"] = dateOf(time -= kDay).text;
    }
    return {{"record", record}};
}

Json prizeContact(Call& call) {
    const Json& contact = call.me().notes["prizeContact"];
    return contact.isNull() ? refusal(kNoContactYet, "还没有填写领奖信息") : contact;
}

Json savePrizeContact(Call& call) {
    for (const char* key : {"name", "tel", "address"}) call.me().notes["prizeContact"][key] = call.text(key);
    return {};
}

}  // namespace

void addMatchRoutes(Routes& routes) {
    routes.get("/privy/cfg", fixedReply("private-config"));
    routes.get("/privy/rule/cfg", fixedReply("private-rules"));
    routes.post("/privy/createtable", createTable);
    routes.get("/privy/roominfo", lookUpTable);
    routes.post("/privy/jointable", joinTable);
    routes.get("/report/abstract", [](Call& call) { return Json{{"abstract", seriesOf(call)}}; });
    routes.post("/report/detail", seriesDetail);
    routes.get("/activitycenter/play/cfg", fixedReply("duel"));
    routes.get("/lobby/competition/cfg", fixedReply("tournaments"));
    routes.get("/lobby/match/record", tournamentRecord);
    routes.get("/activitycenter/self/getinfo", prizeContact);
    routes.post("/activitycenter/self/info", savePrizeContact);
}

}  // namespace sandbox
