#include "Hall/Update/CheckUpdateDialog.h"

#include "App/Config/Constants.h"
#include "App/Util/PlatformFunction.h"
#include "Engine/Widgets/ScrollView.h"
#include "Hall/Help/TextStack.h"

CheckUpdateDialog::CheckUpdateDialog(const ClientUpdate& update) {
    constexpr auto kLine = "bg/bg_brown_line.png";
    setTouchBlankEnable(false);
    setEnterAnimation(false);
    initBg(kBigBg, {800, 515});
    initTitle("版本更新", 45, 36, Palette::DarkRed);
    initLine({595, 10}, 75, kLine);
    container()->add(nineSlice("bg/bg_flower_light_rect.png", Size{750, 400}), {.at = {containerWidth() / 2, 230}});
    container()->add(nineSlice(kLine, Size{375, 10}),
                     {.at = containerSize().center() + Vec2{40, -25}, .rotation = -90});
    addVersions(update);
    addDescription(update);
}

void CheckUpdateDialog::addVersions(const ClientUpdate& update) {
    const auto current = label(engine::format("当前版本：%s", CLIENT_VERSION), 28, Palette::Brown);
    const Vec2 at{605, containerHeight() - 135 - current->getHeight() / 2};
    container()->add(current, {.at = at});
    container()->add(label(engine::format("最新版本：%s", update.version), 28, Palette::Orange),
                     {.at = at - Vec2{0, 50}});
    const auto download = withClick([link = update.link] { PlatformFunction::openURL(link); });
    container()->add(labelButton(LabelButtonStyle::BorderGreenM, "更 新", 200, download), {.at = at - Vec2{0, 155}});
}

void CheckUpdateDialog::addDescription(const ClientUpdate& update) {
    constexpr Size kView{370, 300};
    container()->add(label(engine::format("亲爱的玩家，%s版本上线", update.version), 28, Palette::DarkRed),
                     {.at = {55, containerHeight() - 115}, .anchor = Anchor::TopLeft});
    const auto text = textStack({{update.description, Palette::DarkRed}}, 28, 360);
    if (text->getHeight() <= kView.height) {
        container()->add(text, {.at = {55, containerHeight() - 150}, .anchor = Anchor::TopLeft});
        return;
    }
    auto* view = container()->add(make<engine::ScrollView>(kView), {.at = {55, 55}});
    // Nothing would bring it back while the game stands still.
    view->setBounces(false);
    view->content()->add(text);
    view->setContentSize({kView.width, text->getHeight()});
}

void CheckUpdateDialog::onShown() {
    engine::Stage::getInstance()->setPaused(true);
}

void CheckUpdateDialog::onExit() {
    engine::Stage::getInstance()->setPaused(false);
}
