/*
 * Turns lottery events into calls on one board, held in `m_board`. Most handlers are wrapped by
 * `toBoard`, which drops the event while the slot is empty. A board opens either on request or,
 * for automatic spinning, already minimised, and the hide and betting flags in BetModel are set to
 * match before it is built.
 */
#include "SideGames/Bet/BetMediator.h"

#include "Shared/Events/BetEvents.h"
#include "Shared/Events/HornEvents.h"
#include "Shared/Events/PropEvents.h"
#include "Shared/Events/UserEvents.h"
#include "SideGames/Bet/BetDialogs.h"
#include "SideGames/Bet/BetHistoryLayer.h"
#include "SideGames/Bet/BetLayer.h"
#include "SideGames/Model/BetModel.h"
#include "UI/Flow/TableScene.h"

BetMediator::BetMediator() : Mediator(NAME) {
    on(NTF_BETLAYER_SHOW, &BetMediator::onShowBoard);
    on(NTF_BETLAYER_COLSE, &BetMediator::onCloseBoard);
    on(NTF_BETHISTORY_SHOW, [this] { m_history.show(LAYER::Dialogs, make<BetHistoryLayer>()); });
    on(NTF_BETLAYER_UPDATEVIEW, &BetMediator::onUpdateView);
    on(NTF_BETEDITEM_CLOSE, toBoard(&BetLayer::onBetedItemClose));
    on(NTF_HIDDEN_BET_OPEN, toBoard(&BetLayer::onHiddenBetOpen));
    on(NTF_BETHISTORY_CLOSE, [this] { m_history.remove(); });
    on(NTF_NEW_HORN, &BetMediator::onNewHorn);
    on(NTF_BET_HORN_DISPLAYED, toBoard(&BetLayer::onHornPopDisplayEnd));
    on(NTF_BETINVALIDDIAOG_SHOW, [] { appView->addTo(LAYER::Dialogs, make<BetInvalidDialog>()); });
    on(NTF_UPDATE_PROP_ITEM, toBoard(&BetLayer::updateAsset));
    on(NTF_MY_INFO_UPDATE, toBoard(&BetLayer::updateAsset));
    on(NTF_CHECK_HALL_BET_RED, toBoard(&BetLayer::updateRedFlag));
    on(NTF_CHECK_AUTO_BET, &BetMediator::onCheckAutoBet);
}

// The last scene took its board with it. Automatic spinning stays on, for the next hand to take up.
void BetMediator::onRegister() {
    model<BetModel>().setHide(false);
    model<BetModel>().setBetting(false);
}

// The slot is looked at when the event arrives, not when the handler is registered, so the
// handlers made in the constructor serve whichever board is open by then.
std::function<void()> BetMediator::toBoard(void (BetLayer::*operation)()) {
    return [this, operation] {
        if (m_board) (m_board.get()->*operation)();
    };
}

void BetMediator::onShowBoard(BET_GRADE grade) {
    // Clears the old board and its hide flag first, so that the new one does not start out as
    // hidden.
    onCloseBoard();
    m_board.show(LAYER::Dialogs, make<BetLayer>(isTableScene(), grade == BET_GRADE::None ? BET_GRADE::Tycoon : grade));
}

void BetMediator::onCloseBoard() {
    m_board.remove();
    model<BetModel>().setHide(false);
}

void BetMediator::onUpdateView(const BetOutcome& outcome) {
    if (!m_board) return;
    m_board->updateRedFlag();
    m_board->onBeted(outcome);
}

void BetMediator::onNewHorn(const QYHORNINFO& horn) {
    if (m_board && horn.type == HORN_TYPE::BetPrize) m_board->onNewHorn(horn);
}

void BetMediator::onCheckAutoBet() {
    auto& bet = model<BetModel>();
    if (m_board || !bet.isAutoBet()) return;
    // Set before the board exists, because the ring reads the hide flag to keep its reveal silent.
    bet.setHide(true);
    bet.setBetting(false);
    m_board.show(LAYER::Dialogs, make<BetLayer>(isTableScene(), bet.getBetGrade()))->onAutoBetHidden();
}
