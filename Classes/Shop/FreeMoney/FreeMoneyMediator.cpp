/*
 * Opens and removes the free-beans dialog on events, and places the review prompt on the same
 * layer.
 */
#include "Shop/FreeMoney/FreeMoneyMediator.h"

#include "App/Util/Lists.h"
#include "Shared/Events/FreeMoneyEvents.h"
#include "Shop/FreeMoney/CommentConfirmDialog.h"
#include "Shop/FreeMoney/GetMoneyDialog.h"
#include "Shop/Model/FreeMoneyModel.h"

FreeMoneyMediator::FreeMoneyMediator() : Mediator(NAME) {
    on(NTF_SHOW_FREEMONEY, &FreeMoneyMediator::onShowFreeMoney);
    on(NTF_HIDE_FREEMONEY, [this] { m_dialog.remove(); });
    on(NTF_COMMENT_CONFIRM, &FreeMoneyMediator::onCommentConfirm);
}

void FreeMoneyMediator::onShowFreeMoney(const std::vector<QYFREEMONEYINFO>& offers) {
    m_dialog.show(LAYER::Dialogs, make<GetMoneyDialog>(offers));
}

void FreeMoneyMediator::onCommentConfirm() {
    // The event carries no amounts, so they come from the offers that the controller stored before
    // showing the dialog.
    const auto offers = model<FreeMoneyModel>().getFreeMoneyInfo();
    const auto* review = util::findBy(offers, &QYFREEMONEYINFO::id, FreeMoneyOffer::Comment);
    // No prompt opens if the review is not among the offers or earns nothing.
    if (!review || review->money == 0) return;
    appView->addTo(LAYER::Dialogs, make<CommentConfirmDialog>(review->money, review->extra_reward));
}
