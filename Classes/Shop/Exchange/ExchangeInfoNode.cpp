/*
 * Builds the horizontally scrolling row of goods, one cell for each. A cell draws its tile from
 * the record and, unless the goods are sold out, wraps it in a button. A tap checks the balances
 * that were handed in at construction and then sends a notification, so a change of balance or
 * stock needs a new node.
 */
#include "Shop/Exchange/ExchangeInfoNode.h"

#include "App/Model/ShopLookups.h"
#include "Net/Web/ImageLoader.h"
#include "Shared/Events/ExchangeEvents.h"

namespace {

constexpr auto kPriceFont = "fonts/common_fnt_7.fnt";
constexpr float kPriceWidth = 196;
constexpr float kTileGap = 5;

// Unlimited goods are sorted out first, so the count is shown only for limited goods that are
// still in stock.
std::string stockOf(const QYEXCHANGETICKETCONFIG& goods) {
    if (goods.isUnlimited()) return "不限量";
    return goods.isSoldOut() ? "已兑完" : engine::format("剩余：%d", goods.countLeft);
}

// A fixed price of 20 in tickets reads 20券. Otherwise the value is what one unit buys: 100 with
// the goods name 豆 gives 1券=100豆.
std::string priceOf(const QYEXCHANGETICKETCONFIG& goods) {
    const char* unit = goods.type == ExchangeGoodsType::PropForBeans ? "豆" : "券";
    return goods.hasFixedPrice() ? engine::format("%d%s", goods.priceValue, unit)
                                 : engine::format("1%s=%d%s", unit, goods.priceValue, goods.goodsName);
}

RefPtr<Node> iconOf(const QYEXCHANGETICKETCONFIG& goods) {
    if (!goods.hasRemoteIcon()) return sprite(config::getShopIcon(goods.iconId));
    // The holder is returned at once and is still empty; the loader is given the default picture
    // along with the address.
    const auto holder = make<Node>();
    ImageLoader::getInstance()->loadImage(holder, goods.iconUrl, Anchor::Center, "icon/icon_exchange_default.png");
    return holder;
}

}  // namespace

ExchangeCell::ExchangeCell(const QYEXCHANGETICKETCONFIG& goods, int tickets, Money beans)
    : m_goods(goods), m_tickets(tickets), m_beans(beans) {
    const auto tile = createCell();
    setSize(tile->getSize());
    // Sold-out goods get a darkened tile without a button, so they can't be tapped.
    if (goods.isSoldOut()) {
        add(tile, {.at = getCenter(), .color = Palette::Pressed});
        add(sprite("bg/bg_exchange_end.png"), {.at = {getWidth() / 2, 315}, .anchor = Anchor::Top});
    } else {
        // The button takes two separate nodes with the same content, hence the second call of
        // createCell.
        add(LabelButton::createClickedGrayButtonBySprite(tile, createCell(), withClick([this] { onMenuCall(); })),
            {.at = getCenter()});
    }
}

RefPtr<Node> ExchangeCell::createCell() const {
    const auto tile = sprite("bg/bg_exchange_cell.png");
    const float middle = tile->getWidth() / 2;
    tile->add(iconOf(m_goods), {.at = {middle, 280}});
    if (m_goods.extra > 0) {
        auto* badge = tile->add(sprite("bg/bg_flower_shape_label.png"), {.at = {208, 360}});
        // `extra` is a fraction: 0.2 shows as 20%.
        badge->add(bitmapLabel(engine::format("%.0f%s", m_goods.extra * 100, "%"), kPriceFont),
                   {.at = badge->getCenter()});
    }
    tile->add(label(m_goods.goodsName, 28), {.at = {middle, 190}});
    tile->add(label(stockOf(m_goods), 24, Palette::Gold), {.at = {middle, 140}});
    const auto price = bitmapLabel(priceOf(m_goods), kPriceFont);
    // Long prices shrink to fit: a width of 245 is scaled by 196/245 = 0.8, while narrower ones
    // keep their size.
    tile->add(price, {.at = {middle, 85}, .scale = std::min(1.0f, kPriceWidth / price->getWidth())});
    // Lets a colour set on the tile, as for sold-out goods, reach its children too. It comes last
    // so that all of them are included.
    EffectUtil::setEnableRecursiveCascading(tile, true);
    return tile;
}

// Only an empty balance stops the tap here; a balance below the price still opens the dialog.
void ExchangeCell::onMenuCall() const {
    const bool costsBeans = m_goods.type == ExchangeGoodsType::PropForBeans;
    if (costsBeans && m_beans == 0) return toastAt(300, "游戏豆不足以兑换。");
    if (!costsBeans && m_tickets <= 0) return dispatchEvent(NTF_TICKET_NOT_ENOUGH);
    dispatchEvent(NTF_EXCHANGE_DIALOG, m_goods);
}

ExchangeInfoNode::ExchangeInfoNode(const std::vector<QYEXCHANGETICKETCONFIG>& goods, int tickets, Money beans)
    : Node({1070, 430}) {
    add(nineSlice("bg/bg_brown_white_round.png", Size{1100, 425}, {12, 14, 1, 1}), {.at = getCenter()});
    m_row = add(make<engine::ScrollView>(getSize(), engine::Axis::Horizontal), {.at = {0, 6}});
    float x = 0;
    for (const auto& item : goods) {
        x += m_row->content()->add(make<ExchangeCell>(item, tickets, beans), {.at = {x, 0}})->getWidth() + kTileGap;
    }
    // The gap after the last cell is taken off: three cells of 200 bring `x` to 615 and the
    // content to 610. Without goods the result would be -5, so it is held at 0.
    m_row->setContentSize({std::max(0.0f, x - kTileGap), getHeight()});
}
