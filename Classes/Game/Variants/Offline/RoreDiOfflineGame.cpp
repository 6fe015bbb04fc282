// The turns of a hand: the deal, draws and discards.

#include "Game/Variants/Offline/RoreDiOfflineGame.h"

#include "App/Config/Terms.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Shared/Events/OfflineGameEvents.h"
#include "Shared/Events/TableEvents.h"

namespace {

// Runs a hand from the deal through its draws and discards. checkProcess() enters a step, which
// changes the model, tells the table and then enters the next step, sets a timer or waits for the
// player. Once the table reports the deck as shown, the banker plays without drawing; draws,
// discards and claims follow until someone wins or the wall runs out. m_hand is replaced at the
// start of a hand, while the banker seat lives in the model and carries over.
constexpr std::size_t kEarlyDiscards = 5;

// Names are looked up by the number of the step, so the order of ACTION_NAME must follow PROCESS;
// SelectMissing alone takes the last name.
const char* nameOf(PROCESS step) {
    return step == PROCESS::SelectMissing ? config::ACTION_NAME.back()
                                          : config::ACTION_NAME.at(static_cast<std::size_t>(step));
}

}  // namespace

RoreDiOfflineGame::RoreDiOfflineGame(int seatCount) : OfflineGameBase(seatCount), m_seatCount(seatCount) {
    m_model.reset();
    m_model.setTokenSeat(kPlayer);
    m_model.setCurSeat(kPlayer);
    m_model.setBankerSeat(kPlayer);
    addEventListener(EVT_TILE_PLAY, &RoreDiOfflineGame::onDiscard);
    addEventListener(EVT_OPTION, &RoreDiOfflineGame::onOption);
    addEventListener(EVT_OPTION_AUTO, &RoreDiOfflineGame::onOptionAuto);
    addEventListener(EVT_OFFLINE_TEST_START, &RoreDiOfflineGame::onTestStart);
    addEventListener(NTF_UPDATE_DECK, [this] {
        // A repeated report finds awaited changed by the first one, so the banker's turn cannot
        // start twice.
        if (m_hand.awaited != Awaited::DealEnd) return;
        stopWaiting();
        onDealShown();
    });
}

void RoreDiOfflineGame::start() {
    beginHand();
    // The banker plays first without drawing, so he is counted with one tile more. deal() sets the
    // tiles but not this count.
    m_model.addHandTilesNum(m_model.getBankerSeat());
    m_model.setProcess(PROCESS::Dice);
    rollDice();
    checkProcess(PROCESS::Deal);
}

void RoreDiOfflineGame::beginHand() {
    // Robot timers left from the last hand would otherwise fire into the new one.
    unTickAll();
    m_model.reset();
    // result() stored the next banker in the model, so reset() has to leave that seat alone.
    const int banker = m_model.getBankerSeat();
    m_model.setNextSeat(banker);
    m_model.setTokenSeat(banker);
    m_model.setCurSeat(banker);
    m_model.setProcess(PROCESS::Start);

    processLogger(PROCESS::Start);
    m_hand = {};
    // hu() indexes huDatas by seat, so the entries must stand in seat order without gaps.
    for (int seat = 0; seat < m_seatCount; ++seat) m_hand.facts.huDatas.push_back({.hu_seat = seat});
    m_robots.initAI(m_seatCount);
    updateProcess(PROCESS::Start);
    dispatchEvent(NTF_ROLE_MARK, {ROLE_MARK::Banker, 0, banker});
}

void RoreDiOfflineGame::onTestStart(const TestDeal& deal) {
    beginHand();
    m_model.setProcess(PROCESS::Deal);
    processLogger(PROCESS::Deal);
    updateProcess(PROCESS::Deal);
    for (const auto& [seat, tiles] : deal.hands) {
        m_model.setHandTiles(seat, tiles);
        m_model.setHandTilesNum(seat, static_cast<int>(tiles.size()));
    }
    m_wall.setWallTileIds(deal.wall);
    m_model.setRemainTiles(m_wall.getRemainNum());
    // Set before rollDice() sends its event, so that a report from the table during that event is
    // already accepted.
    m_hand.awaited = Awaited::DealEnd;
    rollDice();
}

void RoreDiOfflineGame::checkProcess(PROCESS step) {
    // Entering a step voids the pending wait and the player's timers; a step that needs an answer
    // sets awaited again itself.
    stopWaiting();
    m_model.setProcess(step);
    switch (step) {
        case PROCESS::Deal: return deal();
        case PROCESS::Grab: return grab();
        case PROCESS::Discard: return discard();
        case PROCESS::Pong: return pong();
        case PROCESS::Kong: return kong();
        case PROCESS::Hu: return hu();
        case PROCESS::Draw: return draw();
        default: return;
    }
}

void RoreDiOfflineGame::processLogger(PROCESS step, int seat, int tile) {
    if (seat == kNoSeat) return engine::log("流程：%s", nameOf(step));
    engine::log("流程：%d号座位玩家__ %s：%s", seat, nameOf(step), tile == kNoTile ? "" : game::getTileNameById(tile));
}

void RoreDiOfflineGame::rollDice() {
    const std::vector dice{engine::Random::between(1, 6), engine::Random::between(1, 6)};
    engine::log("流程：%s >>> [dicepoint1=%d],[dicepoint2=%d]", nameOf(PROCESS::Dice), dice[0], dice[1]);
    m_model.setDices(dice);
    dispatchEvent(NTF_DICE_BEGIN);
}

void RoreDiOfflineGame::deal() {
    processLogger(PROCESS::Deal);
    m_wall.setWallTileIds(RuleShuffle(engine::Clock::wallTime()).getWallTileIds());
    // Set for the full wall before the Deal update, and again below once the hands have been taken
    // from it.
    m_model.setRemainTiles(m_wall.getRemainNum());
    updateProcess(PROCESS::Deal);
    for (int seat = 0; seat < m_seatCount; ++seat) {
        m_model.setHandTiles(seat, m_wall.getGrabTiles(seat == m_model.getBankerSeat()));
        engine::log("[%d]号玩家手牌：%s", seat, game::getTileNamesByIds(handOf(seat)));
    }
    m_model.setRemainTiles(m_wall.getRemainNum());
    m_hand.awaited = Awaited::DealEnd;
}

int RoreDiOfflineGame::getMissingSuit(int seat) const {
    return m_hand.missingSuits.contains(seat) ? m_hand.missingSuits.at(seat) : kNoSuit;
}

int RoreDiOfflineGame::getMissingSuitNum(int seat, const Tiles& tiles) const {
    return static_cast<int>(robot::getTilesBySuit(tiles, getMissingSuit(seat)).size());
}

// A snapshot of the melds and discards, built anew for a robot's decision. Concealed hands are
// left out; the robot's own is passed separately.
robot::OpenTiles RoreDiOfflineGame::openTiles() const {
    robot::OpenTiles table{
        .seatCount = m_seatCount, .firstFiveDiscards = m_hand.firstFiveDiscards, .firstOfSuit = m_hand.firstOfSuit};
    for (int seat = 0; seat < m_seatCount; ++seat) {
        table.allPongs[seat] = m_model.getPongTiles(seat);
        table.allKongs[seat] = m_model.getKongTiles(seat);
        table.allOutTiles[seat] = m_model.getOutTiles(seat);
    }
    return table;
}

void RoreDiOfflineGame::bankerHands() {
    updateProcess(PROCESS::Discard, kTurnCountdown, m_model.getCurSeat());
    m_model.getCurSeat() == kPlayer ? beginBankerTurn() : tickOnce(&RoreDiOfflineGame::onAIFirstHand, kRobotDelay);
}

void RoreDiOfflineGame::onAIFirstHand() {
    const int seat = m_model.getCurSeat();
    const QYOPTDATA choice = m_robots.searchFirstHandOpt(m_model.getHandTiles(seat), getMissingSuit(seat));
    m_hand.heavenly = choice.options.front() == OPT_TYPE::Hu;
    // Nothing has been drawn yet, so the kong tile is made the current tile, which is where kong()
    // looks for it.
    if (choice.options.front() == OPT_TYPE::Kong) m_model.setCurDiscardTile(choice.tile);
    playRobotChoice(choice);
}

void RoreDiOfflineGame::grab() {
    // Tested first, so that an empty wall ends the hand before the turn or a tile count changes.
    if (m_wall.isGrabOver()) return checkProcess(PROCESS::Draw);
    dispatchTilePlayEnd();
    const int seat = m_model.getNextSeat();
    const int tile = m_wall.getGrabTileId();
    m_model.setCurSeat(seat);
    m_model.setTokenSeat(seat);
    m_model.setCurGrabTile(tile);
    m_model.setRemainTiles(m_wall.getRemainNum());
    m_model.addHandTilesNum(seat);
    dispatchEvent(NTF_TILE_REMAIN, m_wall.getRemainNum());
    processLogger(PROCESS::Grab, seat, tile);
    updateProcess(PROCESS::Grab, kTurnCountdown, seat);

    if (seat != kPlayer) {
        dispatchEvent(NTF_TILE_GRAB, {seat, tile});
        return tickOnce(&RoreDiOfflineGame::onAIGrab, kRobotDelay);
    }
    // Asked before the tile joins the hand, because getMyOptData() adds it itself; afterwards it
    // would count twice.
    const QYOPTDATA options = getMyOptData(tile, true);
    logMyOptions("grab", options);
    m_model.addHandTiles(seat, tile);
    dispatchEvent(NTF_TILE_GRAB, {seat, tile});
    // After a draw, ready is offered only in the player's first turn. The tiles to throw for it
    // are looked up with the drawn tile already in the hand.
    beginOwnTurn(options, m_model.getSeatFirst(kPlayer) ? m_model.getReadyOutTiles(kPlayer) : Tiles{});
}

// A robot chooses before the drawn tile is in its hand.
void RoreDiOfflineGame::onAIGrab() {
    const int seat = m_model.getCurSeat();
    const int tile = m_model.getCurTile();
    const bool isFirstTurn = m_model.getSeatFirst(seat);
    const QYOPTDATA choice =
        m_model.getSeatReady(seat)
            ? AIUtils::searchReadyOpt(handOf(seat), tile, true)
            : m_robots.searchBestOpt(m_model.getHandTiles(seat), openTiles(), tile, getMissingSuit(seat), isFirstTurn);
    m_model.addHandTiles(seat, tile);
    // A win on the first own draw is earthly. The assignment also runs for other choices, which
    // clears an old value.
    m_hand.earthly = isFirstTurn && choice.options.front() == OPT_TYPE::Hu;
    playRobotChoice(choice);
}

void RoreDiOfflineGame::playRobotChoice(const QYOPTDATA& choice) {
    const int seat = m_model.getCurSeat();
    m_model.setCurOptData(choice);
    switch (choice.options.front()) {
        case OPT_TYPE::Kong: return checkProcess(PROCESS::Kong);
        case OPT_TYPE::Hu: m_model.addWinner(seat, choice.hu_type); return checkProcess(PROCESS::Hu);
        // Declaring ready is one move with the discard: choice.tile is thrown right after it.
        case OPT_TYPE::Ready: dealHandReady(seat); [[fallthrough]];
        default: return dealDiscard(choice.tile);
    }
}

void RoreDiOfflineGame::dealHandReady(int seat) {
    m_model.updateSeatReady(seat, true);
    dispatchEvent(NTF_SHOW_ACTION, {seat, ACTION_TYPE::Ready});
    dispatchEvent(NTF_ROLE_MARK, {ROLE_MARK::Ready, 0, seat});
    updateProcess(PROCESS::HandReady, kNoCountdown, seat);
    m_hand.bankerFirst = seat == m_model.getBankerSeat() && m_model.getSeatFirst(seat);
}

void RoreDiOfflineGame::dealDiscard(int tile) {
    stopWaiting();
    const int seat = m_model.getCurSeat();
    // Keeps the seat's first discard of a suit: of two tiles of one suit and then one of another,
    // the first and the third are stored.
    if (Tiles& firsts = m_hand.firstOfSuit[seat]; robot::getTilesBySuit(firsts, game::suitOf(tile)).empty())
        firsts.push_back(tile);
    if (Tiles& early = m_hand.firstFiveDiscards[seat]; early.size() < kEarlyDiscards) early.push_back(tile);

    m_model.setCurDiscardTile(tile);
    m_model.addOutTiles(seat, tile);
    m_model.deleteHandTiles(seat, tile, 1);
    m_model.deleteHandTilesNum(seat, 1);
    m_hand.lastPlay = {seat, tile};
    dispatchEvent(NTF_TILE_PLAY, m_hand.lastPlay);
    dispatchEvent(NTF_READY_HAND_PANEL);

    // The tip is about a plain hand that may not win on this discard. When the player or the
    // discarder is ready, or a kong came just before, mayWinOn() would allow the win, so no tip is
    // shown.
    const bool plainMayWin = m_model.getSeatReady(kPlayer) || m_model.getSeatReady(seat) ||
                             m_model.getSeatFirst(kPlayer) || m_hand.afterKong;
    if (seat == kPlayer) {
        dispatchEvent(NTF_HIDE_READ_OUT_TILE);
    } else if (!plainMayWin && m_model.isHuGeneralNotKong(tile)) {
        dispatchEvent(NTF_HU_GENERAL_TIP);
    }
    checkProcess(PROCESS::Discard);
}

void RoreDiOfflineGame::dispatchTilePlayEnd() {
    // Exchanging with an empty play sends the event at most once per discard. For a claimed
    // discard beginClaim() has already emptied it.
    if (const auto play = std::exchange(m_hand.lastPlay, {}); play.seat != kNoSeat)
        dispatchEvent(NTF_TILE_PLAY_END, play);
}
