// The notices of a hand that all rules have.

#include "Account/Model/RemoteModel.h"
#include "Game/Online/Channels/GameChannel.h"
#include "Game/Online/Channels/Messages.h"
#include "Game/Online/Games/OnlineGame.h"
#include "Shared/Events/ResultEvents.h"

// The banker comes as a user id and is turned into a seat before the game sees it. m_game is used
// without a test here and in the other notices of the hand, so they may arrive only while the
// channel is attached.
void GameChannel::OnNTFGameInit(const NTFGameInit& notice) {
    engine::log("%s::OnNTFGameInit >>> bankerid=%llu,bankercount=%d,bottomcast=%d", m_name, notice.banker_userid(),
                notice.banker_continue_cnt(), notice.buttomcasting());
    m_game->initGame(seatOf(notice.banker_userid()), notice.banker_continue_cnt());
    // Playing lasts until the GameEnd table event sets the state back to Seated.
    model<RemoteModel>().setOnlineState(OnlineState::Playing);
    // Handed over only after initGame, so that it applies to the hand that has just been set up.
    m_game->updateBottomCast(notice.buttomcasting());
}

void GameChannel::OnNTFDicePoint(const NTFDicePoint& notice) {
    engine::log("%s::OnNTFDicePoint >>> dicepoint1=%d,dicepoint2=%d", m_name, notice.dicepoint1(), notice.dicepoint2());
    m_game->dealDice(notice.dicepoint1(), notice.dicepoint2());
}

// Whomever it names, the tiles are the player's.
void GameChannel::OnNTFDealCards(const NTFDealCards& notice) {
    engine::log("%s::OnNTFDealCards >>> userid=%lld", m_name, notice.userid());
    const Tiles tiles = listOf(notice.card_id());
    // The deal is taken whole or not at all: if the tiles are refused, neither call below runs.
    if (!accepts(tiles)) return;
    // deal takes no tiles itself, so they have to be stored before it is called.
    m_game->setDealTiles(tiles);
    m_game->deal();
}

// Of several users the token is the player's if the player is among them, and otherwise the first one's.
void GameChannel::OnNTFToken(const NTFToken& notice) {
    engine::log("%s::OnNTFToken >>> tokens_size=%d", m_name, notice.tokens_size());
    TokenGrant grant{.kinds = listOf(notice.tokens()), .cards = tokenCardsOf(notice.tokencards())};
    for (int i = 0; i < notice.userid_size(); ++i) {
        engine::log("%s::OnNTFToken >>> inx=%d/%d, userid=%llu", m_name, i + 1, notice.userid_size(), notice.userid(i));
        // With the ids 7, 3, 9 and the player being 3, the first pass stores 7, the second
        // replaces it with 3, and 9 changes nothing. With 7 and 9 alone it stays 7. An empty list
        // leaves the user at the default of TokenGrant.
        if (i == 0 || isMe(notice.userid(i))) grant.user = notice.userid(i);
    }
    for (int i = 0; i < notice.tokens_size(); ++i)
        engine::log("%s::OnNTFToken >>> typeinx=%d/%d, type=%d", m_name, i + 1, notice.tokens_size(), notice.tokens(i));
    for (const auto& [token, tiles] : grant.cards)
        engine::log("%s::OnNTFToken >>> token=%d tileids=%s", m_name, token, game::getTileNamesByIds(tiles));
    m_game->updateToken(grant);
}

void GameChannel::OnNTFDrawCard(const NTFDrawCard& notice) {
    const int tile = notice.cardid();
    engine::log("%s::OnNTFDrawCard >>> userid=%lld, cardid=%s", m_name, notice.userid(), game::getTileNameById(tile));
    // Another player's draw may come without its tile, and is then passed on as kNoTile so that
    // the game still learns who drew. The player's own draw has no such exception and must pass
    // accepts.
    const bool isHidden = tile == kNoTile && !isMe(notice.userid());
    if (isHidden || accepts({tile})) m_game->dealGrab(seatOf(notice.userid()), tile);
}

void GameChannel::OnNTFPong(const NTFPong& notice) {
    const int tile = notice.cardid();
    engine::log("%s::OnNTFPong >>> userid=%lld,tile=%s", m_name, notice.userid(), game::getTileNameById(tile));
    // A refused tile drops the whole notice, so the game never hears of a pong without a valid
    // tile.
    if (accepts({tile})) m_game->dealPong(seatOf(notice.userid()), tile);
}

void GameChannel::OnNTFKong(const NTFKong& notice) {
    const int tile = notice.cardid();
    engine::log("%s::OnNTFKong >>> userid=%lld,tile=%s,type=%d", m_name, notice.userid(), game::getTileNameById(tile),
                notice.kongtype());
    if (accepts({tile})) m_game->dealKong(seatOf(notice.userid()), tile, KONG_TYPE{notice.kongtype()});
}

void GameChannel::OnNTFPass(const NTFPass& notice) {
    engine::log("%s::OnNTFPass >>> userid=%lld", m_name, notice.user_id());
    m_game->dealPass(seatOf(notice.user_id()));
}

void GameChannel::OnNTFShowReady(const NTFShowReady& notice) {
    engine::log("%s::OnNTFShowReady >>> userid=%lld,tileid=%d", m_name, notice.userid(), notice.cardid());
    m_game->dealHandReady(seatOf(notice.userid()), notice.cardid());
}

void GameChannel::OnNTFRemainCount(const NTFRemainCount& notice) {
    engine::log("GameChannel::OnNTFRemainCount >>> %d", notice.count());
    m_game->dealRemainCount(notice.count());
}

// A seat that is listed twice keeps its first item.
void GameChannel::OnNTFShowHandCards(const NTFShowHandCards& notice) {
    engine::log("GameChannel::OnNTFShowHandCards >>>");
    // Both maps are keyed by seat, and each seat that is listed gets an entry in both.
    std::map<int, Tiles> hands;
    std::map<int, int> winTiles;
    int lastWinTile = kNoTile;
    for (const ShowHandCardsItem& item : notice.handcards_list()) {
        const Tiles tiles = listOf(item.cardid());
        engine::log("GameChannel::OnNTFShowHandCards >>> userid=%lld,tiles=%s", item.userid(),
                    game::getTileNamesByIds(tiles));
        // One refused hand cancels the whole showing: the hands gathered so far are local and go
        // with the return, so the game never gets a part of the table.
        if (!accepts(tiles)) return;
        // An id that is no tile becomes kNoTile, so a seat that did not win still has an entry in
        // winTiles and the game can tell the two apart by that value.
        const int winTile = isTile(item.wincardid()) ? item.wincardid() : kNoTile;
        hands.emplace(seatOf(item.userid()), tiles);
        winTiles.emplace(seatOf(item.userid()), winTile);
        // The last item with a winning tile decides. If the items carry 12, none and 30, the
        // result is 30; if they carry 12 and none, it stays 12. With no winner it is kNoTile.
        if (winTile != kNoTile) lastWinTile = winTile;
    }
    m_game->dealShowHand(hands, winTiles, lastWinTile);
}

void GameChannel::OnNTFContinueSchedule(const NTFContinueSchedule& notice) {
    engine::log("GameChannel::OnNTFContinueSchedule >>> count_all=%d, count_idx=%d", notice.count_all(),
                notice.count_idx());
    m_game->dealContinueSchedule(notice.count_all(), notice.count_idx());
}

void GameChannel::OnNTFContinueResult(const NTFPrivyReport& report) {
    engine::log("GameChannel::OnNTFContinueResult >>> total_games=%d", report.total_games());
    engine::log("GameChannel::OnNTFContinueResult >>> starttime=%d", report.starttime());
    // The items are added below in the order of the report, and keep user ids, not seats.
    QYCONTINUERESULT series{report.total_games(), report.starttime()};
    for (const PrivyReportItem& item : report.report_list()) {
        series.items.push_back({static_cast<UserId>(item.userid()), item.win_score(), item.chick_score(),
                                item.point_score(), item.score()});
    }
    // Unlike the other notices of the hand, this one does not touch m_game: the result of the
    // series goes out as an event.
    dispatchEvent(NTF_CONTINUE_RESULT, series);
}

// Static and free of the game, so a subclass can use it while it parses a result. The change keeps
// its sign.
QYSCORECHG GameChannel::parseScoreChg(const ScoreChgItem& item) {
    return {seatOf(item.userid()), item.chg()};
}
