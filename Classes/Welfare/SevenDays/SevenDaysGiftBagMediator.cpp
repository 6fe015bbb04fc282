/*
 * Keeps one dialog in step with the model: the notification carries no data, so the controller
 * must have stored the new info before it sends NTF_SEVEN_DAYS_GIFTS_INFO.
 */
#include "Welfare/SevenDays/SevenDaysGiftBagMediator.h"

#include "Shared/Events/SevenDaysEvents.h"
#include "UI/Flow/TableScene.h"
#include "Welfare/Model/SevenDaysGiftBagModel.h"
#include "Welfare/SevenDays/SevenDaysGiftBagDialog.h"

SevenDaysGiftBagMediator::SevenDaysGiftBagMediator() : Mediator(NAME) {
    on(NTF_SEVEN_DAYS_GIFTS_INFO, &SevenDaysGiftBagMediator::onShowGiftsBagDialog);
    on(NTF_SEVEN_DAYS_GIFTS_REMOVE, &SevenDaysGiftBagMediator::onRemoveGiftsBagDialog);
}

void SevenDaysGiftBagMediator::onShowGiftsBagDialog() {
    const QYSEVENDAYSGIFTBAGINFO info = model<SevenDaysGiftBagModel>().getSevenDaysGiftInfo();
    // An open dialog is refreshed in place and keeps the table setting that it was opened with.
    if (m_dialog) return m_dialog->updateView(info);
    m_dialog.show(LAYER::Dialogs, make<SevenDaysGiftBagDialog>(info, isTableScene()));
}
