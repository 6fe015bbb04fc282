/*
 * Builds the first-purchase dialog from an offer: a headline comparing price and value, a
 * scrolling row of gifts, and a button that starts the payment. The price and the pack's own beans
 * are looked up from the offer's goods name, while the extra gifts and their value come from the
 * offer itself. The claim button hands over to Payment and closes the dialog without waiting for
 * an outcome.
 */
#include "Shop/Payment/FirstPurchaseDialog.h"

#include "App/Config/Goods.h"
#include "App/Config/Props.h"
#include "App/Model/ShopLookups.h"
#include "App/Util/NumberText.h"
#include "Engine/Widgets/ScrollView.h"
#include "Shop/Payment/Payment.h"
#include "UI/Widgets/PropItemBroken.h"

namespace {

constexpr Size kGiftCell{113, 186};
constexpr float kGiftGap = 15;
constexpr int kGiftsInView = 4;

// Beans get an icon chosen by their amount, and the experience gift has a fixed picture; other
// gifts are looked up by prop id.
std::string iconOf(const QYPROPINFO& gift) {
    if (gift.id == PropItemBroken::kExperienceGift) return "props/icon_prop_exp_gift.png";
    return gift.id == PropId::Beans ? config::getMoneyIcon(gift.num, false) : config::getPropIcon(gift.id);
}

// The gap lies between cells only, so the last one is taken off: four gifts need 4 * 128 - 15 =
// 497. A count of 0 would give a negative width, which initGifts() rules out by always adding the
// beans.
float widthOfGifts(int count) {
    return count * (kGiftCell.width + kGiftGap) - kGiftGap;
}

}  // namespace

PropGiftItem::PropGiftItem(const QYPROPINFO& gift, bool hasPlusMark) {
    const auto tile = sprite("bg/bg_lucency_round.png");
    setSize({tile->getWidth(), 156});
    // Placed so that the tile's top edge meets the top of the item, leaving the space below it for
    // the count.
    add(tile, {.at = {getWidth() / 2, getHeight() - tile->getHeight()}, .anchor = Anchor::Bottom});
    tile->add(sprite(iconOf(gift)), {.at = tile->getCenter(), .scale = 0.8f});
    tile->add(sprite("txt/txt_firstpay_add.png"),
              {.at = tile->getSize().at(Anchor::TopRight), .anchor = Anchor::TopRight, .visible = hasPlusMark});
    // Shortens large counts by the Wan unit before they are printed.
    const auto count =
        label(engine::format("x%s", util::getCalculateMoney(gift.num, UNIT_TYPE::Wan)), 26, Palette::Brown);
    count->setOutline(Colors::White, 1);
    add(count, {.at = {getWidth() / 2, count->getHeight() / 2 + 2}});
}

FirstPurchaseDialog::FirstPurchaseDialog(const QYFIRSTPURCHASE& offer) {
    setTouchBlankEnable(false);
    const auto board = sprite("bg/bg_golden_circle.png");
    setContainerSize(board->getSize());
    container()->setY(container()->getY() + 60 * WindowUtil::scaleX);
    container()->add(board, {.at = board->getCenter()});
    container()->add(sprite("txt/txt_firstpay_title.png"),
                     {.at = {containerWidth() / 2, containerHeight() - 30}, .anchor = Anchor::Top});
    initSideArt();
    initHeadline(offer);
    initGifts(offer);
    initMenu(offer.goods);
}

void FirstPurchaseDialog::initHeadline(const QYFIRSTPURCHASE& offer) {
    // Integer division drops any part of a yuan, so a price of 650 reads as 6.
    const int yuan = getGoodsInfo(offer.goods).price / 100;
    const auto worth =
        bitmapLabel(engine::format("%d元", static_cast<int>(offer.value + yuan)), "fonts/common_fnt_12.fnt");
    worth->setScale(0.8f);

    const auto line = make<Node>();
    float x = 0;
    for (const auto& piece : {label("首充", 32, Palette::Brown), label(engine::format("%d元", yuan), 32, Palette::Red),
                              label("得价值", 32, Palette::Brown), worth, label("超级壕礼", 32, Palette::Brown)}) {
        // The bounding box is used because it includes the scale; the plain width of the shrunken
        // number would leave a hole after it. Each piece starts one unit after the previous one.
        x += line->add(piece, {.at = {x, 0}, .anchor = Anchor::Left})->getBoundingBox().width + 1;
    }
    // Centring has to wait until x holds the width of the whole line.
    container()->add(line, {.at = {(containerWidth() - x) / 2, containerHeight() - 200}});
}

void FirstPurchaseDialog::initGifts(const QYFIRSTPURCHASE& offer) {
    auto gifts = offer.rewards;
    // The pack's own beans go first, which is why the loop below gives the first item no plus
    // mark. The insertion is made in a copy, so the offer stays as it was.
    gifts.insert(gifts.begin(), {.id = PropId::Beans, .num = config::getShopItemInfo(offer.goods).amount});
    const int count = gifts.size();

    // The view grows with the gifts up to four and then scrolls: six gifts have a content width of
    // 753 inside a view of 497.
    const float width = widthOfGifts(std::min(count, kGiftsInView));
    auto* row = container()->add(make<engine::ScrollView>(Size{width, kGiftCell.height}, engine::Axis::Horizontal),
                                 {.at = {(containerWidth() - width) / 2, 195}});
    row->setContentSize({widthOfGifts(count), kGiftCell.height});
    for (int i = 0; i < count; ++i) {
        row->content()->add(make<PropGiftItem>(gifts[i], i > 0), {.at = {i * (kGiftCell.width + kGiftGap), 0}});
    }
}

void FirstPurchaseDialog::initMenu(GoodsName goods) {
    // The goods name is captured by value because the click comes long after initMenu() has
    // returned. Removing the dialog is the last step, so nothing touches it afterwards.
    const auto claim = [this, goods] {
        Payment::getInstance()->pay(goods);
        removeFromParent();
    };
    container()
        ->add(labelButton(LabelButtonStyle::BorderYellow, "领 取", 250, withClick(claim)),
              {.at = {containerWidth() / 2, 80}, .anchor = Anchor::Bottom})
        ->setLabelScale(1.1111112f);
    const auto close = pictureButton("button/btn_x.png", [this] { onClose(); });
    container()->add(close, {.at = {containerWidth() + 10, containerHeight() - close->getHeight() + 20}});
}

void FirstPurchaseDialog::initSideArt() {
    const float middle = containerHeight() / 2;
    container()->add(sprite("bg/bg_girl_second.png"), {.at = {-45, middle}});
    container()->add(sprite("bg/bg_pink_flower.png"), {.at = {-15, middle - 30}});
    container()->add(sprite("bg/bg_green_lotus.png"),
                     {.at = {containerWidth() + 39, 0}, .anchor = Anchor::BottomRight});
}
