/*
 * Draws one cell of the bag, with a corner plate that holds either a count or a clock.
 * updateRamindInfo() rebuilds the plate from a record, and updateTimeProp() then refreshes only
 * the clock's text, from the prop model.
 */
#include "Hall/UserCenter/PropItem.h"

#include "App/Framework/AppModel.h"
#include "App/Util/NumberText.h"
#include "App/Util/TimeUtil.h"
#include "Shop/Model/PropModel.h"
#include "UI/Palette.h"
#include "UI/Widgets/LabelRow.h"
#include "UI/Widgets/PropIcon.h"

namespace {

constexpr float kCornerHeight = 28;
constexpr float kCornerY = 24;

}  // namespace

PropItem::PropItem(const QYPROPINFO& prop, Callback onClick) : Button(std::move(onClick)), m_propId(prop.id) {
    // The cell takes its size from the background, which must come first because the later
    // placements ask for the centre and the width.
    setSize(add(sprite("bg/bg_brown_prop_round.png"), {.anchor = Anchor::BottomLeft})->getSize());
    m_selection = add(sprite("bg/bg_gold_prop_round.png"), {.at = getCenter(), .visible = false, .z = 1});
    add(make<PropIcon>(prop), {.at = getCenter() + Vec2{0, 10}, .anchor = Anchor::Center, .scale = 0.82f});
    m_corner = add(nineSlice("bg/bg_gray_scale9.png", {}, {7, 7, 1, 1}));
    updateRamindInfo(prop);
}

void PropItem::updateRamindInfo(const QYPROPINFO& prop) {
    m_corner->removeAllChildren();
    // The label went with the plate's children. The null also tells updateTimeProp() that this
    // prop has no clock.
    m_time = nullptr;
    if (prop.type == PropType::Timed) {
        const auto time = label("", 18, Palette::Gold);
        LabelRow(m_corner, {2, kCornerHeight / 2}).add(sprite("icon/icon_remaind_time.png")).add(time, 2);
        m_corner->place({.at = {getWidth() / 2, kCornerY}, .anchor = Anchor::Center});
        m_time = time;
        return showTime(prop.timeLeft);
    }
    // A negative count is shown as x0.
    const auto count = label("x" + util::getCalculateMoney(std::max(0, prop.num), UNIT_TYPE::Yi), 18, Palette::Gold);
    m_corner->setSize({count->getWidth() + 20, kCornerHeight});
    m_corner->add(count, {.at = m_corner->getCenter()});
    m_corner->place({.at = {getWidth() - 11, kCornerY}, .anchor = Anchor::Right});
}

void PropItem::updateTimeProp() {
    if (m_time) showTime(model<PropModel>().getPropTimeLeft(m_propId));
}

void PropItem::showTime(int seconds) {
    m_time->setText(util::TimeUtil::SecondsConvertoStrtimeGame(seconds));
    // The plate is fitted after the text is set: a label whose right edge is at 60 gives a width
    // of 68.
    m_corner->setSize({m_time->getBoundingBox().right() + 8, kCornerHeight});
}
