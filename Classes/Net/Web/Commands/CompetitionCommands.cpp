#include "Net/Web/Commands/Command.h"
#include "Net/Web/Commands/RecordReaders.h"
#include "Net/Web/Results/CompetitionResults.h"

namespace {

constexpr int kPrizeContactType = 1;

void addItem(QYCOMPETITIONCOSTCFG& items, const JsonReader& from) {
    switch (const PropType type = from("type")) {
        case PropType::Counted: items.props.push_back({.id = from("id"), .num = from("num"), .type = type}); break;
        case PropType::Timed:
            items.props.push_back({.id = from("id"), .type = type, .timeLeft = from("timeleft")});
            break;
        case PropType::Ticket: items.tickets.push_back(readTicket(from, "timeleft")); break;
        case PropType::Described:
            items.goods.push_back({.num = from("num"), .type = type, .iconUrl = from("iconurl"), .name = from("name")});
            break;
        default: break;
    }
}

QYCOMPETITIONCOSTCFG readItems(const JsonReader& list) {
    QYCOMPETITIONCOSTCFG items;
    for (const JsonReader& item : list.elements()) addItem(items, item);
    return items;
}

std::vector<QYCOMPETITIONCOSTCFG> readPrizes(const JsonReader& list) {
    std::vector<QYCOMPETITIONCOSTCFG> prizes;
    for (const JsonReader& place : list.elements()) {
        if (place.json().isArray()) prizes.push_back(readItems(place));
    }
    return prizes;
}

QYPROCESSCONFIG readStage(const JsonReader& from) {
    return {.processid = from("processid"),
            .enternum = from("enternum"),
            .remainnum = from("remainnum"),
            .games = from("games"),
            .processname = from("processname"),
            .processdesc = from("processdesc")};
}

QYTIMEINFO readPeriod(const JsonReader& from) {
    return {.begin = from("begin"), .end = from("end")};
}

QYCTIMECONDITION readCondition(const JsonReader& from) {
    return {.week = from.numbers("week"),
            .money = from("money"),
            .type = from("type"),
            .days = from.list("days", readPeriod),
            .times = from.list("times", readPeriod)};
}

QYCOMPETITIONCFG readTournament(const JsonReader& from) {
    using namespace RoomField;
    return {.matchid = from("matchid"),
            .type = from("type"),
            .hasrankinfo = from.isNonZero("hasrankinfo"),
            .num = from("num"),
            .matchiconurl = from("matchiconurl"),
            .title = from("title"),
            .content = from("content"),
            .ctime = from("ctime"),
            .desc = from("desc"),
            .ruledesc = from("ruledesc"),
            .reward = readPrizes(from["reward"]),
            .processcfg = from.list("processcfg", readStage),
            .condition = readCondition(from["condition"]),
            .cost = readItems(from["cost"]),
            .roominfo = readRoom(from["roominfo"], CostType | ScoreMin | TotalGames | PlayerNum)};
}

void readTournaments(CompetitionCfgResult& result, const JsonReader& from) {
    result.info = from.list("info", readTournament);
}

QYPROPINFO readWonPrize(const JsonReader& from) {
    return {.id = from("propid"), .num = from("propnum"), .type = from("type"), .name = from("name")};
}

QYCOMPETITIONRECORD readPastTournament(const JsonReader& from) {
    return {.time = from("time"),
            .title = from("title"),
            .rank = from("rank"),
            .rewarddata = from.list("rewarddata", readWonPrize)};
}

void readHistory(CompetitionRecordResult& result, const JsonReader& from) {
    result.record = from.list("record", readPastTournament);
}

void readContact(ParticipantInfoResult& result, const JsonReader& from) {
    result.info = {.name = from("name"), .tel = from("tel"), .address = from("address")};
}

// Unlike every other room, the duel's spells its entry level "moneymin".
QYROOM readDuelRoom(const JsonReader& from) {
    return {.roomid = from("roomid"), .roomname = from("roomname"), .money_min = from("moneymin")};
}

void readDuel(DuelMatchConfigResult& result, const JsonReader& from) {
    const auto rooms = from.list("roominfo", readDuelRoom);
    result.config = {.room = rooms.empty() ? QYROOM{} : rooms.front(),
                     .playtype = from("playtype"),
                     .time = from("time"),
                     .loserselecttime = from("loserselecttime"),
                     .loserchargetime = from("loserchargetime"),
                     .winnerwaittime = from("winnerwaittime"),
                     .winloselimit = from("winloselimit")};
}

using CompetitionCfgCommand = Get<"/lobby/competition/cfg", CompetitionCfgResult, readTournaments>;
using CompetitionRecordCommand = Get<"/lobby/match/record", CompetitionRecordResult, readHistory>;
using ParticipantInfoCommand = Get<"/activitycenter/self/getinfo", ParticipantInfoResult, readContact>;
using ParticipantInfoEnterCommand = Post<"/activitycenter/self/info", ParticipantInfoEnterResult>;
using DuelMatchConfigCommand = Get<"/activitycenter/play/cfg", DuelMatchConfigResult, readDuel>;

}  // namespace

bool WebManager::doGetCompetitionCfg(WebCallback<CompetitionCfgResult> callback) {
    return send<CompetitionCfgCommand>(std::move(callback), {});
}

bool WebManager::doGetCompetitionRecord(WebCallback<CompetitionRecordResult> callback) {
    return send<CompetitionRecordCommand>(std::move(callback), {});
}

bool WebManager::doGetParticipantInfo(UserId userId, WebCallback<ParticipantInfoResult> callback) {
    return send<ParticipantInfoCommand>(std::move(callback), {{"type", kPrizeContactType}, {"userid", userId}});
}

bool WebManager::doSaveParticipantInfo(const QYPARTICIPANTINFO& info,
                                       WebCallback<ParticipantInfoEnterResult> callback) {
    return send<ParticipantInfoEnterCommand>(std::move(callback), {{"type", kPrizeContactType},
                                                                   {"userid", info.userid},
                                                                   {"name", info.name},
                                                                   {"tel", info.tel},
                                                                   {"address", info.address},
                                                                   {"postalcode", info.postalcode}});
}

bool WebManager::doGetDuelMatchConfig(WebCallback<DuelMatchConfigResult> callback) {
    return send<DuelMatchConfigCommand>(std::move(callback), {});
}
