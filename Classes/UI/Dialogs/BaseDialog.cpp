/*
 * Builds the frame of a dialog and handles how it appears and closes. The container holds separate
 * nodes for background, title and line, and derived dialogs add their content beside them.
 * initBg() or initWidgetBg() comes first, because titles and lines are placed by the container's
 * height at the time of the call. Their offsets are stored, so that updatePos() can place them
 * again after a change of size. The close button and a blank tap lead to onClose(), the back key
 * to onPressKeyBack().
 */
#include "UI/Dialogs/BaseDialog.h"

namespace {

constexpr float kEnterTime = 0.3f;
constexpr float kEnterRise = 20;

}  // namespace

BaseDialog::BaseDialog(Color dim, Size size) : ModalLayer(dim, size) {
    m_container = add(make<Node>(),
                      {.at = WindowUtil::sizeDevice.center(), .anchor = Anchor::Center, .scale = WindowUtil::scaleFit});
    m_container->setCascade(true);
    // A dialog that dims the screen stands in for the screens below: once it has faded in, the pictures that its panel
    // covers whole count as hidden, and give their pixels back when the dialog's own have no room. What shows through
    // the dimming around it keeps its pixels.
    if (dim.a > 0) m_container->setHidesWhatLiesBelow(Hides::ItsBox);
    m_bgNode = m_container->add(make<Node>());
    m_titleNode = m_container->add(make<Node>(), {.anchor = Anchor::Center});
    m_lineNode = m_container->add(make<Node>(), {.anchor = Anchor::Center});
    setKeyEnabled(true);
}

// The flag is stored as well, because the close button may not exist yet; installCloseMenu() then
// reads it.
void BaseDialog::setCloseMenuEnable(bool enable) {
    m_closeMenuEnable = enable;
    if (m_closeButton) m_closeButton->setVisible(enable);
}

void BaseDialog::initBg(const std::string& image, Size size) {
    // A repeated call replaces the background, including the stripes that initStripeTitle() put
    // there. The close button survives, as it hangs on the container.
    m_bgNode->removeAllChildren();
    setContainerSize(size);
    m_bgNode->add(nineSlice(image, size), {.at = size.center()});
    installCloseMenu();
    updatePos(false);
}

void BaseDialog::initWidgetBg(Size size) {
    initBg(kBigBg, size);
    // initBg() has placed the title by its offset; this moves it up to the container's top edge.
    updatePos(true);

    constexpr auto kBarImage = "bg/bg_decorate_bar.png";
    const Size bar = imageSize(kBarImage);
    m_bgNode->add(nineSlice(kBarImage, Size{size.width + 65, bar.height}, {bar.width / 2 - 1, bar.height / 2, 1, 1}),
                  {.at = {size.width / 2 - 13, size.height + 11}, .anchor = Anchor::Top});
    m_bgNode->add(sprite("bg/bg_decorate_flower.png"), {.at = {size.width + 30, 0}, .anchor = Anchor::BottomRight});
}

Label* BaseDialog::initTitle(const std::string& text, float offset, float fontSize, Color color, bool outline) {
    auto* title = m_titleNode->add(label(text, fontSize, color), {.at = m_titleNode->getCenter()});
    if (outline) title->setOutline(color, 1);
    // Kept for updatePos(). With a container 390 high, an offset of 50 puts the title at y 340.
    m_titleOffset = offset;
    m_titleNode->setY(containerHeight() - offset);
    return title;
}

Label* BaseDialog::initStripeTitle(const std::string& text, float offset, float fontSize, Color color, bool outline) {
    auto* title = initTitle(text, offset, fontSize, color, outline);
    // The plate fits four characters and grows by what the title has beyond them; the second label
    // exists just to be measured. If four characters take 120 and the title 180, the excess is 60
    // and the plate is 315 wide.
    const float excess = std::max(0.0f, title->getWidth() - label("正正正正", fontSize)->getWidth());
    const Vec2 top = containerSize().at(Anchor::Top);
    m_bgNode->add(nineSlice("bg/bg_brief_cloud.png", Size{containerWidth() - 40, 31}, {110, 0, 2, 2}),
                  {.at = top - Vec2{0, 65}});
    m_bgNode->add(nineSlice("bg/bg_brief_title.png", Size{255 + excess, 47}, {55, 0, 1, 47}),
                  {.at = top - Vec2{0, 50}});
    return title;
}

Label* BaseDialog::initWidgetTitle(const std::string& text, const std::string& fontFile) {
    const auto plate = sprite("bg/bg_dialog_title.png");
    m_titleNode->setSize(plate->getSize());
    m_titleNode->add(plate, {.at = plate->getCenter() - Vec2{0, 5}});
    // The text takes the plate's position, which is known once the plate has been added, so the
    // order of the two matters.
    return m_titleNode->add(bitmapLabel(text, fontFile), {.at = plate->getPosition()});
}

void BaseDialog::initLine(Size size, float offset, const std::string& image) {
    m_lineNode->add(nineSlice(image, size));
    m_lineOffset = offset;
    m_lineNode->setY(containerHeight() - offset);
}

// The background node gets the same size, so both share one set of coordinates. Title, line and
// close button stay where they are until updatePos() runs.
void BaseDialog::setContainerSize(Size size) {
    m_container->setSize(size);
    m_bgNode->setSize(size);
}

void BaseDialog::installCloseMenu() {
    // Each background call comes through here, and one button is enough.
    if (m_closeButton) return;
    // Goes through the virtual onClose(), so a dialog that overrides it also decides what the
    // button does.
    const auto close = [this] { onClose(); };
    m_closeButton =
        m_container->add(pictureButton("button/btn_x.png", close, TouchSize::Enlarged), {.visible = m_closeMenuEnable});
}

// The stored title offset is ignored at the top but not cleared. In a container of 660 x 390 the
// close button lands at (645, 380).
void BaseDialog::updatePos(bool isTitleAtTop) {
    const Vec2 top = containerSize().at(Anchor::Top);
    m_titleNode->setPosition(top - Vec2{0, isTitleAtTop ? 0 : m_titleOffset});
    m_lineNode->setPosition(top - Vec2{0, m_lineOffset});
    if (m_closeButton) m_closeButton->setPosition({containerWidth() - 15, containerHeight() - 10});
}

void BaseDialog::onClose() {
    playClick();
    // Last, because the removal may release the dialog itself.
    removeFromParent();
}

void BaseDialog::onTouchBlank() {
    if (m_touchBlankEnable) onClose();
}

void BaseDialog::enterSceneAnimation() {
    EffectUtil::doFadeInAndMoveAction(this, kEnterTime, kDim.a, 0);
    EffectUtil::doFadeInAndMoveAction(m_container, kEnterTime, 255, kEnterRise);
    // Done here and not in the constructor, since by now the content has been added and the fade
    // has to reach all of it.
    EffectUtil::setEnableRecursiveCascading(m_container, true);
}

void BaseDialog::onEnter() {
    m_shown.enter(*this, [this] {
        // Read when the dialog shows, so setEnterAnimation() still counts after construction.
        // onShown() follows the call that starts the animation.
        if (m_enterAnimation) enterSceneAnimation();
        onShown();
    });
}

bool BaseDialog::onTouchBegan(const Touch& touch) {
    m_touchBeganInside = isInContainer(touch);
    return true;
}

void BaseDialog::onTouchEnded(const Touch& touch) {
    // Both ends of the touch must lie outside: a drag that starts in the container and ends beside
    // it, or the reverse, does not count as a blank tap.
    if (!m_touchBeganInside && !isInContainer(touch)) onTouchBlank();
}

bool BaseDialog::onKeyReleased(Key key) {
    if (key != Key::Back) return false;
    onPressKeyBack();
    // The back key counts as handled even if an override of onPressKeyBack() leaves the dialog
    // open.
    return true;
}

bool BaseDialog::isInContainer(const Touch& touch) const {
    return m_container->getWorldBox().contains(touch.location);
}
