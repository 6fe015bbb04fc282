/*
 * Builds the page's background, frame, tab buttons and back button, and moves the whole page
 * sideways by its own width to show or leave. A subclass adds its tabs first and then selects one,
 * since no tab is selected by itself. The current tab is marked in two ways that change together:
 * its button is disabled and its content has a parent. Leaving ends with the remove event, sent
 * once the slide is over.
 */
#include "Hall/Navigation/TabbedPage.h"

#include "Hall/Entry/HallLayer.h"

namespace {

constexpr float kSlideTime = 0.3f;

RefPtr<Node> tabLook(const std::string& caption, bool isCurrent, Color tint = Colors::White) {
    const auto look = sprite(isCurrent ? "button/btn_up_label_bright.png" : "button/btn_up_label_dark.png");
    look->add(bitmapLabel(caption, isCurrent ? "fonts/common_fnt_3.fnt" : "fonts/common_fnt_4.fnt"),
              {.at = look->getCenter() - Vec2{0, 10}});
    look->setCascade(true);
    look->setColor(tint);
    return look;
}

}  // namespace

TabbedPage::TabbedPage(Event<> removeEvent) : ModalLayer(Colors::Transparent), m_removeEvent(removeEvent) {
    const Size device = WindowUtil::sizeDevice;
    const float sx = WindowUtil::scaleX;
    const float sy = WindowUtil::scaleY;
    add(hallBackground());
    add(nineSlice("bg/bg_usercenter_green.png", Size{device.width, device.height - 88 * sy}),
        {.anchor = Anchor::BottomLeft});
    m_frame = add(nineSlice("bg/bg_dialog_small.png", Size{1260 * sx, 618 * sy}, {190, 90, 1, 1}),
                  {.at = {11 * sx, 3 * sy + 2 * WindowUtil::scaleFit}, .anchor = Anchor::BottomLeft});
    setKeyEnabled(true);
}

void TabbedPage::addTab(const std::string& caption, float x, const RefPtr<Node>& content) {
    // The index is read before the tab is pushed, so it equals the new tab's place: the third tab
    // added captures 2.
    const auto select = withClick([this, index = static_cast<int>(m_tabs.size())] { selectTab(index); });
    auto* button = add(make<ImageButton>(tabLook(caption, false), tabLook(caption, false, Palette::Pressed), select,
                                         tabLook(caption, true)),
                       {.at = {x, m_frame->getBoundingBox().top() - 5},
                        .anchor = Anchor::Bottom,
                        .scale = WindowUtil::scaleFit,
                        .z = 1});
    m_tabs.push_back({button, content});
}

void TabbedPage::addBackButton(Vec2 at, Vec2 anchor) {
    add(pictureButton("button/btn_arrow_back.png", withClick([this] { doBackToScene(); })),
        {.at = at, .anchor = anchor, .scale = WindowUtil::scaleFit, .z = 1});
}

void TabbedPage::selectTab(int index) {
    // Content that already has a parent belongs to the current tab, so selecting that tab again
    // changes nothing.
    if (index < 0 || index >= std::ssize(m_tabs) || m_tabs[index].content->getParent()) return;
    // Each tab is reset without asking which was current. The tabs' own references keep the
    // contents alive while they are off the scene.
    for (const auto& [button, content] : m_tabs) {
        button->setEnabled(true);
        content->removeFromParent();
    }
    // Disabling the button gives it the bright look and keeps it from being clicked again.
    m_tabs[index].button->setEnabled(false);
    add(m_tabs[index].content);
}

bool TabbedPage::onKeyReleased(Key key) {
    if (key != Key::Back) return false;
    doBackToScene();
    return true;
}

void TabbedPage::doMoveToScene() {
    setPosition({-getWidth(), 0});
    run(act::moveTo(kSlideTime, {}));
}

void TabbedPage::doBackToScene() {
    // The arrow and the back key can both come during the slide. The flag lets the first one
    // through, so the remove event is sent once.
    if (std::exchange(m_isLeaving, true)) return;
    // A slide-in that is still running would pull the page back towards zero against the slide
    // out.
    stopAllActions();
    run(act::sequence(act::moveTo(kSlideTime, {-getWidth(), 0}), act::call([this] { dispatchEvent(m_removeEvent); })));
}
