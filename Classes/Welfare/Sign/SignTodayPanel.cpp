/*
 * Builds today's panel once from the sheet, in one of two forms. Before today's sign-in it offers
 * that alone. Afterwards it shows the card count with a buy button, and below them either the
 * offer to make up a missed day or a note on why there is none, with tomorrow's beans. The buttons
 * change nothing here: they send events, and the two that concern cards first run the owner's
 * callback.
 */
#include "Welfare/Sign/SignTodayPanel.h"

#include "App/Framework/AppModel.h"
#include "Shared/Events/ShopEvents.h"
#include "Shared/Events/SignEvents.h"
#include "Shop/Model/PropModel.h"
#include "UI/Widgets/LabelRow.h"

namespace {

constexpr float kFontSize = 24;
constexpr float kTextWidth = 320;
constexpr float kResignScale = 0.85f;

RefPtr<Label> words(const std::string& text) {
    return label(text, kFontSize, Palette::Brown);
}

RefPtr<Label> figure(int number) {
    return label(std::to_string(number), kFontSize, Palette::Orange);
}

RefPtr<Label> paragraph(const std::string& text, float width) {
    const auto block = words(text);
    block->setAlignment(TextAlign::Left);
    block->setDimensions(width);
    return block;
}

// Asked of the model at every call: the card line shows the count from when the panel was built,
// while onResign tests the count at the moment of the press.
int resignCards() {
    return model<PropModel>().getPropNum(PropId::ResignCard);
}

RefPtr<Node> signLook(Color tint) {
    const auto look = nineSlice("button/btn_border_yellow.png", Size{280, 70});
    look->setColor(tint);
    const Node* icon =
        look->add(sprite("icon/icon_money.png"), {.at = {50, 35}, .anchor = Anchor::Left, .scale = 0.9f});
    // Placed from the icon's scaled box, so the words keep a gap of 15 if the picture changes its
    // width.
    look->add(bitmapLabel("立即签到", "fonts/common_fnt_7.fnt"),
              {.at = {icon->getBoundingBox().right() + 15, 35}, .anchor = Anchor::Left, .scale = 0.8f});
    return look;
}

RefPtr<Node> buyLook() {
    const auto look = nineSlice("button/btn_green_small.png", Size{73, 43}, {13, 0, 1, 43});
    look->add(bitmapLabel("购买", "fonts/common_fnt_6.fnt"), {.at = look->getCenter(), .scale = 0.8125f});
    return look;
}

RefPtr<Node> resignLook() {
    const auto look = nineSlice("button/btn_purple.png", Size{335, 87}, {111, 0, 1, 87});
    // Undoes the scale that addResignOffer gives the whole button: 0.85 * (1 / 0.85) = 1, so the
    // lettering appears at its own size while the button shrinks.
    look->add(sprite("txt/txt_resign.png"), {.at = look->getCenter(), .scale = 1 / kResignScale});
    return look;
}

}  // namespace

SignTodayPanel::SignTodayPanel(const QYSIGNDATAINFO& sheet, std::function<void()> onCardButton)
    : m_onCardButton(std::move(onCardButton)) {
    if (!sheet.isSigned) {
        addSignOffer(sheet.money);
        return;
    }
    addCardLine();
    // Missed days are tested first, so a player who missed nothing gets the praise even when no
    // make-up days are left.
    if (sheet.missedDays < 1) {
        addOutlook("您目前没有漏签，继续保持！", kTextWidth, sheet.tmoney);
    } else if (sheet.resignleftday > 0) {
        addResignOffer(sheet);
    } else {
        addOutlook("您当月可补签次数用完不能补签了。", 260, sheet.tmoney);
    }
}

void SignTodayPanel::addSignOffer(std::uint64_t beans) {
    constexpr Color kHalfDark{127, 127, 127};
    LabelRow(this, {80, 137}).add(words("签到可得")).add(words(std::to_string(beans))).add(words("豆"));
    add(make<ImageButton>(signLook(Colors::White), signLook(kHalfDark), withClick([] { dispatchEvent(EVT_SIGN_OPT); })),
        {.at = {20, 62}, .anchor = Anchor::Left});
}

void SignTodayPanel::addCardLine() {
    LabelRow(this, {30, 152}).add(words("拥有补签卡：")).add(figure(resignCards())).add(words("张"));
    add(lookButton(buyLook, withClick([this] { onBuyResignCard(); })), {.at = {323, 152}, .anchor = Anchor::Right});
}

void SignTodayPanel::addResignOffer(const QYSIGNDATAINFO& sheet) {
    LabelRow(this, {30, 117})
        .add(words("漏签"))
        .add(figure(sheet.missedDays))
        .add(words("天/可补签"))
        .add(figure(sheet.resignleftday))
        .add(words("天"));
    add(lookButton(resignLook, withClick([this] { onResign(); })), {.at = {185, 58.5f}, .scale = kResignScale});
}

void SignTodayPanel::addOutlook(const std::string& text, float width, std::uint64_t beansTomorrow) {
    const Node* first = add(paragraph(text, width), {.at = {30, 122}, .anchor = Anchor::TopLeft});
    // Hung 10 below the lower left corner of the first paragraph, so it moves down when that one
    // wraps onto more lines. The width given to the first paragraph therefore also decides where
    // this one stands.
    add(paragraph(engine::format("明天签到得%llu豆", beansTomorrow), kTextWidth),
        {.at = first->getBoundingBox().origin() - Vec2{0, 10}, .anchor = Anchor::TopLeft});
}

void SignTodayPanel::onResign() const {
    // Without a card the press turns into a purchase. onBuyResignCard runs the callback itself, so
    // returning here keeps it to one run on either path.
    if (resignCards() < 1) return onBuyResignCard();
    // Run before the event goes out, so that nothing of this panel is needed afterwards, even if a
    // listener rebuilds the page and removes it.
    m_onCardButton();
    dispatchEvent(EVT_RESIGN);
}

void SignTodayPanel::onBuyResignCard() const {
    m_onCardButton();
    // Listeners check the exact type of what an event carries, so the id is sent explicitly as an
    // int.
    dispatchEvent(NTF_BUY_PROP, int{PropId::ResignCard});
}
