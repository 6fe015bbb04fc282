/*
 * Turns server notices into calls on the online game, a result record and screen events. User ids
 * are mapped through seatOf, so the rest of the game works with seats. parseResultData combines
 * the notice with the banker and the ready flags held in GameModel. A rejoined board is rebuilt in
 * a fixed order: tiles, marks, turn, then trusteeship with the state of the seats.
 */
#include "Game/Variants/Online/RoreDiGameChannel.h"

#include "App/Util/Lists.h"
#include "Game/Model/GameModel.h"
#include "Game/Online/Channels/BoardReader.h"
#include "Game/Variants/Online/RoreDiOnlineGame.h"

RefPtr<OnlineGame> RoreDiGameChannel::createOnlineGame() const {
    return make<RoreDiOnlineGame>();
}

// The unchecked cast holds because createOnlineGame makes a RoreDiOnlineGame; a subclass that
// overrides it must still return that type or one derived from it.
RoreDiOnlineGame& RoreDiGameChannel::roreDi() const {
    return static_cast<RoreDiOnlineGame&>(onlineGame());
}

void RoreDiGameChannel::OnNTFChickData(const NTFChickData& notice) {
    engine::log("GameChannel::OnNTFChickData >>> type=%d,owner=%lld,firer=%lld,cnt=%d", notice.type(), notice.owner(),
                notice.firer(), notice.cnt());
    roreDi().dealChickData(seatOf(notice.owner()), seatOf(notice.firer()), CHICK_TYPE{notice.type()}, notice.cnt());
}

void RoreDiGameChannel::OnNTFResult(const NTFResult& notice) {
    endHand(notice, &RoreDiGameChannel::parseResultData);
}

// A row of a user without a seat is left out, as no screen could show it.
QYRESULTDATA RoreDiGameChannel::parseResultData(const NTFResult& notice) {
    // Generic because the win, ready, chick, kong and missing-suit messages are distinct types
    // that share a chgs() list.
    const auto changesOf = [](const auto& line) {
        std::vector<QYSCORECHG> changes;
        for (const ScoreChgItem& item : line.chgs()) changes.push_back(parseScoreChg(item));
        return changes;
    };
    const auto& state = model<GameModel>();
    QYRESULTDATA result{.banker_seat = state.getBankerSeat(),
                        .firer_seat = seatOf(notice.firer()),
                        .temporary = notice.temporary() != 0,
                        .duel_relive = notice.duelrelive() != 0,
                        .win_type = WIN_TYPE{notice.wintype()},
                        .result_type = RESULT_TYPE{notice.resulttype()},
                        .chick_ids = listOf(notice.catchids())};
    for (const ResultItem& row : notice.result_list()) {
        const int seat = seatOf(row.userid());
        if (seat != kNoSeat) result.items.push_back(resultItemOf(row, state.getSeatReady(seat)));
    }
    for (const ChickData& chick : notice.chicks()) {
        result.chicks.push_back(
            {CHICK_TYPE{chick.type()}, seatOf(chick.owner()), seatOf(chick.firer()), chick.cnt(), changesOf(chick)});
    }
    for (const PointData& kong : notice.points())
        result.kongs.push_back({KONG_TYPE{kong.type()}, seatOf(kong.owner()), seatOf(kong.firer()), changesOf(kong)});
    for (const MissingSuitData& missing : notice.missings())
        result.missings.push_back({MISSING_TYPE{missing.type()}, seatOf(missing.userid()), changesOf(missing)});

    const auto addTo = [&](const auto& line, int QYHUDATA::*pattern) {
        // The rows must already be in result.items, so this runs after the loop that fills them. A
        // win or ready line whose owner has no row is dropped along with its changes. If a seat
        // has several lines, the last one sets the pattern while the changes of all of them pile
        // up.
        auto* item = util::findBy(result.items, &QYRESULTITEM::seat, seatOf(line.owner()));
        if (!item) return;
        item->hu_data.*pattern = line.patterntype();
        std::ranges::move(changesOf(line), std::back_inserter(item->hu_data.hu_changes));
    };
    for (const WinData& win : notice.wins()) addTo(win, &QYHUDATA::hu_pattern);
    for (const ReadyData& ready : notice.readys()) addTo(ready, &QYHUDATA::ready_pattern);
    return result;
}

void RoreDiGameChannel::OnNTFBoardInfo(const NTFBoardInfo& board) {
    const BoardReader reader(*this, board, m_name, "handtiles");
    // If the tiles cannot be restored, the rest is skipped: no marks, no turn and no
    // NTF_SHOW_BOARD_TILES.
    if (!reader.restoreTiles(board.banker_continue_cnt())) return;
    restoreMarks(board);
    reader.restoreTurn();
    reader.restoreTrusteeship([this](const BoardInfoItem& item) { restoreSeatState(item); });
    OnlineGame::updateBottomCast(board.buttomcasting());
    dispatchEvent(NTF_SHOW_BOARD_TILES);
    engine::log("GameChannel::OnNTFBoardInfo >>> END");
}

// The chick marks, the turned-up chick and the kong counters.
void RoreDiGameChannel::restoreMarks(const NTFBoardInfo& board) const {
    // The mark goes to the owner for Charge but to the firer for Duty, as in dealChickData; the
    // action shown there is not replayed.
    for (const ChickData& chick : board.chicks()) {
        if (CHICK_TYPE{chick.type()} == CHICK_TYPE::Charge)
            dispatchEvent(NTF_ROLE_MARK, {ROLE_MARK::ChargeChick, 1, screenSeatOf(chick.owner())});
        if (CHICK_TYPE{chick.type()} == CHICK_TYPE::Duty)
            dispatchEvent(NTF_ROLE_MARK, {ROLE_MARK::DutyChick, 1, screenSeatOf(chick.firer())});
    }
    roreDi().recoverCatchChick(board.catch_cardid());
    // Each event carries the model's count for that seat and kind rather than a step of one, so
    // two kongs of one kind simply send the same number twice.
    for (const PointData& kong : board.points()) {
        const KONG_TYPE kind{kong.type()};
        dispatchEvent(NTF_ROLE_MARK, {getMarkKong(kind), model<GameModel>().getKongNum(seatOf(kong.owner()), kind),
                                      screenSeatOf(kong.owner())});
    }
}

void RoreDiGameChannel::restoreSeatState(const BoardInfoItem& item) const {
    const int seat = seatOf(item.user_id());
    engine::log("GameChannel::OnNTFBoardInfo seatid=%d, showready=%d", seat, item.showready());
    if (item.showready() == 1) roreDi().dealHandReady(seat, kNoTile);
    engine::log("GameChannel::OnNTFBoardInfo seatid=%d, missingsuit=%d", seat, item.missingsuit());
    // A seat without a missing suit says -1.
    if (item.missingsuit() >= 0 && item.missingsuit() < game::kSuits)
        roreDi().dealSelectMissing(seat, item.missingsuit(), true);
}
