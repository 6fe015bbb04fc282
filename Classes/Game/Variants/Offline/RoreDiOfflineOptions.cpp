// What the player is offered, and his answers.

#include "Game/Rules/RuleHu.h"
#include "Game/Variants/Offline/RoreDiOfflineGame.h"
#include "Game/Variants/Rules/RuleClaims.h"
#include "Shared/Events/TableEvents.h"

namespace {

// Works out what the player may do with his hand or an offered tile, sends him the choice and acts
// on the answer. getMyOptData() builds the options, myOptData keeps them, and onOption() and
// onDiscard() accept a move only while awaited says that one is due. A possible win is booked as a
// winner before the player agrees, so the paths that decline it have to remove it again. Automatic
// play works on the same data, with timers in place of answers.
void offer(QYOPTDATA& data, OPT_TYPE option, std::vector<int> tiles) {
    data.options.push_back(option);
    data.option_tiles[option] = std::move(tiles);
}

// Pass is not listed among the options but is allowed as soon as there is one. Hu and Pong have a
// single possible tile, so the tile in the answer is not compared; Kong and Ready must name an
// offered one.
bool offers(const QYOPTDATA& data, OPT_TYPE option, int tile) {
    if (option == OPT_TYPE::Pass) return !data.options.empty();
    if (!game::contains(data.options, option)) return false;
    return option == OPT_TYPE::Hu || option == OPT_TYPE::Pong || game::contains(data.option_tiles.at(option), tile);
}

}  // namespace

// Without a tile the hand is complete as it is; otherwise the tile is not in it yet.
QYOPTDATA RoreDiOfflineGame::getMyOptData(int tile, bool selfDrawn, int discarder) {
    const Tiles hand = handOf(kPlayer);
    const Tiles pongs = m_model.getPongTiles(kPlayer);
    const Tiles kongs = m_model.getKongTiles(kPlayer);
    const bool hasTile = tile != kNoTile;
    // Of an offered tile only its own suit is looked at, not the rest of the hand.
    const bool isMissing = getMissingSuitNum(kPlayer, hasTile ? Tiles{tile} : hand) > 0;

    QYOPTDATA data = QYOPTDATA::none();
    data.ready_hu_type = RuleHu::getReadyType(hand, pongs, kongs);
    const HU_TYPE pattern = RuleHu::getHuType(hasTile ? game::withTile(hand, tile) : hand, pongs, kongs);
    if (pattern != HU_TYPE::None && !isMissing) {
        // Set before mayWinOn(), which accepts an earthly win as a reason. Earthly means the first
        // own draw or the banker's first discard.
        if (hasTile) m_hand.earthly = selfDrawn ? m_model.getSeatFirst(kPlayer) : m_hand.bankerFirst;
        if (!hasTile || mayWinOn(pattern, selfDrawn, discarder)) {
            data.hu_type = pattern;
            offer(data, OPT_TYPE::Hu, {tile});
        }
    }
    // A ready hand, automatic play and a kong being robbed leave only the win to offer.
    if (m_model.getSeatReady(kPlayer) || m_model.getAutoPlay() || m_hand.robbingKong) return data;

    if (hasTile && !selfDrawn && !isMissing && RulePong::isPong(hand, tile)) offer(data, OPT_TYPE::Pong, {tile});
    QYKONG kong = RuleKong::getKong(hand, {tile, game::contains(pongs, tile), selfDrawn});
    std::erase_if(kong.tiles, [this](int four) { return game::suitOf(four) == getMissingSuit(kPlayer); });
    if (!kong.tiles.empty()) {
        data.kongType = kong.kongType;
        offer(data, OPT_TYPE::Kong, kong.tiles);
    }
    return data;
}

// A plain hand needs a reason to win on a discard.
bool RoreDiOfflineGame::mayWinOn(HU_TYPE pattern, bool selfDrawn, int discarder) const {
    // selfDrawn has to come before the discarder: grab() passes no discarder, and the early true
    // keeps kNoSeat from being looked up as a seat. A plain hand with none of these reasons gets
    // false, though a pong of the same tile can still be offered.
    return pattern != HU_TYPE::Plain || selfDrawn || !m_model.getKongTiles(kPlayer).empty() ||
           m_model.getSeatReady(kPlayer) || m_hand.afterKong || m_hand.robbingKong || m_hand.earthly ||
           m_model.getSeatReady(discarder);
}

void RoreDiOfflineGame::beginBankerTurn() {
    const QYOPTDATA options = getMyOptData(kNoTile, false);
    logMyOptions("bankerHands", options);
    m_hand.heavenly = options.hu_type != HU_TYPE::None;
    const Tiles readyOut = m_model.getReadyOutTiles(kPlayer);
    // When there are several tiles to go ready with, one of the missing suit among them withdraws
    // the offer; a single tile is offered even if it is of that suit.
    beginOwnTurn(options, readyOut.size() > 1 && getMissingSuitNum(kPlayer, readyOut) > 0 ? Tiles{} : readyOut);
}

void RoreDiOfflineGame::beginOwnTurn(QYOPTDATA options, const Tiles& readyOutTiles) {
    m_model.setCurOptData(options);
    if (options.hu_type != HU_TYPE::None) m_model.addWinner(kPlayer, options.hu_type);
    if (!readyOutTiles.empty()) offer(options, OPT_TYPE::Ready, readyOutTiles);
    m_hand.myOptData = std::move(options);
    m_hand.awaited = Awaited::OwnTurn;
    dealSelfGrab();
}

// Leaves the own turn to the player, or makes the move for him. Automatic play declares no ready hand.
void RoreDiOfflineGame::dealSelfGrab() {
    const bool mayWin = game::contains(m_hand.myOptData.options, OPT_TYPE::Hu);
    if (game::contains(m_hand.myOptData.options, OPT_TYPE::Ready) && !m_model.getAutoPlay()) return offerToPlayer();
    // Once ready, the player no longer picks a discard: without a win the drawn tile goes by
    // timer.
    if (m_model.getSeatReady(kPlayer))
        return mayWin ? offerToPlayer() : tickOnce(&RoreDiOfflineGame::delayDealDiscard, kRobotDelay);
    if (!m_model.getAutoPlay()) return offerToPlayer();
    tickOnce(mayWin ? &RoreDiOfflineGame::delayAutoHu : &RoreDiOfflineGame::delayDealDiscard, kRobotDelay);
}

void RoreDiOfflineGame::offerToPlayer() {
    const QYOPTDATA& data = m_hand.myOptData;
    if (!data.options.empty()) return dispatchEvent(NTF_OPTION_TOKEN, {kPlayer, data.options, data.option_tiles});
    dispatchEvent(NTF_OPTION_DISCARD);
    dispatchEvent(NTF_READY_HAND_TILE);
}

// Cancels the player's timers only. Robot timers keep running until they fire or beginHand()
// clears them.
void RoreDiOfflineGame::stopWaiting() {
    m_hand.awaited = Awaited::Nothing;
    unTick(&RoreDiOfflineGame::delayDealDiscard);
    unTick(&RoreDiOfflineGame::delayAutoHu);
}

void RoreDiOfflineGame::forgetWin() {
    m_hand.heavenly = m_hand.earthly = false;
    m_model.clearWinner();
}

void RoreDiOfflineGame::onDiscard(const QYTILEPLAY& play) {
    if (play.seat != kPlayer || m_hand.awaited != Awaited::OwnTurn || !game::contains(handOf(kPlayer), play.tile))
        return;
    dispatchEvent(NTF_TABLE_TIP_CLEAR);
    // The win booked in beginOwnTurn() must go before the discard, or doOptionHu() would find a
    // winner although nobody claims the tile.
    forgetWin();
    dealDiscard(play.tile);
}

// After a pong, and in the banker's first turn, nothing was drawn, so the last tile of the hand goes instead.
void RoreDiOfflineGame::delayDealDiscard() {
    const Tiles hand = handOf(kPlayer);
    const bool hasDrawn = m_model.getGrabState() && m_model.getCurTile() != kNoTile;
    dealDiscard(hasDrawn || hand.empty() ? m_model.getCurTile() : hand.back());
}

void RoreDiOfflineGame::onOption(const OptionChoice& choice) {
    const int tile = choice.tiles.empty() ? kNoTile : choice.tiles.front();
    // Handled before the test below, because awaited is neither OwnTurn nor Claim while the suit
    // is being chosen.
    if (choice.option == OPT_TYPE::SelectMissing) return onSelectMissing(tile);
    const bool isAsked = m_hand.awaited == Awaited::OwnTurn || m_hand.awaited == Awaited::Claim;
    if (!isAsked || !offers(m_hand.myOptData, choice.option, tile)) return;

    switch (choice.option) {
        case OPT_TYPE::Pass: return onPass();
        case OPT_TYPE::Hu: return checkProcess(PROCESS::Hu);
        case OPT_TYPE::Ready:
            forgetWin();
            dealHandReady(kPlayer);
            return dealDiscard(tile);
        // The player may have chosen among several fours, and kong() works on the current tile.
        case OPT_TYPE::Kong: m_model.setCurDiscardTile(tile); [[fallthrough]];
        default: m_model.setCurOptData(m_hand.myOptData); return runClaim(choice.option);
    }
}

void RoreDiOfflineGame::onPass() {
    // Saved first, because stopWaiting() resets awaited.
    const bool isOwnTurn = m_hand.awaited == Awaited::OwnTurn;
    stopWaiting();
    m_model.updateSeatFirst(kPlayer, false);
    m_model.deleteWinner(kPlayer);
    // Other winners on the same tile go ahead without the player. Only when there are none is a
    // kong that he could have robbed completed.
    if (!m_model.getWinner().empty()) return checkProcess(PROCESS::Hu);
    if (m_hand.robbingKong) return dealKong(m_model.getCurSeat());

    m_hand.afterKong = false;
    forgetWin();
    if (!isOwnTurn) {
        // A pong or kong of another seat waited behind the player's win.
        m_hand.optionQueue.erase(kPlayer);
        return m_hand.optionQueue.empty() ? passTurn() : doOptionPongKong();
    }
    // The turn goes on with nothing offered, so the player just picks a discard; a ready hand
    // throws at once.
    m_model.getSeatReady(kPlayer) ? delayDealDiscard() : beginOwnTurn(QYOPTDATA::none(), {});
}

void RoreDiOfflineGame::onOptionAuto(bool isOn) {
    m_model.setAutoPlay(isOn);
    dispatchEvent(NTF_OPTION_AUTO, isOn);
    // The suit chooser is on the option panel, and nothing would bring it back.
    if (m_hand.awaited != Awaited::MissingSuit) dispatchEvent(NTF_OPTION_CLEAR);
    if (m_hand.awaited != Awaited::OwnTurn && m_hand.awaited != Awaited::Claim) return;

    unTick(&RoreDiOfflineGame::delayDealDiscard);
    unTick(&RoreDiOfflineGame::delayAutoHu);
    // Without options only a discard is due, so the turn is decided again under the new setting;
    // for a hand that is not ready, that is a timer when on and a free choice when off.
    if (m_hand.myOptData.options.empty()) return dealSelfGrab();
    if (!isOn) return offerToPlayer();
    // Switched on while an offer is open: a booked win is taken, and anything else is passed.
    m_model.getWinner().empty() ? onPass() : checkProcess(PROCESS::Hu);
}
