/*
 * Offers a pack of beans in one of two layouts, chosen by create from the shop model. The first
 * purchase lists its gifts and counts down, and the dialog removes itself when the time is up. The
 * recommendation lets the player step through other packs. Both share m_packs, whose current goods
 * are what the claim button pays for.
 */
#include "Welfare/Gifts/FreeRechargeDialog.h"

#include "App/Config/Props.h"
#include "App/Framework/AppModel.h"
#include "App/Model/ShopLookups.h"
#include "App/Util/NumberText.h"
#include "App/Util/TimeUtil.h"
#include "Engine/Widgets/ScrollView.h"
#include "Shared/Events/PaymentEvents.h"
#include "Shop/Model/ShopModel.h"
#include "UI/Widgets/LabelRow.h"
#include "UI/Widgets/PropItemBroken.h"

namespace {

constexpr Size kSize{740, 455};
constexpr float kMiddle = kSize.width / 2;
// The first purchase measures its rows down from a little above the frame.
constexpr float kFirstPurchaseTop = 470;
constexpr Size kItemSize{154, 160};
constexpr int kItemsInView = 3;
constexpr int kFenPerYuan = 100;
constexpr int kSecondsPerMinute = 60;

// Puts a shop pack into the form of a reward, so that packs and gifts can be drawn by the same
// item widget.
QYPROPINFO beansOf(GoodsName goods) {
    return {.id = PropId::Beans, .num = config::getShopItemInfo(goods).amount};
}

// Beans show a shortened amount followed by 豆, other props their count followed by their name. The
// plus goes in front of every reward but the first, so an empty list gives an empty text.
std::string describe(const std::vector<QYPROPINFO>& rewards) {
    std::string text;
    for (const QYPROPINFO& reward : rewards) {
        if (!text.empty()) text += "+";
        text += reward.id == PropId::Beans ? util::getCalculateMoney(reward.num, UNIT_TYPE::Wan) + "豆"
                                           : std::to_string(reward.num) + config::getPropName(reward.id);
    }
    return text;
}

// The pack and its gifts, joined by plus signs.
RefPtr<Node> offerStrip(const QYFIRSTPURCHASE& offer) {
    // One more than the rewards, for the pack itself. With four rewards there are five items: the
    // view is 3 * 154 = 462 wide, the content 770, and the strip scrolls. With one reward both are
    // 308.
    const int count = static_cast<int>(offer.rewards.size()) + 1;
    const auto strip = make<engine::ScrollView>(Size{kItemSize.width * std::min(count, kItemsInView), kItemSize.height},
                                                engine::Axis::Horizontal);
    strip->setContentSize({kItemSize.width * count, kItemSize.height});
    for (int i = 0; i < count; ++i) {
        // Items are placed at -45, 109, 263 and so on. The plus after the first is at -45 + 154 +
        // 30 = 139, which is 30 past the start of the second.
        const float x = kItemSize.width * i - 45;
        // Item 0 is the pack, so item i shows reward i - 1.
        strip->content()->add(make<PropItemBroken>(i == 0 ? beansOf(offer.goods) : offer.rewards[i - 1], i > 0),
                              {.at = {x, 0}});
        if (i == count - 1) break;
        strip->content()->add(bitmapLabel("+", "fonts/common_fnt_9.fnt"),
                              {.at = {x + kItemSize.width + 30, kItemSize.height / 2}, .scale = 0.75f});
    }
    return strip;
}

}  // namespace

RefPtr<FreeRechargeDialog> FreeRechargeDialog::create() {
    const ShopModel& shop = model<ShopModel>();
    // In the recommendation only the goods of the configured offer are used, to set up the pack
    // cycler. Its rewards and time limit play no part.
    return shop.hasFirstPurchaseChance()
               ? make<FreeRechargeDialog>(Mode::FirstPurchase, shop.getBrokenFirstPurchaseInfo())
               : make<FreeRechargeDialog>(Mode::Recommendation, config::getBrokenFirstPurchaseConfig());
}

FreeRechargeDialog::FreeRechargeDialog(Mode mode, const QYFIRSTPURCHASE& offer)
    : m_packs(PackCycler::beans(true, offer.goods)) {
    initBg(kBigBg, kSize);
    setTouchBlankEnable(false);
    addDecorations();
    if (mode == Mode::FirstPurchase) {
        addFirstPurchase(offer);
    } else {
        addRecommendation();
    }
    // The goods are read at the tap and not when the button is built, so the player pays for the
    // pack on show after any exchange.
    const auto claim = withClick([this] { dispatchEvent(EVT_PAY, m_packs.goods()); });
    container()->add(labelButton(LabelButtonStyle::BorderYellowM, "领 取", 200, claim),
                     {.at = {kMiddle, 40}, .anchor = Anchor::Bottom});
}

void FreeRechargeDialog::onClose() {
    playClick();
    dispatchEvent(NTF_REMOVE_FREECHARGE);
}

void FreeRechargeDialog::addDecorations() {
    const float top = kSize.height;
    // Both sides come from the same images. The vertical ribbons stand at 5 and 735, the right one
    // flipped. The silk halves both hang by their right end at the middle, and the negative scale
    // turns the second one over to the right.
    for (const bool isRight : {false, true}) {
        bgNode()
            ->add(sprite("bg/bg_vertical_ribbon.png"),
                  {.at = {isRight ? kSize.width - 5 : 5, top - 10}, .anchor = Anchor::Top})
            ->setFlippedX(isRight);
        bgNode()
            ->add(nineSlice("bg/bg_pink_silk_ribbon.png", Size{340, 119}, {297, 0, 1, 119}),
                  {.at = {kMiddle, top + 8}, .anchor = Anchor::Right})
            ->setScaleX(isRight ? -1 : 1);
    }
    bgNode()->add(sprite("txt/txt_broken_charge.png"),
                  {.at = {kMiddle - 2, top - 10}, .anchor = Anchor::Bottom, .z = 1});
    container()->add(sprite("bg/bg_decorate_chests.png"), {.at = {15, -12}, .anchor = Anchor::Bottom});
}

// The y is that of the frame's bottom edge. Callers place their content in the returned frame's
// own coordinates.
Node* FreeRechargeDialog::addFrame(Size size, float y) {
    return container()->add(nineSlice("bg/bg_flower_light_rect.png", size, {65, 65, 1, 1}),
                            {.at = {kMiddle, y}, .anchor = Anchor::Bottom});
}

void FreeRechargeDialog::addRecommendation() {
    container()->add(label("您的游戏豆不足，为您推荐超值礼包", 28, Palette::LightBrown), {.at = {kMiddle, 368}});
    Node* frame = addFrame({530, 200}, 153);
    m_packItem = frame->add(make<PropItemBroken>(beansOf(m_packs.goods()), false), {.at = {0, 35}});
    m_price = frame->add(label("", 36, Palette::Brown), {.at = {325, frame->getHeight() / 2}});
    showPackPrice();
    frame->add(pictureButton("button/btn_exchange_green.png", withClick([this] { exchangeCount(); })),
               {.at = frame->getSize().at(Anchor::TopRight) + Vec2{13, 10}, .anchor = Anchor::TopRight});
}

void FreeRechargeDialog::showPackPrice() {
    const QYSHOPITEMINFO pack = config::getShopItemInfo(m_packs.goods());
    // The cost is in fen, so 600 is shown as 6元.
    m_price->setText(engine::format("%d元购买%s", pack.cost / kFenPerYuan, pack.name));
}

// The item and the price both show the current goods, so both are refreshed after each step of the
// cycler.
void FreeRechargeDialog::exchangeCount() {
    m_packs.next();
    m_packItem->updateView(beansOf(m_packs.goods()), false);
    showPackPrice();
    // The position is set at every exchange, so that the shift of 10 for these two packs is undone
    // when another one follows.
    m_price->setX(m_packs.goods() == GoodsName::Beans500 || m_packs.goods() == GoodsName::Beans1000 ? 335 : 325);
}

void FreeRechargeDialog::addFirstPurchase(const QYFIRSTPURCHASE& offer) {
    container()->add(nineSlice("bg/bg_brief_cloud.png", Size{kSize.width - 40, 31}, {110, 0, 2, 2}),
                     {.at = {kMiddle, kFirstPurchaseTop - 105}});
    const auto lead = label("首充额外赠送", 32, Palette::Brown);
    const auto gifts = label(describe(offer.rewards), 32, Palette::Green);
    // The row starts half the joint width left of the middle, which centres the two labels as one
    // line. With widths of 190 and 230 it starts at 370 - 210 = 160.
    LabelRow(container(), {kMiddle - (lead->getWidth() + gifts->getWidth()) / 2, kFirstPurchaseTop - 97})
        .add(lead)
        .add(gifts);

    Node* frame = addFrame({630, 200}, 133);
    frame->add(offerStrip(offer), {.at = {frame->getWidth() / 2, 30}, .anchor = Anchor::Bottom});
    addCountdown(offer.timeInterval);
}

void FreeRechargeDialog::addCountdown(int seconds) {
    m_secondsLeft = seconds;
    m_ribbon =
        container()->add(nineSlice("bg/bg_roomid_line.png", Size{40, 165}, {0, 28, 1, 1}),
                         {.at = {kSize.width - 140, 50}, .anchor = Anchor::Left, .rotation = -90, .opacity = 76});
    m_timeLeft = container()->add(label("", 28, Palette::Green), {.anchor = Anchor::Left});
    m_closingText = container()->add(label("后关闭", 28, Palette::Brown), {.anchor = Anchor::Left});
    // Fills the text at once, since the first tick comes a second later.
    showTimeLeft(util::TimeUtil::SecondsConvertoStrtimeGame(seconds));
    tick(&FreeRechargeDialog::updateCountTime, 1);
}

// The ribbon lies on its side, so its height is its length on screen.
void FreeRechargeDialog::showTimeLeft(const std::string& text) {
    m_timeLeft->setText(text);
    // The ribbon is held at the middle of its length, so it grows evenly to both sides as the text
    // gets wider. The extra 120 makes room for the closing text.
    m_ribbon->setSize({m_ribbon->getWidth(), m_timeLeft->getWidth() + 120});
    // The box is read after the resize and takes the rotation into account. The two labels are
    // then centred on it as one line: with widths of 80 and 84, the time starts 82 left of the
    // middle.
    const Vec2 middle = m_ribbon->getBoundingBox().center();
    m_timeLeft->setPosition(middle - Vec2{(m_timeLeft->getWidth() + m_closingText->getWidth()) / 2, 0});
    m_closingText->setPosition(m_timeLeft->getPosition() + Vec2{m_timeLeft->getWidth(), 0});
}

void FreeRechargeDialog::updateCountTime() {
    // The test comes before the count goes down, so the dialog goes one tick after the last second
    // was shown. Starting from 3, the ticks show 3, 2 and 1, and the fourth removes it. A start of
    // zero or less is removed at the first tick.
    if (m_secondsLeft <= 0) return removeFromParent();
    // From 60 upwards the time keeps the format it started with, and from 59 down it is plain
    // seconds, such as 59秒.
    showTimeLeft(m_secondsLeft < kSecondsPerMinute ? engine::format("%d秒", m_secondsLeft)
                                                   : util::TimeUtil::SecondsConvertoStrtimeGame(m_secondsLeft));
    --m_secondsLeft;
}
