/*
 * Turns menu clicks and notifications into the private-room menu and its dialogs. A click on the
 * records button only sends an event: PrivyRecordController fetches the list, fills
 * PrivyRecordModel and answers with NTF_SHOW_RECORD_ABSTRACT, on which the dialog is built from
 * that model. The keypad needs no data, so its click leads straight to NTF_SHOW_PRIVY_DIALOG.
 * Apart from the join dialog, the views are held in slots, through which later notifications
 * update or remove them.
 */
#include "Match/Privy/PrivyMenuMediator.h"

#include "App/Config/Constants.h"
#include "App/Model/UserModel.h"
#include "App/Util/PlatformFunction.h"
#include "Match/Model/PrivyModel.h"
#include "Match/Model/PrivyRecordModel.h"
#include "Match/Privy/PrivyCreateDialog.h"
#include "Match/Privy/PrivyJoinDialog.h"
#include "Match/Privy/PrivyMenuLayer.h"
#include "Match/Privy/PrivyRoomNum.h"
#include "Match/Privy/RecordDialogs.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/MenuEvents.h"
#include "Shared/Events/PrivyEvents.h"
#include "UI/Flow/OnlineCheck.h"

PrivyMenuMediator::PrivyMenuMediator() : Mediator(NAME) {
    on(NTF_SHOW_RECORD_ABSTRACT, &PrivyMenuMediator::onShowRecordAbstract);
    on(NTF_SHOW_RECORD_DETAIL, &PrivyMenuMediator::onShowRecordDetail);
    on(NTF_REMOVE_RECORD_ABSTRACT, [this] { m_recordAbstractDialog.remove(); });
    on(NTF_REMOVE_RECORD_DETAIL, [this] { m_recordDetailDialog.remove(); });
    on(NTF_MENU_CLICK, &PrivyMenuMediator::onMenuClick);
    on(NTF_SHOW_PRIVY_DIALOG, &PrivyMenuMediator::onPrivyDialog);
    // Rules that arrive while no create dialog is open are dropped.
    on(NTF_PRIVY_RULE_CONFIG, [this](const QYPLAYCONFIG& rules) {
        if (m_createDialog) m_createDialog->updateRuleView(rules);
    });
    on(NTF_HIDE_PRIVY_DIALOG, &PrivyMenuMediator::onHidePrivyDialog);
    on(NTF_SCENE_EXIT, [this] {
        if (m_menuLayer) m_menuLayer->onExitAnimation();
    });
}

// The cards share their layer with the navigation bars, whose pop-up panels open over them as they do over the main
// hall's.
void PrivyMenuMediator::onRegister() {
    constexpr int kBeneathTheBars = -1;
    // In any other scene the slot stays empty while the dialogs still work, which is why the
    // NTF_SCENE_EXIT handler tests it.
    if (currentScene() == SCENE::Privy)
        m_menuLayer.show(appView->getLayer(LAYER::Navigation), make<PrivyMenuLayer>(), {.z = kBeneathTheBars});
}

// The button is compared before isOnlineState() is called, so the online check runs only for these
// three buttons.
void PrivyMenuMediator::onMenuClick(MENU menu) {
    if (menu == MENU::CreatePrivy && isOnlineState()) {
        countEvent("click_creatroom");
        dispatchEvent(EVT_PRIVY_CONFIG);
    } else if (menu == MENU::JoinPrivy && isOnlineState()) {
        countEvent("click_addroom");
        dispatchEvent(NTF_SHOW_PRIVY_DIALOG, PRIVY_DIALOG::Keypad);
    } else if (menu == MENU::PrivyRecords && isOnlineState()) {
        countEvent("click_personalrecord");
        dispatchEvent(EVT_GET_PRIVY_RECORD_ABSTRACT);
    }
}

void PrivyMenuMediator::onPrivyDialog(PRIVY_DIALOG kind) {
    const auto& privy = model<PrivyModel>();
    switch (kind) {
        case PRIVY_DIALOG::Create:
            m_createDialog.show(LAYER::Dialogs, make<PrivyCreateDialog>(privy.getPrivyConfig(TARVO_GAME_ID),
                                                                        model<UserModel>().getMyUserInfo().nickName));
            break;
        case PRIVY_DIALOG::Keypad: m_roomNumDialog.show(LAYER::Dialogs, make<PrivyRoomNum>()); break;
        case PRIVY_DIALOG::Join:
            // The keypad goes first, so the join dialog replaces it instead of covering it.
            m_roomNumDialog.remove();
            // No slot keeps this dialog, so onHidePrivyDialog has no case for Join.
            appView->addTo(LAYER::Dialogs, make<PrivyJoinDialog>(privy.getPrivyRoomInfo(), privy.getCustomRuleData()));
            break;
    }
}

void PrivyMenuMediator::onHidePrivyDialog(PRIVY_DIALOG kind) {
    if (kind == PRIVY_DIALOG::Create) m_createDialog.remove();
    if (kind == PRIVY_DIALOG::Keypad) m_roomNumDialog.remove();
}

// Also runs when the detail dialog is left. No request is made then: the list is rebuilt from what
// the model still holds.
void PrivyMenuMediator::onShowRecordAbstract() {
    m_recordAbstractDialog.show(LAYER::Dialogs, make<RecordAbstractDialog>(model<PrivyRecordModel>().getRecordList()));
}

void PrivyMenuMediator::onShowRecordDetail() {
    const auto& records = model<PrivyRecordModel>();
    m_recordAbstractDialog.remove();
    m_recordDetailDialog.show(LAYER::Dialogs,
                              make<RecordDetailDialog>(records.getNameList(), records.getRecordDetailList()));
}
