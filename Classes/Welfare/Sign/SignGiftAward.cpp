/*
 * Builds the bubble for one gift, with beans first and then the props, in columns 110 wide. The
 * size is fixed before anything is added, because the background and the pointer are placed by it.
 * addItem then moves m_nextX on by a column, so items stand in the order of the calls.
 */
#include "Welfare/Sign/SignGiftAward.h"

#include "App/Framework/AppModel.h"
#include "Shop/Model/PropModel.h"
#include "UI/Palette.h"
#include "UI/Widgets/PropIcon.h"

namespace {
constexpr float kItemWidth = 110;
}

SignGiftAward::SignGiftAward(const QYAWARDINFO& gift) {
    const bool hasBeans = gift.money > 0;
    // hasBeans counts as 1 here: beans and two props make 110 * 3 + 20 = 350, with the columns
    // centred at 70, 180 and 290.
    setSize({kItemWidth * static_cast<float>(gift.props.size() + hasBeans) + 20, 114});
    setAnchor(Anchor::Bottom);
    add(nineSlice("bg/bg_brown_round_tip.png", getSize(), {10, 10, 1, 1}), {.anchor = Anchor::BottomLeft});
    add(sprite("bg/bg_brown_v_triangle.png"), {.at = {getWidth() / 2, 0}, .anchor = Anchor::Left, .rotation = 90});

    if (hasBeans) addItem(sprite("icon/icon_money.png"), 1, engine::format("%d豆", gift.money));
    for (const KAWARDPROPINFO& prop : gift.props) {
        addItem(make<PropIcon>(model<PropModel>().getPropInfo(prop.id)), 0.5f, engine::format("%d个", prop.num));
    }
}

void SignGiftAward::addItem(const RefPtr<Node>& icon, float scale, const std::string& amount) {
    add(icon, {.at = {m_nextX, 72}, .anchor = Anchor::Center, .scale = scale});
    add(label(amount, 22, Palette::Brown), {.at = {m_nextX, 24}});
    m_nextX += kItemWidth;
}
