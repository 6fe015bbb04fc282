/*
 * Builds the light, picture, amount and badge once and refills them through show(), for the first
 * prop as for later ones. The two callers differ only in which heap of beans they ask for.
 */
#include "UI/Widgets/PropItemBroken.h"

#include "App/Config/Props.h"
#include "App/Model/ShopLookups.h"

namespace {

constexpr auto kSmallHeap = "props/2002.png";
constexpr auto kLargeHeap = "props/2003.png";

}  // namespace

PropItemBroken::PropItemBroken(const QYPROPINFO& prop, bool isBonus) : Node({154, 160}) {
    m_light = add(sprite("bg/bg_light_prop.png"), {.at = {107, 70}});
    m_icon = add(make<Sprite>(), {.at = {107, 80}});
    m_amount =
        add(bitmapLabel("", "fonts/common_fnt_7.fnt", 1), {.at = {107, 5}, .anchor = Anchor::Bottom, .scale = 0.8125f});
    m_bonusBadge = add(sprite("bg/bg_flower_shape_label.png"), {.at = {154, 120}});
    m_bonusBadge->add(bitmapLabel("加赠", "fonts/common_fnt_14.fnt"), {.at = m_bonusBadge->getCenter(), .scale = 0.8f});
    // The first view uses the small heap for beans whatever their number.
    show(prop, isBonus, kSmallHeap);
}

void PropItemBroken::updateView(const QYPROPINFO& prop, bool isBonus) {
    // The number is compared for every prop, but the heap chosen from it matters only when the
    // prop is beans.
    const bool isSmallestPack = prop.num == config::getShopItemInfo(GoodsName::Beans5).amount;
    show(prop, isBonus, isSmallestPack ? kSmallHeap : kLargeHeap);
}

void PropItemBroken::show(const QYPROPINFO& prop, bool isBonus, const char* beansIcon) {
    const bool isBeans = prop.id == PropId::Beans;
    // The gift's id is a marker with its own picture, so it is caught before the lookup by prop
    // id. Both branches set the scale because the sprite is reused and would otherwise keep that
    // of the prop before.
    if (prop.id == kExperienceGift) {
        m_icon->setImage("props/icon_prop_exp_gift.png");
        m_icon->setScale(1);
    } else {
        m_icon->setImage(isBeans ? beansIcon : config::getPropIcon(prop.id));
        m_icon->setScale(0.8f);
    }
    m_amount->setText(engine::format(isBeans ? "%d豆" : "%d", prop.num));
    m_bonusBadge->setVisible(isBonus);
}
