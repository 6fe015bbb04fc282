// The end of a hand: the win, the turned-up chick and the result.

#include "App/Util/PlatformFunction.h"
#include "Engine/Services/KeyValueStore.h"
#include "Game/Model/OfflineModel.h"
#include "Game/Rules/RuleHu.h"
#include "Game/Variants/Offline/RoreDiOfflineGame.h"
#include "Shared/Events/OfflineGameEvents.h"
#include "Shared/Events/ResultEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Shop/Model/FreeMoneyModel.h"

namespace {

// Ends a hand, by a win or by an empty wall. hu() gives the winning tile to the winners, counts
// ready hands and chicks while it is there, and then sets it apart; draw() counts only the ready
// hands. Both fill m_hand.facts and finish in result(), where RuleResult turns the facts into the
// outcome that is stored, recorded and announced.
ACTION_TYPE iconOf(WIN_TYPE type) {
    switch (type) {
        case WIN_TYPE::Heavenly: return ACTION_TYPE::Heavenly;
        case WIN_TYPE::Earthly: return ACTION_TYPE::Earthly;
        case WIN_TYPE::SelfDrawn: return ACTION_TYPE::SelfDrawn;
        default: return ACTION_TYPE::Hu;
    }
}

}  // namespace

// The order decides when several flags are on: robbing comes before afterKong because an added
// kong sets both. After a kong, a win on the seat's own draw is AfterKong, and a win on the tile
// it then throws is HotShot.
WIN_TYPE RoreDiOfflineGame::getWinType() const {
    if (m_hand.heavenly) return WIN_TYPE::Heavenly;
    if (m_hand.earthly) return WIN_TYPE::Earthly;
    if (m_hand.robbingKong) return WIN_TYPE::RobbedKong;
    if (m_hand.afterKong) return m_model.getGrabState() ? WIN_TYPE::AfterKong : WIN_TYPE::HotShot;
    return m_model.getGrabState() ? WIN_TYPE::SelfDrawn : WIN_TYPE::Discard;
}

void RoreDiOfflineGame::hu() {
    const int tile = m_model.getCurTile();
    const auto winners = m_model.getWinner();
    HandFacts& facts = m_hand.facts;
    // Set before takeWinningTile(), which reads it to decide on the kong mark.
    facts.winType = getWinType();
    facts.selfDrawn = m_model.getGrabState();
    m_model.setHuTile(tile);
    m_model.setWinType(facts.winType);
    if (!facts.selfDrawn) takeWinningTile();

    for (const auto& [seat, pattern] : winners) {
        processLogger(PROCESS::Hu, seat, tile);
        updateProcess(PROCESS::Hu, kNoCountdown, seat);
        facts.huDatas[seat].hu_pattern = static_cast<int>(pattern);
        // A self-drawn tile is in the hand already. Otherwise the winners get a copy each, so with
        // two winners the one tile is held twice until it is taken out below.
        if (!facts.selfDrawn) m_model.addHandTiles(seat, tile);
        handLog(seat);
        dispatchEvent(NTF_SHOW_ACTION, {seat, iconOf(facts.winType)});
    }
    countReadyHand();
    checkMissingSuit();
    if (!m_wall.isGrabOver()) catchChick();
    // Counted after the winning tile has joined the hands and before it leaves them, so a one of
    // bamboo that is won on counts for its winner.
    for (int seat = 0; seat < m_seatCount; ++seat)
        addChicks(facts.heldChicks, seat, game::countOf(handOf(seat), kOneBamboo));
    for (const auto& [seat, pattern] : winners) {
        m_model.deleteHandTiles(seat, tile, 1);
        m_model.setHuTile(seat, tile);
    }
    result(RESULT_TYPE::Win);
}

// The tile leaves its firer once, however many seats win on it.
void RoreDiOfflineGame::takeWinningTile() {
    const int firer = m_hand.facts.firer = m_model.getCurSeat();
    const int tile = m_model.getCurTile();
    dispatchEvent(NTF_SHOW_ACTION, {firer, ACTION_TYPE::Fire});
    dispatchEvent(NTF_REMOVE_TILESTAND, firer);
    if (m_hand.facts.winType == WIN_TYPE::HotShot || m_hand.facts.winType == WIN_TYPE::RobbedKong)
        dispatchEvent(NTF_KONG_MARK_CLEAR, firer);

    // A tile being added to a kong never reached the discards. It is still in the firer's hand,
    // since dealKong() has not run.
    if (m_hand.robbingKong) {
        m_model.deleteHandTiles(firer, tile, 1);
        return m_model.deleteHandTilesNum(firer, 1);
    }
    m_model.deleteOutTiles(firer, tile);
    if (tile == kOneBamboo) addChicks(m_hand.facts.discardedChicks, firer, -1);
}

// Needs hu_pattern to be set, because a winner takes it over as the ready pattern; the other seats
// are tested for a ready hand.
void RoreDiOfflineGame::countReadyHand() {
    for (QYHUDATA& data : m_hand.facts.huDatas) {
        const int seat = data.hu_seat;
        data.ready_pattern = data.hasWon() ? data.hu_pattern
                                           : static_cast<int>(RuleHu::getReadyType(
                                                 handOf(seat), m_model.getPongTiles(seat), m_model.getKongTiles(seat)));
    }
}

void RoreDiOfflineGame::catchChick() {
    m_model.setCatchChick(m_wall.getGrabTileId());
    updateProcess(PROCESS::Catch);
    const int chick = m_hand.facts.chickTile = RuleGrab::getGrabChick(m_model.getCatchChick());
    engine::log("[鸡牌] : %s", game::getTileNameById(chick));
    for (int seat = 0; seat < m_seatCount; ++seat) {
        // A pong or kong stands in its list once, hence the factors: a pong and one more copy in
        // the hand give 1 + 3 * 1 = 4.
        const int count = game::countOf(handOf(seat), chick) + game::countOf(m_model.getOutTiles(seat), chick) +
                          3 * game::countOf(m_model.getPongTiles(seat), chick) +
                          4 * game::countOf(m_model.getKongTiles(seat), chick);
        if (count == 0) continue;
        dispatchEvent(NTF_STORE_CHICK_DATA, {seat, count});
        // Ones of bamboo are booked separately as held, discarded or special chicks, so they are
        // reported to the table but not added here a second time.
        if (chick != kOneBamboo) m_hand.facts.turnChicks.push_back({CHICK_TYPE::Turn, seat, kNoSeat, count});
    }
}

void RoreDiOfflineGame::draw() {
    // grab() turns to the draw before it reports the last discard as finished, so that is done
    // here.
    dispatchTilePlayEnd();
    processLogger(PROCESS::Draw);
    for (int seat = 0; seat < m_seatCount; ++seat) handLog(seat);
    countReadyHand();
    result(RESULT_TYPE::NoWinner);
}

// The count of hands played and the record are saved together, off the game's thread, so that the disk takes no time
// from the frame in which the hand ends.
void RoreDiOfflineGame::result(RESULT_TYPE type) {
    // Has to stay a named local: it then lasts to the end of the method and spans the saving calls
    // below.
    const engine::KeyValueStore::Batch savedTogether;
    processLogger(PROCESS::Result);
    closeHand();

    m_hand.facts.resultType = type;
    m_hand.facts.bankerSeat = m_model.getBankerSeat();
    m_hand.facts.declaredReady = m_model.getSeatReadyData();
    const QYRESULTDATA outcome = RuleResult(m_hand.facts, m_seatCount).getResult();
    m_model.setResultData(outcome);
    // beginHand() reads this seat back for the next hand.
    m_model.setBankerSeat(outcome.nextBanker);
    model<OfflineModel>().updateRecord(outcome);
    model<FreeMoneyModel>().setCanShareReward(false);
    dispatchEvent(NTF_GAME_RESULT, outcome.result_type);
    dispatchEvent(NTF_OFFLINE_EXP);
    countEvent("click_offlineresult");
}

void RoreDiOfflineGame::handLog(int seat) const {
    engine::log("-------------------------");
    engine::log("[%d号]", seat);
    engine::log("碰：%s", game::getTileNamesByIds(m_model.getPongTiles(seat)));
    engine::log("杠：%s", game::getTileNamesByIds(m_model.getKongTiles(seat)));
    engine::log("手牌：%s", game::getTileNamesByIds(handOf(seat)));
}
