/*
 * Turns a tapped button into a request by way of a table: followMenuRoute looks the menu up in
 * kRoutes, checks the login if the row needs one, counts the click if the row names an id, and
 * calls the row's function. These functions take no arguments, so what they need beyond constants
 * they read from the models when they run.
 */
#include "Hall/Navigation/MenuRoutes.h"

#include <algorithm>

#include "App/Framework/SceneStage.h"
#include "App/Util/PlatformFunction.h"
#include "Game/Model/OnlineModel.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Match/Model/DuelMatchModel.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/ActivityEvents.h"
#include "Shared/Events/AttachedGameEvents.h"
#include "Shared/Events/BetEvents.h"
#include "Shared/Events/DuelEvents.h"
#include "Shared/Events/ExchangeEvents.h"
#include "Shared/Events/FreeMoneyEvents.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/InvitedEvents.h"
#include "Shared/Events/MailEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/PaymentEvents.h"
#include "Shared/Events/SevenDaysEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shared/Events/SignEvents.h"
#include "Shared/Events/TaskEvents.h"
#include "UI/Flow/OnlineCheck.h"
#include "Welfare/Model/SignModel.h"

namespace {

// Play types without a case are not counted, but quickStart still sends their event.
void umengMobClickFast(PLAY_TYPE playType) {
    switch (playType) {
        case PLAY_TYPE::RoreDi: return countEvent("click_roredifaststart");
        case PLAY_TYPE::ErDingGuai: return countEvent("click_erdingfaststart");
        case PLAY_TYPE::SanDingGuai: return countEvent("click_sandingfaststart");
        case PLAY_TYPE::Zunyi: return countEvent("click_zunyifaststart");
        default: return;
    }
}

// Counts its own click, because the id depends on the scene and the play type; that is why its row
// in kRoutes has none. From the hall the event carries no play type, from SCENE::Room the current
// one. In other scenes nothing is sent.
void quickStart() {
    if (currentScene() == SCENE::Hall) {
        countEvent("click_faststart");
        dispatchEvent(EVT_QUICK_ENTER, std::nullopt);
    } else if (currentScene() == SCENE::Room) {
        const PLAY_TYPE playType = model<OnlineModel>().getPlayType();
        umengMobClickFast(playType);
        dispatchEvent(EVT_QUICK_ENTER, playType);
    }
}

void openSignIn() {
    // Cleared before the event goes out, so a handler that reads the flag finds false.
    model<SignModel>().setShowSignLogin(false);
    dispatchEvent(EVT_GET_SIGNINFO);
}

void logIn() {
    if (model<LocalStorageModel>().hasRecordAccount()) {
        dispatchEvent(NTF_ACCOUNT_DIALOG_SHOW, AccountDialog::SwitchAccount);
    } else {
        dispatchEvent(EVT_AUTO_LOGIN);
    }
}

// NavigateMediator reads this flag for the red mark of the duel match, so opening the feature uses
// the mark up.
void openDuel() {
    model<DuelMatchModel>().setHaveDuelMatchRed(false);
    dispatchEvent(EVT_DUELMATCH_OPTION);
}

enum Needs { Nothing, Login };

struct Route {
    MENU menu;
    Needs needs;
    void (*request)();
    const char* clickId = nullptr;
};

// Each menu has one row, since the search stops at the first match. Settings and Back have none:
// NavigateMediator handles them itself.
constexpr Route kRoutes[] = {
    {MENU::Help, Nothing, [] { dispatchEvent(NTF_SHOW_HELP, HelpPage::Rules); }, "click_help"},
    {MENU::SignIn, Login, openSignIn, "click_sign"},
    {MENU::Mail, Login, [] { dispatchEvent(EVT_MAIL_UPDATE_LIST); }},
    {MENU::Tasks, Login, [] { dispatchEvent(EVT_TASK_INFO); }},
    {MENU::QuickStart, Login, quickStart},
    {MENU::Shop, Login, [] { dispatchEvent(NTF_SHOP_SHOW, SHOP_TYPE::Beans); }, "click_shop"},
    {MENU::FreeBeans, Login, [] { dispatchEvent(EVT_GET_FREEMONEY); }, "click_freedou"},
    {MENU::CustomerService, Nothing, PlatformFunction::showFeedback},
    {MENU::UserCenter, Login, [] { dispatchEvent(NTF_SHOW_USERCENTER, UserCenterPage::Info); }},
    {MENU::Login, Nothing, logIn},
    {MENU::AttachedGames, Login, [] { dispatchEvent(EVT_ATTACHED_GAME_CONFIG, RequestMode::Visible); },
     "click_zhaociji"},
    {MENU::Activities, Login, [] { dispatchEvent(EVT_GET_ACTIVITY_INFO, ActivityRequest::ByPlayer); }},
    {MENU::Bet, Login, [] { dispatchEvent(EVT_BET_CONFIG, BET_GRADE::None); }},
    {MENU::PropBag, Login, [] { dispatchEvent(NTF_SHOW_USERCENTER, UserCenterPage::Bag); }},
    {MENU::Exchange, Login, [] { dispatchEvent(NTF_EXCHANGE_CENTER_CREATE, ExchangeTab::Goods); }},
    {MENU::FirstPurchase, Login, [] { dispatchEvent(EVT_GET_FIRSTPURCHASE_INFO); }},
    {MENU::DuelMatch, Login, openDuel},
    {MENU::SevenDaysGifts, Login, [] { dispatchEvent(EVT_SEVEN_DAYS_GIFTS_INFO, RequestMode::Visible); },
     "click_7daysgift"},
    {MENU::Invitation, Nothing, [] { dispatchEvent(EVT_INVITED_INFO); }},
};

}  // namespace

void followMenuRoute(MENU menu) {
    const auto* route = std::ranges::find(kRoutes, menu, &Route::menu);
    // The login check comes last, so a menu without a route, or with one that needs nothing, never
    // reaches it. A failed check ends the call before the click is counted.
    if (route == std::end(kRoutes) || (route->needs == Login && !isOnlineState())) return;
    if (route->clickId) countEvent(route->clickId);
    route->request();
}
