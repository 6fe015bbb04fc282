/*
 * Handles private tables: their settings and rules, creating, looking up and joining them, and the
 * records of games played. Create, join and look-up replies share readTable, which reads the
 * match, then the room, then the rules and the chosen options. Options travel as a protobuf
 * message in Base64 text: getOptionString writes it for a create request and parseRuleData reads
 * it from a reply. Records come in two steps, first the series and then the hands of one series,
 * found by its report id.
 */
#include <ctime>

#include "App/Util/Base64.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Net/Web/Commands/Command.h"
#include "Net/Web/Commands/RecordReaders.h"
#include "Net/Web/Results/PrivyResults.h"

namespace {

// "btmoney" is a list of numbers here, whereas readStake reads a single number under the same key.
QYPRIVYRULE readPlay(const JsonReader& from) {
    return {.costtype = from("costtype"),
            .playtype = from("playtype"),
            .totalgames = from("totalgames"),
            .cptype = from("cptype"),
            .gameid = from("gameid"),
            .playname = from("playname"),
            .btmoney = from.numbers("btmoney")};
}

QYPRIVYBTMONEY readStake(const JsonReader& from) {
    return {
        .btmoney = from("btmoney"), .moneymin = from("moneymin"), .moneymax = from("moneymax"), .cost = from("cost")};
}

void readConfig(PrivyConfigResult& result, const JsonReader& from) {
    result.config = {.createmoney = from("createmoney"),
                     .plays = from.list("plays", readPlay),
                     .btmoneys = from.list("btmoneys", readStake)};
}

QYRULEDESC readRuleOption(const JsonReader& from) {
    return {.id = from("id"), .name = from("name")};
}

QYRULECONFIG readRule(const JsonReader& from) {
    return {.ruleid = from("ruleid"),
            .name = from("name"),
            .options = from.list("options", readRuleOption),
            .defopt = from("defopt"),
            .modify = from.isOne("modify")};
}

// The two types are parameters because the replies keep them in different places: a rule reply has
// them beside "rulelist", a table reply has them inside its room.
QYPLAYCONFIG parsePlayConf(const JsonReader& from, int privyType, PLAY_TYPE playType) {
    return {.privytype = privyType, .playtype = playType, .rulelist = from.list("rulelist", readRule)};
}

void readRuleConfig(PrivyRuleConfigResult& result, const JsonReader& from) {
    result.playConfig = parsePlayConf(from, from("privytype"), from("playtype"));
}

// Both ids lie in the nested "matchinfo" object, not at the top of the reply.
PKMATCHINFO parseMatchInfo(const JsonReader& from) {
    const JsonReader match = from["matchinfo"];
    return {.roomId = match("roomid"), .tableId = match("tableid")};
}

QYROOM parseRoomInfo(const JsonReader& from, int roomId) {
    // Without a room in the reply the result is an empty record, and even the known room id isn't
    // put into it.
    if (!from.json().has("roominfo")) return {};
    // Only these three optional fields are read; the others that readRoom can fill, such as the
    // number of players, are 0.
    QYROOM room = readRoom(from["roominfo"], RoomField::CostType | RoomField::TotalGames | RoomField::GameId);
    // The id from the match information replaces whatever the room object gave, so it must be set
    // after readRoom.
    room.roomid = roomId;
    return room;
}

std::vector<QYRULEDATA> parseRuleData(const JsonReader& from) {
    // Skipping foreign characters, as the stored settings do, would find options in text that is not Base64.
    const std::optional<std::string> bytes = util::base64::decodeStrict(readJsonValueString(from.json(), "options"));
    RuleOptionList list;
    // The missing value is tested first, because an empty optional must not be dereferenced. Text
    // that isn't Base64 and bytes that aren't a valid message both give an empty list, so a caller
    // can't tell them from a table without options. The partial parse also accepts a message that
    // lacks required fields.
    if (!bytes || !list.ParsePartialFromString(*bytes)) return {};
    std::vector<QYRULEDATA> rules;
    for (const RuleOption& option : list.options()) rules.push_back({option.id(), option.value()});
    return rules;
}

// The order matters: the room takes its id from the match, and the rules take their cost and play
// types from the room. If the reply has no room, the rules get the types of an empty room record.
void readTable(PrivyTableResult& result, const JsonReader& from) {
    result.matchInfo = parseMatchInfo(from);
    result.room = parseRoomInfo(from, result.matchInfo.roomId);
    result.playConfig = parsePlayConf(from, result.room.costtype, result.room.playtype);
    result.options = parseRuleData(from);
}

void readEntry(PrivyEntryResult& result, const JsonReader& from) {
    readTable(result, from);
    result.privyid = from("privyid");
    // A reply without "money" leaves the field as it was, instead of storing a balance that the
    // server never sent.
    if (from.json().has("money")) result.money = std::int64_t{from("money")};
}

void readLookUp(PrivyRoomInfoResult& result, const JsonReader& from) {
    readTable(result, from);
    result.tableid = from("tableid");
    // readTable replaces the whole room, so the name must be set after it. The name shown for the
    // table is the "nick" of the reply, not the room's own "roomname".
    result.room.roomname = from("nick");
}

// Records show the time of the servers' zone, UTC+8, wherever the device is.
std::string readRecordTime(const JsonReader& from, const char* pattern) {
    constexpr std::time_t kZoneOffset = 8 * 3600;
    // The offset is added as time_t, after the conversion from 32 bits, so the sum isn't limited
    // to 32 bits where time_t is wider. A time of 0 becomes 28800, which is shown as 08:00.
    const std::time_t time = static_cast<std::int32_t>(std::int64_t{from("time")}) + kZoneOffset;
    std::tm parts{};
    // gmtime_r adds no zone of its own, so the shift above is the only one; localtime_r would add
    // the device's zone on top.
    gmtime_r(&time, &parts);
    char text[64];
    // strftime returns the length without the closing zero, or 0 if the text doesn't fit, which
    // would give an empty string. The longer pattern used here needs 25 characters for a
    // four-digit year.
    return {text, std::strftime(text, sizeof text, pattern, &parts)};
}

QYRECORDUSERINFO readSeriesPlayer(const JsonReader& from) {
    return {.userid = from("userid"), .nick = from("nick"), .score = from("score"), .seatid = from("seatid")};
}

// The table id arrives as a number but is kept as text, so it is read in 64 bits and then
// converted.
QYRECORDABSTRACT readSeries(const JsonReader& from) {
    return {.reportid = from("reportid"),
            .tableid = std::to_string(std::int64_t{from("tableid")}),
            .time = readRecordTime(from, "%Y-%m-%d       %H:%M:%S"),
            .info = from.list("info", readSeriesPlayer)};
}

void readAbstracts(PrivyRecordAbstractResult& result, const JsonReader& from) {
    result.abstracts = from.list("abstract", readSeries);
}

// Only the scores are kept, in the order of the "players" list; nothing in the record says whose
// score it is, so the order must not be changed.
QYRECORDDETAIL readHand(const JsonReader& from) {
    return {.time = readRecordTime(from, "%H:%M"),
            .scores = from.list("players", [](const JsonReader& player) -> std::int64_t { return player("score"); })};
}

void readDetails(PrivyRecordDetailResult& result, const JsonReader& from) {
    result.details = from.list("detail", readHand);
}

using PrivyConfigCommand = Get<"/privy/cfg", PrivyConfigResult, readConfig>;
using PrivyRuleConfigCommand = Get<"/privy/rule/cfg", PrivyRuleConfigResult, readRuleConfig>;
using PrivyCreateCommand = Spend<"/privy/createtable", PrivyCreateResult, readEntry>;
using PrivyRoomInfoCommand = Get<"/privy/roominfo", PrivyRoomInfoResult, readLookUp>;
using PrivyJoinCommand = Spend<"/privy/jointable", PrivyJoinResult, readEntry>;
using PrivyRecordAbstractCommand = Get<"/report/abstract", PrivyRecordAbstractResult, readAbstracts>;
using PrivyRecordDetailCommand = Post<"/report/detail", PrivyRecordDetailResult, readDetails>;

}  // namespace

bool WebManager::doPrivyConfig(WebCallback<PrivyConfigResult> callback) {
    return send<PrivyConfigCommand>(std::move(callback), {});
}

bool WebManager::doPrivyRuleConfig(int privyType, PLAY_TYPE playType, WebCallback<PrivyRuleConfigResult> callback) {
    return send<PrivyRuleConfigCommand>(std::move(callback), {{"privytype", privyType}, {"playtype", playType}});
}

// The chosen options go out as one text field, in the same form that parseRuleData reads back from
// a table reply.
bool WebManager::doPrivyCreate(const QYPRIVYCREATE& create, WebCallback<PrivyCreateResult> callback) {
    return send<PrivyCreateCommand>(std::move(callback), {{"createnick", create.createnick},
                                                          {"costtype", create.costtype},
                                                          {"playtype", create.playtype},
                                                          {"continuetype", create.continuetype},
                                                          {"btmoney", create.btmoney},
                                                          {"options", getOptionString(create.options)}});
}

bool WebManager::doPrivyRoomInfo(int privyTableId, WebCallback<PrivyRoomInfoResult> callback) {
    return send<PrivyRoomInfoCommand>(std::move(callback), {{"privytableid", privyTableId}});
}

bool WebManager::doPrivyJoin(int privyTableId, WebCallback<PrivyJoinResult> callback) {
    return send<PrivyJoinCommand>(std::move(callback), {{"privytableid", privyTableId}});
}

bool WebManager::doPrivyRecordAbstract(WebCallback<PrivyRecordAbstractResult> callback) {
    return send<PrivyRecordAbstractCommand>(std::move(callback), {});
}

// `reportId` corresponds to the `reportid` that readSeries stores for each series.
bool WebManager::doPrivyRecordDetail(const std::string& reportId, WebCallback<PrivyRecordDetailResult> callback) {
    return send<PrivyRecordDetailCommand>(std::move(callback), {{"reportid", reportId}});
}

// The counterpart of parseRuleData; a change to the encoding must be made in both. The serialised
// message is binary, so Base64 turns it into text that a request field can carry.
std::string WebManager::getOptionString(const std::vector<QYRULEDATA>& rules) {
    RuleOptionList list;
    for (const QYRULEDATA& rule : rules) {
        // The list owns the new option, so the pointer must not be deleted or kept beyond the life
        // of the list.
        RuleOption* option = list.add_options();
        option->set_id(rule.id);
        option->set_value(rule.value);
    }
    return util::base64::encode(list.SerializeAsString());
}
