/*
 * Shows short messages that fade by themselves. The free functions pick a bar class and a tag, and
 * promptOn() finds that bar on the node or makes it, raises it and passes the text on. Each bar
 * sets its text and size first and then calls showFor(), which restarts the stay and the fade. A
 * finished bar is hidden rather than removed, so the next message reuses it.
 */
#include "UI/Overlays/Toast.h"

#include "App/Framework/View.h"

namespace {

// The tag is how a bar is found again, so different tags let a node hold one bar of each look at
// the same time.
constexpr int kGreenToastTag = 3003;
constexpr int kGreenBandTag = 3004;
constexpr int kBlackToastTag = 3005;

// A text on a background; both stay for a while and then fade.
class PromptBar : public Sprite {
public:
    // The timed actions run on the two parts and not on the bar, so they are stopped there;
    // otherwise an old fade would go on under the next text.
    void hide() {
        m_background->stopAllActions();
        m_label->stopAllActions();
        setVisible(false);
    }

protected:
    PromptBar(const RefPtr<Node>& background, const RefPtr<Label>& text)
        : Sprite("bg/bg_null.png"), m_background(add(background)), m_label(add(text)) {}

    // Expects the background to have its final size, from which the bar's size and the centre of
    // both parts follow. With 3 seconds the message is gone after 3.5, as the fade takes another
    // half second.
    void showFor(float seconds) {
        hide();
        setSize(m_background->getSize());
        for (Node* part : {m_background, static_cast<Node*>(m_label)}) {
            // Restores the opacity and visibility that an earlier fade took away.
            part->place({.at = getCenter(), .anchor = Anchor::Center, .opacity = 255, .visible = true});
            part->run(act::sequence(act::delay(seconds), act::fadeOut(0.5f), act::hide()));
        }
        setVisible(true);
    }

    Node* m_background;
    Label* m_label;
};

// The green toast, which grows with its text.
class PromptTextBar : public PromptBar {
public:
    PromptTextBar() : PromptTextBar(greenBackground(), label("", 30, Colors::Yellow), 50) {}

    // The bar never gets narrower than its background was at first. With a first width of 300, a
    // text of 200 needs only 250 and gets 300, while a text of 400 gets 450.
    void prompt(const std::string& text, float seconds) {
        m_label->setText(text);
        m_background->setSize(
            {std::max(m_label->getWidth() + kWidthMargin, m_minWidth), m_label->getHeight() + m_heightMargin});
        showFor(seconds);
    }

protected:
    static constexpr float kWidthMargin = 50;

    PromptTextBar(const RefPtr<Node>& background, const RefPtr<Label>& text, float heightMargin)
        : PromptBar(background, text), m_minWidth(background->getWidth()), m_heightMargin(heightMargin) {
        // A server's reason may be wider than the screen.
        m_label->setMaxLineWidth(WindowUtil::sizeDesign.width - 2 * kWidthMargin);
    }

private:
    static RefPtr<Node> greenBackground() {
        constexpr auto kImage = "bg/bg_tip_green.png";
        return nineSlice(kImage, {}, {imageSize(kImage).center() - Vec2{1, 1}, {2, 3}});
    }

    float m_minWidth;
    float m_heightMargin;
};

// Its least width comes from one sample character instead of a picture, so that the bar fits
// closely around short texts. If the character is 28 wide, the least width is 28 + 50 = 78.
struct PromptTextBlackBar : PromptTextBar {
    PromptTextBlackBar()
        : PromptTextBar(nineSlice("bg/bg_tip_black.png", label("正", 28)->getSize() + Size{kWidthMargin, 30}),
                        label("", 28), 30) {}
};

// The band of fixed size: one picture above its mirror image.
class PromptGreenTipBar : public PromptBar {
public:
    PromptGreenTipBar() : PromptBar(band(), label("", 36)) {}

    void prompt(const std::string& text, float seconds, float fontSize, Color color, bool outline) {
        m_label->setFontSize(fontSize);
        m_label->setText(text);
        m_label->setColor(color);
        if (outline) m_label->setOutline(color, 0);
        showFor(seconds);
    }

private:
    static RefPtr<Node> band() {
        constexpr auto kImage = "bg/bg_result_green_bottom.png";
        const Size half = imageSize(kImage);
        const auto band = make<Node>(Size{half.width, 2 * half.height});
        // The fade runs on the band as a whole and has to reach the two pictures inside it.
        band->setCascadeOpacity(true);
        // Both pictures meet at the middle line: this one stands on it, and the flipped one hangs
        // below it.
        band->add(sprite(kImage), {.at = band->getCenter(), .anchor = Anchor::Bottom});
        band->add(sprite(kImage), {.at = band->getCenter(), .anchor = Anchor::Top})->setFlippedY(true);
        return band;
    }
};

// The extra arguments go unchanged to the bar's prompt(), so their order has to match that of the
// Bar class.
template <class Bar, class... Arguments>
void promptOn(Node* node, int tag, Vec2 at, const std::string& text, Arguments... arguments) {
    if (!node) return;
    Bar* bar = node->getChildByTag<Bar>(tag);
    // The x of `at` is used only here; later calls read it back from the bar and take just the new
    // y.
    if (!bar) bar = node->add(make<Bar>(), {.at = at, .scale = WindowUtil::scaleFit, .tag = tag});
    // Checked after the lookup, so that an empty text can hide an earlier toast. On a node without
    // one, it leaves a new bar that is hidden.
    if (text.empty()) return bar->hide();

    // Added anew, it also comes above a waiting layer of the same z that went up since the last toast.
    node->add(bar, {.at = {bar->getX(), at.y}, .z = engine::kTopZ});
    bar->prompt(text, arguments...);
}

}  // namespace

void toast(const std::string& text, float seconds) {
    toastAt(WindowUtil::sizeDesign.height / 2, text, seconds);
}

void toastAt(float designY, const std::string& text, float seconds) {
    // The test keeps an empty text away from promptText(), where it would hide the toast now
    // showing. With a scaleY of 1.5, a design height of 360 becomes 540.
    if (!text.empty()) promptText(runningScene(), designY * WindowUtil::scaleY, text, seconds, windowSize().width / 2);
}

void promptText(Node* node, float y, const std::string& text, float seconds, float x) {
    promptOn<PromptTextBar>(node, kGreenToastTag, {x, y}, text, seconds);
}

void promptBlackText(Node* node, float y, const std::string& text, float seconds, float x) {
    promptOn<PromptTextBlackBar>(node, kBlackToastTag, {x, y}, text, seconds);
}

void promptGreenText(Node* node, float y, const std::string& text, float fontSize, Color color, bool outline,
                     float seconds, float x) {
    promptOn<PromptGreenTipBar>(node, kGreenBandTag, {x, y}, text, seconds, fontSize, color, outline);
}

void promptTextHide() {
    if (auto* bar = runningScene()->getChildByTag<PromptBar>(kGreenToastTag)) bar->hide();
}
