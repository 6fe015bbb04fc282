/*
 * Plays the level-up sound and lays out one panel with the awards, the level reached and the score
 * needed for the next one. Everything is built in the constructor from the level's configuration,
 * and nothing changes afterwards.
 */
#include "Welfare/Gifts/LevelUpDialog.h"

#include "App/Config/Props.h"
#include "App/Util/MusicUtil.h"

namespace {

constexpr Size kSize{1110, 404};
constexpr float kMiddle = kSize.width / 2;

RefPtr<Node> awardItem(const QYPROPINFO& award) {
    const auto item = sprite("bg/bg_levelup_item.png");
    item->add(sprite(config::getPropIcon(award.id)), {.at = item->getCenter() + Vec2{0, 5}});
    item->add(bitmapLabel(engine::format("x%d", award.num), "fonts/common_fnt_9.fnt"),
              {.at = item->getCenter() - Vec2{0, 50}, .scale = 0.375f});
    return item;
}

void addAwards(Node* panel, const std::vector<QYPROPINFO>& awards) {
    const float step = imageSize("bg/bg_levelup_item.png").width + 30;
    // Centres the row on the middle, 555. Three awards stand at 555 - step, 555 and 555 + step,
    // and a single one at 555. The size becomes a float before 1 is taken off, because an unsigned
    // zero would wrap round for an empty list.
    float x = kMiddle - step * (static_cast<float>(awards.size()) - 1) / 2;
    for (const QYPROPINFO& award : awards) {
        panel->add(awardItem(award), {.at = {x, 240}});
        x += step;
    }
}

RefPtr<Label> goldText(const std::string& text) {
    return label(text, 28, Palette::Gold);
}

}  // namespace

LevelUpDialog::LevelUpDialog(const QYLEVELUPCONFIG& level) {
    util::MusicUtil::PlayEffectMusic("music/sfx_level_up.mp3");

    // The panel is the dialog, so that only a tap beside it closes it.
    setContainerSize(kSize);
    Node* panel = container()->add(nineSlice("bg/bg_tip_green.png", kSize), {.at = kSize.center()});
    panel->add(sprite("bg/bg_levelup_title.png"), {.at = {kMiddle, 358}, .anchor = Anchor::Bottom});
    panel->add(goldText("恭喜获得升级奖励"), {.at = {kMiddle, 352}});
    addAwards(panel, level.awards);
    panel->add(goldText("祝您在麻神的道路上，越战越勇，所向披靡"), {.at = {kMiddle, 128}});
    // This text ends at 460 and the next one starts at 555. Longer numbers therefore grow
    // outwards, and the gap of 95 between the two stays.
    panel->add(goldText(engine::format("当前等级：%d", level.level)), {.at = {460, 76}, .anchor = Anchor::Right});
    panel->add(goldText(engine::format("下次升级所需积分：%d", level.needScore)),
               {.at = {kMiddle, 76}, .anchor = Anchor::Left});
}
