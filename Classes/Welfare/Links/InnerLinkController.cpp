/*
 * Takes each link through two steps: onInnerLink drops it when it can't be followed at the moment,
 * and route picks the target by the link's type. Where a target has several pages, the link's
 * first level is the page number, counted from 0. Targets that need only models and events are
 * free functions, while those that need a timer or the delayed scene change are members of the
 * controller. Some targets set a flag or an id in a model before they send their event, and that
 * order has to stay.
 */
#include "Welfare/Links/InnerLinkController.h"

#include <array>

#include "Account/Model/RemoteModel.h"
#include "App/Config/Deployment.h"
#include "App/Framework/SceneStage.h"
#include "App/Model/OnlineParams.h"
#include "App/Model/Profile.h"
#include "App/Model/UserModel.h"
#include "App/Util/PlatformFunction.h"
#include "Game/Model/OnlineModel.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/ActivityEvents.h"
#include "Shared/Events/BetEvents.h"
#include "Shared/Events/CompetitionEvents.h"
#include "Shared/Events/DuelEvents.h"
#include "Shared/Events/ExchangeEvents.h"
#include "Shared/Events/FreeMoneyEvents.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/HornEvents.h"
#include "Shared/Events/MenuEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/SecurityEvents.h"
#include "Shared/Events/SevenDaysEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shared/Events/SignEvents.h"
#include "Shared/Events/TaskEvents.h"
#include "UI/Flow/ActivityTarget.h"
#include "UI/Flow/OnlineCheck.h"
#include "UI/Overlays/Toast.h"
#include "Welfare/Links/LinkShare.h"
#include "Welfare/Model/ActivityModel.h"
#include "Welfare/Model/SignModel.h"

namespace {

// What a link's first level chooses among.
constexpr std::array kShopTabs{SHOP_TYPE::Beans, SHOP_TYPE::Coins, SHOP_TYPE::Props};
// The order of the entries in these arrays is the numbering that links use, so a new page goes at
// the end.
constexpr std::array kUserCenterPages{UserCenterPage::Info, UserCenterPage::Bag};
constexpr std::array kPlayTypes{PLAY_TYPE::RoreDi, PLAY_TYPE::SanDingGuai, PLAY_TYPE::ErDingGuai, PLAY_TYPE::Zunyi};
constexpr std::array kHelpPages{HelpPage::Rules, HelpPage::Levels};
constexpr std::array kExchangeTabs{ExchangeTab::Goods, ExchangeTab::Records};
// The values are the link's first level, which route casts straight to this type.
enum class SecurityPage { BindPhone = 0, BindEmail = 1, ChangePassword = 2 };
// One past the last index of kUserCenterPages. A third user center page would collide with it.
constexpr int kGuestUpgradePage = 2;
constexpr int kPrivyPages = 2;

constexpr float kUpgradeDelay = 0.3f;

// Sends the event with the entry at index page, or shows the old-version tip when there is none.
// For kShopTabs, page 1 opens Coins, while 3 and -1 give the tip. std::ssize is signed, so the
// comparison with an int holds for negative pages too.
template <class Payload, class Pages>
void openPage(Event<Payload> event, const Pages& pages, int page) {
    if (page < 0 || page >= std::ssize(pages)) return showOldVersionTip();
    dispatchEvent(event, Payload{pages[page]});
}

// The condition shared by the account security pages and the guest upgrade.
bool hasAccounts() {
    return profile::isAccountEnabled() && !profile::isCustomizedVersion();
}

void onLinkBet() {
    if (profile::isBetEnabled()) dispatchEvent(EVT_BET_CONFIG, BET_GRADE::None);
}

// The flag goes down before the request, so that the sign-in counts as asked for by the player and
// not as a pop-up after login.
void onLinkSign() {
    model<SignModel>().setShowSignLogin(false);
    dispatchEvent(EVT_GET_SIGNINFO);
}

// Works for page 0 and only while the review state is on. The state is switched off before the
// scene changes, so the hall is entered without it.
void onLinkProfile(int page) {
    if (page != 0 || !app->onlineParams->inReview()) return;
    app->onlineParams->setReview(false);
    changeScene(SCENE::Hall);
}

void onLinkRealName() {
    if (profile::isRealNameVersion()) dispatchEvent(NTF_ACCOUNT_SECURITY_SHOW, SecurityDialog::Certification);
}

// An empty bound value means that nothing is bound yet, and the binding dialog opens. Otherwise
// the player just gets the tip.
void offerBinding(SecurityDialog dialog, const std::string& bound, const std::string& alreadyBoundTip) {
    if (!bound.empty()) return toastAt(300, alreadyBoundTip, 1);
    dispatchEvent(NTF_ACCOUNT_SECURITY_SHOW, dialog);
}

void onLinkAccountSafe(SecurityPage page) {
    if (!hasAccounts()) return;
    const QYUSERINFO me = model<UserModel>().getMyUserInfo();
    switch (page) {
        case SecurityPage::BindPhone: return offerBinding(SecurityDialog::BindPhone, me.mobile, "您的账号已经绑定手机");
        case SecurityPage::BindEmail: return offerBinding(SecurityDialog::BindEmail, me.email, "您的账号已经绑定邮箱");
        case SecurityPage::ChangePassword:
            return dispatchEvent(NTF_CHOOSE_RESETPWD_DIALOG, ResetModeChoice{true, ResetPosition::Change});
    }
    // Reached when the number matches no enumerator, such as 3. The enum's underlying type is int,
    // so the cast in route can hold such a value.
    showOldVersionTip();
}

// An id of 0 names no particular activity: the list is requested and the link id already in the
// model stays as it was.
void onLinkActivity(int activityId) {
    if (activityId != 0) model<ActivityModel>().setInnerLinkId(activityId);
    dispatchEvent(EVT_GET_ACTIVITY_INFO, ActivityRequest::ByPlayer);
}

void onLinkJoinOfflineGame(int page) {
    if (page != 0) return showOldVersionTip();
    changeScene(SCENE::Offline);
}

// Clears the duel flag in OnlineModel before asking for the options.
void onLinkDuelMatch() {
    model<OnlineModel>().setDuelMatch(false);
    dispatchEvent(EVT_DUELMATCH_OPTION);
}

void onLinkCompetition() {
    if (currentScene() != SCENE::Competition) dispatchEvent(EVT_GET_COMPETITION_CFG, RequestMode::Visible);
}

}  // namespace

InnerLinkController::InnerLinkController() : Controller(NAME) {
    on(EVT_INNER_LINK, &InnerLinkController::onInnerLink);
}

// Links are dropped, not kept for later, when they have no type, when the player is offline or
// when a game is being played.
void InnerLinkController::onInnerLink(const QYINNERLINK& link) {
    if (link.type == InnerLinkType::None || !isOnlineState()) return;
    if (model<RemoteModel>().getOnlineState() != OnlineState::Playing) route(link);
}

// A type number outside the enum matches no case, so such a link ends here without a tip.
void InnerLinkController::route(const QYINNERLINK& link) {
    const int page = link.fst_level;
    using enum InnerLinkType;
    switch (link.type) {
        case Shop: return openPage(NTF_SHOP_SHOW, kShopTabs, page);
        case Task: return dispatchEvent(EVT_TASK_INFO);
        case Bet: return onLinkBet();
        case Sign: return onLinkSign();
        case Profile: return onLinkProfile(page);
        case QA: return dispatchEvent(NTF_HELP_USER_CLICK, HELP_EVENT_TYPE::CommonProblems);
        case Service: return dispatchEvent(NTF_WEBVIEW_SHOW, WebPage{config::deployment().contractLink, ""});
        case UserInfo: return onLinkUserInfo(page);
        case ServiceCustomer: return PlatformFunction::showFeedback();
        case RealName: return onLinkRealName();
        case Setting: return dispatchEvent(NTF_MENU_CLICK, MENU::Settings);
        case Announce: return dispatchEvent(NTF_SIGN_SHOW, SIGN_TYPE::Notice);
        case Privy: return onLinkPrivy(page);
        case JoinGame: return openPage(EVT_QUICK_ENTER, kPlayTypes, page);
        case AccountSafe: return onLinkAccountSafe(SecurityPage{page});
        case GetMoney: return dispatchEvent(EVT_GET_FREEMONEY);
        case Activity: return onLinkActivity(page);
        case Help: return openPage(NTF_SHOW_HELP, kHelpPages, page);
        case JoinOfflineGame: return onLinkJoinOfflineGame(page);
        case Exchange: return openPage(NTF_EXCHANGE_CENTER_CREATE, kExchangeTabs, page);
        case Horn: return dispatchEvent(NTF_SHOW_HORN_DIALOG);
        case DuelMatch: return onLinkDuelMatch();
        case SevenDays: return dispatchEvent(EVT_SEVEN_DAYS_GIFTS_INFO, RequestMode::Visible);
        case Competition: return onLinkCompetition();
        case Share: return onLinkShare(link.extra);
        // These types are recognised but open nothing.
        case None:
        case Game:
        case VIP: return;
    }
}

// Pages 0 and 1 open the user center. Page 2 is the upgrade of a guest account and is ignored for
// players who are not guests or where accounts are off.
void InnerLinkController::onLinkUserInfo(int page) {
    if (page != kGuestUpgradePage) return openPage(NTF_SHOW_USERCENTER, kUserCenterPages, page);
    if (!hasAccounts() || !model<RemoteModel>().getIsGuest()) return;
    dispatchEvent(NTF_SHOW_USERCENTER, std::optional{UserCenterPage::Info});
    // The user center is asked for first, and the upgrade dialog follows 0.3 seconds later.
    tickOnce(&InnerLinkController::delayOpenUpgrade, kUpgradeDelay);
}

void InnerLinkController::delayOpenUpgrade() {
    dispatchEvent(NTF_ACCOUNT_DIALOG_SHOW, AccountDialog::Upgrade);
}

// Pages 0 and 1 lead to the same scene. Other pages, and a link followed while that scene is
// already running, do nothing and show no tip.
void InnerLinkController::onLinkPrivy(int page) {
    if (page >= 0 && page < kPrivyPages && currentScene() != SCENE::Privy) m_sceneChange.start(SCENE::Privy);
}
