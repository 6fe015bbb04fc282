// The course of a hand, as far as all rules have it in common.

#include "App/Model/UserModel.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Game/Online/Games/OnlineGame.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Match/Model/DuelMatchModel.h"
#include "Shared/Events/FreeMoneyEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/ResultEvents.h"
#include "Shared/Events/SevenDaysEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Shared/Events/TaskEvents.h"
#include "Shop/Model/FreeMoneyModel.h"
#include "Welfare/Model/SevenDaysGiftBagModel.h"

// Runs the part of a hand that the rules share, from the reset to the result. The server's notices
// drive it: each method writes the state first and then tells the views. A token says what a user
// may do; updateToken() breaks it into kinds, and applyToken() either starts a draw or discard or
// collects options, which offerOptions() shows. The last token is kept, so that checkTokenOption()
// can hand it back when automatic play ends. A discard on show is held in m_pendingTilePlay until
// a draw, a claim or the result ends it. State uses real seats, so they are converted for notices
// that expect screen seats.
void OnlineGame::initGame(int bankerSeat, int bankerCount) {
    engine::log("%s::initGame", m_name);
    // The reset has to precede the setters below, or it could wipe the banker and the step they
    // store.
    m_state.reset();
    m_state.setProcess(PROCESS::Start);
    m_state.setBankerSeat(bankerSeat);
    m_state.setBankerCount(bankerCount);
    // The banker alone gets one more tile in the count here; later draws are counted in
    // applyToken().
    m_state.addHandTilesNum(bankerSeat);

    auto& session = model<OnlineModel>();
    // With this flag off, wantsAnotherTable() returns false, so a regrouping during the hand does
    // not start a search for a table.
    session.setAutoReady(false);
    session.setChangeTable(false);
    session.setGameReconnect(false);
    m_table.setGameState(TableModel::GameState::Playing);

    m_kongFlag = false;
    m_pendingTilePlay = {};
    start();
}

void OnlineGame::start() {
    updateProcess(PROCESS::Start);
    dispatchEvent(NTF_ROLE_MARK, {ROLE_MARK::Banker, m_state.getBankerCount(), screenSeatOf(m_state.getBankerSeat())});
    updateAllSeatState();
}

void OnlineGame::updateProcess(PROCESS step, int countdown, int screenSeat) {
    dispatchEvent(NTF_PROCESS, {step, countdown, screenSeat});
}

void OnlineGame::dealDice(int first, int second) {
    engine::log("%s::dealDice", m_name);
    m_state.setDices({first, second});
}

void OnlineGame::setDealTiles(const Tiles& tiles) {
    engine::log("%s::setDealCards >>> %s", m_name, game::getTileNamesByIds(tiles));
    m_state.setMyHandTiles(tiles);
}

void OnlineGame::deal() {
    engine::log("%s::deal >>>", m_name);
    m_state.setProcess(PROCESS::Deal);
    dispatchEvent(NTF_DICE_BEGIN);
}

void OnlineGame::dealRemainCount(int count) {
    m_state.setRemainTiles(count);
    dispatchEvent(NTF_TILE_REMAIN, count);
}

void OnlineGame::dealContinueSchedule(int total, int current) {
    m_gameModel.setContinueSchedule(total, current);
    dispatchEvent(NTF_CONTINUE_SCHEDULE, {total, current});
}

// Replaces whatever the previous token left, so options never pile up from one token to the next.
// The options are only collected here; showing them takes a call of offerOptions().
void OnlineGame::updateToken(const TokenGrant& grant) {
    engine::log("OnlineGame::updateToken >>> tokensize=%ld, mine=%s, userid=%llu", std::ssize(grant.kinds),
                grant.user == m_table.getMyTableUserId() ? "true" : "false", grant.user);
    m_pendingTokens = grant.kinds;
    // Set before the loop, because applyToken() and addOption() read the seat from it.
    m_tokenOption = {.seat = m_table.getUserRealSeat(grant.user)};
    m_pendingProcesses.clear();
    for (const int kind : grant.kinds) applyToken(kind, grant);
}

// A draw raises the count for whichever seat holds the token, while the tile itself comes through
// dealGrab(). A seat counted at 13 goes to 14 here, and recordDiscard() brings it back to 13.
// Kinds without a case are ignored.
void OnlineGame::applyToken(int kind, const TokenGrant& grant) {
    const int seat = m_tokenOption.seat;
    switch (TOKEN_TYPE{kind}) {
        case TOKEN_TYPE::Discard: m_state.setCurSeat(seat); return discard();
        case TOKEN_TYPE::Grab:
            m_state.setCurSeat(seat);
            m_state.addHandTilesNum(seat);
            return grab();
        case TOKEN_TYPE::Hu:
            updateHuTile(grant.getTokenTiles(kind));
            return addOption(OPT_TYPE::Hu, PROCESS::Hu, grant.getTokenTiles(kind));
        case TOKEN_TYPE::Pong: return addOption(OPT_TYPE::Pong, PROCESS::Pong, grant.getTokenTiles(kind));
        case TOKEN_TYPE::Kong: return addOption(OPT_TYPE::Kong, PROCESS::Kong, grant.getTokenTiles(kind));
        default: return;
    }
}

// An empty list leaves the earlier tile in place, and the test also guards front(), which must not
// be called on an empty vector.
void OnlineGame::updateHuTile(const Tiles& tiles) {
    if (!tiles.empty()) m_gameModel.setHuTile(tiles.front());
}

// Steps and options are pushed together, so the same index in both lists means the same choice.
void OnlineGame::addOption(OPT_TYPE option, PROCESS step, Tiles tiles) {
    m_pendingProcesses.push_back(step);
    m_tokenOption.options.push_back(option);
    m_tokenOption.option_tiles.emplace(option, std::move(tiles));
    m_state.setTokenSeat(m_tokenOption.seat);
}

bool OnlineGame::hasOwnOptions() const {
    return isMine(m_tokenOption.seat) && !m_tokenOption.options.empty();
}

void OnlineGame::offerOptions() {
    dispatchEvent(NTF_OPTION_TOKEN, m_tokenOption);
    onTokenOption();
}

void OnlineGame::onTokenOption() {
    // addOption() sets the token seat only when there is an option, so the seat may still be that
    // of an earlier token. The test for pending steps covers that case.
    if (!isMine(m_state.getTokenSeat()) || m_pendingProcesses.empty()) return;
    // Only the first step is announced, however many options there are: if Hu was granted before
    // Pong, the countdown runs under Hu.
    updateProcess(m_pendingProcesses.front(), room().selecttime, SEAT::Self);
    onAwaitingPlayer(room().selecttime);
}

// Gives back what the last token granted while the server was playing for the player.
void OnlineGame::checkTokenOption() {
    if (!isMine(m_tokenOption.seat)) return;
    // afterDiscard() empties this list, so a discard that has already been made is not asked for
    // again.
    for (const int kind : m_pendingTokens) {
        engine::log("%s::checkTokenOption >>> current token=%d", m_name, kind);
        if (TOKEN_TYPE{kind} == TOKEN_TYPE::Discard) dispatchDiscard();
    }
    // Sent directly rather than through offerOptions(), so the options reappear without a new
    // countdown or another call of onAwaitingPlayer().
    if (hasOwnOptions()) dispatchEvent(NTF_OPTION_TOKEN, m_tokenOption);
}

void OnlineGame::trusteeship(TRUSTEESHIP code) {
    engine::log("%s::trusteeship >>> code=%d", m_name, static_cast<int>(code));
    const bool on = code == TRUSTEESHIP::On;
    // Once the hand is declared ready, the trusteeship flag stays untouched and no change is
    // announced; switching on merely clears the options.
    if (m_state.getHandReady()) {
        engine::log("OnlineGame::trusteeship >>> handready=true");
        if (on) dispatchEvent(NTF_OPTION_CLEAR);
        return;
    }
    m_state.setTrusteeship(on);
    dispatchEvent(NTF_UPDATE_TRUSTEESHIP);
    dispatchEvent(NTF_TABLE_TIP_CLEAR);
    if (!on) checkTokenOption();
}

void OnlineGame::autoPlay(bool on) {
    engine::log("%s::autoPlay >>> autoplay=%s", m_name, on ? "true" : "false");
    m_state.setAutoPlay(on);
    dispatchEvent(NTF_OPTION_AUTO, on);
    dispatchEvent(NTF_OPTION_CLEAR);
    // The options are restored after NTF_OPTION_CLEAR, which would otherwise take them away again.
    if (!on) checkTokenOption();
}

// The player's own draw comes with its tile, in a notice of its own.
void OnlineGame::grab() {
    // A draw means that nobody claimed the discard on show, so it is ended first.
    dispatchTilePlayEnd();
    if (!isMine(m_state.getCurSeat())) dispatchEvent(NTF_TILE_GRAB, {screenSeatOf(m_state.getCurSeat()), kNoTile});
}

// For the player only the tile is added, as the count already rose with the token. kNoTile, an
// unseen draw, does not overwrite the last known tile.
void OnlineGame::dealGrab(int seat, int tile) {
    if (isMine(seat)) m_state.addHandTiles(seat, tile);
    if (tile != kNoTile) m_state.setCurGrabTile(tile);
    dispatchEvent(NTF_TILE_GRAB, {screenSeatOf(seat), tile});
}

// While the system plays for the player, neither the discard prompt nor the waiting hook runs, but
// the step and its countdown are still announced.
void OnlineGame::discard() {
    const int seat = m_state.getCurSeat();
    if (isMine(seat) && !m_state.getSystemPlay()) {
        dispatchDiscard();
        onAwaitingPlayer(room().play_time);
    }
    updateProcess(PROCESS::Discard, room().play_time, screenSeatOf(seat));
}

void OnlineGame::dispatchDiscard() {
    dispatchEvent(NTF_OPTION_DISCARD);
    dispatchEvent(NTF_READY_HAND_TILE);
}

// However many tiles are laid out, the seat held one.
void OnlineGame::recordDiscard(int seat, const Tiles& tiles) {
    for (const int tile : tiles) {
        m_state.addOutTiles(seat, tile);
        // With several tiles the last one stays current: after {5, 8} it is 8.
        m_state.setCurDiscardTile(tile);
    }
    m_state.updateSeatFirst(seat, false);
    m_state.deleteHandTilesNum(seat, 1);
}

// Clearing the tokens and the kong flag applies to a discard from any seat; the last two notices
// concern only the player's own.
void OnlineGame::afterDiscard(int seat) {
    m_pendingTokens.clear();
    m_kongFlag = false;
    dispatchEvent(NTF_READY_HAND_PANEL);
    if (!isMine(seat)) return;
    dispatchEvent(NTF_HIDE_READ_OUT_TILE);
    dispatchEvent(NTF_TABLE_TIP_CLEAR);
}

void OnlineGame::showTilePlay(QYTILEPLAY play) {
    m_pendingTilePlay = std::move(play);
    dispatchEvent(NTF_TILE_PLAY, m_pendingTilePlay);
}

void OnlineGame::dispatchTilePlayEnd() {
    // The exchange empties the member before the event is sent, so a listener that calls back
    // finds nothing pending, and a second call sends nothing.
    if (m_pendingTilePlay.seat != kNoSeat) dispatchEvent(NTF_TILE_PLAY_END, std::exchange(m_pendingTilePlay, {}));
}

void OnlineGame::dealPass(int seat) {
    m_gameModel.updateSeatFirst(seat, false);
}

// The current seat is still the one that discarded, so the claimed tile is taken from its
// discards. The other two tiles of the three come from the claimer's hand.
void OnlineGame::dealPong(int seat, int tile) {
    beginClaim();
    m_state.deleteOutTiles(m_state.getCurSeat(), tile);
    m_state.addPongTiles(seat, tile);
    takeFromHand(seat, {tile, tile});
    showClaim(ACTION_TYPE::Pong, NTF_TILE_PONG, {screenSeatOf(seat), tile, TILE_PATTERN::Pong});
}

void OnlineGame::dealKong(int seat, int tile, KONG_TYPE kind) {
    beginClaim();
    logicKong(seat, tile, kind);
    showClaim(ACTION_TYPE::Kong, NTF_TILE_KONG, {screenSeatOf(seat), tile, TILE_PATTERN::Kong, kind});
}

// The hand gives what the kong still lacks: one tile for Added, where the pong already holds
// three, and three for Exposed, where the discard is the fourth. Other kinds take all
// game::kCopies from the hand. The flag set here lasts until the next discard or hand.
void OnlineGame::logicKong(int seat, int tile, KONG_TYPE kind) {
    m_kongFlag = true;
    if (kind == KONG_TYPE::Added) m_state.deletePongTiles(seat, tile);
    if (kind == KONG_TYPE::Exposed) m_state.deleteOutTiles(m_state.getCurSeat(), tile);
    const std::size_t fromHand = kind == KONG_TYPE::Added ? 1 : kind == KONG_TYPE::Exposed ? 3 : game::kCopies;
    // The parentheses matter: they make fromHand copies of the tile, while braces would ask for a
    // list of two numbers.
    takeFromHand(seat, Tiles(fromHand, tile));
    m_state.addPatternKong(seat, {tile, TILE_PATTERN::Kong, kind});
}

// The full chow is stored for the seat, but only the tiles from getBrightChowTileIds() leave the
// hand and lower the count.
void OnlineGame::claimChow(int seat, int lowest, int claimed, int shownTile) {
    beginClaim();
    const Tiles chow = game::getChowTileIds(lowest, claimed);
    m_state.deleteOutTiles(m_state.getCurSeat(), claimed);
    m_state.addChowTiles(seat, chow);
    takeFromHand(seat, game::getBrightChowTileIds(lowest, claimed));
    showClaim(ACTION_TYPE::Chow, NTF_TILE_CHOW,
              {screenSeatOf(seat), shownTile, TILE_PATTERN::Chow, KONG_TYPE::None, chow});
}

// The count falls for any seat, but tiles are removed only from the player's own hand. A repeated
// tile is removed once per entry, so {tile, tile} takes two.
void OnlineGame::takeFromHand(int seat, const Tiles& tiles) {
    m_state.updateSeatFirst(seat, false);
    m_state.deleteHandTilesNum(seat, static_cast<int>(tiles.size()));
    if (!isMine(seat)) return;
    for (const int tile : tiles) m_state.deleteHandTiles(seat, tile, 1);
}

void OnlineGame::showClaim(ACTION_TYPE action, Event<QYTILEPLAY> event, const QYTILEPLAY& play) const {
    dispatchEvent(NTF_SHOW_ACTION, {play.seat, action});
    dispatchEvent(event, play);
    dispatchEvent(NTF_READY_HAND_PANEL);
    // Refreshes the discards of the current seat, given as a real seat, whereas play.seat is a
    // screen seat.
    dispatchRefreshOutTile(m_state.getCurSeat());
}

void OnlineGame::dispatchRefreshOutTile(int seat) {
    dispatchEvent(NTF_TILE_REFRESH_OUT, seat);
}

// With isShown false, the state and the step still change; only the action and the mark are left
// out.
void OnlineGame::declareReady(int seat, bool isShown) {
    m_state.updateSeatReady(seat, true);
    m_state.updateSeatFirst(seat, false);
    if (isShown) showHandReady(screenSeatOf(seat));
    updateProcess(PROCESS::HandReady, kNoCountdown, screenSeatOf(seat));
}

void OnlineGame::showHandReady(int screenSeat) {
    dispatchEvent(NTF_SHOW_ACTION, {screenSeat, ACTION_TYPE::Ready});
    dispatchEvent(NTF_ROLE_MARK, {ROLE_MARK::Ready, 0, screenSeat});
}

void OnlineGame::showFirer(int screenSeat) {
    dispatchEvent(NTF_SHOW_ACTION, {screenSeat, ACTION_TYPE::Fire});
    dispatchEvent(NTF_REMOVE_TILESTAND, screenSeat);
}

// The notice carries no tiles, so the hands and the winning tile must be in the state before it
// goes out.
void OnlineGame::dealShowHand(const std::map<int, Tiles>& hands, const std::map<int, int>&, int lastWinTile) {
    for (const auto& [seat, tiles] : hands) m_state.setHandTiles(seat, tiles);
    m_state.setHuTile(lastWinTile);
    dispatchEvent(NTF_UPDATE_AFTER_HU);
}

void OnlineGame::updateBoardDeals(const Tiles& tiles) {
    setDealTiles(tiles);
    if (!tiles.empty()) dispatchEvent(NTF_UPDATE_DECK);
}

// A discard that may still be claimed is held up again.
void OnlineGame::updateBoardLastTile(const TokenGrant& grant, UserId currentUser) {
    m_state.setCurSeat(m_table.getUserRealSeat(currentUser));
    const int seat = m_table.getUserTopoSeat(currentUser);
    // Pong always refers to a discard. Hu and Kong can also concern the holder's own tiles, so
    // they count only if the token belongs to someone other than the current user: Hu granted to B
    // after A's play holds A's tile up, Hu granted to A does not.
    const auto claim = std::ranges::find_if(grant.kinds, [&](int kind) {
        const TOKEN_TYPE type{kind};
        return type == TOKEN_TYPE::Pong ||
               ((type == TOKEN_TYPE::Hu || type == TOKEN_TYPE::Kong) && grant.user != currentUser);
    });
    if (const Tiles tiles = claim == grant.kinds.end() ? Tiles{} : grant.getTokenTiles(*claim); !tiles.empty()) {
        // Kept as pending, so that the next draw or claim ends it just like a discard seen live.
        m_pendingTilePlay = {seat, tiles.front()};
        dispatchEvent(NTF_TILE_PLAY_BEGIN, m_pendingTilePlay);
    }
    dispatchEvent(NTF_READY_HAND_PANEL);
    updateProcess(PROCESS::Discard, room().selecttime, seat);
}

void OnlineGame::announceResult(RESULT_TYPE type) {
    dispatchTilePlayEnd();
    model<LocalStorageModel>().addRecordOnlineGameCount();
    m_state.setTrusteeship(false);
    // The reward is allowed before EVT_CHECK_SHARE_REWARD goes out at the end, so the check finds
    // it set.
    model<FreeMoneyModel>().setCanShareReward(true);
    model<DuelMatchModel>().setDuelMatchMyWin(false);
    updateProcess(PROCESS::Result);
    dispatchEvent(NTF_GAME_RESULT, type);
    dispatchEvent(EVT_CHECK_SHARE_REWARD);
}

void OnlineGame::result() {
    announceResult(m_state.getResultType());
    const RoomType roomType = model<OnlineModel>().getRoomType();
    if (roomType == RoomType::Matched || roomType == RoomType::Competition) dispatchEvent(EVT_TASK_GET_SILENT);
    if (model<SevenDaysGiftBagModel>().hasSevenDaysGift()) dispatchEvent(EVT_CHECK_SEVEN_DAYS_GIFTS);
    if (roomType == RoomType::Competition) updateCompeteScoreInResult();
}

// The sum goes into the notice only and the stored score stays as it was: 120 with a result of -30
// is announced as 90.
void OnlineGame::updateCompeteScoreInResult() const {
    const QYRESULTDATA outcome = m_gameModel.getResultData();
    for (const QYRESULTITEM& item : outcome.items) {
        const QYGAMEINFO info = model<UserModel>().getGameInfo(m_table.getUserInRealSeat(item.seat));
        dispatchEvent(NTF_UPDATE_COMPETITION_SCORE,
                      {.userId = info.userId, .competeScore = info.competeScore + item.total_score});
    }
}
