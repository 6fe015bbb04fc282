/*
 * Lays out the tip layer and runs its messages. Middle tips and the start animation share one
 * holder, which is emptied, faded and restored as a whole; shields have a second holder, and the
 * drop-down bar hangs on the layer itself. Showing a tip first clears the holder and its timers,
 * so an old countdown or delayed hide cannot touch the new tip. The matching tip counts down once
 * a second and ends in an event.
 */
#include "Game/View/Tips/GameTipLayer.h"

#include <numbers>

#include "App/Util/MusicUtil.h"
#include "Game/View/Screen.h"
#include "Game/View/Tips/HandShields.h"
#include "Shared/Events/OnlineGameEvents.h"

namespace {

constexpr auto kFont = "fonts/common_fnt_2.fnt";
constexpr int kMatchSeconds = 20;

std::string matchText(int seconds) {
    return engine::format("正在速配玩伴（%d）", seconds);
}

// One turn, clockwise from the top.
Action circleBy(Node* node, float duration, Vec2 center, float radius) {
    // The tween gives a fraction from 0 to 1. At 0 the offset is (0, radius), at 0.25 it is
    // (radius, 0), which makes the turn clockwise. The action runs on the node that it captures by
    // pointer, so that node must be the one passed in.
    return act::tween(duration, [=](float fraction) {
        const float angle = 2 * std::numbers::pi_v<float> * fraction;
        node->setPosition(center + Vec2{std::sin(angle), std::cos(angle)} * radius);
    });
}

}  // namespace

GameTipLayer::GameTipLayer(PLAY_TYPE playType) : GameTipLayer(make<TileInfoPanel>(playType), make<LoadTips>(), kFont) {}

GameTipLayer::GameTipLayer(const RefPtr<TileInfoPanel>& panel, const RefPtr<LoadTips>& loadTips, std::string tipFont)
    : m_tipFont(std::move(tipFont)) {
    m_remainTile = add(make<TileRemaindNum>(), {.anchor = Anchor::Left, .scale = screen::fit(), .visible = false});
    // Reads m_remainTile, so the badge has to be added before this call.
    updateRemainTilePos(RoomLines::One);
    m_dice = add(make<DiceLayer>());
    m_dice->hideDice();
    m_tileInfoPanel = add(panel, {.scale = screen::fit()});
    m_shieldHolder = add(make<Node>());
    m_tipHolder = add(make<Node>());
    // Lets the fade of the holder in hideTip reach the tips inside it.
    m_tipHolder->setCascade(true);
    m_loadTips = add(loadTips, {.at = {screen::width() / 2, screen::y(295)}, .scale = screen::fit(), .visible = false});
}

void GameTipLayer::updateRemainTilePos(RoomLines lines) {
    // Indexed by the value of RoomLines, so the order of both must agree: One takes 80, which puts
    // the badge screen::y(20) + screen::fit(80) below the top edge.
    constexpr std::array kDrops{47, 80, 110};
    const float drop = screen::y(20) + screen::fit(kDrops[static_cast<int>(lines)]);
    m_remainTile->setPosition({screen::x(10), screen::height() - drop});
}

void GameTipLayer::showTip(TXT_TIP_TYPE type, const std::string& text) {
    clearTip();
    switch (type) {
        case TXT_TIP_TYPE::Matching: return waitTableTips();
        case TXT_TIP_TYPE::BankerFirst: return createTxtTip("您是庄家，请您先出牌");
        case TXT_TIP_TYPE::SelectMissing: return createTxtTip("请选择定缺...", 310);
        // The text stands for 2 seconds and then fades for 1. A second call starts the 2 seconds
        // anew, because clearTip has removed the earlier timer.
        case TXT_TIP_TYPE::HuGeneral: tickOnce(&GameTipLayer::hideTip, 2); return createTxtTip(text);
        case TXT_TIP_TYPE::HandHuWait:
        case TXT_TIP_TYPE::OthersChoosing:
        case TXT_TIP_TYPE::Plain: return createTxtTip(text);
    }
}

void GameTipLayer::createTxtTip(const std::string& text, float designY) {
    const engine::Placement place{.at = {screen::width() / 2, screen::y(designY)}, .scale = screen::fit()};
    m_tipHolder->add(nineSlice("bg/bg_tip_green.png", Size{485, 80}), place);
    m_tipHolder->add(bitmapLabel(text, m_tipFont), place);
}

// Also stops a fade that is under way; its closing call to clearTip would otherwise remove a tip
// shown in the meantime.
void GameTipLayer::stopTipTimers() {
    unTick(&GameTipLayer::hideTip);
    unTick(&GameTipLayer::onMatchCountDown);
    m_tipHolder->stopAllActions();
}

// Unlike clearTip, this takes the loading advice away too. A wait for a table that is hidden this
// way no longer sends its event, since the countdown stops at once.
void GameTipLayer::hideTip() {
    stopTipTimers();
    hideLoadTips();
    m_tipHolder->run(act::sequence(act::fadeOut(1), act::call([this] { clearTip(); })));
}

void GameTipLayer::clearTip() {
    stopTipTimers();
    m_tipHolder->removeAllChildren();
    // A fade, finished or broken off, leaves the holder partly or wholly transparent, and the next
    // tip would inherit that.
    m_tipHolder->setOpacity(255);
}

void GameTipLayer::waitTableTips() {
    m_matchSeconds = kMatchSeconds;
    m_matchLabel =
        m_tipHolder->add(bitmapLabel(matchText(m_matchSeconds), kFont),
                         {.at = screen::stretched({550, 385}), .anchor = Anchor::Left, .scale = screen::fit(1.2f)});

    auto* magnifier = m_tipHolder->add(sprite("icon/icon_action_zoom.png"),
                                       {.at = screen::stretched({500, 375}), .scale = screen::fit(1.2f)});
    // The circle sets the position outright, so the place given above holds only until the first
    // step.
    magnifier->run(act::forever(circleBy(magnifier, 0.5f, screen::stretched({490, 375}), screen::x(10))));
    tick(&GameTipLayer::onMatchCountDown, 1);
}

void GameTipLayer::onMatchCountDown() {
    // The label starts at 20 and reaches 0 on the 20th tick; the event goes out on the 21st. The
    // timer is removed first, so it is sent once per wait, and the tip stays until something
    // clears it.
    if (m_matchSeconds > 0) return m_matchLabel->setText(matchText(--m_matchSeconds));
    unTick(&GameTipLayer::onMatchCountDown);
    dispatchEvent(NTF_MATCH_TABLE_TIP, MATCH_TIP::TakingLong);
}

void GameTipLayer::playStartAnimation() {
    const auto playStartEffect = [] { util::MusicUtil::PlayEffectMusic("music/sfx_game_start.mp3"); };
    // The picture joins the tip holder without clearing it, so a clearTip during the animation
    // removes the picture as well.
    m_tipHolder
        ->add(sprite("icon/icon_action_open.png"),
              {.at = screen::center() + Vec2{0, screen::y(100)}, .scale = screen::fit(1.5f)})
        ->run(act::sequence(act::spawn(act::moveTo(0.3f, screen::center()), act::scaleTo(0.3f, 1)),
                            act::call(playStartEffect), act::spawn(act::scaleTo(0.5f, 1.5f), act::fadeOut(0.5f)),
                            act::removeSelf()));
}

void GameTipLayer::showDropDownTip(const std::string& text) {
    constexpr auto kBar = "bg/bg_top_bar_tip.png";
    const float height = imageSize(kBar).height;
    // The bar is anchored at its bottom, so at the top edge it is just out of sight. Moving down
    // by its scaled height brings it flush with the edge.
    const Vec2 hidden{screen::width() / 2, screen::height()};
    const auto line = label(text, 28, Palette::Gold);

    auto* bar = add(make<Node>(), {.at = hidden, .scale = screen::fit()});
    bar->add(nineSlice(kBar, Size{line->getWidth() + 160, height}, {60, 0, 23, height}), {.anchor = Anchor::Bottom});
    bar->add(line, {.at = {0, height / 2 + 5}});
    bar->run(act::sequence(act::moveTo(0.5f, hidden - Vec2{0, screen::fit(height)}), act::delay(5),
                           act::moveTo(0.5f, hidden), act::removeSelf()));
}

void GameTipLayer::showBasePointTip(int basePoint) {
    showDropDownTip(engine::format("已匹配同实力玩家，当前底分：%d", basePoint));
}

void GameTipLayer::showLoadTips() {
    m_loadTips->setVisible(true);
    m_loadTips->doLoadTips();
}

void GameTipLayer::hideLoadTips() {
    m_loadTips->setVisible(false);
    m_loadTips->stopLoadTips();
}

void GameTipLayer::showHandReadyShield() {
    // Clearing first keeps at most one shield in the holder, whichever of the two kinds was there.
    clearShield();
    m_shieldHolder->add(make<HandReadyNode>());
}

void GameTipLayer::showAutoPlayShield() {
    clearShield();
    m_shieldHolder->add(make<AutoPlayNode>());
}

// Leaves the dice, the count of the wall and a drop-down bar as they are. The automatic switch is
// only reset as a flag here and sends no event.
void GameTipLayer::clear() {
    clearTip();
    hideLoadTips();
    clearShield();
    m_tileInfoPanel->hidePanel();
    m_tileInfoPanel->setSelectedAuto(false);
}
