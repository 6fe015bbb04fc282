#pragma once

#include <vector>

#include "App/Model/UserModel.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Game/Online/Games/TokenGrant.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Net/Socket/Protocol/rulesProtocol.pb.h"
#include "Shared/Records/ResultRecords.h"

// What the game channels need to read the server's messages.

// Both are kNoSeat for a user without a seat.
int seatOf(UserId userId);
int screenSeatOf(UserId userId);
bool isMe(UserId userId);

inline constexpr int kLargestHand = 14;

bool isTile(int id);
// Whether these are tiles, and no more than a hand holds. A message that fails a check is logged, and must be dropped.
bool accepts(const std::vector<int>& tiles);
bool acceptsChow(int lowest, int claimed);

inline std::vector<int> listOf(const google::protobuf::RepeatedField<int>& numbers) {
    return {numbers.begin(), numbers.end()};
}

std::vector<TokenGrant::Cards> tokenCardsOf(const google::protobuf::RepeatedPtrField<TokenCardsItem>& items);

// The content of an envelope, as far as it can be read.
template <class Message>
Message unwrap(const SpecialRulePackage& envelope) {
    Message message;
    message.ParsePartialFromString(envelope.msgcontent());
    return message;
}

// Adds a result of any rules to the statistics of its players. Their beans change by notices of their own.
template <class Result>
void updateGameInfo(const Result& result) {
    for (const auto& row : result.result_list()) {
        QYGAMEINFO info = model<UserModel>().getGameInfo(row.userid());
        info.score += row.score_chg();
        info.games += row.game_chg();
        info.wins += row.win_chg();
        info.losses += row.lose_chg();
        info.draws += row.draw_chg();
        info.escapes += row.escape_chg();
        info.breaks += row.break_chg();
        model<UserModel>().updateGameInfo(info);
    }
}

// One player's row of a result under any rules but Changsha, as yet without a win.
template <class Row>
QYRESULTITEM resultItemOf(const Row& row, bool hasDeclaredReady) {
    const int seat = seatOf(row.userid());
    return {.seat = seat,
            .total_score = row.score_chg(),
            .room_cost = row.roomcost_mm_chg(),
            .money_change = row.last_mm_chg(),
            .money_change_total = row.mm_chg(),
            .bust = row.is_bust() != 0,
            .escaped = row.escape_chg() > 0,
            .hand_ready = hasDeclaredReady,
            .money_state = row.money_state(),
            .hu_data = {.hu_seat = seat}};
}
