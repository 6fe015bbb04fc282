/*
 * Connects the bars with the rest of the program: handlers bound in the constructor turn events
 * into calls on m_bars, and taps go on to the settings dialog, the scene exit or followMenuRoute.
 * The bars are created in onRegister, and the handlers that use them rely on that. The events
 * about red marks carry no state; each one makes hasNews ask the models again, so a repeated event
 * gives the same result.
 */
#include "Hall/Navigation/NavigateMediator.h"

#include "Account/Model/RemoteModel.h"
#include "App/Model/OnlineParams.h"
#include "App/Model/UserModel.h"
#include "Game/Model/OnlineModel.h"
#include "Hall/Navigation/MenuRoutes.h"
#include "Hall/Navigation/NavigateLayer.h"
#include "Hall/Settings/SettingDialog.h"
#include "Hall/Update/AppUpdate.h"
#include "Match/Model/DuelMatchModel.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/ActivityEvents.h"
#include "Shared/Events/BetEvents.h"
#include "Shared/Events/DuelEvents.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/MailEvents.h"
#include "Shared/Events/MenuEvents.h"
#include "Shared/Events/SignEvents.h"
#include "Shared/Events/TaskEvents.h"
#include "Shared/Events/UserEvents.h"
#include "SideGames/Model/BetModel.h"
#include "Social/Model/MailModel.h"
#include "UI/Dialogs/ConfirmDialog.h"
#include "Welfare/Model/ActivityModel.h"
#include "Welfare/Model/SignModel.h"
#include "Welfare/Model/TaskModel.h"

namespace {

constexpr float kSlideTime = 0.5f;

// Mail counts either kind: 0 unread and 2 not received still give true. For the bet, the time left
// must be exactly 0. Menus without a case give false, so updateRedPoint would clear their mark.
bool hasNews(MENU menu) {
    switch (menu) {
        case MENU::SignIn: return !model<SignModel>().getSigned() || app->onlineParams->hasNewLobbyGlobalNotice();
        case MENU::Mail: return model<MailModel>().getUnread() > 0 || model<MailModel>().getUnReceiveNum() > 0;
        case MENU::Tasks: return model<TaskModel>().getRedFlagStatus();
        case MENU::Activities: return model<ActivityModel>().isShowStatus();
        case MENU::Bet: return model<BetModel>().getFreeBetLeftTime() == 0;
        case MENU::DuelMatch: return model<DuelMatchModel>().getHaveDuelMatchRed();
        default: return false;
    }
}

}  // namespace

NavigateMediator::NavigateMediator() : Mediator(NAME) {
    on(NTF_MENU_CLICK, &NavigateMediator::onMenuClick);
    on(NTF_MY_INFO_UPDATE, [this] { m_bars->updateUserInfo(model<UserModel>().getMyDisplayedInfo()); });
    on(NTF_SIGN_MENU_DATE, &NavigateMediator::updateSignDate);
    on(NTF_NOT_LOGIN_STATUS, [this] {
        showLoggedOut();
        // Set directly, because hasNews answers true as long as getSigned is false.
        m_bars->setRedPointVisible(MENU::SignIn, false);
    });
    on(NTF_SHOW_CONFIRM,
       [this](const QYCONFIRMINFO& info) { m_confirm.show(LAYER::Dialogs, make<ConfirmDialog>(info)); });
    on(NTF_REMOVE_CONFIRM, [this] { m_confirm.remove(); });

    on(NTF_MAIL_UPDATE_COUNT, [this] { updateRedPoint(MENU::Mail); });
    on(NTF_UPDATE_SIGN_RED, [this] { updateRedPoint(MENU::SignIn); });
    on(NTF_TASK_UPDATE_FLAG, [this] { updateRedPoint(MENU::Tasks); });
    on(NTF_UPDATE_ACTIVETY_STATUS, [this] { updateRedPoint(MENU::Activities); });
    on(NTF_UPDATE_DUELMATCH_RED, [this] { updateRedPoint(MENU::DuelMatch); });
    on(NTF_CHECK_HALL_BET_RED, [this] { updateRedPoint(MENU::Bet); });

    on(NTF_NAVIGATE_UPDATE, [this] {
        m_bars->updateNavigate();
        // The rebuilt footer buttons have no marks, so this must follow updateNavigate.
        updateRedPoints();
    });
    on(NTF_SCENE_EXIT, [this] {
        m_bars->onExitAnimation(kSlideTime);
        // onExitAnimation has put the waiting layer up; the flag tells onRemove to take it down.
        m_showsWaiting = true;
    });
    on(NTF_HIDE_MORE_PANNEL, [this] { m_bars->hideMorePannel(); });
}

void NavigateMediator::onRegister() {
    // The last scene's exit has left it up.
    hideWaiting();
    m_bars.show(LAYER::Navigation, make<NavigateLayer>(currentScene(), model<OnlineModel>().getPlayType()));
    // The footer is hidden but still built, so later calls that reach it need no check.
    if (currentScene() == SCENE::Competition) m_bars->hideBottom();
    // Online, the bars slide in; otherwise they stand in place at once, with the login button
    // shown and the player's panel hidden.
    if (model<RemoteModel>().getIsOnline()) {
        m_bars->onEnterAnimation(kSlideTime);
    } else {
        showLoggedOut();
    }
    updateSignDate();
    updateRedPoints();
    // showSettings puts its dialog into this layer, so it has to be there before the settings are
    // opened.
    m_overlay.show(LAYER::Dialogs, make<Layer>());
}

void NavigateMediator::onRemove() {
    // The scene may change during the slide out to one that has no bars to take the waiting layer down.
    if (m_showsWaiting) hideWaiting();
}

void NavigateMediator::onMenuClick(MENU menu) {
    // Runs for every menu, so a tap on another button also closes open settings.
    m_settings.remove();
    switch (menu) {
        case MENU::Settings: return showSettings();
        case MENU::Back: return m_exit.start(SCENE::Hall);
        default: return followMenuRoute(menu);
    }
}

void NavigateMediator::showSettings() {
    const auto& remote = model<RemoteModel>();
    auto* dialog = m_settings.show(m_overlay.get(), make<SettingDialog>(SettingDialog::SHOWTYPE::Hall));
    dialog->updateLeftContent(remote.getIsOnline(), remote.getIsGuest(),
                              model<UserModel>().getMyUserInfo().accountName);
    dialog->setUpdateVersion(AppUpdate::getInstance()->hasUpdate());
}

void NavigateMediator::showLoggedOut() {
    m_bars->updateUserPanelVisible(false);
    m_bars->setMenuVisible(MENU::Login, true);
}

void NavigateMediator::updateSignDate() {
    // On a getToday of 0 the sign-in button shows no number.
    m_bars->setSignDate(model<SignModel>().getToday());
}

void NavigateMediator::updateRedPoint(MENU menu) {
    m_bars->setRedPointVisible(menu, hasNews(menu));
}

void NavigateMediator::updateRedPoints() {
    // These six are the menus with a case in hasNews; a new case needs an entry here too, or its
    // mark is not set at the start or after a footer rebuild.
    for (const MENU menu : {MENU::Mail, MENU::SignIn, MENU::DuelMatch, MENU::Tasks, MENU::Activities, MENU::Bet}) {
        updateRedPoint(menu);
    }
}
