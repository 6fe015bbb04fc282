/*
 * Shows one prop at a time from its own copy of the record. updateView() replaces that copy and
 * rebuilds the picture, the texts and the button, while updateTimeProp() only renews the remaining
 * time and, when it runs out, the button. The button's action is chosen from the prop's supply and
 * from what the player holds. A click then leads to an event or, for the two eraser cards, to
 * offerResetCard().
 */
#include "Hall/UserCenter/PropItemDetail.h"

#include "App/Config/Props.h"
#include "App/Framework/AppModel.h"
#include "App/Util/NumberText.h"
#include "App/Util/Text.h"
#include "App/Util/TimeUtil.h"
#include "Hall/UserCenter/ResetCards.h"
#include "Shared/Events/CompetitionEvents.h"
#include "Shared/Events/ExchangeEvents.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/HornEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shared/Events/SignEvents.h"
#include "Shop/Model/PropModel.h"
#include "UI/Kit.h"
#include "UI/Widgets/PropIcon.h"
#include "Welfare/Model/SignModel.h"

namespace {

using MENU_TYPE = PropItemDetail::MENU_TYPE;

// How the prop table says that a prop is come by.
enum Supply { kSold = 1, kEarned = 2, kSoldForTheTable = 3 };

// The order of the checks matters. A prop sold for the table is offered for sale even to a player
// who holds some, so it is tested before the holdings. A held prop is used; one not held is bought
// if its supply is 1, explained if it is 2, and falls back to Use for other supplies.
MENU_TYPE actionFor(const QYPROPINFO& prop) {
    const int supply = config::getPropConfigType(prop.id);
    if (supply == kSoldForTheTable) return MENU_TYPE::Buy;
    if (prop.num > 0 || prop.timeLeft > 0) return MENU_TYPE::Use;
    if (supply == kSold) return MENU_TYPE::Buy;
    return supply == kEarned ? MENU_TYPE::Get : MENU_TYPE::Use;
}

std::string titleOf(const QYPROPINFO& prop) {
    const std::string name = prop.type == PropType::Ticket ? "门票" : config::getPropName(prop.id);
    const auto characters = CharsetUtil::getUTF8CharVector(name);
    // A title of two characters is spread with a space, so 门票 becomes 门 票. Characters are counted
    // rather than bytes, as each of these takes three bytes in UTF-8.
    return characters.size() == 2 ? characters[0] + " " + characters[1] : name;
}

void wrap(Label* text, float width) {
    text->setDimensions(width);
    text->setAlignment(TextAlign::Left);
}

}  // namespace

PropItemDetail::PropItemDetail(const QYPROPINFO& prop) {
    // The size has to be set before belowTop() is used, since that measures from the height and
    // the width. The three children must exist before updateView() fills them.
    setSize(add(sprite("bg/bg_yellow_reel.png"), {.anchor = Anchor::BottomLeft})->getSize());
    m_content = add(make<Node>());
    m_remaining = add(label("", 22, Palette::LightBrown), {.at = belowTop(467)});
    m_menu = add(make<Node>(), {.at = {getWidth() / 2, 82}});
    updateView(prop);
}

void PropItemDetail::updateView(const QYPROPINFO& prop) {
    // Copied first, because addDescription() and updateRemaining() read m_prop and not the
    // argument.
    m_prop = prop;
    m_content->removeAllChildren();
    m_content->add(bitmapLabel(titleOf(prop), "fonts/common_fnt_9.fnt"),
                   {.at = belowTop(10), .anchor = Anchor::Top, .scale = 0.5f});
    m_content->add(make<PropIcon>(prop), {.at = belowTop(166), .anchor = Anchor::Center});
    addDescription();
    updateRemaining();
    updateMenu(actionFor(prop));
}

// A timed prop's description stands above the frame, which holds its tip. Widths are counted in characters.
void PropItemDetail::addDescription() {
    constexpr float kTextSize = 26;
    constexpr float kTipSize = 22;
    const bool isTimed = m_prop.type == PropType::Timed;
    auto* frame = m_content->add(nineSlice("bg/bg_yellow_flower_shape.png", Size{302, 126}, {35, 32, 4, 4}),
                                 {.at = belowTop(isTimed ? 384 : 342)});
    const std::string description = m_prop.type == PropType::Ticket ? m_prop.content : config::getPropDes(m_prop.id);
    auto* text = m_content->add(label(description, kTextSize, Palette::Brown),
                                {.at = belowTop(isTimed ? 260 : 324), .anchor = Anchor::Top});
    // Up to 11 * 26 = 286 wide, the text stays on one line. Beyond that it wraps, at 286 for a
    // timed prop and at 260 for others, and is placed anew to make room for more lines.
    if (text->getWidth() > 11 * kTextSize) {
        wrap(text, (isTimed ? 11 : 10) * kTextSize);
        text->place(isTimed ? engine::Placement{.at = belowTop(248)}
                            : engine::Placement{.at = {80, getHeight() - 310}, .anchor = Anchor::TopLeft});
    }
    if (!isTimed) return;
    auto* tip =
        frame->add(label(config::getPropDesTip(m_prop.id), kTipSize, Palette::Brown), {.at = frame->getCenter()});
    // The tip wraps once it is wider than 12 * 22 = 264, which keeps it inside the frame's 302.
    if (tip->getWidth() > 12 * kTipSize) wrap(tip, 12 * kTipSize);
}

void PropItemDetail::updateRemaining() {
    m_remaining->setText(m_prop.type == PropType::Timed
                             ? "剩余时间：" + util::TimeUtil::SecondsConvertoStrtimeGame(m_prop.timeLeft)
                             : "剩余数量：" + util::getCalculateMoney(std::max(0, m_prop.num), UNIT_TYPE::Yi));
}

void PropItemDetail::updateTimeProp() {
    // A prop that has already run out is left alone, so its button is not rebuilt on each call.
    // When the time goes from 1 to 0, this call still shows the 0 and switches to Buy; the next
    // one returns here.
    if (m_prop.type != PropType::Timed || m_prop.timeLeft <= 0) return;
    m_prop.timeLeft = model<PropModel>().getPropTimeLeft(m_prop.id);
    updateRemaining();
    if (m_prop.timeLeft <= 0) updateMenu(MENU_TYPE::Buy);
}

void PropItemDetail::updateMenu(MENU_TYPE type) {
    // Indexed by MENU_TYPE, whose numbers must match this order.
    constexpr std::array kCaptions{"购 买", "获 得", "使 用"};
    const auto style = type == MENU_TYPE::Use ? LabelButtonStyle::BorderGreenM : LabelButtonStyle::BorderYellowM;
    m_menu->removeAllChildren();
    m_menu->add(
        labelButton(style, kCaptions[static_cast<int>(type)], 200, withClick([this, type] { onMenuClick(type); })));
}

void PropItemDetail::onMenuClick(MENU_TYPE type) const {
    switch (type) {
        case MENU_TYPE::Buy: return dispatchEvent(NTF_BUY_PROP, int{m_prop.id});
        case MENU_TYPE::Get: return dispatchEvent(NTF_GET_PROP_TIP_SHOW, int{m_prop.id});
        case MENU_TYPE::Use: return use();
    }
}

void PropItemDetail::use() const {
    // Tickets are recognised by their type, before the switch looks at ids.
    if (m_prop.type == PropType::Ticket) return dispatchEvent(EVT_GET_COMPETITION_CFG, RequestMode::Visible);
    switch (m_prop.id) {
        // The flag is cleared before the request for the sign-in data goes out, so it is already
        // set when the answer is handled.
        case PropId::ResignCard: model<SignModel>().setShowSignLogin(false); return dispatchEvent(EVT_GET_SIGNINFO);
        case PropId::Horn: return dispatchEvent(NTF_SHOW_HORN_DIALOG);
        case PropId::Ticket: return dispatchEvent(NTF_EXCHANGE_CENTER_CREATE, ExchangeTab::Goods);
        case PropId::EscapeEraser:
        case PropId::ScoreEraser: return offerResetCard(m_prop.id, 1);
        // A prop without a use of its own shows the tip on how to get it.
        default: return onMenuClick(MENU_TYPE::Get);
    }
}
