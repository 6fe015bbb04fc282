// What follows a discard: the claims on it, pongs and kongs, and the ones of bamboo that they move.

#include "Game/Variants/Offline/RoreDiOfflineGame.h"
#include "Shared/Events/TableEvents.h"

// Settles a discard in the order win, then pong or kong, then next seat. The other seats are asked
// and their claims queued by seat; wins are booked as winners, otherwise the pong or kong in the
// queue runs, and with an empty queue passTurn() hands on the draw. An added kong uses the same
// queue with robbingKong set, so that it can be won on before dealKong() completes it. A claim
// first moves the turn in beginClaim() and then the tiles, and the bookings of ones of bamboo
// follow the tile.
void RoreDiOfflineGame::discard() {
    const int seat = m_model.getCurSeat();
    // Read before the next line clears the flag. A value already true is kept: a banker who kongs
    // in the first turn loses the seat flag in beginClaim(), yet the discard after that kong still
    // counts as the first, true || false = true.
    m_hand.bankerFirst = m_hand.bankerFirst || m_model.getSeatFirst(m_model.getBankerSeat());
    m_model.updateSeatFirst(seat, false);
    processLogger(PROCESS::Discard, seat, m_model.getCurTile());
    if (m_model.getCurTile() == kOneBamboo) {
        m_hand.firstChickOut = true;
        addChicks(m_hand.facts.discardedChicks, seat, 1);
    }

    queueClaims(seat);
    // Holds only while the claims are judged; left on, it would make a win on a later discard
    // earthly.
    m_hand.bankerFirst = false;
    if (m_hand.optionQueue.empty()) return passTurn();
    if (!doOptionHu()) doOptionPongKong();
}

void RoreDiOfflineGame::queueClaims(int fromSeat) {
    m_hand.optionQueue.clear();
    for (int seat = 0; seat < m_seatCount; ++seat) {
        if (seat == fromSeat) continue;
        if (QYOPTDATA claim = checkDiscard(seat, fromSeat); !claim.options.empty())
            m_hand.optionQueue[seat] = std::move(claim);
    }
}

QYOPTDATA RoreDiOfflineGame::checkDiscard(int seat, int fromSeat) {
    const int tile = m_model.getCurTile();
    if (seat == kPlayer) {
        // Kept in the hand state as well, because onOption() checks the player's answer against
        // it.
        m_hand.myOptData = getMyOptData(tile, false, fromSeat);
        logMyOptions("checkDiscard", m_hand.myOptData);
        return m_hand.myOptData;
    }
    // An added kong sets both flags, so robbing has to be tested before afterKong.
    const KONG_STATE kongState = m_hand.robbingKong ? KONG_STATE::Robbable
                                 : m_hand.afterKong ? KONG_STATE::AfterKong
                                                    : KONG_STATE::None;
    const AIUtils::Offer offer{tile, fromSeat, m_model.getSeatReady(fromSeat), kongState};
    const QYOPTDATA choice =
        m_model.getSeatReady(seat)
            ? AIUtils::searchReadyOpt(handOf(seat), tile, false)
            : m_robots.searchBestResponse(m_model.getHandTiles(seat), openTiles(), offer, getMissingSuit(seat));
    // Written only on a win, so that a seat without one does not wipe what an earlier seat set.
    if (choice.options.front() == OPT_TYPE::Hu) m_hand.earthly = m_hand.bankerFirst;
    // A robot's pass becomes an empty claim, which queueClaims() leaves out of the queue.
    return choice.options.front() == OPT_TYPE::Pass ? QYOPTDATA::none() : choice;
}

// Nobody takes the discard. The first one of bamboo that stays on the table is the charge chick.
void RoreDiOfflineGame::passTurn() {
    const int seat = m_model.getCurSeat();
    if (m_hand.firstChickOut && m_hand.facts.specialChick.kind == CHICK_TYPE::None) {
        m_hand.facts.specialChick = {CHICK_TYPE::Charge, seat, kNoSeat, 1};
        // discard() booked this tile with +1; the -1 takes it out again, so that it counts only as
        // the special chick.
        addChicks(m_hand.facts.discardedChicks, seat, -1);
        dispatchEvent(NTF_ROLE_MARK, {ROLE_MARK::ChargeChick, 1, seat});
        dispatchEvent(NTF_SHOW_ACTION, {seat, ACTION_TYPE::ChargeChick});
        engine::log("流程：[%d]号玩家 >>>冲锋鸡", seat);
    }
    // The discard after a kong went unanswered, so later wins no longer come from that kong.
    m_hand.afterKong = false;
    m_model.setNextSeat((seat + 1) % m_seatCount);
    checkProcess(PROCESS::Grab);
}

void RoreDiOfflineGame::keepOnlyHu(QYOPTDATA& claim) {
    std::erase_if(claim.options, [](OPT_TYPE option) { return option != OPT_TYPE::Hu; });
    std::erase_if(claim.option_tiles, [](const auto& entry) { return entry.first != OPT_TYPE::Hu; });
}

// False when nobody can win.
bool RoreDiOfflineGame::doOptionHu() {
    for (const auto& [seat, claim] : m_hand.optionQueue) {
        // Booked before the player has agreed: if he passes, onPass() takes him out again and the
        // remaining winners go ahead.
        if (game::contains(claim.options, OPT_TYPE::Hu)) m_model.addWinner(seat, claim.hu_type);
    }
    const auto winners = m_model.getWinner();
    if (winners.contains(kPlayer)) {
        // A win goes before a pong or kong of the same tile, so beside another winner the player may only win or pass.
        if (winners.size() > 1) keepOnlyHu(m_hand.myOptData);
        m_model.setTokenSeat(kPlayer);
        m_hand.awaited = Awaited::Claim;
        m_model.getAutoPlay() ? tickOnce(&RoreDiOfflineGame::delayAutoHu, kRobotDelay) : offerToPlayer();
    } else if (!winners.empty()) {
        tickOnce(&RoreDiOfflineGame::onAIHu, kRobotDelay);
    }
    return !winners.empty();
}

// Only one seat can hold enough copies of the discard.
void RoreDiOfflineGame::doOptionPongKong() {
    // The queue must not be empty, as begin() is dereferenced; both callers check this first.
    const auto [seat, claim] = *m_hand.optionQueue.begin();
    m_hand.afterKong = false;
    m_model.setTokenSeat(seat);
    // onAIClaim() takes the option from here, kong() the kongType, and after a pong onAIDiscard()
    // the tile to throw.
    m_model.setCurOptData(claim);
    if (seat != kPlayer) return tickOnce(&RoreDiOfflineGame::onAIClaim, kRobotDelay);

    m_hand.awaited = Awaited::Claim;
    for (const OPT_TYPE option : claim.options)
        updateProcess(option == OPT_TYPE::Pong ? PROCESS::Pong : PROCESS::Kong, kTurnCountdown, seat);
    offerToPlayer();
}

void RoreDiOfflineGame::onAIClaim() {
    runClaim(m_model.getCurOptData().options.front());
}

void RoreDiOfflineGame::runClaim(OPT_TYPE option) {
    checkProcess(option == OPT_TYPE::Pong ? PROCESS::Pong : PROCESS::Kong);
}

// Gives the turn to the claiming seat, and returns the seat that the tile comes from.
int RoreDiOfflineGame::beginClaim(PROCESS step) {
    const int seat = m_model.getTokenSeat();
    const int fromSeat = m_model.getCurSeat();
    // A win that was booked but not taken must go, or doOptionHu() would still find it among the
    // winners at the next claims.
    forgetWin();
    m_hand.afterKong = step == PROCESS::Kong;
    // The tile goes into a meld, so dispatchTilePlayEnd() must have nothing left to report.
    m_hand.lastPlay = {};
    m_model.setCurSeat(seat);
    m_model.updateSeatFirst(seat, false);
    processLogger(step, seat, m_model.getCurTile());
    updateProcess(step, kTurnCountdown, seat);
    return fromSeat;
}

// Keeps one entry per owner, made on first use. A count of -1 undoes an earlier booking, and an
// entry that falls to 0 stays in the list.
void RoreDiOfflineGame::addChicks(std::vector<QYCHICKDATA>& chicks, int seat, int count) {
    const auto own = std::ranges::find(chicks, seat, &QYCHICKDATA::owner_seat);
    (own == chicks.end() ? chicks.emplace_back(QYCHICKDATA{CHICK_TYPE::OneBamboo, seat}) : *own).count += count;
}

// Books the ones of bamboo that join a meld. A meld made of the first one discarded is the duty chick.
void RoreDiOfflineGame::claimChick(int seat, int fromSeat, int count) {
    if (m_model.getCurTile() != kOneBamboo) return;
    HandFacts& facts = m_hand.facts;
    if (fromSeat != seat) addChicks(facts.discardedChicks, fromSeat, -1);
    // Reached by the fourth tile of a duty pong: the pong booked 3, and the added kong brings it
    // to 3 + 1 = 4.
    if (facts.specialChick.kind == CHICK_TYPE::Duty) {
        facts.specialChick.count += count;
    } else if (fromSeat == seat || facts.specialChick.kind == CHICK_TYPE::Charge) {
        addChicks(facts.heldChicks, seat, count);
    } else {
        facts.specialChick = {CHICK_TYPE::Duty, seat, fromSeat, count};
        dispatchEvent(NTF_ROLE_MARK, {ROLE_MARK::DutyChick, 1, fromSeat});
        dispatchEvent(NTF_SHOW_ACTION, {fromSeat, ACTION_TYPE::DutyChick});
        engine::log("流程：[%d]号玩家 >>>责任鸡", fromSeat);
    }
}

void RoreDiOfflineGame::pong() {
    const int fromSeat = beginClaim(PROCESS::Pong);
    const int seat = m_model.getCurSeat();
    const int tile = m_model.getCurTile();
    claimChick(seat, fromSeat, 3);
    m_model.addPongTiles(seat, tile);
    m_model.deleteHandTiles(seat, tile, 2);
    m_model.deleteHandTilesNum(seat, 2);
    m_model.deleteOutTiles(fromSeat, tile);

    dispatchEvent(NTF_SHOW_ACTION, {seat, ACTION_TYPE::Pong});
    dispatchEvent(NTF_TILE_PONG, {seat, tile, TILE_PATTERN::Pong});
    dispatchEvent(NTF_READY_HAND_PANEL);
    dispatchEvent(NTF_TILE_REFRESH_OUT, fromSeat);
    seat == kPlayer ? beginOwnTurn(QYOPTDATA::none(), {}) : tickOnce(&RoreDiOfflineGame::onAIDiscard, kRobotDelay);
}

// A pong stays a pong until it is clear that nobody robs the tile that is added to it.
void RoreDiOfflineGame::kong() {
    const int seat = m_model.getTokenSeat();
    // Read before beginClaim() clears the first-turn flag.
    m_hand.bankerFirst = seat == m_model.getBankerSeat() && m_model.getSeatFirst(seat);
    const int fromSeat = beginClaim(PROCESS::Kong);
    if (m_model.getCurOptData().kongType == KONG_TYPE::Added) {
        m_hand.robbingKong = true;
        m_model.setCurDiscardTile(m_model.getCurTile());
        queueClaims(seat);
        // Only wins are taken from this queue; a pong or kong in it has no effect. On true the
        // kong is on hold, and if the player passes and no other winner is left, onPass()
        // completes it through dealKong().
        if (doOptionHu()) return;
    }
    dealKong(fromSeat);
}

void RoreDiOfflineGame::dealKong(int fromSeat) {
    const int seat = m_model.getCurSeat();
    const int tile = m_model.getCurTile();
    const KONG_TYPE kind = m_model.getCurOptData().kongType;
    // 1 for an added kong, 3 when a discard is claimed, 4 when the whole kong was in the hand.
    const int fromHand = game::countOf(handOf(seat), tile);
    m_hand.robbingKong = false;
    m_hand.facts.kongDatas[seat].push_back({kind, seat, fromSeat});
    claimChick(seat, fromSeat, kind == KONG_TYPE::Added ? 1 : game::kCopies);

    m_model.deletePongTiles(seat, tile);
    m_model.addKongTiles(seat, tile, kind);
    m_model.deleteHandTiles(seat, tile, fromHand);
    m_model.deleteHandTilesNum(seat, fromHand);
    m_model.deleteOutTiles(fromSeat, tile);

    dispatchEvent(NTF_SHOW_ACTION, {seat, ACTION_TYPE::Kong});
    dispatchEvent(NTF_TILE_KONG, {seat, tile, TILE_PATTERN::Kong, kind});
    dispatchEvent(NTF_ROLE_MARK, {getMarkKong(kind), m_model.getKongNum(seat, kind), seat});
    dispatchEvent(NTF_READY_HAND_PANEL);
    dispatchEvent(NTF_TILE_REFRESH_OUT, fromSeat);
    // The same seat draws again. afterKong stays on, so that getWinType() can tell a win on this
    // draw from a plain self-drawn one.
    m_model.setNextSeat(seat);
    checkProcess(PROCESS::Grab);
}
