/*
 * Builds the rules panel in the constructor: a background, one gold line per rule, and a button to
 * the odds page when the model holds an address for one. Taps and the back key remove the node.
 */
#include "SideGames/Mammon/MammonHelpPannel.h"

#include "App/Framework/AppModel.h"
#include "App/Util/PlatformFunction.h"
#include "SideGames/Model/MammonModel.h"

namespace {

constexpr float kFontSize = 26;
constexpr float kLineGap = 10;

}  // namespace

MammonHelpPannel::MammonHelpPannel() {
    const std::string url = model<MammonModel>().getProbabilityUrl();
    std::vector<std::string> rules{"1.游戏结算赢豆时可以拜财神，输豆不能拜。",
                                   "2.拜财神将当局所赢豆扣除存入，存满后开奖。",
                                   "3.存豆越多，开奖越大，快试试运气吧。"};
    if (!url.empty()) rules.emplace_back("4.相关概率公示见官网内容");

    auto* panel = add(sprite("mammon/mammon_bg_help.png"));
    const float pitch = label(rules.front(), kFontSize)->getHeight() + kLineGap;
    // Centres the block of lines on the panel: height 300, pitch 40 and three rules give 190, 150
    // and 110.
    float y = (panel->getHeight() + pitch * static_cast<float>(rules.size() - 1)) / 2;
    const Label* line = nullptr;
    for (const std::string& rule : rules) {
        line = panel->add(label(rule, kFontSize, Palette::Gold), {.at = {269, y}, .anchor = Anchor::Left});
        y -= pitch;
    }
    // `line` still points to the last rule here, the one about the odds, so the button lands just
    // right of it.
    if (!url.empty()) {
        const auto openOdds = withClick([url] { PlatformFunction::openURL(url); });
        panel->add(LabelButton::createLabelButton("点击前往", openOdds, Palette::Gold, kFontSize),
                   {.at = {line->getWidth() + 280, line->getY()}, .anchor = Anchor::Left});
    }
    setTouchEnabled(true);
    setKeyEnabled(true);
}

bool MammonHelpPannel::onKeyReleased(Key key) {
    if (key != Key::Back || !isShown()) return false;
    removeFromParent();
    return true;
}
