/*
 * Shows the activities from its own copy of the model's list, so later changes in the model do not
 * reach an open dialog. A tap on a tab goes through select, which marks the copy and keeps the
 * chosen entry in m_selected, then through updateView, which loads that entry's picture. The tabs
 * on screen hear of the change by event. Each way out ends in leave, which lets the pop-up queue
 * go on.
 */
#include "Welfare/Activity/ActivityLayer.h"

#include "App/Framework/AppModel.h"
#include "Net/Web/ImageLoader.h"
#include "Shared/Events/ActivityEvents.h"
#include "Shared/Events/PopQueueEvents.h"
#include "UI/Flow/ActivityTarget.h"
#include "Welfare/Activity/ActivitySprite.h"
#include "Welfare/Model/ActivityModel.h"

namespace {

constexpr Size kSize{1130, 634};
constexpr Size kPictureArea{843, 524};
constexpr float kPictureScale = 0.85f;

}  // namespace

ActivityLayer::ActivityLayer() : m_activities(model<ActivityModel>().getActivityInfo()) {
    initBg(kBigBg, kSize);
    setTouchBlankEnable(false);
    closeButton()->setZ(1);
    container()->setY(container()->getY() - 10 * WindowUtil::scaleFit);
    addFrame();

    // Selecting before the tabs are built means that the first cells are drawn with the right
    // select and read flags. An empty list skips this, since select indexes the list without a
    // check.
    if (!m_activities.empty()) select(model<ActivityModel>().getPopupIndex());
    addTabs();
    // The listener is in place before updateView asks for the picture, so the event is heard even
    // if it comes during that call.
    addEventListener(NTF_ACTIVITY_PICTURE_LOADED, &ActivityLayer::fitToPicture);
    updateView();
    addEventListener(EVT_INNER_LINK, &ActivityLayer::leave);
}

void ActivityLayer::addFrame() {
    const Vec2 top = kSize.at(Anchor::Top);
    container()->add(sprite("bg/bg_green_title_wall.png"), {.at = top - Vec2{0, 65}});
    container()->add(sprite("activity/txt_activity_title.png"), {.at = top - Vec2{6, 5}});

    Node* frame = container()->add(nineSlice("bg/bg_brown_white_round.png", Size{860, 544}, {12, 14, 1, 1}),
                                   {.at = {kSize.width - 27, 33}, .anchor = Anchor::BottomRight});
    frame->add(label("客官稍等，精彩内容马上就来...", 26, Palette::Brown), {.at = frame->getCenter()});
    m_pictureView = frame->add(make<engine::ScrollView>(kPictureArea), {.at = {8, 9}});
    m_tapArea =
        m_pictureView->content()->add(make<Button>([this] { followActivity(); }), {.anchor = Anchor::BottomLeft});
    m_picture = m_tapArea->add(make<Node>(), {.scale = kPictureScale});

    container()->add(nineSlice("bg/bg_common_green_down.png", Size{1190, 635}, {100, 46, 1, 1}),
                     {.at = {top.x, -10}, .anchor = Anchor::Bottom});
    container()->add(sprite("bg/bg_cloud_bird.png"), {.at = {kSize.width, 20}});
}

void ActivityLayer::addTabs() {
    auto* tabs = container()->add(make<engine::TableView>(Size{237, 524}, ActivitySprite::kSize), {.at = {28, 40}});
    tabs->onCellTapped = [this](int index) { onTabTapped(index); };
    // Cells are reused: a spare one is refilled, and a new one is made only when there is none.
    // The cast holds because this callback makes nothing but ActivitySprite. Reading m_activities
    // each time gives a tab that scrolls into view the current flags.
    tabs->setCells(static_cast<int>(m_activities.size()), [this](int index, RefPtr<Node> spare) -> RefPtr<Node> {
        if (!spare) return make<ActivitySprite>(index, m_activities[index]);
        static_cast<ActivitySprite&>(*spare).updataView(index, m_activities[index]);
        return spare;
    });
}

// Clears every select flag first, so that exactly one entry stays selected. The copy into
// m_selected comes after the flags are set and therefore carries them. The index must lie within
// the list.
void ActivityLayer::select(int index) {
    for (QYACTIVITYVIEW& activity : m_activities) activity.select = false;
    m_activities[index].select = m_activities[index].read = true;
    m_selected = m_activities[index];
    model<ActivityModel>().saveRecordActivityInfo(m_selected.id);
}

void ActivityLayer::onTabTapped(int index) {
    select(index);
    updateView();
    // Tabs already on screen switch their look on this event, so the table need not be rebuilt.
    dispatchEvent(NTF_UPDATE_ACTIVETY_SELECT, index);
    playClick();
}

void ActivityLayer::updateView() {
    // The loader gets the name of the event that fitToPicture listens for. The direct call below
    // fits the area to what m_picture holds now, and the event fits it again once the picture is
    // there.
    ImageLoader::getInstance()->loadImage(m_picture, m_selected.url, Anchor::Top, "activity/bg_activity_default.jpg",
                                          std::string(NTF_ACTIVITY_PICTURE_LOADED.name));
    fitToPicture();
}

// The whole frame takes the tap, also under a picture that does not fill it.
void ActivityLayer::fitToPicture() {
    // Starting from the visible area keeps the content from getting smaller than the view. The
    // scale sits on m_picture, so the heights of its children are scaled by hand here. A picture
    // 800 high counts as 680 and can be scrolled, while one 500 high counts as 425 and the area
    // stays at 524.
    Size size = kPictureArea;
    for (const auto& picture : m_picture->getChildren()) {
        size.height = std::max(size.height, picture->getHeight() * kPictureScale);
    }
    m_tapArea->setSize(size);
    m_picture->setPosition(size.at(Anchor::Top));
    m_pictureView->setContentSize(size);
}

void ActivityLayer::followActivity() const {
    const ActivityContentType type = m_selected.contenttype;
    // Other content types lead nowhere, so a tap on them gives no click sound either.
    if (type != ActivityContentType::InnerLink && type != ActivityContentType::WebPage) return;
    playClick();
    openActivityTarget(m_selected.toHallActivity(), m_selected.title);
}

void ActivityLayer::onClose() {
    playClick();
    leave();
}

void ActivityLayer::leave() {
    // The event goes out first, because removeFromParent may release this layer and so has to be
    // the last step.
    dispatchEvent(NTF_CHECK_POP_QUEUE);
    removeFromParent();
}
