/*
 * Turns a choice of goods into an exchange request, by way of three dialogs: a fixed price, a free
 * amount at a rate, and a phone number for credit. They share the helpers for titles, fields and
 * sums, and all send their orders as EVT_EXCHANGE. The fixed-price dialog checks the tickets first
 * and hands phone credit on by an event instead of ordering it. The other two read or track an
 * edit field and order on confirmation.
 */
#include "Shop/Exchange/ExchangeOrderDialogs.h"

#include "Shared/Events/ExchangeEvents.h"

namespace {

constexpr Size kFieldSize{379, 60};
constexpr float kResultWidth = 620;
// Each dialog here has a single field, so both can use the same tag and updateEditBoxInput can
// ignore it.
constexpr int kFieldTag = 0;
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

// 0 for what is not a positive amount that can be counted.
std::int64_t totalOf(std::int64_t amount, int rate) {
    // Dividing the limit by the rate finds an overflow without causing one. At a rate of 100, an
    // amount of 3 gives 300, while anything above 92233720368547758 gives 0.
    return amount > 0 && rate > 0 && amount <= kLargest / rate ? amount * rate : 0;
}

std::int64_t bonusOn(std::int64_t total, float share) {
    const float bonus = static_cast<float>(total) * share;
    // The limit becomes 2^63 as a float, one more than an int64 can hold, so the comparison must
    // be strict for the cast to stay in range. The cast drops the fraction: 15 at a share of 0.1
    // gives 1.
    return bonus < static_cast<float>(kLargest) ? static_cast<std::int64_t>(bonus) : kLargest;
}

std::string titleOf(const QYEXCHANGETICKETCONFIG& goods) {
    return engine::format("兑换%s", goods.goodsName);
}

// The two order dialogs have a plate of their own: a ribbon that follows the title's width and a narrower cloud.
void addTitlePlate(Node* background, float titleWidth) {
    // Added to the width of the title as laid out, so a title 300 wide gets a ribbon of 410.
    constexpr float kRibbonMargin = 110;
    const Vec2 top = background->getSize().at(Anchor::Top);
    background->add(nineSlice("bg/bg_brief_cloud.png", Size{695, 31}, {110, 0, 2, 2}), {.at = top - Vec2{0, 65}});
    background->add(nineSlice("bg/bg_brief_title.png", Size{titleWidth + kRibbonMargin, 47}, {55, 0, 1, 47}),
                    {.at = top - Vec2{0, 50}});
}

void addCaptionedField(Node* parent, const RefPtr<Label>& caption, const RefPtr<Node>& field, Vec2 left) {
    parent->add(caption, {.at = left, .anchor = Anchor::Left});
    // The field begins where the caption ends, so captions of different lengths need no positions
    // of their own.
    parent->add(field, {.at = left + Vec2{caption->getWidth(), 0}, .anchor = Anchor::Left});
}

}  // namespace

ExchangeGoodsDialog::ExchangeGoodsDialog(const QYEXCHANGETICKETCONFIG& goods, int tickets)
    : m_goods(goods), m_tickets(tickets) {
    initBg(kBigBg, {760, 510});
    addTitlePlate(bgNode(), initTitle(titleOf(goods), 50, 36, Palette::DarkRed)->getWidth());
    addAmount("所需奖券：", goods.priceValue, containerHeight() - 128);
    addAmount("拥有奖券：", tickets, containerHeight() - 180);

    const float middle = containerWidth() / 2;
    auto* panel = container()->add(nineSlice("bg/bg_yellow_flower_shape.png", Size{595, 130}, {35, 32, 4, 4}),
                                   {.at = {middle, 220}});
    auto* description = panel->add(label(goods.goodsDesc, 22, Palette::LightBrown), {.at = panel->getCenter()});
    description->setDimensions(540);
    description->setAlignment(TextAlign::Left);

    const auto confirm = [this] {
        order();
        removeFromParent();
    };
    container()->add(labelButton(LabelButtonStyle::BorderYellow, "确 认", 230, withClick(confirm)),
                     {.at = {middle, 95}});
}

void ExchangeGoodsDialog::addAmount(const std::string& caption, int amount, float y) {
    // The caption ends and the number begins at this point, which keeps both rows aligned although
    // their texts differ in length.
    const Vec2 joint{containerWidth() / 2 - 120, y};
    container()->add(label(caption, 28, Palette::Brown), {.at = joint, .anchor = Anchor::Right});
    container()->add(label(std::to_string(amount), 36, Palette::Brown), {.at = joint, .anchor = Anchor::Left});
}

void ExchangeGoodsDialog::order() const {
    // Compares with the tickets held when the dialog was made. The confirm button closes the
    // dialog after this call, whichever way it returns.
    if (m_tickets < m_goods.priceValue) return dispatchEvent(NTF_TICKET_NOT_ENOUGH);
    switch (m_goods.type) {
        case ExchangeGoodsType::PropForTickets:
            return dispatchEvent(EVT_EXCHANGE,
                                 {.type = ExchangeRequestType::PropByTicket, .goodsId = m_goods.goodsId, .num = 1});
        case ExchangeGoodsType::RealGoods:
            return dispatchEvent(EVT_EXCHANGE,
                                 {.type = ExchangeRequestType::MatterByTicket, .goodsId = m_goods.goodsId});
        // Credit needs a phone number first, so this only asks for the next dialog and passes it
        // the goods.
        case ExchangeGoodsType::PhoneFee: return dispatchEvent(NTF_EXCHANGE_FEE_DIALOG, m_goods);
        // Beans and PropForBeans end here without a request; ExchangeChipDialog is the one that
        // maps those types.
        default: return;
    }
}

ExchangeChipDialog::ExchangeChipDialog(const QYEXCHANGETICKETCONFIG& goods, int tickets, Money beans) : m_goods(goods) {
    initBg(kBigBg, {760, 480});
    addTitlePlate(bgNode(), initTitle(titleOf(goods), 50, 36, Palette::DarkRed)->getWidth());

    const bool costsBeans = goods.type == ExchangeGoodsType::PropForBeans;
    // Capped before the cast, so that a balance above the int64 limit does not come out negative.
    const std::int64_t balance = costsBeans ? static_cast<std::int64_t>(std::min<Money>(beans, kLargest)) : tickets;
    const Vec2 left = container()->getCenter() - Vec2{275, 0};
    const auto rate = engine::format(costsBeans ? "1豆=%d%s，您拥有%d豆。" : "1奖券=%d%s，您拥有%d张奖券。",
                                     goods.priceValue, goods.goodsName, balance);
    container()->add(label(rate, 28, Palette::Brown),
                     {.at = {left.x, containerHeight() - 150}, .anchor = Anchor::Left});

    // Eighteen digits stay below the int64 limit, which has nineteen, so a text of this length
    // always parses to its exact value.
    const EditField field{.size = kFieldSize,
                          .tag = kFieldTag,
                          .text = std::to_string(balance),
                          .maxLength = 18,
                          .input = EditInput::Numeric};
    addCaptionedField(container(), label(costsBeans ? "豆数量：" : "奖券数量：", 32, Palette::Brown),
                      createEditArea(field), left);
    m_result = container()->add(label("", 28, Palette::Orange), {.at = left - Vec2{0, 70}, .anchor = Anchor::Left});
    container()->add(labelButton(LabelButtonStyle::BorderYellow, "确认兑换", 223, withClick([this] { onConfirm(); })),
                     {.at = {containerWidth() / 2, 90}});
    // Must come after m_result is set. It also sets m_amount, so confirming without typing orders
    // for the whole balance.
    updateExchangeNum(balance);
}

void ExchangeChipDialog::updateEditBoxInput(int /*tag*/, const std::string& text) {
    // An empty text parses as 0, which shows a total of 0 and is refused by onConfirm.
    updateExchangeNum(std::strtoll(text.c_str(), nullptr, 10));
}

void ExchangeChipDialog::updateExchangeNum(std::int64_t amount) {
    m_amount = amount;
    const std::int64_t total = totalOf(amount, m_goods.priceValue);
    const std::string& name = m_goods.goodsName;
    m_result->setText(m_goods.extra > 0 ? engine::format("可兑换%d%s，兑换多送%d%s。", total, name,
                                                         bonusOn(total, m_goods.extra), name)
                                        : engine::format("可兑换%d%s。", total, name));
    // Measured after the text is set, because the width changes with every amount. A text 775 wide
    // is scaled to 0.8, and one of up to 620 keeps its size.
    m_result->setScale(std::min(1.0f, kResultWidth / m_result->getWidth()));
}

void ExchangeChipDialog::onConfirm() {
    // The request carries the amount as an int, so larger values must stop here before the cast
    // below. The dialog stays open on a refusal, and the player can correct the number.
    if (m_amount < 1 || m_amount > std::numeric_limits<int>::max()) return tip("输入有误，请重新输入！");
    QYEXCHANGEREQUEST request{
        .type = ExchangeRequestType::PropByTicket, .goodsId = m_goods.goodsId, .num = static_cast<int>(m_amount)};
    // PropByTicket stands for every type that these two lines do not replace.
    if (m_goods.type == ExchangeGoodsType::Beans) request.type = ExchangeRequestType::MoneyByTicket;
    if (m_goods.type == ExchangeGoodsType::PropForBeans) request.type = ExchangeRequestType::PropByMoney;
    dispatchEvent(EVT_EXCHANGE, request);
    removeFromParent();
}

ExchangePhoneFeeDialog::ExchangePhoneFeeDialog(const QYEXCHANGETICKETCONFIG& goods, const std::string& phone)
    : m_goodsId(goods.goodsId) {
    initBg(kBigBg, {690, 470});
    initStripeTitle("兑换话费", 50, 36, Palette::DarkRed);
    const float left = containerWidth() / 2 - 287;
    container()->add(label(engine::format("本次兑换%s,请填写到账手机号", goods.goodsName), 26, Palette::Brown),
                     {.at = {left, containerHeight() / 2 + 100}, .anchor = Anchor::Left});
    const EditField field{.size = kFieldSize,
                          .tag = kFieldTag,
                          .placeholder = "请输入手机号码",
                          .text = phone,
                          .maxLength = 11,
                          .input = EditInput::Numeric};
    addCaptionedField(container(), label("手机号码：", 30, Palette::Brown), createEditArea(field), {left, 250});
    container()->add(labelButton(LabelButtonStyle::BorderYellow, "确认兑换", 230, withClick([this] { onConfirm(); })),
                     {.at = {containerWidth() / 2, 90}});
}

void ExchangePhoneFeeDialog::onConfirm() {
    // The number is read from the field when the player confirms, so this has to happen before the
    // dialog is removed.
    dispatchEvent(EVT_EXCHANGE,
                  {.type = ExchangeRequestType::FeeByTicket, .goodsId = m_goodsId, .phoneNum = getEditText(kFieldTag)});
    removeFromParent();
}
