/*
 * Runs the relive-card offer against a countdown. A tick each second, started when the dialog is
 * shown, lowers the count, while the button either asks to buy a card or uses one. Running out of
 * time and backing out both end in giveUp; using a card only removes the dialog.
 */
#include "Match/Duel/DuelMatchMoneyLackDialog.h"

#include "App/Config/Props.h"
#include "App/Framework/AppModel.h"
#include "App/Util/NumberText.h"
#include "Game/Model/OnlineModel.h"
#include "Shared/Events/DuelEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "UI/Widgets/LabelRow.h"

namespace {

constexpr int kCardsNeeded = 1;

// Reports the end of the duel first, then asks for the dialog's removal.
void giveUp() {
    dispatchEvent(EVT_DUELMATCH_COUNT_END);
    dispatchEvent(NTF_DUELMATCH_MONEY_LACK, RELIVE_DIALOG::Remove);
}

}  // namespace

DuelMatchMoneyLackDialog::DuelMatchMoneyLackDialog(int seconds, const QYPROPINFO& reliveCard, int cardValue)
    : m_secondsLeft(seconds) {
    initBg(kBigBg, {700, 457});
    setTouchBlankEnable(false);

    const float middle = containerWidth() / 2;
    container()->add(nineSlice("bg/bg_brief_cloud.png", Size{containerWidth() - 40, 31}, {110, 0, 2, 2}),
                     {.at = {middle, containerHeight() - 67}});
    container()->add(label("哎呀，豆不足，使用复活卡怼回去", 30, Palette::LightBrown),
                     {.at = {middle, containerHeight() - 42}, .anchor = Anchor::Top});
    addPanel(cardValue);
    m_ownedLabel = container()->add(label("", 25, Palette::LightBrown), {.at = {middle, 132}});
    m_button =
        container()->add(labelButton(LabelButtonStyle::BorderYellow, "", 223, withClick([this] { onMenuClick(); })),
                         {.at = {middle, 33}, .anchor = Anchor::Bottom});
    // Has to come last, because it fills the label and the button that were created with empty
    // texts above.
    updateReliveInfo(reliveCard);
}

void DuelMatchMoneyLackDialog::addPanel(int cardValue) {
    Node* panel = container()->add(nineSlice("bg/bg_flower_light_rect.png", Size{532, 208}, {65, 65, 1, 1}),
                                   {.at = {containerWidth() / 2, 155}, .anchor = Anchor::Bottom});
    container()->add(sprite("bg/bg_light_prop.png"), {.at = {236, 243}});
    container()->add(sprite(config::getPropIcon(PropId::ReliveCard)), {.at = {236, 243}});
    container()->add(label(engine::format("使用可得%s豆", util::getCalculateMoney(cardValue)), 32, Palette::Brown),
                     {.at = {374, 244}, .anchor = Anchor::Left});

    // The line picture is turned by 90 degrees, so it lies 307 wide and 37 high. In the panel of
    // 208 it is centred at 189.5, level with the countdown.
    const float y = panel->getHeight() - 18.5f;
    panel->add(nineSlice("bg/bg_roomid_line.png", Size{37, 307}),
               {.at = {panel->getWidth() / 2, y}, .rotation = 90, .opacity = 76});
    const auto countdown = label(std::to_string(m_secondsLeft), 28, Palette::Green);
    LabelRow(panel, {166, y}).add(label("对手等待时间", 28, Palette::Brown)).add(countdown, 7);
    m_countdownLabel = countdown;
}

// Also called while the dialog is open, so a bought card turns the button from buying to using.
void DuelMatchMoneyLackDialog::updateReliveInfo(const QYPROPINFO& reliveCard) {
    m_cardsOwned = reliveCard.num;
    m_ownedLabel->setText(engine::format("拥有%d张", m_cardsOwned));
    m_button->setLabelString(m_cardsOwned >= kCardsNeeded ? "使  用" : "购  买");
}

void DuelMatchMoneyLackDialog::updateCountTime() {
    // From 3 the ticks show 2, 1 and 0, and the fourth tick gives up. A start of 0 gives up on the
    // first tick.
    if (m_secondsLeft > 0) {
        m_countdownLabel->setText(std::to_string(--m_secondsLeft));
        return;
    }
    // Stops the tick before giving up, so that the duel is not given up again a second later.
    unTick(&DuelMatchMoneyLackDialog::updateCountTime);
    tip("倒计时结束，对手席卷金钱而去");
    giveUp();
}

void DuelMatchMoneyLackDialog::onMenuClick() const {
    // Buying leaves the dialog open and the countdown running.
    if (m_cardsOwned < kCardsNeeded) {
        dispatchEvent(NTF_BUY_PROP, int{PropId::ReliveCard});
        return;
    }
    dispatchEvent(EVT_USE_RELIVECARD, kCardsNeeded);
    dispatchEvent(NTF_DUELMATCH_MONEY_LACK, RELIVE_DIALOG::Remove);
}

void DuelMatchMoneyLackDialog::onClose() {
    playClick();
    onPressKeyBack();
}

void DuelMatchMoneyLackDialog::onPressKeyBack() {
    // Asked before giveUp, which can make the player leave the game.
    if (model<OnlineModel>().isGameJoined()) tip("您取消了复仇操作，对手席卷金钱而去");
    giveUp();
}
