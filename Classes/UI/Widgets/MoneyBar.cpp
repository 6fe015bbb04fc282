/*
 * Shows amounts of currency behind an icon, in bars that may widen and in cells that are rebuilt
 * for each amount. In MoneyBar, changes of the amount or the icon's scale run through updatePos(),
 * which widens the full form if it is allowed to. A click on the "+" ends in one of three events,
 * chosen from the shop setting and the currency. Both classes take their pictures from the same
 * icon choice.
 */
#include "UI/Widgets/MoneyBar.h"

#include "App/Config/Props.h"
#include "Shared/Events/ShopEvents.h"
#include "UI/Kit.h"

namespace {

RefPtr<Sprite> scaledSprite(const std::string& file, float scale) {
    const auto made = sprite(file);
    made->setScale(scale);
    return made;
}

// The prop id counts only when the kind is neither beans nor coins. The two tickets have pictures
// of their own; other props use their configured picture at a smaller scale.
RefPtr<Sprite> currencyIcon(CurrencyKind kind, int propId) {
    if (kind == CurrencyKind::Beans) return sprite("icon/icon_money.png");
    if (kind == CurrencyKind::Coins) return sprite("icon/icon_coin_small.png");
    if (propId == PropId::BeanTicket) return scaledSprite("icon/icon_moneyticket_s.png", 0.9f);
    if (propId == PropId::Ticket) return scaledSprite("icon/icon_award_ticket.png", 0.9f);
    return scaledSprite(config::getPropIcon(propId), 0.45f);
}

}  // namespace

MoneyBar::MoneyBar(const QYBARINFO& info) : Node({info.width, imageSize(info.background).height}), m_info(info) {
    m_background = add(nineSlice(info.background, getSize(), info.capInsets),
                       {.anchor = Anchor::BottomLeft, .visible = info.isBackgroundVisible});
    m_icon = add(currencyIcon(info.type, info.propId), {.at = {-5, 0}, .anchor = Anchor::BottomLeft});
    m_label = m_background->add(label("", 24, Palette::PaleGold), {.at = getCenter()});
    m_addButton = m_background->add(pictureButton("icon/icon_add_money.png", [this] { onAddMoneyCall(); }),
                                    {.at = {getWidth() - 10, getHeight() / 2}});
    // Comes last because updatePos() measures the icon, the label and the button.
    update(info.amount);
}

// The short form leaves the background and the "+" null, so updatePos() returns at once and
// hideAddButton() must not be called on it.
MoneyBar::MoneyBar(const std::string& iconFile, const std::string& text) {
    m_icon = add(sprite(iconFile), {.anchor = Anchor::Left});
    m_label = add(label(text, 20, Palette::PaleGold), {.at = {m_icon->getWidth() + 5, 0}, .anchor = Anchor::Left});
}

void MoneyBar::update(Money amount, bool withUnits, UNIT_TYPE unit) {
    m_label->setText(withUnits ? util::getCalculateMoney(amount, unit) : std::to_string(amount));
    updatePos();
}

void MoneyBar::setIconScale(float scale) {
    m_icon->setScale(scale);
    // A larger icon pushes the start of the text to the right, which can call for a wider bar.
    updatePos();
}

void MoneyBar::updateBuyInfo(bool opensShop, GoodsName goods) {
    m_opensShop = opensShop;
    m_goods = goods;
}

// The bar only ever grows: a shorter amount later keeps the width, so the bar does not jump about
// as the amount changes.
void MoneyBar::updatePos() {
    if (!m_background || !m_info.autoWiden) return;
    const float textX = m_icon->getBoundingBox().right() + 8;
    // With the icon ending at 40, a text 100 wide and a "+" 40 wide, the text starts at 48 and 188
    // is needed. The "+" is then centred at 178 and begins at 158, 10 past the end of the text.
    const float needed = textX + m_label->getWidth() + 10 + m_addButton->getWidth() / 2 + 10;
    if (needed <= getWidth()) return;

    setSize({needed, getHeight()});
    m_background->setSize(getSize());
    m_label->place({.at = {textX, getHeight() / 2}, .anchor = Anchor::Left});
    m_addButton->setX(needed - 10);
}

void MoneyBar::onAddMoneyCall() const {
    playClick();
    const bool isBeans = m_info.type == CurrencyKind::Beans;
    // This setting is tested before the currency, so a prop's own purchase event is sent only
    // after updateBuyInfo() has turned the shop off.
    if (m_opensShop) {
        dispatchEvent(NTF_SHOP_SHOW, isBeans ? SHOP_TYPE::Beans : SHOP_TYPE::Coins);
    } else if (m_info.type == CurrencyKind::Prop) {
        dispatchEvent(NTF_BUY_PROP, m_info.propId);
    } else {
        dispatchEvent(
            NTF_CURRENCY_LACK_BUY,
            QYCURRENCYLACKDATA{
                .kind = m_info.type, .isBuy = true, .goods = m_goods, .canChange = true, .includeSmallest = isBeans});
    }
}

MoneyInfo::MoneyInfo(CurrencyKind kind, Money amount, int propId) : m_kind(kind), m_propId(propId) {
    updateMoney(amount);
}

void MoneyInfo::updateMoney(Money amount) {
    constexpr auto kBackground = "bg/bg_brown_round.png";
    constexpr float kFontSize = 28;
    // Everything is built anew because the width of the cell depends on the text.
    removeAllChildren();

    const auto text = label(util::getCalculateMoney(amount, UNIT_TYPE::Yi), kFontSize, Palette::Gold);
    // Five zeros set the least width: if they measure 70 and the text 40, the cell is 150 wide.
    // The text is made before the background so that it can be measured, but added after it so
    // that it is drawn on top.
    setSize({std::max(label("00000", kFontSize)->getWidth(), text->getWidth()) + 80, imageSize(kBackground).height});
    add(nineSlice(kBackground, getSize(), {21, 19, 1, 1}), {.anchor = Anchor::BottomLeft});

    const float middle = getHeight() / 2;
    auto* icon = add(currencyIcon(m_kind, m_propId), {.at = {5, 2}, .anchor = Anchor::BottomLeft});
    // Must be done before the text is added, as the text starts from the icon's final right edge.
    if (m_kind == CurrencyKind::Prop) icon->place({.at = {0, middle}, .anchor = Anchor::Left});
    add(text, {.at = {icon->getBoundingBox().right() + 10, middle}, .anchor = Anchor::Left});
}
