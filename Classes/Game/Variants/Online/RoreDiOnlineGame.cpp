/*
 * Adds chick marks, kong counters and plain-win tips to the generic table by wrapping its calls.
 * m_chargeChickOpen links the steps: a Charge notice opens it, and a new hand, a draw, a discard
 * or a Duty notice closes it. onFirerShown takes the mark back only while it is open.
 */
#include "Game/Variants/Online/RoreDiOnlineGame.h"

#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Game/Rules/RuleHu.h"
#include "Shared/Events/TableEvents.h"

void RoreDiOnlineGame::initGame(int bankerSeat, int bankerCount) {
    m_chargeChickOpen = false;
    GenericOnlineGame::initGame(bankerSeat, bankerCount);
}

// In a duel match a plain win does not count, so the player is told when the draw makes one.
void RoreDiOnlineGame::dealGrab(int seat, int tile) {
    m_chargeChickOpen = false;
    GenericOnlineGame::dealGrab(seat, tile);
    if (!isMine(seat) || !model<OnlineModel>().getDuelMatch()) return;
    const Tiles hand = m_state.getHandTiles(seat).tiles;
    // Checked after the generic draw, so that the hand read here has the drawn tile in it.
    if (RuleHu::getHuType(hand, m_state.getPongTiles(seat), m_state.getKongTiles(seat)) == HU_TYPE::Plain)
        dispatchEvent(NTF_HU_GENERAL_TIP);
}

void RoreDiOnlineGame::dealDiscard(int seat, const Tiles& tiles) {
    // Judged before the generic game takes the discard and its state moves on, but sent
    // afterwards. The empty check guards front().
    const bool showsTip = !isMine(seat) && !tiles.empty() && isHuGeneralTip(seat, tiles.front());
    GenericOnlineGame::dealDiscard(seat, tiles);
    if (showsTip) dispatchEvent(NTF_HU_GENERAL_TIP);
    // A Charge notice therefore has to follow the discard it belongs to, or its flag would be lost
    // here.
    m_chargeChickOpen = false;
}

bool RoreDiOnlineGame::isHuGeneralTip(int discarderSeat, int tile) const {
    const int mySeat = m_table.getMyRealSeat();
    // A ready declaration on either side or a raised kong flag is enough to drop the tip.
    return m_gameModel.isHuGeneralNotKong(tile) && !m_state.getSeatReady(mySeat) &&
           !m_state.getSeatReady(discarderSeat) && !m_state.getSeatFirst(mySeat) && !m_state.hasMissingSuitInHand() &&
           !m_kongFlag;
}

void RoreDiOnlineGame::dealKong(int seat, int tile, KONG_TYPE kind) {
    GenericOnlineGame::dealKong(seat, tile, kind);
    // Read after the generic call, so that the count can include the new kong.
    dispatchEvent(NTF_ROLE_MARK, {getMarkKong(kind), m_gameModel.getKongNum(seat, kind), screenSeatOf(seat)});
}

void RoreDiOnlineGame::dealChickData(int ownerSeat, int firerSeat, CHICK_TYPE type, int count) {
    switch (type) {
        case CHICK_TYPE::Charge:
            m_chargeChickOpen = true;
            dispatchEvent(NTF_ROLE_MARK, {ROLE_MARK::ChargeChick, 1, screenSeatOf(ownerSeat)});
            return dispatchEvent(NTF_SHOW_ACTION, {screenSeatOf(ownerSeat), ACTION_TYPE::ChargeChick});
        case CHICK_TYPE::Duty:
            m_chargeChickOpen = false;
            // The firer is marked here, not the owner as for Charge.
            dispatchEvent(NTF_ROLE_MARK, {ROLE_MARK::DutyChick, 1, screenSeatOf(firerSeat)});
            return dispatchEvent(NTF_SHOW_ACTION, {screenSeatOf(firerSeat), ACTION_TYPE::DutyChick});
        case CHICK_TYPE::Turn: return dispatchEvent(NTF_STORE_CHICK_DATA, {screenSeatOf(ownerSeat), count});
        default: return;
    }
}

// A charge chick that wins the hand for another seat is no longer its discarder's to be paid for.
void RoreDiOnlineGame::onFirerShown(int screenSeat) {
    if (m_chargeChickOpen) dispatchEvent(NTF_ROLE_MARK, {ROLE_MARK::ChargeChick, 0, screenSeat});
}

ACTION_TYPE RoreDiOnlineGame::getHuAction(WIN_TYPE winType) const {
    switch (winType) {
        case WIN_TYPE::Heavenly: return ACTION_TYPE::Heavenly;
        case WIN_TYPE::SelfDrawn: return ACTION_TYPE::SelfDrawn;
        case WIN_TYPE::Earthly: return ACTION_TYPE::Earthly;
        default: return ACTION_TYPE::Hu;
    }
}
