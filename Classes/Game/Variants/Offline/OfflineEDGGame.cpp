/*
 * Puts a choice of suit between the deal and the first turn. The robot's suit is recorded as soon
 * as the deal has been shown, but both choices are announced together once the player has
 * answered, and only then does play go on with bankerHands.
 */
#include "Game/Variants/Offline/OfflineEDGGame.h"

#include "Shared/Events/TableEvents.h"

namespace {

constexpr int kRobot = 1;

const char* textOf(bool value) {
    return value ? "true" : "false";
}

}  // namespace

OfflineEDGGame::OfflineEDGGame() : RoreDiOfflineGame(getSeatCount(PLAY_TYPE::ErDingGuai)) {}

void OfflineEDGGame::onDealShown() {
    m_hand.awaited = Awaited::MissingSuit;
    processLogger(PROCESS::SelectMissing);
    updateProcess(PROCESS::SelectMissing);
    dispatchEvent(NTF_WAIT_MISSING_SUIT, true);
    addMissingSuit(kRobot, AIUtils::selectMissingSuit(handOf(kRobot)));
}

void OfflineEDGGame::onSelectMissing(int suit) {
    // Drops a choice that nobody waits for, such as a second click, and any suit outside 0 to
    // kSuits - 1.
    if (m_hand.awaited != Awaited::MissingSuit || suit < 0 || suit >= game::kSuits) return;
    m_hand.awaited = Awaited::Nothing;
    m_model.setMissingSuit(suit);
    addMissingSuit(kPlayer, suit);
    dispatchEvent(NTF_OPTION_MISSING, suit);
    dispatchEvent(NTF_WAIT_MISSING_SUIT, false);
    for (const auto& [seat, chosen] : m_hand.missingSuits) {
        dispatchEvent(NTF_ROLE_MARK, {ROLE_MARK::MissingSuit, chosen, seat});
        dispatchEvent(NTF_SHOW_ACTION, {seat, ACTION_TYPE::MissingSuit, chosen});
    }
    bankerHands();
}

void OfflineEDGGame::addMissingSuit(int seat, int suit) {
    m_hand.missingSuits[seat] = suit;
    // The suit must be stored first, because getMissingSuitNum is given just the seat and the
    // hand. A count of 0 marks a seat that held none of its suit when choosing.
    if (getMissingSuitNum(seat, handOf(seat)) == 0) m_hand.facts.missingAtChoice.push_back(seat);
}

void OfflineEDGGame::checkMissingSuit() {
    for (int seat = 0; seat < m_seatCount; ++seat)
        m_hand.facts.missingLeft.emplace(seat, getMissingSuitNum(seat, handOf(seat)));
}

void OfflineEDGGame::logMyOptions(const char* step, const QYOPTDATA& options) const {
    const bool mayWin = options.hu_type != HU_TYPE::None;
    // With a current tile, the log tells whether it belongs to the suit that the player must get
    // rid of.
    if (const int tile = m_model.getCurTile(); tile != kNoTile) {
        engine::log(">>>getMyOptData MissingSuit = %s", textOf(game::suitOf(tile) == getMissingSuit(kPlayer)));
    } else if (mayWin) {
        engine::log(">>>getMyOptData HuType = %s", textOf(mayWin));
    }
    engine::log("OfflineEDGGame::%s() >>> getMyOptData_hutype=%s", step, textOf(mayWin));
}

void OfflineEDGGame::onOptionAuto(bool isOn) {
    engine::log("OfflineEDGGame::onOptionAuto bAuto=%s", textOf(isOn));
    RoreDiOfflineGame::onOptionAuto(isOn);
}
