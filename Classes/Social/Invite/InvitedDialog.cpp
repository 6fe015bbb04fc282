/*
 * Lays out one of two views in the same frame: a poster with an activation button or, once
 * activated, the level, two progress cards and the share and reward buttons. Clicks send events
 * and leave the work to others, apart from sharing, which calls shareInviteCode. The code at the
 * bottom left is the player's own user id. Later changes arrive through verifySucceed and
 * rewardSucceed, which alter the buttons in place without rebuilding the dialog.
 */
#include "Social/Invite/InvitedDialog.h"

#include <algorithm>

#include "App/Model/Profile.h"
#include "Net/Web/ImageLoader.h"
#include "Shared/Events/InvitedEvents.h"
#include "Social/Invite/InviteShare.h"
#include "UI/Widgets/LabelRow.h"

namespace {

constexpr Size kSize{955, 585};
constexpr Size kCard{920, 160};
constexpr int kBarWidth = 250;
// Floor for the drawn width: 5 of 100 gives 12, which is raised to 27.
constexpr int kMinBarWidth = 27;

struct Goal {
    const char* heading;
    const char* unit;
    const char* footnote;
    int current;
    int target;
};

Button::Callback clickSends(Event<> event) {
    return withClick([event] { dispatchEvent(event); });
}

// At zero progress only the empty track and the text are drawn, unless the top level is reached,
// which shows a full bar whatever the numbers say.
void addProgressBar(Node* card, const Goal& goal, bool isMaxLevel) {
    // The track is centred at x 745 and 250 wide, so its left edge, where the bar starts, is 745 -
    // 125 = 620.
    card->add(nineSlice("bg/bg_sign_progress_bg.png", Size{kBarWidth, 30}), {.at = {745, 77}});
    if (isMaxLevel || goal.current > 0) {
        const bool isFull = isMaxLevel || goal.current >= goal.target;
        // The division is reached only when 0 < current < target, so the divisor is positive. The
        // product is taken in 64 bits, as current * 250 can exceed an int. For example, 30 of 100
        // gives 30 * 250 / 100 = 75.
        const auto width = isFull ? kBarWidth : static_cast<int>(std::int64_t{goal.current} * kBarWidth / goal.target);
        card->add(nineSlice("bg/bg_sign_progress_bar.png", Size{std::max(width, kMinBarWidth), 30}),
                  {.at = {620, 77}, .anchor = Anchor::Left});
    }
    card->add(label(isMaxLevel ? "满级" : engine::format("%d/%d", goal.current, goal.target), 24), {.at = {745, 77}});
}

RefPtr<Node> progressCard(const Goal& goal, bool isMaxLevel) {
    const auto card = make<Node>(kCard);
    const auto strip = [] { return nineSlice("bg/bg_brown_half_circle.png", Size{kCard.width, 50}, {18, 16, 1, 1}); };
    card->add(nineSlice("bg/bg_brown_white_round.png", kCard), {.at = kCard.center(), .opacity = 153});
    card->add(strip(), {.at = kCard.at(Anchor::Top), .anchor = Anchor::Top, .opacity = 153});
    // The same strip turned by 180 degrees about its top edge, so it reaches up into the card from
    // the bottom.
    card->add(strip(), {.at = kCard.at(Anchor::Bottom), .anchor = Anchor::Top, .rotation = 180, .opacity = 153});
    for (const int x : {290, 580}) card->add(nineSlice("bg/bg_palm_line.png", Size{2, 32}), {.at = {x, 132}});

    card->add(label(goal.heading, 28), {.at = {140, 132}});
    card->add(label(std::to_string(goal.current), 28, Palette::Brown), {.at = {140, 77}});
    card->add(label("升级目标", 28), {.at = {430, 132}});
    card->add(label(isMaxLevel ? "已满级" : std::to_string(goal.target) + goal.unit, 28, Palette::Brown),
              {.at = {430, 77}});
    card->add(label("当前进度", 28), {.at = {745, 132}});
    addProgressBar(card, goal, isMaxLevel);
    card->add(label(goal.footnote, 24, Palette::Brown), {.at = {460, 25}});
    return card;
}

}  // namespace

InvitedDialog::InvitedDialog(const QYINVITEDINFO& info, const QYDISPLAYEDINFO& player)
    : m_isRewardWaiting(info.isAvailAward) {
    initBg(kBigBg, kSize);
    initWidgetTitle("红包一起享", "fonts/common_fnt_8.fnt");
    container()->add(label("我的红包口令：", 24, Palette::Brown), {.at = {50, 90}, .anchor = Anchor::Left});
    container()->add(bitmapLabel(std::to_string(player.userId), "fonts/common_fnt_12.fnt", 3),
                     {.at = {50, 50}, .anchor = Anchor::Left, .scale = 0.8f});
    if (info.isActivation) {
        addActivatedView(info.haveRewarded);
    } else {
        addInactiveView(info.redbagurl);
    }
    // Built in both views and merely hidden when no code may be entered, so verifySucceed can use
    // the pointer without a check.
    m_inputButton = container()->add(pictureButton("icon/icon_recommend_input.png", clickSends(NTF_INVITED_INPUT)),
                                     {.at = {kSize.width - 75, 70}, .visible = info.mayEnterCode()});
    addTitleDecoration();
}

void InvitedDialog::addInactiveView(const std::string& posterUrl) {
    auto* poster = container()->add(make<Node>(), {.at = kSize.center() + Vec2{0, 40}});
    ImageLoader::getInstance()->loadImage(poster, posterUrl, Anchor::Center, "competition/bg_small_load.png");
    container()->add(labelButton(LabelButtonStyle::BorderYellowM, "激活邀请码", 230, clickSends(EVT_INVITED_ACTIVATE)),
                     {.at = {kSize.width / 2, 65}});
}

void InvitedDialog::addActivatedView(const QYINVITEDCUMULATEINFO& earned) {
    constexpr auto kFont = "fonts/common_fnt_3.fnt";
    const float top = kSize.height - 75;
    LabelRow level(container(), {135, top});
    level.add(bitmapLabel("当前等级：", kFont));
    // A picture name is built for levels 1 to 3 only; for other values the row holds just its
    // caption.
    if (earned.level >= 1 && earned.level <= 3) {
        const auto picture = sprite(engine::format("icon/icon_invite_level%d.png", earned.level));
        picture->setScale(0.8f);
        level.add(picture);
    }
    const auto help = pictureButton("icon/icon_invite_help.png", clickSends(NTF_INVITED_LEVEL_DIALOG));
    help->setScale(1.2f);
    LabelRow(container(), {kSize.width / 2 + 95, top}).add(bitmapLabel("提升等级：", kFont)).add(help);

    const Goal recharge{"被邀请玩家累计充值", "元/月",
                        "被邀请的玩家进行充值，你会立即获得相应比例的兑换奖励！等级越高奖励越高！", earned.nowICost,
                        earned.nextLevelICost};
    const Goal games{"被邀请玩家累计局数", "局/月",
                     "被邀请的玩家进行游戏，每个玩家达到5局可获得游戏豆奖励！等级越高奖励越高！", earned.nowIGame,
                     earned.nextLevelIGame};
    // The cards extend from the centre in opposite directions, starting 13 above and 13 below it,
    // which leaves a gap of 26.
    container()->add(progressCard(recharge, earned.isMaxLevel),
                     {.at = kSize.center() + Vec2{0, 13}, .anchor = Anchor::Bottom});
    container()->add(progressCard(games, earned.isMaxLevel),
                     {.at = kSize.center() - Vec2{0, 13}, .anchor = Anchor::Top});

    container()->add(labelButton(LabelButtonStyle::GreenM, "分享红包口令", 245, withClick(shareInviteCode)),
                     {.at = {410, 70}, .visible = profile::isShareEnabled()});
    // The flag is read at click time, not when the button is made, so after rewardSucceed the same
    // button opens the reward dialog instead of claiming again.
    const auto onReward = [this] { dispatchEvent(m_isRewardWaiting ? EVT_INVITED_REWARD : NTF_INVITED_REWARD_DIALOG); };
    m_rewardButton =
        container()->add(labelButton(LabelButtonStyle::DeepYellowM, m_isRewardWaiting ? "领取奖励" : "我的奖励", 245,
                                     withClick(onReward)),
                         {.at = {690, 70}});
    m_rewardButton->add(sprite("icon/icon_red_bag.png"), {.at = {10, 35}});
}

void InvitedDialog::addTitleDecoration() {
    constexpr auto kRibbon = "bg/bg_pink_silk_ribbon.png";
    const Vec2 top = kSize.at(Anchor::Top);
    bgNode()->add(sprite(kRibbon), {.at = top + Vec2{-10, 7}, .anchor = Anchor::Right});
    bgNode()->add(sprite(kRibbon), {.at = top + Vec2{10, 7}, .anchor = Anchor::Left})->setFlippedX(true);
    bgNode()->add(sprite("bg/bg_recommend_title_left.png"), {.at = top + Vec2{-205, 12}});
    bgNode()->add(sprite("bg/bg_recommend_title_right.png"), {.at = top + Vec2{190, 13}});
}

// The button exists only in the activated view, hence the null check. Flag and text must change
// together, or the button would say one thing and do another.
void InvitedDialog::rewardSucceed() {
    m_isRewardWaiting = false;
    if (m_rewardButton) m_rewardButton->setLabelString("我的奖励");
}
