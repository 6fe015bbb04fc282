/*
 * A single shared node shows queued texts one at a time. The first text puts the node into the
 * running scene, each finished text starts the next, and the last one takes the node out again.
 */
#include "Welfare/Rewards/GetAwardDropDownTip.h"

#include "App/Util/MusicUtil.h"
#include "UI/Palette.h"

namespace {

constexpr auto kBarImage = "bg/bg_top_bar_tip.png";
constexpr float kSlideTime = 0.5f;
constexpr float kStayTime = 5;

}  // namespace

GetAwardDropDownTip* GetAwardDropDownTip::getInstance() {
    return Singleton<GetAwardDropDownTip>::getInstance();
}

void GetAwardDropDownTip::showDropDownTip(const std::string& text) {
    m_texts.push_back(text);
    // More than one text means that a bar is already showing, and onTextGone will reach this one
    // in turn.
    if (m_texts.size() > 1) return;
    runningScene()->add(this, {.z = engine::kTopZ - 1});
    showFirstText();
}

void GetAwardDropDownTip::showFirstText() {
    util::MusicUtil::PlayEffectMusic("music/sfx_get_money.mp3");
    const auto text = label(m_texts.front(), 28, Palette::Gold);
    const float height = imageSize(kBarImage).height;
    // Anchored by its bottom to the window's top edge, the bar starts just out of sight.
    const Vec2 hidden = windowSize().at(Anchor::Top);

    Node* bar = add(nineSlice(kBarImage, Size{text->getWidth() + 160, height}, {60, 0, 23, height}),
                    {.at = hidden, .anchor = Anchor::Bottom, .scale = WindowUtil::scaleFit});
    bar->add(text, {.at = bar->getCenter() + Vec2{0, 5}});
    // Slides down by its scaled height, stays and slides back: 0.5 + 5 + 0.5 = 6 seconds for a
    // text.
    bar->run(act::sequence(act::moveTo(kSlideTime, hidden - Vec2{0, height * WindowUtil::scaleFit}),
                           act::delay(kStayTime), act::moveTo(kSlideTime, hidden),
                           act::call([this] { onTextGone(); })));
}

void GetAwardDropDownTip::onTextGone() {
    removeAllChildren();
    // The shown text leaves the queue only now, since its presence is what keeps showDropDownTip
    // from adding the node twice.
    m_texts.pop_front();
    if (m_texts.empty()) return removeFromParent();
    showFirstText();
}
