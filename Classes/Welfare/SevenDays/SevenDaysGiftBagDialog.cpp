/*
 * Builds the gift bag's dialog from one info record and redraws it from later ones. The frame, the
 * ornaments and the exchange button are made once, in the constructor, while the rules, the day
 * cells and the main button hang under m_content, which updateView empties and fills again. Clicks
 * leave as events, and the status decides what the main button does. To close, the dialog sends
 * NTF_SEVEN_DAYS_GIFTS_REMOVE and the mediator takes it away.
 */
#include "Welfare/SevenDays/SevenDaysGiftBagDialog.h"

#include <algorithm>

#include "Shared/Events/MenuEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/PopQueueEvents.h"
#include "Shared/Events/SevenDaysEvents.h"
#include "UI/Widgets/LabelRow.h"
#include "Welfare/SevenDays/SevenDaysGiftCell.h"

namespace {

constexpr Size kSize{910, 590};
constexpr int kDaysInFirstRow = 4;
constexpr float kDayStep = 195;

RefPtr<Label> words(const std::string& text, Color color = Palette::LightBrown) {
    return label(text, 24, color);
}

// In these two states there is nothing to take now, so the main button leads to a game instead.
// updateView picks the caption by this test and onReward the action, which keeps the two in step.
bool offersGame(SevenDaysStatus status) {
    return status == SevenDaysStatus::InProgress || status == SevenDaysStatus::Claimed;
}

void leave() {
    dispatchEvent(NTF_CHECK_POP_QUEUE);
    dispatchEvent(NTF_SEVEN_DAYS_GIFTS_REMOVE);
}

// Differs from leave() in the queue's treatment: going to the exchange clears the pop queue, where
// leave() sends it a check.
void onExchange() {
    dispatchEvent(NTF_MENU_CLICK, MENU::Exchange);
    dispatchEvent(NTF_CLEAR_POP_QUEUE);
    dispatchEvent(NTF_SEVEN_DAYS_GIFTS_REMOVE);
}

}  // namespace

SevenDaysGiftBagDialog::SevenDaysGiftBagDialog(const QYSEVENDAYSGIFTBAGINFO& info, bool isInTable)
    : m_isInTable(isInTable) {
    initBg(kBigBg, kSize);
    initWidgetTitle("新手7日礼", "fonts/common_fnt_8.fnt");
    closeButton()->place({.at = {933, 570}, .z = 1});
    bgNode()->add(sprite("bg/bg_top_7day_gift.png"), {.at = {455, 608}, .anchor = Anchor::Top});
    bgNode()->add(sprite("bg/bg_cloud_1.png"), {.at = {-120, 15}, .anchor = Anchor::Left});
    // Has to exist before updateView runs, which starts by clearing its children.
    m_content = container()->add(make<Node>());
    addExchangeButton();
    updateView(info);
}

void SevenDaysGiftBagDialog::addExchangeButton() {
    Button* chicken = container()->add(pictureButton("bg/bg_chicken.png", withClick(onExchange)),
                                       {.at = {-55, 27}, .anchor = Anchor::BottomLeft});
    chicken->setEnabled(!m_isInTable);
    if (m_isInTable) return;

    Node* bubble = container()->add(sprite("bg/bg_exchange_tip.png"), {.at = {87, 235}, .anchor = Anchor::Bottom});
    bubble->add(label("点我", 22, Palette::DarkRed), {.at = bubble->getCenter(), .anchor = Anchor::Bottom});
    bubble->add(label("兑换哟~", 22, Palette::DarkRed), {.at = bubble->getCenter(), .anchor = Anchor::Top});
}

void SevenDaysGiftBagDialog::updateView(const QYSEVENDAYSGIFTBAGINFO& info) {
    m_content->removeAllChildren();
    addRules(info);
    addDays(info);
    const char* caption = !offersGame(info.status) ? "领  取" : m_isInTable ? "继续游戏" : "快速游戏";
    // The status is captured by value, because info is a reference that need not outlive this
    // call. A refresh makes a new button with the new status.
    const auto onClick = withClick([this, status = info.status] { onReward(status); });
    m_content->add(labelButton(LabelButtonStyle::BorderYellowM, caption, 220, onClick), {.at = {725, 70}});
}

void SevenDaysGiftBagDialog::addRules(const QYSEVENDAYSGIFTBAGINFO& info) {
    LabelRow first(m_content, {150, 85});
    first.add(words(engine::format("1. 活动第%d/%d天，", info.curday, info.totaldays)));
    // An empty list also counts as fully claimed, since all_of holds for no elements.
    if (std::ranges::all_of(info.dayslist, &QYSEVENDAYSGIFTCELL::isreward)) {
        first.add(words("奖励已全部领取"));
    } else {
        first.add(words("当前可领第"))
            .add(bitmapLabel(std::to_string(info.rewardday), "fonts/common_fnt_7.fnt"), 5)
            .add(words("天奖励"), 5);
    }

    // Games beyond the quota are capped: 7 played of 5 reads 5/5 in green, while 3 of 5 reads 3/5
    // in red.
    const std::string games = engine::format("%d/%d", std::min(info.games, info.totalgames), info.totalgames);
    LabelRow(m_content, {150, 45})
        .add(words("2. 每日完成"))
        .add(words(games, info.games < info.totalgames ? Palette::Red : Palette::Green))
        .add(words("局即可领取"));
}

void SevenDaysGiftBagDialog::addDays(const QYSEVENDAYSGIFTBAGINFO& info) {
    for (int i = 0; i < std::ssize(info.dayslist); ++i) {
        // The second row starts 90 further right than the first. Index 3 lands at x = 70 + 195 * 3
        // = 655, y = 590 / 2 + 37 = 332, and index 4 opens the second row at x = 160, y = 123.
        const Vec2 at = i < kDaysInFirstRow ? Vec2{70 + kDayStep * i, kSize.height / 2 + 37}
                                            : Vec2{160 + kDayStep * (i - kDaysInFirstRow), 123};
        m_content->add(make<SevenDaysGiftCell>(info.dayslist[i], info.rewardday, i + 1), {.at = at});
    }
}

void SevenDaysGiftBagDialog::onReward(SevenDaysStatus status) const {
    // The dialog stays open during a claim; the controller's reply refreshes it through the
    // mediator.
    if (status == SevenDaysStatus::Claimable) return dispatchEvent(EVT_SEVEN_DAYS_GIFTS_REWARD);
    if (!offersGame(status)) return;
    if (m_isInTable) return leave();
    // At a table, leaving the dialog is enough to go on playing. Elsewhere a game is asked for,
    // and the empty optional names no play type.
    dispatchEvent(EVT_QUICK_ENTER, std::optional<PLAY_TYPE>{});
}

void SevenDaysGiftBagDialog::onClose() {
    playClick();
    leave();
}

void SevenDaysGiftBagDialog::onPressKeyBack() {
    leave();
}
