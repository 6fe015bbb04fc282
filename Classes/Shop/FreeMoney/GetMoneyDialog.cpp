/*
 * Lists the ways to earn beans and starts the one the player picks. The dialog turns the offers
 * into rows, and the table makes a cell for each row on demand. A cell's button leads to
 * onMenuCall, which sends the event of the feature or opens the share. The dialog does not remove
 * itself but asks for it with NTF_HIDE_FREEMONEY, which FreeMoneyMediator answers.
 */
#include "Shop/FreeMoney/GetMoneyDialog.h"

#include "App/Framework/AppModel.h"
#include "App/Model/OnlineParams.h"
#include "App/Util/PlatformFunction.h"
#include "App/Util/RandomUtil.h"
#include "Engine/Widgets/ScrollView.h"
#include "Result/Share/ShareLayer.h"
#include "Shared/Events/BetEvents.h"
#include "Shared/Events/FreeMoneyEvents.h"
#include "Shared/Events/InvitedEvents.h"
#include "Shared/Events/SignEvents.h"
#include "Shared/Events/TaskEvents.h"
#include "Welfare/Model/SignModel.h"

namespace {

// Picks the event that reports how the share went. An open offer leads to the claim for beans, a
// finished one just to a message, and any other status gets an empty event.
Event<bool> shareCompletionFor(FreeMoneyStatus status) {
    switch (status) {
        case FreeMoneyStatus::Open: return EVT_SHARE_AWARD;
        case FreeMoneyStatus::Done: return NTF_SHARE_RESULT;
        default: return {};
    }
}

void shareGame(FreeMoneyStatus status) {
    constexpr std::array kSlogans{"胡个大胡就能赢红包,这个游戏真送！", "玩这个麻将的麻友咋这个恩杂哟！",
                                  "玩蓝橙zozi，不再担心当相公！"};
    countEvent("click_sharegame");
    ShareLayer::getInstance()->showContentShare(
        {SocialPlatform::WECHAT_TIMELINE, SocialPlatform::QQ_ZONE}, SocialPageCategory::Common,
        kSlogans[util::RandomUtil::RandomNumber(0, kSlogans.size() - 1)], "蓝橙zozi",
        app->onlineParams->getDynamicRedirectLink("dailyshare"), shareCompletionFor(status));
}

}  // namespace

GetMoneyCell::GetMoneyCell(const GetMoneyInfo& row) : Node(kSize), m_row(row) {
    const float middle = kSize.height / 2;
    add(nineSlice("bg/bg_square_cloud.png", Size{kSize.width, kSize.height - 25}, {68, 45, 12, 21}),
        {.at = getCenter()});
    add(sprite(row.icon), {.at = {90, middle}});
    add(label(row.title, 32, Palette::Brown), {.at = {180, 105}, .anchor = Anchor::Left});

    const bool hasAmount = !row.amount.empty();
    const auto* description = add(label(row.description + (hasAmount ? "获赠" : ""), 28, Palette::LightBrown),
                                  {.at = {180, 60}, .anchor = Anchor::Left});
    // Starts at the right edge of the description, which therefore has to be laid out first. A row
    // without an amount keeps this label but hides it.
    add(label(row.amount + "豆", 28, Palette::Orange),
        {.at = {description->getBoundingBox().right(), 60}, .anchor = Anchor::Left, .visible = hasAmount});
    add(labelButton(LabelButtonStyle::BorderGreenM, row.button, 200, withClick([this] { onMenuCall(); })),
        {.at = {kSize.width - 35, middle}, .anchor = Anchor::Right});
}

// The review and the share open over the dialog; the other features take its place.
void GetMoneyCell::onMenuCall() const {
    // A case that returns skips the hide event after the switch, and one that breaks reaches it. A
    // new offer has to choose between the two.
    switch (m_row.offer) {
        case FreeMoneyOffer::Comment: countEvent("click_comment"); return dispatchEvent(NTF_COMMENT_CONFIRM);
        case FreeMoneyOffer::DailyShare: return shareGame(m_row.status);
        case FreeMoneyOffer::SignIn:
            // Set before the request, so that whatever handles the event already finds the new
            // value.
            model<SignModel>().setShowSignLogin(false);
            dispatchEvent(EVT_GET_SIGNINFO);
            break;
        case FreeMoneyOffer::Tasks: dispatchEvent(EVT_TASK_INFO); break;
        case FreeMoneyOffer::Bet:
            dispatchEvent(EVT_BET_CONFIG,
                          m_row.status == FreeMoneyStatus::Waiting ? BET_GRADE::Tycoon : BET_GRADE::Free);
            break;
        case FreeMoneyOffer::EnterInviteCode:
        case FreeMoneyOffer::ShareInviteCode: dispatchEvent(EVT_INVITED_INFO); break;
    }
    // Comes last because it can destroy the dialog together with this cell, after which m_row must
    // not be read.
    dispatchEvent(NTF_HIDE_FREEMONEY);
}

GetMoneyDialog::GetMoneyDialog(const std::vector<QYFREEMONEYINFO>& offers) {
    setTouchBlankEnable(false);
    initWidgetBg({1010, 626});
    initWidgetTitle("免费领豆", "fonts/common_fnt_8.fnt");
    auto* list = container()->add(make<engine::TableView>(Size{GetMoneyCell::kSize.width, 545}, GetMoneyCell::kSize),
                                  {.at = {30, 27}});
    const auto rows = getMoneyRows(offers);
    // The rows are copied into the lambda, as the local list ends with the constructor while the
    // table still makes cells from it.
    list->setCells(rows.size(), [rows](int index) -> RefPtr<Node> { return make<GetMoneyCell>(rows[index]); });
}

void GetMoneyDialog::onClose() {
    playClick();
    // Closing by event lets the mediator's slot remove the dialog, the same way as after a grant
    // of beans.
    dispatchEvent(NTF_HIDE_FREEMONEY);
}
