/*
 * Connects the user centre with the models: an event says that something has changed, and the
 * handler reads the current data from the model and passes it to the open page. While the centre
 * is closed the refreshing handlers do nothing, and showing it fills it anew.
 */
#include "Hall/UserCenter/UserCenterMediator.h"

#include "Account/Model/RemoteModel.h"
#include "App/Config/Props.h"
#include "App/Model/UserModel.h"
#include "Hall/UserCenter/UserCenterLayer.h"
#include "Hall/UserCenter/UserInfoPage.h"
#include "Hall/UserCenter/UserPropLayer.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/PropEvents.h"
#include "Shared/Events/UserEvents.h"
#include "Shop/Model/PropModel.h"
#include "UI/Dialogs/NoticeDialogs.h"

UserCenterMediator::UserCenterMediator() : Mediator(NAME) {
    // Makes a listener out of one of the page's update methods. The model is read when the event
    // arrives, not when the listener is registered.
    const auto refresh = [this](void (UserInfoPage::*update)(const QYDISPLAYEDINFO&)) {
        return [this, update] {
            if (m_center) (m_center->info().*update)(model<UserModel>().getMyDisplayedInfo());
        };
    };
    on(NTF_SHOW_USERCENTER, &UserCenterMediator::showUserCenter);
    on(NTF_REMOVE_USERCENTER, [this] { m_center.remove(); });
    on(NTF_ACCOUNT_CHAGE_UPDATE, &UserCenterMediator::updateUserDisplay);
    on(NTF_MODIFY_USERINFO_FINISH, refresh(&UserInfoPage::updateModifyUserInfo));
    on(NTF_CHANGE_FACE_FINISH, refresh(&UserInfoPage::updateDisplayFace));
    on(NTF_MY_INFO_UPDATE, refresh(&UserInfoPage::updateDisplayCurrency));
    on(NTF_UPDATE_PROPS_INFO, [this] {
        if (m_center) m_center->bag().updatePropsInfo();
    });
    on(NTF_UPDATE_PROP_ITEM, [this](int propId) {
        // The event carries only the id; the bag gets the prop's current record.
        if (m_center) m_center->bag().updatePropItem(model<PropModel>().getPropInfo(propId));
    });
    on(NTF_GET_PROP_TIP_SHOW, &UserCenterMediator::getPropDesTipShow);
}

void UserCenterMediator::showUserCenter(std::optional<UserCenterPage> page) {
    m_center.show(LAYER::Pages, make<UserCenterLayer>(page.value_or(UserCenterPage::Info)));
    // Has to follow show(), since updateUserDisplay() returns at once while the slot is empty.
    // Without it the information page would open without the player's data.
    updateUserDisplay();
}

void UserCenterMediator::updateUserDisplay() {
    if (!m_center) return;
    m_center->info().updateUserInfo(model<UserModel>().getMyDisplayedInfo(), model<RemoteModel>().getIsGuest());
}

// Does not need the user centre, as the dialog goes straight to the dialogs' layer. For a prop
// that this client does not know, the button offers the update instead of a plain acknowledgement.
void UserCenterMediator::getPropDesTipShow(int propId) {
    const bool needsUpdate = model<PropModel>().isUnknownProp(propId);
    appView->addTo(LAYER::Dialogs, make<GetPropDesTipDialog>(config::getPropDesTip(propId),
                                                             ButtonElement{needsUpdate ? "前往更新" : "我知道了"},
                                                             CloseButton::Shown, needsUpdate));
}
