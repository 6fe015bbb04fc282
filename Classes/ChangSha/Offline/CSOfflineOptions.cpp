// What the player is offered, and what his answers do.

#include "ChangSha/Offline/CSOfflineDefaultGame.h"
#include "ChangSha/Rules/CSMJCardUtil.h"
#include "Shared/Events/TableEvents.h"

// Without a tile it is the banker's first turn, on the hand as it was dealt.
QYCSOPTDATA CSOfflineDefaultGame::getMyOptData(int tile, bool selfDrawn, int fromSeat) {
    const SeatTiles& own = tilesOf(kPlayer);
    const Tiles fullHand = tile == kNoTile ? own.hand : game::withTile(own.hand, tile);
    QYCSOPTDATA data{.huTypes = CSMJCardUtil::GetHuType(fullHand, own.pongs, own.kongs, own.chows, selfDrawn)};

    if (!data.huTypes.empty()) {
        data.offer(OPT_TYPE::Hu, {tile});
        // A side effect to keep in mind: whenever a win is found, this overwrites the flag by
        // which getWinType later names the win Earthly.
        m_hand.isDiHu = !selfDrawn && m_hand.seatFirst;
    }
    if (!selfDrawn && !isLocked()) {
        if (CSMJCardUtil::CanPong(own.hand, tile)) data.offer(OPT_TYPE::Pong, {tile});
        // Only the left neighbour's discard can be chowed, so a caller that leaves out fromSeat
        // gets no chow.
        if (fromSeat == SEAT::Left && CSMJCardUtil::CanChow(own.hand, tile)) data.offer(OPT_TYPE::Chow, {tile});
    }
    if (tile == kNoTile) {
        // On the hand as dealt there is no extra tile to test, so only kongs lying wholly in the
        // hand count, and the kong with dice is left out.
        offerKongs(data, CSMJCardUtil::CheckAnKong(own.hand), false);
    } else {
        offerKongs(data,
                   CSMJCardUtil::GetCsKong(own.hand, own.pongs, {tile, game::contains(own.pongs, tile), selfDrawn}),
                   true);
    }
    // Pass is added only beside a real choice. Callers can therefore take empty options to mean
    // that there is nothing to ask.
    if (!data.options.empty()) data.options.push_back(OPT_TYPE::Pass);
    return data;
}

// Finds kongs from the hand alone, with no new tile, and unlike the first turn allows the kong
// with dice.
QYCSOPTDATA CSOfflineDefaultGame::getKongOptData() const {
    QYCSOPTDATA data;
    offerKongs(data, CSMJCardUtil::CheckAnKong(tilesOf(kPlayer).hand), true);
    if (data.options.empty()) return data;
    dispatchEvent(NTF_CLEAR_READY_TIP);
    data.options.push_back(OPT_TYPE::Pass);
    return data;
}

void CSOfflineDefaultGame::offerKongs(QYCSOPTDATA& data, const QYCSKONG& kongs, bool mayShake) const {
    // An empty wall rules out a kong, which needs a tile to draw after it.
    if (!kongs.found || isLocked() || m_rules.GetWallCardLeftNum() == 0) return;
    data.kongType = kongs.kongType;
    data.offer(OPT_TYPE::Kong, kongs.tiles);
    // The plain kong needs one tile in the wall, this one more than getKongYaoNum(). If that is 2
    // and 2 tiles are left, only Kong is offered; with 3 left a ready player gets both.
    if (mayShake && canKongYao() && isReady(kPlayer)) data.offer(OPT_TYPE::KongYao, kongs.tiles);
}

void CSOfflineDefaultGame::offerToPlayer(QYCSOPTDATA data) {
    // The offer is kept because isOffered checks the answer against it, and onOption and
    // onOptionAuto send it again.
    m_hand.myOptData = data;
    m_hand.awaited = Awaited::Option;
    dispatchEvent(NTF_OPTION_TOKEN, {kPlayer, data.options, data.optionTiles, tilesOf(kPlayer).hand});
}

void CSOfflineDefaultGame::dealSelfGrab(const QYCSOPTDATA& data) {
    const bool canWin = data.offers(OPT_TYPE::Hu);
    // He decides for himself on his first turn, when nothing is locked, or when a ready hand can
    // win. What remains is played for him: a ready hand or auto play without a win discards, and
    // auto play on a hand that is not ready takes its win.
    if (m_model.getSeatFirst(kPlayer) || !isLocked() || (canWin && m_model.getSeatReady(kPlayer)))
        return selfGrabFunc(data);

    // With nothing awaited, answers that arrive while the timer runs are dropped. The offer is
    // still stored, so that onOptionAuto can hand the win back to him.
    m_hand.awaited = Awaited::Nothing;
    m_hand.myOptData = data;
    if (!canWin) return tickOnce(&CSOfflineDefaultGame::delayDealDiscard, kRobotDelay);
    m_model.addWinner(kPlayer, {winOf(data)});
    tickOnce(&CSOfflineDefaultGame::delayAutoHu, kRobotDelay);
}

// The win is recorded with its offer; a pass or another choice takes it back.
void CSOfflineDefaultGame::selfGrabFunc(const QYCSOPTDATA& data) {
    m_hand.myOptData = data;
    m_model.setCurOptData(data);
    if (data.offers(OPT_TYPE::Hu)) m_model.addWinner(kPlayer, {winOf(data)});
    // Without options the turn goes on to the discard.
    data.options.empty() ? dispatchDiscard() : offerToPlayer(data);
}

bool CSOfflineDefaultGame::isOffered(const CSOptionChoice& choice) const {
    const QYCSOPTDATA& offer = m_hand.myOptData;
    // The lookups with at() below rely on this test, and front() and back() on onOption having
    // refused an empty list of tiles.
    if (!offer.offers(choice.option)) return false;
    switch (choice.option) {
        case OPT_TYPE::Pong:
        case OPT_TYPE::Kong:
        case OPT_TYPE::KongYao: return game::contains(offer.optionTiles.at(choice.option), choice.tiles.front());
        case OPT_TYPE::Chow: {
            // The last tile is the one claimed and must be in the offer. Together with the first
            // it gives the two tiles that the hand must hold.
            const Tiles fromHand = game::getBrightChowTileIds(choice.tiles.front(), choice.tiles.back());
            const auto isHeld = [this](int tile) { return game::contains(tilesOf(kPlayer).hand, tile); };
            return game::contains(offer.optionTiles.at(choice.option), choice.tiles.back()) && fromHand.size() == 2 &&
                   std::ranges::all_of(fromHand, isHeld);
        }
        default: return true;
    }
}

void CSOfflineDefaultGame::onOption(const CSOptionChoice& choice) {
    if (choice.tiles.empty() || m_hand.awaited != Awaited::Option) return;
    // The game still awaits an option here, so a choice that was not offered just brings the same
    // offer back.
    if (!isOffered(choice)) return offerToPlayer(m_hand.myOptData);

    // Cleared before the choice is carried out, so that a second answer to the same offer is
    // ignored.
    m_hand.awaited = Awaited::Nothing;
    if (choice.option == OPT_TYPE::Pass) return onPass();
    if (choice.option == OPT_TYPE::Hu) return checkProcess(PROCESS::Hu);
    if (choice.option == OPT_TYPE::HandHu) {
        m_hand.handHuSeats.push_back(kPlayer);
        return checkProcess(PROCESS::HandHu);
    }
    // What he could have chosen instead no longer holds a robot back.
    const QYCSOPT claim{kPlayer, choice.option, m_hand.myOptData};
    m_rules.doAllQueuePush(kPlayer, {claim});
    m_rules.doQuenePush(claim);
    checkOptionPerform(choice.tiles);
}

void CSOfflineDefaultGame::onPass() {
    m_hand.awaited = Awaited::Nothing;
    m_rules.doQueneClearBySeat(kPlayer);
    // Robots' claims that are still queued go ahead now that the player's are gone; kNoTile stands
    // for no choice of his.
    if (std::ranges::any_of(m_rules.getAllQueue(), [](const auto& claims) { return !claims.second.empty(); })) {
        return checkOptionPerform({kNoTile});
    }

    dispatchEvent(NTF_HAIDI_ACTION_CLEAR);
    // The exchange empties the stored offer while its old content is tested, so it cannot be
    // offered again.
    if (std::exchange(m_hand.myOptData, {}).offers(OPT_TYPE::HandHu)) {
        m_model.deleteHandHu(kPlayer);
        // Robots still about to show their start-of-hand wins end the phase themselves.
        if (isTicking(&CSOfflineDefaultGame::onAIHandsHu)) return;
        return tickOnce(&CSOfflineDefaultGame::bankerHands, kBankerDelay);
    }
    m_model.updateSeatFirst(kPlayer, false);
    m_model.deleteWinner(kPlayer);
    // Other seats may have won on the same tile, and their win stands though the player gave up
    // his.
    m_model.getWinner().empty() ? goOnAfterPass() : checkProcess(PROCESS::Hu);
}

void CSOfflineDefaultGame::goOnAfterPass() {
    m_hand.isTianHu = m_hand.isDiHu = false;
    // The order matters: the last tile and a robbed kong also occur in another seat's turn, and
    // the plain turn change below would skip what they still have to do.
    if (m_hand.isHaiDi) return checkProcess(PROCESS::Grab);
    if (std::exchange(m_hand.isRobbingKong, false)) return dealKongAfter();
    if (m_model.getCurSeat() != kPlayer) return passTurnAfter(m_model.getCurSeat());

    m_hand.isAfterKongYao = false;
    // An empty offer means he has declined everything and only the discard is left; under auto
    // play it is made after a delay.
    m_model.getSeatReady(kPlayer) ? delayDealDiscard() : dealSelfGrab({});
}

// The switch acts only on what the player really has before him: an offer, a turn, or a move being made for him.
void CSOfflineDefaultGame::onOptionAuto(bool on) {
    // Set first, because isLocked below must already see the new state.
    m_model.setAutoPlay(on);
    dispatchEvent(NTF_OPTION_AUTO, on);
    dispatchEvent(NTF_OPTION_CLEAR);

    // A ready hand stays locked when auto play ends, so its pending discard is not taken back.
    const bool takesDiscardBack = !isLocked() && isTicking(&CSOfflineDefaultGame::delayDealDiscard);
    const bool takesWinBack = !on && isTicking(&CSOfflineDefaultGame::delayAutoHu);
    if (takesDiscardBack || m_hand.awaited == Awaited::Discard) {
        // The timer has to go before the turn is dealt again, or the old discard would come on top
        // of the new one.
        unTick(&CSOfflineDefaultGame::delayDealDiscard);
        dealSelfGrab({});
    } else if (takesWinBack || (!on && m_hand.awaited == Awaited::Option)) {
        unTick(&CSOfflineDefaultGame::delayAutoHu);
        // Also needed when the offer was still open, since NTF_OPTION_CLEAR has just gone out.
        offerToPlayer(m_hand.myOptData);
    } else if (m_hand.awaited == Awaited::Option) {
        // Auto play switched on over an open offer wins if it can and passes otherwise.
        m_hand.myOptData.offers(OPT_TYPE::Hu) ? checkProcess(PROCESS::Hu) : onPass();
    }
}
