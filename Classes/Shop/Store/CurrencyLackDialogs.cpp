/*
 * Tells the player that a currency or a prop has run short and leads on to buying it.
 * CurrencyLackDialog shows the message, and its main button sends one event chosen by kind and
 * openShop, then removes the dialog. CurrencyLackBuyDialog offers packs through a PackCycler:
 * showPack() displays the pack it stands on, the exchange button moves it on, and onBuy() pays for
 * that same pack. The cycler is thus the single source for what is shown and what is bought.
 */
#include "Shop/Store/CurrencyLackDialogs.h"

#include "App/Config/Goods.h"
#include "App/Framework/AppModel.h"
#include "App/Model/ShopLookups.h"
#include "App/Util/TextLayout.h"
#include "Shared/Events/ShopEvents.h"
#include "Shop/Model/PropModel.h"
#include "Shop/Payment/Payment.h"

namespace {

constexpr float kButtonWidth = 223;

// Distances from the dialog's top edge, and between lines.
struct MessageLayout {
    float oneLine;
    float firstOfSeveral;
    float lineStep;
};
constexpr MessageLayout kLackMessage{168, 150, 55};
constexpr MessageLayout kBuyMessage{110, 90, 50};

// Text that fits on one line is centred at the top; longer text is split into lines aligned on the
// left.
void addMessage(Node* dialog, const std::string& text, const MessageLayout& layout) {
    constexpr float kFontSize = 32;
    // The limit is measured from a sample row at the same font size, so it follows the font and
    // not a fixed number.
    const float maxWidth = label("正正正正正正正正正正正正正正正正正正", kFontSize)->getWidth();
    const Vec2 top = dialog->getSize().at(Anchor::Top);
    if (const auto whole = label(text, kFontSize, Palette::Brown); whole->getWidth() <= maxWidth) {
        dialog->add(whole, {.at = top - Vec2{0, layout.oneLine}, .anchor = Anchor::Top});
        return;
    }
    const auto lines = getCertainWidthTexts(text, maxWidth, kFontSize);
    // If the split yields a single line, it takes the height of a one-line message. With
    // kBuyMessage and a top edge at 500, two lines stand at 500 - 90 = 410 and 410 - 50 = 360.
    float y = top.y - (lines.size() > 1 ? layout.firstOfSeveral : layout.oneLine);
    for (const std::string& line : lines) {
        dialog->add(label(line, kFontSize, Palette::Brown), {.at = {48, y}, .anchor = Anchor::TopLeft});
        y -= layout.lineStep;
    }
}

// Each listed kind returns from the switch, which has no default so that a compiler can warn about
// a new kind. propId is read only for a prop.
std::string shortageTitle(const QYCURRENCYLACKDATA& lack) {
    switch (lack.kind) {
        case CurrencyKind::Beans: return "游戏豆不足";
        case CurrencyKind::Coins: return "蓝橙币不足";
        case CurrencyKind::Prop: return engine::format("%s不足", model<PropModel>().getPropInfo(lack.propId).name);
    }
    return {};
}

bool isCurrency(CurrencyKind kind) {
    return kind == CurrencyKind::Beans || kind == CurrencyKind::Coins;
}

// A prop gets an empty title here, and isBuy separates a plain purchase from a shortage.
std::string purchaseTitle(const QYCURRENCYLACKDATA& lack) {
    if (!isCurrency(lack.kind)) return {};
    return lack.isBuy ? "购 买" : shortageTitle(lack);
}

PackCycler packsFor(const QYCURRENCYLACKDATA& lack) {
    switch (lack.kind) {
        case CurrencyKind::Beans: return PackCycler::beans(lack.includeSmallest, lack.goods);
        case CurrencyKind::Coins: return PackCycler::coins(lack.goods);
        // Kinds other than beans and coins have no packs to cycle through, so the list is empty
        // beside the requested goods.
        default: return {{}, lack.goods};
    }
}

}  // namespace

CurrencyLackDialog::CurrencyLackDialog(const QYCURRENCYLACKDATA& lack) : m_lack(lack) {
    initBg(kBigBg, {700, 450});
    initStripeTitle(shortageTitle(lack), 49, 36, Palette::DarkRed);
    addMessage(container(), lack.text, kLackMessage);
    initMenu();
}

void CurrencyLackDialog::initMenu() {
    const Vec2 middle = container()->getCenter() - Vec2{0, 122};
    // With two buttons the centres lie 145 to either side, so 290 - 223 = 67 stays free between
    // them. A single button gets 0 and stands in the middle.
    const Vec2 apart{m_lack.twoButtons ? 145 : 0, 0};
    container()->add(labelButton(LabelButtonStyle::BorderYellow, m_lack.twoButtons ? "买买买" : "前往得豆",
                                 kButtonWidth, withClick([this] { onBuy(); })),
                     {.at = middle + apart});
    if (!m_lack.twoButtons) return;
    container()->add(labelButton(LabelButtonStyle::BorderGreen, "暂 不", kButtonWidth, [this] { onClose(); }),
                     {.at = middle - apart});
}

void CurrencyLackDialog::onBuy() {
    const bool lacksBeans = m_lack.kind == CurrencyKind::Beans;
    if (m_lack.kind == CurrencyKind::Prop) {
        dispatchEvent(NTF_BUY_PROP, m_lack.propId);
    } else if (isCurrency(m_lack.kind) && m_lack.openShop) {
        // openShop is tested before the direct offer, so a currency goes to its shop page whenever
        // the flag is set. For a prop the flag has no effect.
        dispatchEvent(NTF_SHOP_SHOW, lacksBeans ? SHOP_TYPE::Beans : SHOP_TYPE::Coins);
    } else if (isCurrency(m_lack.kind)) {
        // Passes on kind and goods but no text, which CurrencyLackBuyDialog lays out without a
        // message. The smallest pack is asked for only with beans.
        dispatchEvent(NTF_CURRENCY_LACK_BUY,
                      {.kind = m_lack.kind, .goods = m_lack.goods, .canChange = true, .includeSmallest = lacksBeans});
    }
    // Stands after the last use of m_lack, because leaving the parent may release the dialog.
    removeFromParent();
}

CurrencyLackBuyDialog::CurrencyLackBuyDialog(const QYCURRENCYLACKDATA& lack, bool isFirstPurchaseOpen)
    : m_packs(packsFor(lack)) {
    // Decides three measures that belong together: with text the dialog is 500 high, the panel at
    // 230 and the button at 28; without it they are 450, 252 and 50. Change them as a set.
    const bool hasText = !lack.text.empty();
    initBg(kBigBg, {700, hasText ? 500 : 450});
    initStripeTitle(purchaseTitle(lack), 49, 36, Palette::DarkRed);
    if (hasText) addMessage(container(), lack.text, kBuyMessage);

    Node* panel = addPackPanel(hasText ? 230 : 252);
    if (isFirstPurchaseOpen) {
        panel->add(sprite("icon/icon_first_charge.png"),
                   {.at = {-11, panel->getHeight() + 11}, .anchor = Anchor::TopLeft});
    }
    // Built in either case and merely hidden when the pack may not be changed.
    const auto change = pictureButton("button/btn_exchange_green.png", withClick([this] { exchangeCurrency(); }));
    panel->add(change,
               {.at = {panel->getWidth() - change->getWidth() + 17, panel->getHeight() - change->getHeight() + 21},
                .visible = lack.canChange});
    container()->add(
        labelButton(LabelButtonStyle::BorderYellow, "立即购买", kButtonWidth, withClick([this] { onBuy(); })),
        {.at = {containerWidth() / 2, hasText ? 28 : 50}, .anchor = Anchor::Bottom});
    // Comes after addPackPanel(), which creates the icon and labels that this fills.
    showPack();
}

// Leaves the icon and both labels empty and returns the panel, so the constructor can place the
// badge and the exchange button by its size.
Node* CurrencyLackBuyDialog::addPackPanel(float y) {
    auto* panel =
        container()->add(nineSlice("bg/bg_flower_light_rect.png", Size{535, 170}), {.at = {containerWidth() / 2, y}});
    const float middle = panel->getHeight() / 2;
    m_icon = panel->add(make<Sprite>(), {.at = {140, middle}});
    m_name = panel->add(label("", 36, Palette::DarkRed), {.at = {265, middle + 28}, .anchor = Anchor::Left});
    m_price = panel->add(label("", 30, Palette::Brown), {.at = {265, middle - 28}, .anchor = Anchor::Left});
    return panel;
}

// Icon and name come from the shop configuration and the price from the goods table, all looked up
// by the same goods, so a pack needs an entry in each.
void CurrencyLackBuyDialog::showPack() {
    const GoodsName goods = m_packs.goods();
    m_icon->setImage(config::getShopIcon(goods));
    m_name->setText(config::getShopItemInfo(goods).name);
    m_price->setText(engine::format("%.2f元", toYuan(getGoodsInfo(goods).price)));
}

void CurrencyLackBuyDialog::exchangeCurrency() {
    // The cycler moves first; showPack() reads the pack from it and would otherwise redraw the old
    // one.
    m_packs.next();
    showPack();
}

void CurrencyLackBuyDialog::onBuy() {
    // The pack is read from the cycler before the dialog leaves its parent, which may release
    // both.
    Payment::getInstance()->pay(m_packs.goods());
    removeFromParent();
}
