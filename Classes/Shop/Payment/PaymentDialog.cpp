/*
 * Shows the payment channels open to one pack as a row of cards and starts the payment through the
 * chosen one. show() loads the pack, then initView() rebuilds the row and selects a card, and only
 * then updateGoodTxt() fills in name and price. The selection is shared state: onMenuSelect() sets
 * it, onPay() reads it and close() resets it. The channel last paid with is kept in local storage
 * and selected again next time.
 */
#include "Shop/Payment/PaymentDialog.h"

#include "App/Config/Goods.h"
#include "App/Framework/AppModel.h"
#include "Engine/Widgets/ScrollView.h"
#include "LocalStorage/Developer.h"
#include "LocalStorage/Model/LocalStorageModel.h"
#include "Net/Web/ImageLoader.h"
#include "Shop/Payment/Payment.h"
#include "Shop/Payment/PaymentPlatformAndroid.h"

namespace {

constexpr Size kDialogSize{878, 570};
constexpr float kGoodsLineY = kDialogSize.height - 124;

// Where the web server keeps the picture of a channel whose picture the deployment leaves out.
constexpr std::pair<PayType, const char*> kServerIcons[]{{PayType::Alipay, "/pay/icon/alipay.png"},
                                                         {PayType::WeChat, "/pay/icon/wechat.png"}};

// Gives an empty string for a channel that is not in the table or when no host is set. The table's
// paths bring their own leading slash, so host and path are joined as they are.
std::string serverIconOf(PayType type) {
    const auto* found = std::ranges::find(kServerIcons, type, &std::pair<PayType, const char*>::first);
    const std::string host = developer::getServerHost();
    if (found == std::end(kServerIcons) || host.empty()) return "";
    // A host without a scheme is plain HTTP, as everywhere in the deployment settings.
    return (host.find("://") == std::string::npos ? "http://" : "") + host + found->second;
}

// Works on its own copy of the list, so erasing channels and filling in icons here leaves the
// result of payTypes() unchanged for other callers.
std::vector<PayTypeInfo> channelsFor(const GoodsInfo& goods) {
    auto channels = payTypes();
    std::erase_if(channels, [&](const PayTypeInfo& channel) {
        return (channel.type == PayType::Sms && !goods.allowSms) ||
               (channel.type == PayType::Type2 && !goods.allowType2);
    });
    for (PayTypeInfo& channel : channels) {
        if (channel.icon.empty()) channel.icon = serverIconOf(channel.type);
    }
    return channels;
}

// Gives the label of the value, which stands right behind its caption.
Label* addField(Node* parent, const std::string& caption, const std::string& value, float x) {
    const auto* name =
        parent->add(label(caption, 30, Palette::Brown), {.at = {x, kGoodsLineY}, .anchor = Anchor::Left});
    return parent->add(label(value, 38, Palette::Orange),
                       {.at = {x + name->getWidth(), kGoodsLineY}, .anchor = Anchor::Left});
}

RefPtr<Node> payButtonLook() {
    const auto look = nineSlice("button/btn_yellow_pay.png", Size{376, 93});
    look->add(label("确认支付", 44, Palette::Brown), {.at = look->getCenter()});
    return look;
}

}  // namespace

PaymentItem::PaymentItem(const PayTypeInfo& channel, Callback onClick)
    : Button(std::move(onClick), kSize), m_type(channel.type) {
    add(nineSlice("bg/bg_gray_light_round.png", kSize), {.at = getCenter()});
    // The empty node fixes the place of the picture. channel.icon can still be empty here, when
    // neither the channel list nor serverIconOf() had one.
    ImageLoader::getInstance()->loadImage(add(make<Node>(), {.at = {kSize.width / 2, 102}}), channel.icon,
                                          Anchor::Center, "icon/icon_pay_channel.png");
    add(label(channel.name, 26, {43, 134, 191}), {.at = {kSize.width / 2, 30}});
    m_frame = add(nineSlice("bg/bg_yellow_circle_pay.png", kSize), {.at = getCenter(), .visible = false});
}

PaymentDialog::PaymentDialog() {
    setCloseMenuEnable(false);
    initBg("bg/bg_green_round_pay.png", kDialogSize);
    container()->add(nineSlice("bg/bg_yellow_light_rect.png", Size{862, 412}), {.at = kDialogSize.center()});
    container()->add(label("请选择支付方式：", 28), {.at = {43, kDialogSize.height - 31}, .anchor = Anchor::TopLeft});
    container()->add(pictureButton("button/btn_green_close.png", [this] { onClose(); }),
                     {.at = kDialogSize.at(Anchor::TopRight) - Vec2{15, 15}});
    container()->add(lookButton(payButtonLook, withClick([this] { onPay(); })),
                     {.at = {kDialogSize.width / 2, 93}, .anchor = Anchor::Bottom});
    // Both values are placeholders; show() overwrites them through updateGoodTxt() before the
    // dialog goes onto its layer.
    m_goodsName = addField(container(), "购买：", "5万豆", 45);
    m_price = addField(container(), "价格：", "5.00元", 480);
    m_channelRow = container()->add(make<Node>());
}

void PaymentDialog::show(GoodsName goods) {
    // The dialog is a singleton and may still be on a layer, so it is detached first; otherwise
    // addTo() below would meet a node that already has a parent.
    removeFromParent();
    // An entrance that was cut short has left the container below its place.
    container()->setPosition(WindowUtil::sizeDevice.center());
    m_goods = getGoodsInfo(goods);
    initView();
    updateGoodTxt();
    appView->addTo(LAYER::OverDialogs, this);
}

// The singleton outlives its closing, so the pack and the selection are dropped here. The cards
// stay until the next initView() replaces them.
void PaymentDialog::close() {
    m_selected = PayType::None;
    m_goods = oDefaultGood;
    removeFromParent();
}

void PaymentDialog::onClose() {
    playClick();
    close();
}

void PaymentDialog::initView() {
    // m_cards holds plain pointers to cards that sit in the old row, so the list is emptied
    // together with the row and never used in between.
    m_cards.clear();
    m_channelRow->removeAllChildren();
    const auto channels = channelsFor(m_goods);
    const auto row = make<engine::ListView>(Size{785, 170}, engine::Axis::Horizontal, channels.size() <= 2 ? 90 : 25);
    for (const PayTypeInfo& channel : channels) {
        // The type is captured by value, since the channel list ends with this method while the
        // card lives on.
        const auto card = make<PaymentItem>(channel, withClick([this, type = channel.type] { onMenuSelect(type); }));
        row->append(card);
        m_cards.push_back(card);
    }
    // The row shrinks to its content but never grows past 785, which keeps a short row centred.
    // Content 450 wide gives x = (878 - 450) / 2 = 214; content 1000 wide is cut to 785 and starts
    // at 46.5.
    const float width = std::min(row->getWidth(), row->content()->getWidth());
    row->setSize({width, row->getHeight()});
    m_channelRow->add(row, {.at = {(kDialogSize.width - width) / 2, 245}});
    showLastPayType();
}

// A stored channel that still has a card is selected and storage stays as it is. Otherwise the
// first card is taken, or None without cards, and storage is corrected only if it held a channel.
// With WeChat stored and only an Alipay card, Alipay is selected and stored; with None stored,
// Alipay is selected but not stored until onPay().
void PaymentDialog::showLastPayType() {
    auto& storage = model<LocalStorageModel>();
    const PayType last{storage.getPayType()};
    if (std::ranges::find(m_cards, last, &PaymentItem::getType) != m_cards.end()) return onMenuSelect(last);
    onMenuSelect(m_cards.empty() ? PayType::None : m_cards.front()->getType());
    if (last != PayType::None) storage.setPayType(static_cast<int>(m_selected));
}

// A type that no card has, such as None for an empty row, leaves every card unframed.
void PaymentDialog::onMenuSelect(PayType type) {
    m_selected = type;
    for (auto* card : m_cards) card->setSelectVisible(card->getType() == type);
}

void PaymentDialog::updateGoodTxt() {
    // Only the displayed texts come from the SMS variant; m_goods keeps the pack that onPay()
    // sends.
    const GoodsInfo goods = m_selected == PayType::Sms ? getGoodsInfoSMS(m_goods.goods) : m_goods;
    m_goodsName->setText(goods.name);
    m_price->setText(engine::format("%.2f元", toYuan(goods.price)));
}

void PaymentDialog::onPay() {
    if (m_selected == PayType::None) return tip("请先选择支付方式！");
    // Stored before the payment starts, so the choice is remembered however the payment ends.
    model<LocalStorageModel>().setPayType(static_cast<int>(m_selected));
    PaymentPlatformAndroid::getInstance()->startPay(m_goods.goods, m_selected);
}
