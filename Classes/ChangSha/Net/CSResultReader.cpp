/*
 * Builds result records from the two notices that end a hand. Both readers skip unseated and
 * repeated users, then fill in roles and tiles through the same helper. The full result takes its
 * items from the money rows, adds the scoring to the items found, has the result lines worked out,
 * and is sorted last. Ids that are no tiles are dropped from birds, hands and winning tiles alike.
 */
#include "ChangSha/Net/CSResultReader.h"

#include "App/Model/UserModel.h"
#include "App/Util/Lists.h"
#include "ChangSha/Rules/CSScoring.h"
#include "Game/Online/Channels/Messages.h"

namespace {

// Whether the record still lacks an item for a seated user.
bool awaits(const QYCSRESULTDATA& result, UserId userId) {
    // The second test keeps the first of two entries for the same user.
    return screenSeatOf(userId) != kNoSeat && !result.findItem(userId);
}

std::vector<int> tilesOf(const google::protobuf::RepeatedField<int>& ids) {
    return util::filter(listOf(ids), isTile);
}

void readRoles(const CSWinDataItem& data, QYCSRESULTITEM& item) {
    item.is_winner = data.iswin();
    item.is_firer = data.isfire();
    item.bird_tiles = tilesOf(data.birdcards());
    item.hand_tiles = tilesOf(data.handcards());
    item.hu_tiles = tilesOf(data.hucards());
}

std::vector<QYCSWINITEM> winsOf(const google::protobuf::RepeatedPtrField<CSWinItem>& wins) {
    std::vector<QYCSWINITEM> items;
    for (const CSWinItem& win : wins) {
        // The reference stays valid for this round only, as the next emplace_back may move the
        // items.
        QYCSWINITEM& item = items.emplace_back(win.wincardid());
        for (const int type : win.wintypes()) item.hu_types.push_back(CS_HU_TYPE{type});
        // Multiples are copied in the order sent, beside the patterns read just above.
        item.multiples = listOf(win.winmults());
    }
    return items;
}

void readScoring(const CSWinDataItem& data, QYCSRESULTITEM& item) {
    readRoles(data, item);
    item.is_banker = data.isbanker();
    item.is_hand_winner = data.ishandwin();
    item.win_multiple = data.win_total_mult();
    item.hand_win_multiple = data.handwin_total_mult();
    item.wins = winsOf(data.wins());
    item.hand_wins = winsOf(data.handwins());
}

QYCSRESULTITEM itemOf(const ResultItem& row) {
    // Name and picture come from the local user model; the row supplies only the money, the score
    // and the states.
    const QYDISPLAYEDINFO player = model<UserModel>().getDisplayedInfo(row.userid());
    return {.user_id = player.userId,
            .avatar_name = player.avatar,
            .avatar_url = player.faceUrl,
            .nickname = player.nickName,
            .money_change = row.last_mm_chg(),
            .total_score = row.score_chg(),
            .bust = row.is_bust() != 0,
            .money_state = row.money_state()};
}

// The server sends the patterns; who pays what for them is worked out here, by screen seat.
void addResultLines(QYCSRESULTDATA& result) {
    std::map<int, std::vector<CS_HU_TYPE>> handWins;
    std::map<int, std::vector<QYCSHUTYPE>> wins;
    std::map<int, std::vector<int>> birds;
    for (int seat = 0; seat < kMaxSeats; ++seat) {
        // Indexing creates an empty entry, so the scoring finds all seats in each map, even one
        // without a player.
        handWins[seat];
        wins[seat];
        birds[seat];
    }
    bool isSelfDrawn = true;
    for (const QYCSRESULTITEM& item : result.items) {
        const int seat = screenSeatOf(item.user_id);
        // The hand counts as self-drawn unless an item is both marked as firer and named as firer
        // by the notice itself.
        if (item.is_firer && item.user_id == result.firer_user_id) isSelfDrawn = false;
        // Only the first start-of-hand win of a user is used for the lines, whereas all ordinary
        // wins are collected.
        if (!item.hand_wins.empty()) handWins[seat] = item.hand_wins.front().hu_types;
        for (const QYCSWINITEM& win : item.wins) wins[seat].push_back({win.win_tile, win.hu_types});
        birds[seat] = item.bird_tiles;
    }
    const auto lines = config::getPlayerResultList(
        screenSeatOf(result.banker_user_id), screenSeatOf(result.firer_user_id), handWins, wins, birds, isSelfDrawn);
    // The lines are added by index, so the items must not be reordered inside this loop.
    for (std::size_t i = 0; i < result.items.size(); ++i)
        config::addResultDesList(result, i, lines, screenSeatOf(result.items[i].user_id));
}

}  // namespace

QYCSRESULTDATA readWinData(const NTFCSWinData& notice) {
    QYCSRESULTDATA result;
    result.bird_user_id = notice.birduserid();
    result.bird_tiles = tilesOf(notice.birdcards());
    for (const CSWinDataItem& data : notice.windatas()) {
        if (!awaits(result, data.userid())) continue;
        // The item is created with its user id at once, so that awaits recognises a repeated entry
        // in the next round.
        readRoles(data, result.items.emplace_back(data.userid()));
        // This notice has no firer field read here; the firer is taken from the marked entry, the
        // last one if several are marked.
        if (data.isfire()) result.firer_user_id = data.userid();
    }
    return result;
}

QYCSRESULTDATA readResult(const NTFCSResult& notice) {
    QYCSRESULTDATA result;
    result.base_score = notice.basescore();
    result.banker_user_id = notice.banker();
    result.result_type = RESULT_TYPE{notice.resulttype()};
    result.firer_user_id = notice.firer();
    result.bird_user_id = notice.birduserid();
    result.bird_tiles = tilesOf(notice.birdcards());

    for (const ResultItem& row : notice.result_list()) {
        if (!awaits(result, row.userid())) continue;
        result.items.push_back(itemOf(row));
        // Overwritten by each accepted row, so the fee of the last one remains.
        result.room_fee = row.roomcost_mm_chg();
    }
    for (const CSWinDataItem& data : notice.windatas()) {
        // Scoring for a user without a money row finds no item and is dropped.
        if (auto* item = util::findBy(result.items, &QYCSRESULTITEM::user_id, static_cast<UserId>(data.userid())))
            readScoring(data, *item);
    }
    addResultLines(result);
    // Starts with screen seat 0 and then goes through the seats downwards. With four seats, the
    // seats 0, 1, 2, 3 get the keys 0, 3, 2, 1, which gives the order 0, 3, 2, 1. The remainder is
    // what keeps seat 0 in front, as its key would otherwise be 4.
    std::ranges::sort(result.items, {},
                      [](const QYCSRESULTITEM& item) { return (kMaxSeats - screenSeatOf(item.user_id)) % kMaxSeats; });
    return result;
}
