/*
 * Lets the player set a count of one prop and buy it for coins. The plus and minus buttons go
 * through setCount(), which updates the number and has the buy button rebuilt with the new total.
 * onBuy() weighs that total against the balance last passed to updateCoin() and sends either the
 * purchase or an offer of coins. The balance starts at 0, so updateCoin() must run before a prop
 * with a cost can be bought.
 */
#include "Shop/Props/PropBuyDialog.h"

#include "Shared/Events/ShopEvents.h"
#include "UI/Widgets/PropIcon.h"

namespace {
constexpr Vec2 kCounterAt{194, 102};
}

PropBuyDialog::PropBuyDialog(const QYSHOPITEMINFO& item, const QYPROPINFO& prop, bool isAtTable)
    : m_item(item), m_isAtTable(isAtTable) {
    initBg(kBigBg, {700, 450});
    initStripeTitle("购  买", 49, 36, Palette::DarkRed);
    initContent(prop);
    initMenu();
}

void PropBuyDialog::initContent(const QYPROPINFO& prop) {
    const Vec2 name{containerWidth() / 2 + 20, containerHeight() - 176};
    container()->add(label(m_item.name, 36, Palette::DarkRed), {.at = name, .anchor = Anchor::BottomLeft});
    auto* desc =
        container()->add(label(m_item.desc, 26, Palette::Brown), {.at = name - Vec2{0, 28}, .anchor = Anchor::TopLeft});
    desc->setDimensions(300);
    desc->setAlignment(TextAlign::Left);
    container()->add(make<PropIcon>(prop),
                     {.at = {kCounterAt.x, containerHeight() / 2 + 24}, .anchor = Anchor::Center});
}

void PropBuyDialog::initMenu() {
    auto* counter =
        container()->add(nineSlice("bg/bg_brown_round.png", Size{165, 49}, {22, 22, 1, 1}), {.at = kCounterAt});
    const Vec2 middle = counter->getCenter();
    m_countLabel = counter->add(label(std::to_string(m_count), 36), {.at = middle});
    // The handlers read m_count at the click, so each step starts from the current count.
    counter->add(pictureButton("button/btn_add.png", withClick([this] { setCount(m_count + 1); })),
                 {.at = {counter->getWidth() - 5, middle.y}});
    counter->add(pictureButton("button/btn_sub.png", withClick([this] { setCount(m_count - 1); })),
                 {.at = {5, middle.y}});
    // This empty node keeps the button's place while resetBuyMenu() exchanges the button inside
    // it.
    m_buyMenu = container()->add(make<Node>(), {.at = {containerWidth() / 2 + 142, kCounterAt.y}});
    resetBuyMenu();
}

// The total is written into the button when it is made, so a new count needs a new button: at a
// cost of 200, going from 2 to 3 replaces 400 with 600. The old one is removed first, or both
// would stay in the node.
void PropBuyDialog::resetBuyMenu() {
    const IconButtonLook look{.background = "button/btn_border_yellow.png",
                              .icon = "icon/icon_coin_small.png",
                              .capInsets = {85, 38, 1, 1},
                              .size = {223, 87},
                              .text = std::to_string(total()),
                              .iconOffset = {-63, 0},
                              .style = LabelButtonStyle::BorderYellow};
    m_buyMenu->removeAllChildren();
    m_buyMenu->add(LabelButton::createTxtSpriteButton(look, withClick([this] { onBuy(); })));
}

void PropBuyDialog::setCount(int count) {
    // Refused before anything changes, so m_count never falls below 1. At 1 the minus button asks
    // for 0 and only brings up the hint.
    if (count < 1) return tip("至少购买1个");
    m_count = count;
    m_countLabel->setText(std::to_string(count));
    resetBuyMenu();
}

void PropBuyDialog::onBuy() {
    // A balance equal to the total is enough. This path leaves the dialog open; only a shortage
    // removes it.
    if (m_coin >= static_cast<Money>(total())) return dispatchEvent(EVT_PROP_BUY, {m_item.id, m_count});
    // The offer goes out first because it reads m_isAtTable, and removeFromParent() may release
    // the dialog.
    offerCoins();
    removeFromParent();
}

// At a table the event names a pack to buy on the spot. Elsewhere openShop asks for the shop's
// coin page, the flag that CurrencyLackDialog::onBuy() acts on.
void PropBuyDialog::offerCoins() const {
    if (m_isAtTable) {
        dispatchEvent(NTF_CURRENCY_LACK_BUY, {.kind = CurrencyKind::Coins,
                                              .text = "您的蓝橙币不足，请充值后购买",
                                              .goods = GoodsName::Coins10,
                                              .canChange = true});
    } else {
        dispatchEvent(NTF_CURRENCY_LACK_SHOW, {.kind = CurrencyKind::Coins,
                                               .text = "土豪，你蓝橙币不足兑换这个道具，快去商店蓝橙币页面购买吧！",
                                               .openShop = true,
                                               .twoButtons = true});
    }
}
