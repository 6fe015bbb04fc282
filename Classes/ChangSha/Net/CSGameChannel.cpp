/*
 * Turns the notices of a Changsha table into calls on the online game, or straight into events
 * where the game has no state to change. Tiles to be shown or moved pass a check first, and a
 * notice that fails it is dropped. The special-rule envelope is opened by its message type and
 * handed to the matching OnParse handler. User ids become real seats for the game and screen seats
 * for events.
 */
#include "ChangSha/Net/CSGameChannel.h"

#include "ChangSha/Model/CSGameModel.h"
#include "ChangSha/Net/CSOnlineGame.h"
#include "ChangSha/Net/CSResultReader.h"
#include "ChangSha/Net/Socket/Protocol/ChangShaProtocol.pb.h"
#include "Game/Online/Channels/BoardReader.h"
#include "Shared/Events/TableEvents.h"

RefPtr<OnlineGame> CSGameChannel::createOnlineGame() const {
    return make<CSOnlineGame>();
}

CSOnlineGame& CSGameChannel::changSha() const {
    // The cast is unchecked. It relies on the channel's game being the one made by
    // createOnlineGame.
    return static_cast<CSOnlineGame&>(onlineGame());
}

void CSGameChannel::OnNTFGameInit(const NTFGameInit& notice) {
    GameChannel::OnNTFGameInit(notice);
    dispatchEvent(NTF_SHOW_TILET);
}

void CSGameChannel::OnNTFPlayCards(const NTFPlayCards& notice) {
    const Tiles tiles = listOf(notice.card_id());
    engine::log("CSGameChannel::OnNTFPlayCards >>> userid=%lld,tiles=%s", notice.user_id(),
                game::getTileNamesByIds(tiles));
    // The type becomes the kind of discard as it stands: 0 is a tile from the hand, 1 the tiles of
    // a kong-yao.
    if (accepts(tiles))
        changSha().dealDiscard(seatOf(notice.user_id()), tiles, CSOnlineGame::DiscardKind{notice.type()});
}

void CSGameChannel::OnNTFCSChow(const NTFCSChow& notice) {
    engine::log("CSGameChannel::OnNTFChow >>> userid=%llu mintileid=%d", notice.userid(), notice.mincardid());
    if (acceptsChow(notice.mincardid(), notice.tokencardid()))
        changSha().dealChow(seatOf(notice.userid()), notice.mincardid(), notice.tokencardid());
}

void CSGameChannel::OnNTFSpecialRulePackage(const SpecialRulePackage& envelope) {
    engine::log("SpecialRulePackage=%d", envelope.msgtype());
    switch (SpecialRuleType{envelope.msgtype()}) {
        case SpecialRuleType::NTFCSWinData: return OnParseWinData(unwrap<NTFCSWinData>(envelope));
        case SpecialRuleType::NTFCSResult: return OnParseResult(unwrap<NTFCSResult>(envelope));
        case SpecialRuleType::NTFHandWin: return OnParseHandWin(unwrap<NTFHandWin>(envelope));
        case SpecialRuleType::NTFKongYao: return OnParseGongYao(unwrap<NTFKongYao>(envelope));
        case SpecialRuleType::NTFKongYaoDrawCard: return OnParseGongYaoDrawCard(unwrap<NTFKongYaoDrawCard>(envelope));
        case SpecialRuleType::NTFHaiDiDrawCard: return OnParseHaiDi(unwrap<NTFHaiDiDrawCard>(envelope));
        case SpecialRuleType::NTFHandWinResult: return OnParseHandWinResult(unwrap<NTFHandWinResult>(envelope));
        case SpecialRuleType::NTFCSBoardInfo: return OnParseBoardInfo(unwrap<NTFCSBoardInfo>(envelope));
        // Message types without a handler here are ignored.
        default: return;
    }
}

void CSGameChannel::OnParseHandWin(const NTFHandWin& notice) {
    const QYVIEWHANDTILES hand{screenSeatOf(notice.userid()), listOf(notice.cards())};
    if (!accepts(hand.tiles)) return;
    dispatchEvent(NTF_SHOW_ACTION, {hand.seat, ACTION_TYPE::HandHu});
    dispatchEvent(NTF_HANDHU_ACTION, hand);
}

void CSGameChannel::OnParseHandWinResult(const NTFHandWinResult& notice) {
    for (const auto& item : notice.results())
        dispatchEvent(NTF_BEAN_CHANGE_ACTION, {screenSeatOf(item.user_id()), item.money_chg()});
}

void CSGameChannel::OnParseGongYao(const NTFKongYao& notice) {
    changSha().dealKongYao(notice.userid());
}

void CSGameChannel::OnParseGongYaoDrawCard(const NTFKongYaoDrawCard& notice) {
    const Tiles tiles = listOf(notice.cardid());
    // The dice are handed on even when empty; the game then skips showing them.
    if (accepts(tiles)) changSha().dealKongYao(notice.userid(), tiles, listOf(notice.dice()));
}

void CSGameChannel::OnParseHaiDi(const NTFHaiDiDrawCard& notice) {
    changSha().dealHaiDi(notice.userid());
}

void CSGameChannel::OnParseBoardInfo(const NTFCSBoardInfo& board) {
    constexpr int kKongYaoUnderWay = 9;
    const BoardReader reader(*this, board, "GameChannel", "handcards");
    // When the tiles cannot be restored the rest is skipped, since the turn and the marks would
    // refer to a table that was not rebuilt.
    if (!reader.restoreTiles()) return;
    dispatchEvent(NTF_SHOW_BOARD_TILES);
    reader.restoreTurn();
    for (const auto& item : board.info_item()) {
        // Commits the player's own hand again after a return to the table. Passing kNoTile keeps
        // it from being announced a second time.
        if (item.mustwin() && isMe(item.user_id())) changSha().dealHandReady(seatOf(item.user_id()), kNoTile);
    }
    reader.restoreTrusteeship();

    const Tiles turnedUp = listOf(board.kongcardids());
    // Only the player whose kong-yao is under way gets its turned-up tiles back on the screen.
    if (board.gamestate() == kKongYaoUnderWay && isMe(board.curruserid()) && accepts(turnedUp))
        dispatchEvent(NTF_KONGYAO_GET_TILED, {SEAT::Self, turnedUp});
}

void CSGameChannel::OnParseWinData(const NTFCSWinData& notice) {
    changSha().dealWinData(CS_WIN_TYPE{notice.resulttype()}, readWinData(notice));
}

void CSGameChannel::OnParseResult(const NTFCSResult& notice) {
    engine::log("CSGameChannel::OnParseResult");
    // The result has to be in the model before result() runs, because that reads the result type
    // from there.
    model<CSGameModel>().setResultData(readResult(notice));
    updateGameInfo(notice);
    changSha().result();
}
