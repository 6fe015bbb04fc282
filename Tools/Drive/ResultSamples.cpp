/*
 * Builds fixed result records and the model state that the result screens read beside them. The
 * list from players() ties everything together: a player's index there is the real seat used by
 * sitDown, by the items of a hand and by finish. The figures are written by hand and agree with
 * each other, so a changed score has to be changed in its parts and in the other seats too. finish
 * turns a four- or two-player record into a ResultVO, while the Changsha records are used as they
 * are.
 */
#include "Tools/Drive/ResultSamples.h"

#include "App/Config/Faces.h"
#include "App/Model/OnlineParams.h"
#include "App/Model/UserModel.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"

namespace samples {

namespace {

constexpr int kWinningTile = 0x24;

// Both forms stand for thirteen tiles. Odd seats hold all of them loose; even seats hold seven,
// with a pong and a kong that count as three each. In the even hand 0x22 and 0x23 wait for
// kWinningTile, 0x24. Only even seats have melds, so front() on pongs or kongs is valid for them
// alone.
SeatTiles tilesOf(int seat) {
    if (seat % 2 == 1) return {.hand = {0x00, 0x01, 0x02, 0x05, 0x11, 0x12, 0x13, 0x16, 0x16, 0x21, 0x22, 0x27, 0x28}};
    return {.hand = {0x03, 0x04, 0x05, 0x14, 0x14, 0x22, 0x23},
            .pongs = {0x07},
            .kongs = {{0x18, TILE_PATTERN::Kong, KONG_TYPE::Concealed}}};
}

// Fills in what follows from the seat and the score, so callers leave hu_seat out of hu. A score
// of 26 gives a money change of 2600, at the base point of 100 that finish uses too.
QYRESULTITEM item(int seat, int score, QYHUDATA hu = {}) {
    hu.hu_seat = seat;
    return {.seat = seat, .total_score = score, .money_change = score * 100, .hu_data = std::move(hu)};
}

}  // namespace

std::vector<QYDISPLAYEDINFO> players() {
    const auto player = [](UserId id, const char* name, int face) {
        return QYDISPLAYEDINFO{.userId = id,
                               .nickName = name,
                               .money = 25'800,
                               .avatar = config::getCommonAvatarName(face),
                               .faceUrl = config::getCommonFaceName(face)};
    };
    return {player(3'000'000'001, "湘江夜雨", 0), player(1002, "岳麓山下的老王", 1), player(1003, "橘子洲", 2),
            player(1004, "辣妹子", 3)};
}

void sitDown(PLAY_TYPE playType) {
    app->onlineParams->setReview(false);
    model<OnlineModel>().setPlayType(playType);
    const auto seated = players();
    model<TableModel>().setMyTableUserId(seated.front().userId);
    // Seats follow the order of players(), which must therefore have at least kMaxSeats entries.
    // Seat 0 goes to the first, whose id is also made the user's own below.
    for (int seat = 0; seat < kMaxSeats; ++seat) model<TableModel>().updateUserSeated(seated[seat].userId, seat);

    auto& users = model<UserModel>();
    users.setMyUserId(seated.front().userId);
    users.updateMyNickName(seated.front().nickName);
    users.updateMyAvatar(seated.front().avatar);

    auto& game = model<GameModel>();
    const SeatTiles mine = tilesOf(0);
    game.setHandTiles(0, mine.hand);
    game.addPongTiles(0, mine.pongs.front());
    game.addPatternKong(0, mine.kongs.front());
    game.setHuTile(kWinningTile);
}

QYCSRESULTDATA changShaWin() {
    using enum CS_HU_TYPE;
    QYCSRESULTDATA hand{.base_score = 100, .room_fee = 50, .bird_tiles = {0x14, 0x00}};
    for (const auto& player : players()) {
        hand.items.push_back({.user_id = player.userId,
                              .avatar_name = player.avatar,
                              .avatar_url = player.faceUrl,
                              .nickname = player.nickName});
    }
    // These references are taken only after the loop, because push_back may move the items. The
    // fourth item keeps its default result.
    auto &me = hand.items[0], &firer = hand.items[1], &opposite = hand.items[2];
    hand.bird_user_id = me.user_id;
    me.is_banker = me.is_winner = firer.is_firer = firer.bust = opposite.is_winner = true;
    me.win_multiple = 28;
    me.money_change = 2800;
    me.bird_tiles = hand.bird_tiles;
    me.wins = {{kWinningTile, {OneSuit}, {6}}};
    me.result_lines = {{kWinningTile, {{"上家点炮 清一色", 28}}},
                       {kNoTile, {{"起手胡 板板胡", 3}, {"对家起手胡 缺一色", -1}}}};
    opposite.win_multiple = 12;
    opposite.money_change = 1200;
    opposite.wins = {{kWinningTile, {AllPongs, AllTwoFiveEight}, {6, 6}}};
    // The discarder pays both winners: 28 and 12 make 40, and 2800 and 1200 make 4000. The two
    // result lines below split the 40 in the same way.
    firer.win_multiple = -40;
    firer.money_change = -4000;
    firer.result_lines = {{kWinningTile, {{"点炮给下家 清一色", -28}, {"点炮给上家 碰碰胡 将将胡", -12}}}};
    return hand;
}

QYCSRESULTDATA changShaLoss() {
    QYCSRESULTDATA hand = changShaWin();
    // With the ids exchanged, the user's id belongs to the discarder's item. The bird id has to be
    // set again, or it would still name the user instead of the winner in item 0.
    std::swap(hand.items[0].user_id, hand.items[1].user_id);
    hand.bird_user_id = hand.items[0].user_id;
    return hand;
}

QYRESULTDATA fourPlayerWin() {
    // Each total is the sum of the seat's changes. Seat 0 has 10 for the win, 6 and 1 from the
    // chicks and 9 from the kong, which makes 26; seat 1 has -10, -2, -3 and -3, which makes -18.
    // The four totals add up to zero.
    QYRESULTDATA hand{.firer_seat = 1,
                      .win_type = WIN_TYPE::HotShot,
                      .chick_ids = {0x10, kNoTile, 0x05},
                      .items = {item(0, 26, {.hu_pattern = 4, .ready_pattern = 4, .hu_changes = {{0, 10}, {1, -10}}}),
                                item(1, -18), item(2, -3, {.ready_pattern = 0}), item(3, -5)},
                      .chicks = {{CHICK_TYPE::Charge, 0, kNoSeat, 1, {{0, 6}, {1, -2}, {2, -2}, {3, -2}}},
                                 {CHICK_TYPE::OneBamboo, 1, kNoSeat, 1, {{1, -3}, {0, 1}, {2, 2}}}},
                      .kongs = {{KONG_TYPE::Concealed, 0, kNoSeat, {{0, 9}, {1, -3}, {2, -3}, {3, -3}}}}};
    hand.items[1].bust = true;
    hand.items[1].money_state = 1;
    return hand;
}

QYRESULTDATA fourPlayerLoss() {
    // Seat 2 gets 15 for the win, 2 for the chick, 3 for the kong and 2 for each of the missings,
    // 24 in all. Seat 0 pays 5, 2, 3, 2 and 2, which is 14. A self-drawn win has no discarder,
    // hence kNoSeat.
    return {
        .banker_seat = 2,
        .firer_seat = kNoSeat,
        .win_type = WIN_TYPE::SelfDrawn,
        .items = {item(0, -14), item(1, -5),
                  item(2, 24,
                       {.hu_pattern = 1, .ready_pattern = 1, .hu_changes = {{2, 15}, {0, -5}, {1, -5}, {3, -5}}}),
                  item(3, -5, {.ready_pattern = 0})},
        .chicks = {{CHICK_TYPE::Turn, 2, kNoSeat, 2, {{2, 2}, {0, -2}}}},
        .kongs = {{KONG_TYPE::Concealed, 2, kNoSeat, {{2, 3}, {0, -3}}}},
        .missings = {{MISSING_TYPE::Original, 2, {{2, 2}, {0, -2}}}, {MISSING_TYPE::Checked, 0, {{0, -2}, {2, 2}}}}};
}

QYRESULTDATA twoPlayerWin() {
    return {.firer_seat = 1, .win_type = WIN_TYPE::Discard, .items = {item(0, 4, {.hu_pattern = 0}), item(1, -4)}};
}

RefPtr<ResultVO> finish(const QYRESULTDATA& hand, std::vector<ResultVO::Reason> reasons, SeriesProgress series) {
    model<GameModel>().setResultData(hand);
    model<GameModel>().setWinType(hand.win_type);
    ResultVO::Ranks ranks;
    // One rank for each item, in the order of the items, so a two-player hand gets two. The seat
    // indexes players() and must be 0 to 3.
    for (const auto& each : hand.items)
        ranks.push_back(make<ResultRankVO>(each.seat, players()[each.seat], hand, tilesOf(each.seat)));
    return make<ResultVO>(hand, ranks, ResultVO::Circumstances{kWinningTile, 100, 50, std::move(reasons), series});
}

QYCONTINUERESULT series() {
    // In each row the last number is the sum of the three before it, as in 30 + 12 + 6 = 48, and
    // each column adds up to zero over the four players.
    const auto seated = players();
    return {8,
            1'704'067'200,
            {{seated[0].userId, 30, 12, 6, 48},
             {seated[1].userId, -20, -8, -3, -31},
             {seated[2].userId, 5, -2, -3, 0},
             {seated[3].userId, -15, -2, 0, -17}}};
}

}  // namespace samples
