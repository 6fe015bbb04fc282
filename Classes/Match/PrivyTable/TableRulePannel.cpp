/*
 * Builds the list of a room's rules and slides it between two resting places at the right edge.
 * Both moveInOut() and moveIn() go through slide(), which updates m_movedOut at the end of the
 * movement.
 */
#include "Match/PrivyTable/TableRulePannel.h"

#include "App/Config/PlayTypes.h"
#include "Engine/Widgets/ScrollView.h"
#include "Game/View/Screen.h"

namespace {

constexpr Size kSize{193, 287};
constexpr float kLineHeight = 46;

// At a fit of 1, the hidden panel lies 193 past the edge, its whole width; out, it lies 20 past,
// which leaves 173 in view.
Vec2 restingPlace(bool out) {
    return {screen::width() + screen::fit(out ? 20 : kSize.width), screen::height() * 0.23f + screen::fit(75)};
}

}  // namespace

TableRulePannel::TableRulePannel(PLAY_TYPE playType, const std::vector<QYCUSTOMRULEDATA>& rules) : Node(kSize) {
    place({.at = restingPlace(false), .scale = screen::fit()});
    updateView(playType, rules);
    setTouchEnabled(true);
    setSwallowsTouches(false);
}

std::vector<std::string> TableRulePannel::calculateContent(PLAY_TYPE playType,
                                                           const std::vector<QYCUSTOMRULEDATA>& rules) {
    std::vector<std::string> lines{config::getPlayTypeName(playType)};
    for (const QYCUSTOMRULEDATA& rule : rules) {
        // A choice rule shows the option its value selects, whatever the value; any other rule
        // appears only when its value is 1.
        if (rule.ruleid != kChoiceRuleId && rule.value != 1) continue;
        for (const QYRULEDESC& option : rule.options) {
            if (option.id == rule.value) lines.push_back(option.name);
        }
    }
    return lines;
}

void TableRulePannel::updateView(PLAY_TYPE playType, const std::vector<QYCUSTOMRULEDATA>& rules) {
    // This also removes the old background, so m_background must be set again before a touch is
    // tested against it.
    removeAllChildren();
    m_background = add(nineSlice("bg/bg_play_rule.png", kSize), {.anchor = Anchor::Right});
    const Vec2 title{kSize.width / 2 - 8, kSize.height - 27};
    m_background->add(bitmapLabel("本桌规则", "fonts/common_fnt_6.fnt"), {.at = title, .scale = 0.875f});
    m_background->add(nineSlice("bg/bg_change_green_line.png", Size{7, kSize.width - 28}),
                      {.at = title - Vec2{0, 23}, .rotation = 90, .opacity = 153});

    const auto lines = calculateContent(playType, rules);
    auto* list = m_background->add(make<engine::ScrollView>(Size{kSize.width, kSize.height - 58}));
    // Lines are laid from the top down: three give a height of 138 and centres at 115, 69 and 23.
    float top = kLineHeight * lines.size();
    list->setContentSize({kSize.width, top});
    for (const std::string& line : lines) {
        list->content()->add(label(line, 28, {163, 255, 228}), {.at = {title.x, top - kLineHeight / 2}});
        top -= kLineHeight;
    }
}

void TableRulePannel::moveInOut() {
    slide(!m_movedOut, 1);
}

void TableRulePannel::moveIn() {
    if (m_movedOut) slide(false, 0.5f);
}

void TableRulePannel::slide(bool out, float seconds) {
    // Drops the pending setMovedOut() of an interrupted slide as well, so only a finished slide
    // changes the state.
    stopAllActions();
    run(act::sequence(act::moveTo(seconds, restingPlace(out)), act::call([this, out] { setMovedOut(out); })));
}

void TableRulePannel::onTouchEnded(const Touch&) {
    if (!hasActions()) moveIn();
}
