/*
 * Holds notices that differ from the plain tip in layout, in closing or in time. Some only pass a
 * text and a button to BaseTipDialog, while MoneyLimitDialog and TimeStillDialog lay out their own
 * views on BaseDialog. Choices leave as events, and the countdown is driven by a one-second tick.
 */
#include "UI/Dialogs/NoticeDialogs.h"

#include "App/Util/TextLayout.h"
#include "Shared/Events/MenuEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/ShopEvents.h"

using enum LabelButtonStyle;

MoneyLimitDialog::MoneyLimitDialog(const std::string& text) {
    initBg(kBigBg, {657, 437});
    const Vec2 heading{containerWidth() / 2, containerHeight() - 80};
    container()->add(nineSlice("bg/bg_double_arrow.png", Size{390, 60}), {.at = heading});
    // Added after the arrows at the same point, so that the heading is drawn over them.
    container()->add(bitmapLabel("您少赢豆啦", "fonts/common_fnt_9.fnt"), {.at = heading, .scale = 0.6f});
    container()->add(labelButton(BorderYellowM, "前往得豆", 220, [this] { onClick(); }), {.at = {heading.x, 75}});
    setContent(text);
}

void MoneyLimitDialog::setContent(const std::string& text) {
    constexpr int kFontSize = 32;
    constexpr Size kTextArea{500, 180};
    // The text is split by width first, because each line becomes a label of its own.
    const auto lines = getCertainWidthTexts(text, kTextArea.width, kFontSize);
    Vec2 at{(containerWidth() - kTextArea.width) / 2, containerHeight() - 160};
    for (const auto& line : lines) {
        // Here `at` is the middle of the line's left edge, so the lines start flush.
        container()->add(label(line, kFontSize, Palette::Brown), {.at = at, .anchor = Anchor::Left});
        // The lines share the area's height evenly: three lines stand 60 points apart, six only
        // 30. An empty list never reaches the division.
        at.y -= kTextArea.height / lines.size();
    }
}

void MoneyLimitDialog::onClick() {
    playClick();
    dispatchEvent(
        NTF_CURRENCY_LACK_BUY,
        QYCURRENCYLACKDATA{.isBuy = true, .goods = GoodsName::Beans5, .canChange = true, .includeSmallest = true});
    // Removal follows the event, so that nothing touches the dialog after it may have been
    // released.
    removeFromParent();
}

GetPropDesTipDialog::GetPropDesTipDialog(const std::string& text, ButtonElement button, CloseButton close,
                                         bool sendMenuClick) {
    // The button is taken by value so that its action can be replaced here; the text, style and
    // `after` of the caller stay.
    if (sendMenuClick) button.action = sends(NTF_MENU_CLICK, MENU::Settings);
    initContent(text, {button}, close);
}

UpdatePromptDialog::UpdatePromptDialog(std::function<void()> checkForUpdate)
    : BaseTipDialog("你的版本过低，无法进入游戏，请更新！", {{"更 新", BorderGreenM, std::move(checkForUpdate)}},
                    CloseButton::Hidden) {}

// Both buttons leave the dialog standing, so its removal is up to whoever receives
// NTF_MATCH_TABLE_TIP.
MatchTimeOutDialog::MatchTimeOutDialog()
    : BaseTipDialog(
          "长时间未匹配到对手，是否继续匹配？",
          {{"稍后再来", BorderYellowM, sends(NTF_MATCH_TABLE_TIP, MATCH_TIP::GiveUp), AfterClick::Stay},
           {"继续匹配", BorderGreenM, sends(NTF_MATCH_TABLE_TIP, MATCH_TIP::KeepWaiting), AfterClick::Stay}}) {}

// Closing without a choice counts as the wish to keep waiting. The dialog does not remove itself
// here either.
void MatchTimeOutDialog::onClose() {
    playClick();
    dispatchEvent(NTF_MATCH_TABLE_TIP, MATCH_TIP::KeepWaiting);
}

TimeStillDialog::TimeStillDialog(int seconds) : m_remaining(seconds) {
    setTouchBlankEnable(false);
    setCloseMenuEnable(false);

    auto* banner = add(sprite("bg/bg_result_green_bottom.png"),
                       {.at = WindowUtil::sizeDevice.center(), .scale = WindowUtil::scaleFit});
    banner->add(bitmapLabel("连打未结束，稍后自动开始", "fonts/common_fnt_2.fnt"),
                {.at = banner->getCenter() - Vec2{180, 0}, .anchor = Anchor::Left});
    // The banner owns the label; the plain pointer is kept only to update the number.
    m_countLabel = banner->add(bitmapLabel(std::to_string(seconds), "fonts/common_fnt_7.fnt"),
                               {.at = banner->getCenter() + Vec2{200, 0}, .anchor = Anchor::Left, .scale = 1.5f});
    tick(&TimeStillDialog::timeDown, 1);
}

void TimeStillDialog::timeDown() {
    // The test comes before the text is set, so -1 is never shown. Starting from 3, the ticks show
    // 2, 1 and 0, and the fourth removes the dialog.
    if (--m_remaining < 0) return removeFromParent();
    m_countLabel->setText(std::to_string(m_remaining));
}
