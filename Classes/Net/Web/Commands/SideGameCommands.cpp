/*
 * Turns the replies for the bet game, the mammon pot and the attached games into typed results.
 * Each WebManager method here passes its callback and parameters to send under a command alias,
 * which ties a server path to a result type and to the reader that fills it. Readers of lists hand
 * the entries to small functions that build one struct apiece. No state is kept here between
 * calls.
 */
#include "Net/Web/Commands/Command.h"
#include "Net/Web/Commands/RecordReaders.h"
#include "Net/Web/Results/SideGameResults.h"

namespace {

QYBETTYPEINFO readBetGrade(const JsonReader& from) {
    // The price is nested in the JSON but flat in the struct: a type of 1 with a cost of id 7 and
    // num 20 gives type 1, costId 7 and costNum 20.
    const JsonReader cost = from["cost"];
    return {.type = from("type"),
            .costId = cost("id"),
            .costNum = cost("num"),
            .leftTime = from("lefttime"),
            .interval = from("interval"),
            .awards = from.numbers("awards")};
}

QYBETITEM readBetPrize(const JsonReader& from) {
    return {.id = from("id"), .seq = from("seq"), .num = from("num")};
}

void readBetConfig(BetConfigResult& result, const JsonReader& from) {
    result.grades = firstOfEach(from.list("grades", readBetGrade), &QYBETTYPEINFO::type);
    result.awards = firstOfEach(from.list("awards", readBetPrize), &QYBETITEM::seq);
    result.probabilityurl = from("probabilityurl");
}

void readSpin(BetResult& result, const JsonReader& from) {
    // A non-zero code leaves awards, costid and costnum as they were, so a callback must look at
    // code before it uses them.
    if (result.code != 0) return;
    const JsonReader cost = from["cost"];
    result.awards = from("awards");
    result.costid = cost("id");
    result.costnum = cost("num");
}

QYBETRECORD readPastSpin(const JsonReader& from) {
    // Here awards is text, a fixed prefix joined to the value, whereas readSpin stores the value
    // itself.
    return {.time = from("time"), .cost = from("cost"), .awards = "啪得" + readJsonValueString(from.json(), "awards")};
}

void readSpins(BetRecordResult& result, const JsonReader& from) {
    result.record = from.list("record", readPastSpin);
}

QYMAMMONITEMS readAwardGroup(const JsonReader& from) {
    // The items of one group stand under award, while the groups themselves are listed under
    // awards.
    return {.seq = from("seq"), .items = from.list("award", readTextIdAward<QYMAMMONITEM>)};
}

void readMammonConfig(MammonConfigResult& result, const JsonReader& from) {
    // The reply gives savemoney once, at its top level, yet each grade carries it: with 500 and
    // two grades, both get 500. It is captured before the list is read, since the lambda sees only
    // the entry. The return type is spelled out because none can be deduced from a braced list.
    const auto readGrade = [pot = int{from("savemoney")}](const JsonReader& grade) -> QYMAMMONCONFIG {
        return {.type = grade("type"), .savemoney = pot, .cost = grade("cost"), .awards = grade.numbers("awards")};
    };
    result.grades = firstOfEach(from.list("grades", readGrade), &QYMAMMONCONFIG::type);
    result.awards = firstOfEach(from.list("awards", readAwardGroup), &QYMAMMONITEMS::seq);
    result.probabilityurl = from("probabilityurl");
}

void readDeposit(MammonDepositResult& result, const JsonReader& from) {
    result.realsave = from("realsave");
    result.savemoney = from("savemoney");
}

void readDraw(MammonDrawResult& result, const JsonReader& from) {
    result.awards = from("awards");
    result.cost = from("cost");
}

QYATTACHEDGAMEINFO readAttachedGame(const JsonReader& from) {
    return {.id = from("id"),
            .version = from("version"),
            .name = from("name"),
            .packageUrl = from("package_url"),
            .iconUrl = from("icon_url"),
            .main = from("main"),
            .packageName = from("package_name"),
            .active = from.isTrue("active")};
}

void readAttachedGames(AttachedGameResult& result, const JsonReader& from) {
    result.smallgame = from.list("smallgame", readAttachedGame);
}

using BetConfigCommand = Get<"/bet/cfg", BetConfigResult, readBetConfig>;
using BetCommand = Spend<"/bet/bet", BetResult, readSpin>;
using BetRecordCommand = Get<"/bet/record", BetRecordResult, readSpins>;
using MammonConfigCommand = Get<"/lobby/mammon/cfg", MammonConfigResult, readMammonConfig>;
using MammonDepositCommand = Spend<"/lobby/mammon/deposit", MammonDepositResult, readDeposit>;
using MammonDrawCommand = Spend<"/lobby/mammon/draw", MammonDrawResult, readDraw>;
using AttachedGameCommand = Get<"/lobby/small/gameinfo", AttachedGameResult, readAttachedGames>;

}  // namespace

bool WebManager::doGetBetConfig(WebCallback<BetConfigResult> callback) {
    return send<BetConfigCommand>(std::move(callback), {});
}

bool WebManager::doBet(BET_GRADE grade, WebCallback<BetResult> callback) {
    return send<BetCommand>(std::move(callback), {{"grade", grade}});
}

bool WebManager::doGetBetRecord(WebCallback<BetRecordResult> callback) {
    return send<BetRecordCommand>(std::move(callback), {});
}

bool WebManager::doGetMammonConfig(WebCallback<MammonConfigResult> callback) {
    return send<MammonConfigCommand>(std::move(callback), {});
}

bool WebManager::doMammonDeposit(const QYMAMMONDEPOSIT& deposit, WebCallback<MammonDepositResult> callback) {
    // The request names the amount save_money, while the replies read above name it savemoney.
    return send<MammonDepositCommand>(std::move(callback),
                                      {{"roomid", deposit.roomid}, {"save_money", deposit.savemoney}});
}

bool WebManager::doMammonDraw(MAMMON_TYPE grade, WebCallback<MammonDrawResult> callback) {
    return send<MammonDrawCommand>(std::move(callback), {{"grade", grade}});
}

bool WebManager::doAttachedGameConfig(WebCallback<AttachedGameResult> callback) {
    return send<AttachedGameCommand>(std::move(callback), {});
}
