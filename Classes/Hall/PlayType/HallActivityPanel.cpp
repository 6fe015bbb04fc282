/*
 * Shows one activity picture at a time inside a clipping node and slides to its neighbour by timer
 * or by swipe. A turn runs in a circle: startScrollView arms the timer, updateActivityView slides,
 * and resetMoveStatus ends the slide and arms the timer again. A touch stops the timer, and each
 * way in which a touch can end starts it again. m_activities and m_items run in the same order, so
 * m_current serves as the index into both.
 */
#include "Hall/PlayType/HallActivityPanel.h"

#include "App/Model/Profile.h"
#include "Net/Web/ImageLoader.h"
#include "UI/Flow/ActivityTarget.h"
#include "UI/Flow/OnlineCheck.h"
#include "UI/Kit.h"

namespace {

constexpr auto kDefaultPicture = "activity/bg_hall_activity_default.jpg";
constexpr Size kPanel{288, 473};
constexpr Size kPicture{260, 450};
constexpr float kShowTime = 5;
constexpr float kSlideTime = 0.3f;
constexpr float kTapSlack = 10;

}  // namespace

HallActivityPanel::HallActivityPanel(std::vector<QYHALLACTIVITY> activities) : Node(kPanel) {
    auto* background = add(nineSlice("bg/bg_clarity_blue.png", kPanel), {.at = getCenter()});
    add(sprite("bg/bg_lotus_small.png"), {.at = {kPanel.width - 27, 0}, .anchor = Anchor::BottomLeft});
    const auto stencil = sprite(kDefaultPicture);
    stencil->place({.anchor = Anchor::BottomLeft, .scale = 0.97f});
    m_clip = background->add(make<engine::ClipStencil>(stencil), {.at = {17.5, 19}});
    setTouchEnabled(true);
    setSwallowsTouches(false);
    updateView(std::move(activities));
}

void HallActivityPanel::updateView(std::vector<QYHALLACTIVITY> activities) {
    // A timer left over from the old list would act on pictures that are about to be removed.
    unTickAll();
    m_activities = std::move(activities);
    if (!profile::isActivityEnabled()) m_activities.clear();
    m_current = 0;
    // This also drops a press in progress: its end then takes the cancel path and opens nothing
    // from the new list.
    m_isHeld = m_isMoving = false;
    updateScrollView();
    startScrollView();
}

Vec2 HallActivityPanel::dotPosition(int index) const {
    // The dots are 40 apart and centred as a group: three of them stand at x 90, 130 and 170 in a
    // picture 260 wide.
    return {kPicture.width / 2 + 40 * (index - (count() - 1) / 2.0f), 16};
}

void HallActivityPanel::updateScrollView() {
    // The children go together with the pointers to them, which would otherwise dangle.
    m_clip->removeAllChildren();
    m_items.clear();
    m_yellowDot = nullptr;
    if (m_activities.empty()) m_clip->add(sprite(kDefaultPicture), {.anchor = Anchor::BottomLeft});

    for (const auto& activity : m_activities) {
        // count() grows with each push, so the first picture lies at 0, in view, and the next at
        // 260, 520 and so on, outside the clip.
        auto* item = m_clip->add(make<Node>(kPicture), {.at = {kPicture.width * count(), 0}});
        item->setCascade(true);
        ImageLoader::getInstance()->loadImage(item, activity.url, Anchor::BottomLeft, kDefaultPicture);
        m_items.push_back(item);
    }
    // A single picture has nowhere to turn, so it gets neither dots nor, in startScrollView, a
    // timer.
    if (count() < 2) return;
    for (int index = 0; index < count(); ++index) {
        m_clip->add(sprite("icon/icon_hall_black_point.png"), {.at = dotPosition(index)});
    }
    m_yellowDot = m_clip->add(sprite("icon/icon_hall_yellow_point.png"), {.at = dotPosition(0)});
}

void HallActivityPanel::startScrollView() {
    unTick(&HallActivityPanel::updateActivityView);
    if (count() >= 2) tickOnce(&HallActivityPanel::updateActivityView, kShowTime);
}

void HallActivityPanel::updateActivityView() {
    m_isMoving = true;
    slide(Next);
    settleAfterSlide();
}

void HallActivityPanel::slide(Turn turn) {
    // For Next the new picture comes in from x 260 while the old one leaves to -260; for Previous
    // the sides are swapped.
    const Vec2 entrance{kPicture.width * static_cast<int>(turn), 0};
    m_items[m_current]->run(act::moveTo(kSlideTime, -entrance));
    // Adding count() keeps the sum from going negative: Previous from picture 0 of 3 gives (0 - 1
    // + 3) % 3 = 2.
    m_current = (m_current + turn + count()) % count();
    // The picture may still lie where an earlier slide left it, so it is put at the entrance
    // before it moves.
    m_items[m_current]->setPosition(entrance);
    m_items[m_current]->run(act::moveTo(kSlideTime, {}));
}

void HallActivityPanel::settleAfterSlide() {
    // Without this, the next automatic turn could fall into the slide.
    unTickAll();
    tickOnce(&HallActivityPanel::resetMoveStatus, kSlideTime);
}

void HallActivityPanel::resetMoveStatus() {
    m_isMoving = false;
    if (m_yellowDot) m_yellowDot->setPosition(dotPosition(m_current));
    startScrollView();
}

bool HallActivityPanel::onTouchBegan(const Touch& touch) {
    if (m_isMoving || m_items.empty()) return false;
    unTickAll();
    // A touch beside the picture is accepted too, but not held, so that its end still restarts the
    // timer.
    m_isHeld = m_items[m_current]->getWorldBox().contains(touch.location);
    if (m_isHeld) m_items[m_current]->setColor(Palette::Pressed);
    return true;
}

void HallActivityPanel::onTouchMoved(const Touch& touch) {
    const Vec2 moved = touch.location - touch.start;
    // Up to 10 units in both directions still count as a tap. Once beyond, the touch stays a swipe
    // even if the finger returns, and the last position beyond the limit sets its direction.
    if (std::abs(moved.x) <= kTapSlack && std::abs(moved.y) <= kTapSlack) return;
    m_isMoving = true;
    m_swipe = moved.x < 0 ? Next : Previous;
}

void HallActivityPanel::onTouchEnded(const Touch& touch) {
    if (!m_isHeld) return onTouchCancelled(touch);
    m_isHeld = false;
    m_items[m_current]->setColor(Colors::White);
    if (!m_isMoving) return doTouchEnd();
    if (count() >= 2) slide(m_swipe);
    // With a single picture nothing slides, but m_isMoving must still be reset or the next touch
    // would be refused.
    settleAfterSlide();
}

void HallActivityPanel::onTouchCancelled(const Touch&) {
    if (std::exchange(m_isHeld, false)) m_items[m_current]->setColor(Colors::White);
    m_isMoving = false;
    settleAfterSlide();
}

void HallActivityPanel::doTouchEnd() {
    startScrollView();
    playClick();
    if (isOnlineState()) openActivityTarget(m_activities[m_current]);
}
