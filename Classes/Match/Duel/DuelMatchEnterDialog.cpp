/*
 * Lays out the terms of the duel from top to bottom: the variant, the entry minimum, three fixed
 * rules and the limit on winnings and losses. The config is read only while the dialog is built,
 * so later changes to it do not show here.
 */
#include "Match/Duel/DuelMatchEnterDialog.h"

#include "App/Util/NumberText.h"
#include "Engine/Text/RichText.h"
#include "Shared/Events/DuelEvents.h"

namespace {

// Any other play type gives an empty text.
std::string variantText(PLAY_TYPE type) {
    if (type == PLAY_TYPE::ErDingGuai) return "二丁拐，不许平胡";
    return type == PLAY_TYPE::TwoPlayer ? "国标二人玩法" : "";
}

}  // namespace

DuelMatchEnterDialog::DuelMatchEnterDialog(const QYDUELMATCHCONFIG& config) {
    const auto background = sprite("bg/bg_duelmatch_enter.png");
    setContainerSize(background->getSize());
    bgNode()->add(background, {.at = container()->getCenter()});
    container()->setY(container()->getY() + 26 * WindowUtil::scaleFit);

    // Walks down the dialog as lines are added. In a container 600 high the variant hangs from
    // 397; if it is 30 high, the entry line follows at 347, the rules at 292, 237 and 182, and the
    // badge at 112.
    Vec2 line{containerWidth() / 2 - 10, containerHeight() - 203};
    const Label* variant = container()->add(bitmapLabel(variantText(config.playtype), "fonts/common_fnt_9.fnt"),
                                            {.at = line, .anchor = Anchor::Top, .scale = 0.59375f});
    line.y -= variant->getBoundingBox().height + 20;
    addEntryLine(config.room.money_min, line);
    for (const char* rule : {"底注为双方携带较少游戏豆", "先胡牌赢取底注游戏豆", "生死局黄庄视为平局"}) {
        line.y -= 55;
        container()->add(label(rule, 32, Palette::Brown), {.at = line, .anchor = Anchor::Top});
    }
    addLimitBadge(config.winloselimit, line - Vec2{0, 70});

    // The button only asks for the check of time and money, which the controller makes; it does
    // not close the dialog.
    const auto challenge = withClick([] { dispatchEvent(EVT_CHECK_DUELMATCH_ENTER); });
    container()
        ->add(labelButton(LabelButtonStyle::BorderGreen, "挑 战", 223, challenge),
              {.at = {containerWidth() / 2, 50}, .anchor = Anchor::Bottom, .scale = 1.14f})
        ->setLabelScale(1.2222222f);
    container()->add(pictureButton("button/btn_green_close.png", [this] { onClose(); }),
                     {.at = {containerWidth() - 100, containerHeight() - 100}});
}

void DuelMatchEnterDialog::addEntryLine(int minimum, Vec2 top) {
    const auto sentence = make<engine::RichText>();
    sentence->addText(engine::format("%s豆", util::getCalculateMoney(minimum)), 36, Palette::Green);
    sentence->addText("准入，", 36, Palette::Brown);
    sentence->addText("一局定输赢", 36, Palette::Green);
    container()->add(sentence, {.at = top, .anchor = Anchor::Top});
}

void DuelMatchEnterDialog::addLimitBadge(std::int64_t limit, Vec2 at) {
    const auto text = label("输赢上限为" + util::getCalculateMoney(limit), 24, {255, 238, 206});
    // The plate is sized from the text, 236 wide for a text of 200, and is added first so that the
    // text lies on top.
    container()->add(nineSlice("bg/bg_brown_round.png", Size{text->getWidth() + 36, 45}), {.at = at, .opacity = 204});
    container()->add(text, {.at = at});
}
