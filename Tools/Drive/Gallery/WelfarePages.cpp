/*
 * Shows awards, gift packs, the sign-in sheet, tasks, the seven-day gifts, activities and web
 * pages. Many pages build a dialog from the sample data below and put it on the Dialogs layer
 * through show. The sign-in sheet has its own helper because it is filled after it is made, and
 * other pages send an event and leave the opening to the app. The same dialogs recur with
 * different arguments, so each page stands for one state.
 */
#include "Shared/Events/ActivityEvents.h"
#include "Shared/Events/TaskEvents.h"
#include "Tools/Drive/Gallery.h"
#include "Tools/Sandbox/Sandbox.h"
#include "Welfare/Gifts/FreeRechargeDialog.h"
#include "Welfare/Gifts/LevelUpDialog.h"
#include "Welfare/Gifts/NewPlayerGiftBagDialog.h"
#include "Welfare/Rewards/GetAwardDropDownTip.h"
#include "Welfare/Rewards/GetAwardsAction.h"
#include "Welfare/SevenDays/SevenDaysGiftBagDialog.h"
#include "Welfare/Sign/SignDialog.h"
#include "Welfare/Task/TaskDialog.h"

namespace {

// The order matters, because props takes entries from the front: props(1) is beans alone, props(2)
// adds the horn and props(3) the resign card.
const std::vector<QYPROPINFO> kProps{{PropId::Beans, 20000}, {PropId::Horn, 2},  {PropId::ResignCard, 1},
                                     {PropId::Ticket, 100},  {PropId::Rose, 10}, {PropId::Bomb, 10},
                                     {PropId::Kiss, 5}};

// One task in each state: claimed, under way at 1 of 10, and complete at 3 of 3 but not claimed.
// The last two leave status at its default, so only their numbers tell them apart.
const std::vector<QYTASK> kTasks{
    {.id = 1,
     .total = 1,
     .num = 1,
     .status = TaskStatus::Claimed,
     .desc = "登录游戏",
     .rewardlist = {{PropId::Beans, 500}}},
    {.id = 2,
     .total = 10,
     .num = 1,
     .desc = "完成10局游戏",
     .rewardlist = {{PropId::Beans, 30000}, {PropId::ResignCard, 1}}},
    {.id = 3, .total = 3, .num = 3, .desc = "赢3局游戏", .rewardlist = {{PropId::Horn, 2}}},
};

// JSON in a raw string, so its quotes need no escapes. The line breaks fall between array
// elements, where JSON ignores them; one inside a text value would make it invalid.
constexpr auto kNotice = R"({"content": [{"text": "亲爱的玩家：", "highlight": 1},
    {"text": "本周六晚八点开启周末大奖赛，前十名可获得话费奖励。比赛期间请保持网络畅通，中途退出视为弃权。"},
    {"text": "祝您游戏愉快！"}]})";

// count must lie between 0 and 7, the size of kProps, or the end iterator would run past the list.
std::vector<QYPROPINFO> props(int count) {
    return {kProps.begin(), kProps.begin() + count};
}

// Fits dialogs that are complete once constructed, since the new dialog goes onto the layer at
// once.
template <class Dialog, class... Arguments>
Dialog* show(Arguments&&... arguments) {
    return appView->getLayer(LAYER::Dialogs)->add(make<Dialog>(std::forward<Arguments>(arguments)...));
}

// missedDays and resignsLeft are passed on as given and not worked out from the signed days, so
// pages can vary them over the same calendar.
void showSignSheet(SIGN_TYPE page, int missedDays, int resignsLeft, bool isSigned = true) {
    const QYSIGNAWARDINFO gift{.award = {5000, {{PropId::Horn, 1}, {PropId::Rose, 5}}}};
    // Filled before it is shown, as its mediator fills it.
    const auto dialog = make<SignDialog>(page);
    // The sample fits together: signdetail lists seven days, as signdays says, and its last three,
    // 7 to 9, make up runningdays. The date is the 9th, which is in the list, when isSigned is
    // true, and the 10th, which is not, when it is false.
    dialog->resetSign({.money = 500,
                       .tmoney = 600,
                       .signdays = 7,
                       .runningdays = 3,
                       .resignleftday = resignsLeft,
                       .maxreward = 1,
                       .signdetail = {1, 2, 3, 5, 7, 8, 9},
                       .moneylist = {{}, gift, gift, gift, gift},
                       .date = isSigned ? "2024-03-09 08:00:00" : "2024-03-10 08:00:00",
                       .missedDays = missedDays,
                       .isSigned = isSigned},
                      kNotice);
    appView->getLayer(LAYER::Dialogs)->add(dialog);
}

void showSevenDays(SevenDaysStatus status, bool isInTable) {
    const std::vector<QYSEVENDAYSGIFTCELL> days{
        {0, PropId::Beans, 2000, true}, {0, PropId::Horn, 2, true}, {0, PropId::Rose, 10},    {0, PropId::Ticket, 50},
        {0, PropId::ResignCard, 1},     {0, PropId::Bomb, 10},      {0, PropId::Beans, 50000}};
    // Tied to the status so that the two agree: InProgress gets 1 and any other status 5.
    const int games = status == SevenDaysStatus::InProgress ? 1 : 5;
    show<SevenDaysGiftBagDialog>(QYSEVENDAYSGIFTBAGINFO{status, 7, 3, 3, 3, games, days}, isInTable);
}

using Offer = FreeRechargeDialog::Mode;

const GalleryPages pages{
    {"welfare-award-one", [](Driver&) { showAwards(props(1), "您破产了，系统赠送您破产补助"); }},
    {"welfare-award-three", [](Driver&) { showAwards(props(3), "连续5天签到奖励"); }},
    {"welfare-award-seven", [](Driver&) { showAwards(props(7)); }},
    {"welfare-drop-down",
     [](Driver&) { GetAwardDropDownTip::getInstance()->showDropDownTip("恭喜完成旗开得胜任务，获得喇叭x2"); }},
    {"welfare-level-up",
     [](Driver&) {
         show<LevelUpDialog>(QYLEVELUPCONFIG{350, 6, true, props(3)});
     }},
    {"welfare-new-player",
     [](Driver& game) {
         show<NewPlayerGiftBagDialog>(QYNEWPLAYERINFO{true, true, {{PropId::Beans, 8000}}});
         game.wait(2);
     }},
    {"welfare-relief-pack",
     [](Driver&) { show<FreeRechargeDialog>(Offer::Recommendation, QYFIRSTPURCHASE{GoodsName::Beans5}); }},
    {"welfare-relief-first-purchase",
     [](Driver&) {
         show<FreeRechargeDialog>(Offer::FirstPurchase, QYFIRSTPURCHASE{GoodsName::Beans5, props(2), 0, 300});
     }},
    {"welfare-sign-open",
     [](Driver& game) {
         // The only page with an unsigned sheet, and so the only one dated the 10th.
         showSignSheet(SIGN_TYPE::Sign, 3, 5, false);
         game.tap("button/btn_sign_gift_day10.png");
     }},
    {"welfare-sign-missed", [](Driver&) { showSignSheet(SIGN_TYPE::Sign, 2, 5); }},
    {"welfare-sign-none-missed", [](Driver&) { showSignSheet(SIGN_TYPE::Sign, 0, 5); }},
    {"welfare-sign-no-resigns", [](Driver&) { showSignSheet(SIGN_TYPE::Sign, 2, 0); }},
    {"welfare-sign-notice", [](Driver&) { showSignSheet(SIGN_TYPE::Notice, 0, 5); }},
    {"welfare-tasks", [](Driver&) { dispatchEvent(EVT_TASK_INFO); }},
    {"welfare-tasks-table", [](Driver&) { show<TaskDialog>(kTasks, true); }},
    {"welfare-tasks-empty", [](Driver&) { show<TaskDialog>(std::vector<QYTASK>{}, false); }},
    {"welfare-seven-days", [](Driver&) { showSevenDays(SevenDaysStatus::Claimable, false); }},
    {"welfare-seven-days-table", [](Driver&) { showSevenDays(SevenDaysStatus::InProgress, true); }},
    {"welfare-activities", [](Driver&) { dispatchEvent(EVT_GET_ACTIVITY_INFO, ActivityRequest::ByPlayer); }},
    {"welfare-web-page",
     [](Driver& game) {
         dispatchEvent(NTF_WEBVIEW_SHOW, WebPage{game.sandbox().web().url("/site/guide.html"), "新手指南"});
     }},
    {"welfare-web-page-failed",
     [](Driver& game) {
         // Asks the sandbox for a page under a name chosen to be absent, so that the view ends up
         // in its failed state.
         dispatchEvent(NTF_WEBVIEW_SHOW, WebPage{game.sandbox().web().url("/site/missing.html"), "新手指南"});
     }},
    // The service agreement, as the help and the sign-up open it against the sandbox.
    {"welfare-web-page-terms",
     [](Driver& game) { dispatchEvent(NTF_WEBVIEW_SHOW, WebPage{game.sandbox().web().url("/site/contract.html")}); }},
};

}  // namespace
