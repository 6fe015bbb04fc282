/*
 * Lays out one shop card from the item's record and answers a tap on it. Whether the card stands
 * for a prop or for a pack is settled once from the tab, and that flag then chooses the icon's
 * source, the form of the price and what a tap does. The whole card is a single picture button,
 * with icon, texts, price and badges added over it at places measured from the card's size.
 */
#include "Shop/Store/ShopItem.h"

#include "App/Config/Props.h"
#include "App/Framework/AppModel.h"
#include "App/Model/ShopLookups.h"
#include "Shared/Events/ShopEvents.h"
#include "Shop/Model/PropModel.h"
#include "Shop/Payment/Payment.h"
#include "UI/Widgets/PropIcon.h"

ShopItem::ShopItem(const QYSHOPITEMINFO& item, SHOP_TYPE tab) : m_item(item), m_isProp(tab == SHOP_TYPE::Props) {
    const auto card = pictureButton("bg/bg_shop_item.png", withClick([this] { onMenuClick(); }));
    // Set before anything is placed, since the init methods measure from getWidth() and
    // getHeight(); ShopDialog also uses this width to place the next card.
    setSize(card->getSize());
    add(card, {.at = getCenter()});
    initIcon();
    initTexts();
    initPrice();
    initBadges();
}

void ShopItem::initIcon() {
    const Vec2 middle{getWidth() / 2, getHeight() - 122};
    add(sprite("icon/icon_sunshine.png"), {.at = middle});
    const auto icon = m_isProp ? make<PropIcon>(model<PropModel>().getPropInfo(m_item.buypropid))
                               : make<PropIcon>(config::getShopIcon(m_item.goods));
    add(icon, {.at = middle, .anchor = Anchor::Center});
}

void ShopItem::initTexts() {
    const std::string special = m_isProp ? config::getPropSpecialDes(m_item.buypropid) : "";
    // The widest single line is eight full-width characters at the description's size, measured by
    // building a label of them.
    const float maxWidth = label("正正正正正正正正", 22)->getWidth();
    const auto desc = label(m_item.desc, 22, Palette::Brown);
    // Measured before setDimensions narrows the label, while it still has its one-line width.
    const bool wraps = desc->getWidth() > maxWidth;
    if (wraps) desc->setDimensions(maxWidth);

    const Vec2 name{getWidth() / 2, wraps ? 170 : 184};
    // Without a special text a one-line description stands at 184 - 50 = 134 and a wrapped one at
    // 170 - 55 = 115. With one it moves up to 152 or 138, which leaves room for the tag at 115.
    const float descDrop = !special.empty() ? 32 : wraps ? 55 : 50;
    add(label(m_item.name, 28, Palette::DarkRed), {.at = name});
    add(desc, {.at = name - Vec2{0, descDrop}});
    if (!special.empty()) addTag(special, 115, std::nullopt);
    if (!m_item.cuxiao.empty()) addTag(m_item.cuxiao, 135, 185);
}

// Without a width the tag fits its text.
void ShopItem::addTag(const std::string& text, float y, std::optional<float> width) {
    const auto caption = label(text, 22, Palette::Brown);
    auto* tag = add(nineSlice("bg/bg_orange.png", Size{width.value_or(caption->getWidth() + 60), 37}),
                    {.at = {getWidth() / 2, y}});
    tag->add(sprite("bg/bg_orange_triangle.png"), {.at = {tag->getWidth() / 2, 1}, .anchor = Anchor::Top});
    tag->add(caption, {.at = tag->getCenter()});
}

void ShopItem::initPrice() {
    const auto text = m_isProp ? std::to_string(m_item.cost) : engine::format("￥%.2f", toYuan(m_item.cost));
    auto* price = add(bitmapLabel(text, "fonts/common_fnt_9.fnt"), {.at = {getWidth() / 2, 40}, .scale = 0.6f});
    if (!m_isProp) return;

    constexpr float kGap = 10;
    const auto coin = sprite("icon/icon_coin_small.png");
    // Moves the price right by half of coin and gap, so that the pair is centred together: a coin
    // 30 wide shifts it by 20.
    price->setX(price->getX() + (coin->getWidth() + kGap) / 2);
    // Reads the price's left edge from its bounding box, so it must come after the shift above.
    add(coin, {.at = {price->getBoundingBox().x - kGap, 40}, .anchor = Anchor::Right});
}

void ShopItem::initBadges() {
    const engine::Placement corner{.at = {-5, getHeight() - 5}, .anchor = Anchor::TopLeft};
    if (m_item.style == ShopBadge::HotSale) add(sprite("icon/icon_hot_sale.png"), corner);
    // A ReliveCard bears this badge whatever its style says.
    if (m_item.style == ShopBadge::SuperValue || m_item.buypropid == PropId::ReliveCard) {
        add(sprite("icon/icon_super_value_sale.png"), corner);
    }
}

void ShopItem::onMenuClick() const {
    // A prop's tap reaches ShopMediator, which looks the prop up by this id and opens the purchase
    // dialog; a pack goes straight to payment under its goods name.
    m_isProp ? dispatchEvent(NTF_BUY_PROP, m_item.buypropid) : Payment::getInstance()->pay(m_item.goods);
}
