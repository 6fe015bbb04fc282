/*
 * Lays out a bubble from its top edge down: title, rule, then the lines. The arrow is kept as a
 * member so that pointUp can move it after construction.
 */
#include "Result/Common/RulesBubble.h"

#include "UI/Palette.h"

RulesBubble::RulesBubble(const std::string& title, const std::vector<std::string>& lines, const Layout& layout)
    : NineSlice(kBackground, layout.size) {
    const auto [width, height] = layout.size;
    m_arrow = add(sprite(kArrow), {.at = {width, height * 0.75f}, .anchor = Anchor::Left});
    add(label(title, 20, Palette::Brown), {.at = {width / 2, height - 25}});
    add(nineSlice(kRule, Size{width - 12, 1.2}), {.at = {width / 2, height - layout.rule}});
    // Lines are 30 apart. In a bubble 200 high with `firstLine` 65 they stand at y 135, 105 and
    // 75.
    for (int i = 0; i < std::ssize(lines); ++i) {
        add(label(lines[i], 20, Palette::Brown),
            {.at = {20, height - layout.firstLine - 30 * i}, .anchor = Anchor::Left});
    }
}

RefPtr<RulesBubble> RulesBubble::limitedLiability() {
    const std::vector<std::string> rules{"1.赢家本局所赢的豆不能超过拥有的豆数量；",
                                         "2.输豆玩家所携带的豆不够扣时，扣到0为止；",
                                         "3.每局游戏开始后系统将收取一定的房间费用。"};
    return make<RulesBubble>("有限责任制", rules, Layout{.firstLine = 85});
}

void RulesBubble::pointUp(float offset) {
    // The picture points right, so a quarter turn back makes it point up.
    m_arrow->place({.at = {getWidth() / 2 + offset, getHeight()}, .rotation = -90});
}
