/*
 * Translates the messages of a two-player table into calls on its online game, with user ids
 * turned into seats. The tiles of chows, ready hands and boards are checked first, and a message
 * that fails is dropped. Whether a result, a ready declaration or a board comes directly or in the
 * envelope, it ends in the same code.
 */
#include "Game/Online/Channels/GBERGameChannel.h"

#include "App/Util/Lists.h"
#include "Game/Model/GameModel.h"
#include "Game/Online/Channels/BoardReader.h"
#include "Game/Online/Games/GBEROnlineGame.h"

RefPtr<OnlineGame> GBERGameChannel::createOnlineGame() const {
    return make<GBEROnlineGame>();
}

// The cast holds because createOnlineGame makes a GBEROnlineGame; an override that makes another
// kind of game would break it.
GBEROnlineGame& GBERGameChannel::twoPlayer() const {
    return static_cast<GBEROnlineGame&>(onlineGame());
}

void GBERGameChannel::OnNTFChow(const NTFChow& notice) {
    engine::log("GBERGameChannel::OnNTFChow >>> userid=%llu mintileid=%d tokencardid=%d firer = %llu", notice.userid(),
                notice.mincardid(), notice.tokencardid(), notice.firer());
    if (acceptsChow(notice.mincardid(), notice.tokencardid()))
        twoPlayer().dealChow(seatOf(notice.userid()), notice.mincardid(), notice.tokencardid());
}

// All or nothing: one hand with an unacceptable tile drops the whole notice, so the game never
// gets part of the hands.
void GBERGameChannel::OnN2MJNTFShowReady(const N2MJNTFShowReady& notice) {
    std::vector<QYGBERHANDREADY> hands;
    for (const N2MJShowReadyItem& item : notice.items()) {
        hands.push_back({static_cast<UserId>(item.userid()), listOf(item.cardid())});
        if (!accepts(hands.back().tiles)) return;
    }
    twoPlayer().dealN2HandReady(notice.userid(), hands);
}

// A template, because the direct and the enveloped board are different types with fields of the
// same names. The tiles come first, since restoring them starts the hand anew, and a refused board
// stops here before anything has changed. The event goes out last, when the state is complete.
template <class Board>
void GBERGameChannel::restoreBoard(const Board& board) {
    const BoardReader reader(*this, board, m_name, "handtiles");
    if (!reader.restoreTiles()) return;
    reader.restoreTurn();
    reader.restoreTrusteeship();
    OnlineGame::updateBottomCast(static_cast<int>(board.buttomcasting()));
    dispatchEvent(NTF_SHOW_BOARD_TILES);
    engine::log("GBERGameChannel::OnNTFBoardInfo >>> END");
}

void GBERGameChannel::OnNTFBoardInfo(const NTFBoardInfo& board) {
    restoreBoard(board);
}

// The play type is checked before the message type is looked at, and unwrap runs only once the
// type is known. Envelopes of other kinds are ignored.
void GBERGameChannel::OnNTFSpecialRulePackage(const SpecialRulePackage& envelope) {
    if (PLAY_TYPE{envelope.playtype()} != PLAY_TYPE::TwoPlayer) return;
    switch (SpecialRuleType{envelope.msgtype()}) {
        case SpecialRuleType::National2NTFResult: return OnNational2NTFResult(unwrap<National2NTFResult>(envelope));
        case SpecialRuleType::N2MJNTFShowReady: return OnN2MJNTFShowReady(unwrap<N2MJNTFShowReady>(envelope));
        case SpecialRuleType::N2MJNTFBoardInfo: return restoreBoard(unwrap<N2MJNTFBoardInfo>(envelope));
        default: return;
    }
}

void GBERGameChannel::OnNational2NTFResult(const National2NTFResult& notice) {
    endHand(notice, &GBERGameChannel::parseResultData);
}

// Works in two passes: the rows make one item for each seated user, then each win is added to the
// item of its owner's seat. With several wins for one owner the score changes add up, while the
// pattern is that of the last.
QYGBERRESULTDATA GBERGameChannel::parseResultData(const National2NTFResult& notice) {
    const auto& state = model<GameModel>();
    QYGBERRESULTDATA result{.banker_seat = state.getBankerSeat(),
                            .firer_seat = seatOf(notice.firer()),
                            .temporary = notice.temporary() != 0,
                            .duel_relive = notice.duelrelive() != 0,
                            .win_type = WIN_TYPE{notice.wintype()},
                            .result_type = RESULT_TYPE{notice.resulttype()}};
    for (const National2ResultItem& row : notice.result_list()) {
        engine::log("GBERGameChannel::parseResultData userid=%llu scorechg=%d", row.userid(), row.score_chg());
        const int seat = seatOf(row.userid());
        // A user without a seat gets no item, and getSeatReady is not asked about kNoSeat.
        if (seat != kNoSeat) result.items.push_back(resultItemOf(row, state.getSeatReady(seat)));
    }
    for (const WinData& win : notice.wins()) {
        // Points into result.items, which does not grow during this loop. A win whose owner has no
        // row is skipped.
        auto* item = util::findBy(result.items, &QYGBERRESULTITEM::seat, seatOf(win.owner()));
        if (!item) continue;
        engine::log("GBERGameChannel::parseResultData owneruserid=%llu", win.owner());
        engine::log("GBERGameChannel::parseResultData hutype=%d", win.patterntype());
        engine::log("GBERGameChannel::parseResultData oWin.chas_size=%d", win.chgs_size());
        item->hu_data.hu_pattern = win.patterntype();
        for (const ScoreChgItem& change : win.chgs()) item->hu_data.hu_changes.push_back(parseScoreChg(change));
    }
    return result;
}
