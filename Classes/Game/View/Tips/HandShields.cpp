/*
 * Draws the dimming bands over the hand and turns touches on them into requests. The two simple
 * shields are fixed once built, the second adding its button to the band of the first. The
 * trusteeship band is kept and switched by status: a tap only sends the menu click, and the band
 * goes when updateStatus brings another status than On.
 */
#include "Game/View/Tips/HandShields.h"

#include "Game/View/Screen.h"
#include "Shared/Events/TableEvents.h"
#include "UI/Menus/CommonMenu.h"

namespace {

constexpr auto kTapText = "点 击 取 消 托 管";
constexpr float kTapBandHeight = 130;

Node* addBand(Node* parent) {
    return parent->add(nineSlice("bg/bg_trusteeship.png", Size{screen::width(), screen::fit(250)}),
                       {.anchor = Anchor::BottomLeft, .opacity = 153});
}

}  // namespace

HandReadyNode::HandReadyNode() {
    addBand(this);
}

AutoPlayNode::AutoPlayNode() {
    const auto cancel = withClick([] { dispatchEvent(NTF_OPTION_AUTO_CLICK, false); });
    auto* button = add(labelButton(LabelButtonStyle::BorderYellow, "取消自动摸打", 230, cancel),
                       {.at = {screen::width() / 2, screen::fit(115)}, .scale = screen::fit()});

    // The bounding box includes the button's scale, so the line keeps its distance of 30 scaled
    // units at each screen size.
    const engine::Placement below{.at = {button->getX(), button->getBoundingBox().y - screen::fit(30)},
                                  .scale = screen::fit()};
    add(nineSlice("bg/bg_horn_line_game.png", Size{770, 40}), below);
    add(label("系统将摸打或胡牌，不做其他操作（如碰杠等）", 24, {208, 255, 243}), below);
}

TrusteeshipNode::TrusteeshipNode() : Node({screen::width(), screen::fit(kTapBandHeight)}), m_background(addBand(this)) {
    m_text = add(bitmapLabel(kTapText, "fonts/common_fnt_2.fnt"),
                 {.at = {getWidth() / 2, screen::fit(52)}, .anchor = Anchor::Bottom, .scale = screen::fit(1.3f)});
    setTouchEnabled(true);
}

void TrusteeshipNode::updateStatus(TRUSTEESHIP status) {
    // Undoes the text set by trusteeshipCanceling, so the next showing starts with the invitation
    // to tap.
    m_text->setText(kTapText);
    setVisible(status == TRUSTEESHIP::On);
}

void TrusteeshipNode::updateHeight(Size covered) {
    // A covered height of 100 gives 210 before scaling; one of 30 would give 140 and is raised to
    // 150.
    setSize({screen::width(), screen::fit(std::max(150.f, covered.height + 110))});
    m_background->setSize(getSize());
}

bool TrusteeshipNode::onTouchBegan(const Touch& touch) {
    // Only the lowest 130 scaled units take a tap, however high updateHeight makes the band. A
    // hidden band must refuse touches itself, or it would take them from the hand.
    return isVisible() && Rect{0, 0, getWidth(), screen::fit(kTapBandHeight)}.contains(toNodeSpace(touch.location));
}

void TrusteeshipNode::onTouchEnded(const Touch&) {
    clickMenu(MENU::CancelTrusteeship);
}
