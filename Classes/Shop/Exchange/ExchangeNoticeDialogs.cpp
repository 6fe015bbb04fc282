/*
 * Builds the notices shown around an exchange: that it succeeded, that tickets are lacking, or how
 * to collect real goods. The base class lays out background and title first, and the derived
 * constructors then add their lines and one button to it. What the button does besides closing is
 * passed in as an action.
 */
#include "Shop/Exchange/ExchangeNoticeDialogs.h"

#include "App/Util/PlatformFunction.h"
#include "App/Util/TextLayout.h"
#include "Shared/Events/ExchangeEvents.h"

namespace {

struct SuccessWording {
    const char* title;
    const char* line;
};

// Phone credit and real goods are only submitted at this point, so their wording does not claim
// that they have arrived. Every line holds one %s, which the success dialog fills with the name of
// the goods.
SuccessWording wordingFor(ExchangeGoodsType type) {
    switch (type) {
        case ExchangeGoodsType::PhoneFee: return {"提交成功", "兑换“%s”提交成功"};
        case ExchangeGoodsType::RealGoods: return {"提交成功", "您兑换“%s”的请求已提交"};
        default: return {"兑换成功", "恭喜成功兑换“%s”"};
    }
}

}  // namespace

ExchangeNoticeDialog::ExchangeNoticeDialog(const std::string& title) {
    initBg(kBigBg, {690, 470});
    initStripeTitle(title, 50, 36, Palette::DarkRed);
}

void ExchangeNoticeDialog::addLine(const RefPtr<Label>& line, Vec2 left, float width) {
    line->setDimensions(width);
    line->setAlignment(TextAlign::Left);
    container()->add(line, {.at = left, .anchor = Anchor::Left});
}

void ExchangeNoticeDialog::addButton(LabelButtonStyle style, const std::string& text, float width, float y,
                                     std::function<void()> action) {
    // The action runs before the removal, since removing the dialog may destroy the button and
    // this lambda with it. An action left out is an empty function, and calling that would throw.
    const auto actAndClose = [this, action] {
        if (action) action();
        removeFromParent();
    };
    container()->add(labelButton(style, text, width, withClick(actAndClose)), {.at = {containerWidth() / 2, y}});
}

ExchangeSuccessDialog::ExchangeSuccessDialog(const QYEXCHANGERESULT& result)
    : ExchangeNoticeDialog(wordingFor(result.type).title) {
    container()->add(sprite("icon/icon_success_mark_big.png"), {.at = {140, 260}});
    addLine(label(engine::format(wordingFor(result.type).line, result.name), 32, Palette::Orange), {230, 290}, 400);
    addLine(label("可在兑换记录中查看", 26, Palette::Brown), {230, 225});
    addButton(LabelButtonStyle::BorderYellow, "确 认", 230, 90);
}

ExchangeTicketNotEnoughDialog::ExchangeTicketNotEnoughDialog() : ExchangeNoticeDialog("奖券不足") {
    float y = containerHeight() / 2 + 50;
    for (const auto& line : getCertainWidthTexts("奖券不够了，快去赚取奖券吧！在rez中可以获取大量奖券。", 560, 30)) {
        addLine(label(line, 30, Palette::Brown), {65, y});
        // Each piece of the text sits 50 below the last, so a longer text grows down towards the
        // button at 90.
        y -= 50;
    }
    addButton(LabelButtonStyle::BorderYellow, "前往rez", 230, 90, [] { dispatchEvent(NTF_TICKET_TO_GET); });
}

ExchangeDetailDialog::ExchangeDetailDialog(const QYEXCHANGERECORD& record) : ExchangeNoticeDialog("兑换详情") {
    addLine(label("兑换物品：" + record.name, 32, Palette::Orange), {80, 300}, 550);
    addLine(label("领奖说明：请联系客服，填写相应信息领取奖励，预计5至7个工作日发放奖励", 26, Palette::Brown),
            {80, 230}, 520);
    addButton(LabelButtonStyle::BorderYellowM, "联系客服", 220, 100, PlatformFunction::showFeedback);
}
