/*
 * Builds the preview from back to front: a dim layer, a tilted card, a second shade, then a holder
 * with the upright card, the picture, its ornaments and the platform buttons. The buttons start
 * out transparent and enlarged, and `onEnter` hands `m_shown` the callback that animates them in.
 */
#include "Result/Share/SharePreview.h"

#include "Result/Share/PlatformButton.h"
#include "UI/Overlays/ModalLayer.h"

namespace {

constexpr float kPrintWidth = 850;
constexpr float kLift = 70;

// The box is larger than the print by 45 and 40, which leaves a border of 22.5 at each side and 20
// above and below.
RefPtr<Node> card(Size print) {
    return nineSlice("bg/bg_share_white_box.png", print + Size{45, 40});
}

void decorate(Node* holder) {
    const auto [width, height] = holder->getSize();
    holder->add(sprite("bg/bg_cloud_bird.png"), {.at = {width + 30, 230}});
    holder->add(sprite("bg/bg_cloud_1.png"), {.at = {90, 60}});
    holder->add(sprite("bg/bg_cloud_2.png"), {.at = {width, height + 70}});
    holder->add(sprite("bg/bg_petal_1.png"), {.at = {-30, 240}});
    holder->add(sprite("bg/bg_petal_2.png"), {.at = {-100, -20}});
    holder->add(sprite("bg/bg_petal_3.png"), {.at = {width + 25, height - 70}});
}

RefPtr<Button> closeButton(Button::Callback onClose) {
    constexpr auto kDisc = "bg/bg_func_menu_green.png";
    // Called once for each state, since a node can hang under only one parent and the pressed look
    // gets a dark disc of its own.
    const auto look = [] { return LabelButton::createResSprite(kDisc, "button/btn_share_close.png"); };
    const auto pressed = look();
    pressed->add(sprite(kDisc), {.at = pressed->getCenter(), .color = Colors::Black, .opacity = 128});
    return make<ImageButton>(look(), pressed, withClick(std::move(onClose)));
}

}  // namespace

SharePreview::SharePreview(const engine::SpriteFrame& picture, const Offer& offer) : m_offer(offer) {
    const float fit = WindowUtil::scaleFit;
    const Vec2 middle = WindowUtil::sizeDevice.center();
    const Vec2 topRight = WindowUtil::sizeDevice.at(Anchor::TopRight);
    // The width is fixed and the height follows: a picture of 1700 by 1000 gets a scale of 0.5 and
    // a print of 850 by 500.
    const float scale = kPrintWidth / picture.size().width;
    const Size print = picture.size() * scale;

    add(make<ColorLayer>(util::ModalLayer::kDim));
    add(card(print), {.at = middle + Vec2{0, kLift * fit}, .scale = fit, .rotation = -3});
    // Added after the tilted card and before the holder, so it darkens that card alone and leaves
    // the upright one bright.
    add(make<ColorLayer>(Color{0, 0, 0, 86}));

    auto* holder = add(make<Node>(print), {.at = middle, .anchor = Anchor::Center, .scale = fit});
    holder->add(card(print), {.at = print.center() + Vec2{0, kLift}});
    // The picture stands on its bottom edge at 70, so a print 500 high has its middle at 320, the
    // same point on which the card is centred.
    holder->add(make<Sprite>(picture), {.at = {print.width / 2, kLift}, .anchor = Anchor::Bottom, .scale = scale});
    decorate(holder);
    addPlatforms(holder);

    add(sprite("bg/bg_flower_bottom_left.png"), {.anchor = Anchor::BottomLeft, .scale = fit});
    add(sprite("bg/bg_flower_top_right.png"), {.at = topRight, .anchor = Anchor::TopRight, .scale = fit});
    add(closeButton(offer.onClose), {.at = topRight - Vec2{WindowUtil::scaleX, WindowUtil::scaleY} * 41, .scale = fit});
}

void SharePreview::addPlatforms(Node* holder) {
    constexpr float kSpacing = 146;
    const int count = std::ssize(m_offer.platforms);
    // Centres the row on the print: five buttons span 584, so the first is at 133 and the last at
    // 717.
    const float firstX = (kPrintWidth - kSpacing * (count - 1)) / 2;
    for (int i = 0; i < count; ++i) {
        const auto button =
            platformButton(m_offer.platforms[i],
                           {.fontSize = 20, .gap = 12, .color = Colors::White, .greysNameAlone = true}, m_offer.onPick);
        // A platform without a button leaves its place in the row empty, and `m_buttons` holds no
        // null for `onEnter` to run into.
        if (button)
            m_buttons.push_back(holder->add(button, {.at = {firstX + kSpacing * i, -10}, .scale = 1.8f, .opacity = 0}));
    }
}

// The buttons pop in from the moment the preview shows.
void SharePreview::onEnter() {
    m_shown.enter(*this, [this] {
        for (int i = 0; i < std::ssize(m_buttons); ++i) {
            // The buttons start at 0.1, 0.3, 0.5 seconds and so on, each shrinking from 1.8 to its
            // normal size as it fades in.
            const Action popIn = act::sequence(act::delay(0.1f + 0.2f * i),
                                               act::spawn(act::fadeIn(0.1), act::scaleTo(0.1, 1)).eased(ease::sineIn));
            m_buttons[i]->run(m_offer.buttonsClickIn ? act::sequence(popIn, act::call(playClick)) : popIn);
        }
    });
}
