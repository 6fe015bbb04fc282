/*
 * Builds the rows of the free-beans dialog by matching a fixed table of captions against the
 * offers the server sent. The table decides the order and the default texts, the offer decides
 * whether a row appears and in what state. An offer with no row in the table is dropped, and so is
 * a row with no offer.
 */
#include "Shop/FreeMoney/GetMoneyInfo.h"

#include "App/Model/Profile.h"
#include "App/Util/Lists.h"
#include "Engine/Core/Format.h"

namespace {

using enum FreeMoneyOffer;

// Only the texts and the icon are set here; amount and status keep their defaults until filled()
// copies them from the offer.
const GetMoneyInfo kRows[] = {
    {SignIn, "icon/icon_sign.png", "签到领豆", "今日还没有签到，签到可", "签 到"},
    {Comment, "icon/icon_comment.png", "好评有礼", "苹果商店五星好评", "评 论"},
    {DailyShare, "icon/icon_share_getmoney.png", "分享有礼", "每日首次分享推荐可", "分 享"},
    {Tasks, "icon/icon_task.png", "游戏任务", "每天来搓麻，豆豆免费领", "做任务"},
    {Bet, "button/btn_hall_bet.png", "rez领豆", "rez每小时一次，试试运气吧", "啪一下"},
    {EnterInviteCode, "icon/icon_recommend.png", "输入口令领红包", "输入口令领红包", "输入口令"},
    {ShareInviteCode, "icon/icon_invite.png", "分享口令红包", "分享红包口令给好友", "分享红包"},
};

bool isListed(const QYFREEMONEYINFO& offer) {
    switch (offer.id) {
        // There is no store to review this build in, whatever profile::isCommentEnabled says.
        case Comment: return false;
        case DailyShare: return profile::isShareEnabled();
        case Bet: return profile::isBetEnabled();
        // Entering a code needs an open offer, whereas sharing one stays listed in any status.
        case EnterInviteCode: return profile::isInviteEnabled() && offer.status == FreeMoneyStatus::Open;
        case ShareInviteCode: return profile::isInviteEnabled();
        default: return true;
    }
}

// Takes the row by value, so the table's own texts stay intact for the next call.
GetMoneyInfo filled(GetMoneyInfo row, const QYFREEMONEYINFO& offer) {
    const bool isDone = offer.status == FreeMoneyStatus::Done;
    if (offer.id == SignIn && isDone) {
        row.description = "已完成本日签到";
        row.button = "查看签到";
    } else if (offer.id == DailyShare && isDone) {
        row.description = "今日已领取分享奖励";
    } else if (offer.id == Bet && offer.status == FreeMoneyStatus::Waiting) {
        row.description = "时间还没到，您可以试试土豪啪";
        row.button = "打开土豪啪";
    }
    // A waiting offer still shows its amount: 500 beans give "500", but a finished or zero offer
    // leaves the text empty.
    if (!isDone && offer.money != 0) row.amount = engine::format("%llu", offer.money);
    row.status = offer.status;
    return row;
}

}  // namespace

std::vector<GetMoneyInfo> getMoneyRows(const std::vector<QYFREEMONEYINFO>& offers) {
    std::vector<GetMoneyInfo> rows;
    for (const GetMoneyInfo& row : kRows) {
        const auto* offer = util::findBy(offers, &QYFREEMONEYINFO::id, row.offer);
        if (offer && isListed(*offer)) rows.push_back(filled(row, *offer));
    }
    return rows;
}
