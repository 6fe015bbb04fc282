/*
 * Shows a text bubble, an animated expression or a change of charm. The bubble keeps a single
 * container that is reset and reused, so a new message cuts off the one on display. A new
 * expression likewise replaces the old one. Charm changes get a holder each and may overlap.
 */
#include "Social/Chat/SeatChatViews.h"

#include <algorithm>

#include "App/Config/ChatTables.h"
#include "App/Util/TextLayout.h"
#include "Engine/Graphics/ImageCache.h"
#include "Shared/Records/TableRecords.h"
#include "UI/Palette.h"

namespace {

constexpr float kFontSize = 26;
constexpr float kBubbleHeight = 60;

float widthOf(const std::string& text) {
    return label(text, kFontSize)->getWidth();
}

}  // namespace

// At the right seat the bubble hangs by its right edge and grows leftwards, and its picture is
// mirrored to match.
ChatActionText::ChatActionText(int seat) : m_growsLeft(seat == SEAT::Right) {
    m_container =
        add(make<Node>(), {.anchor = m_growsLeft ? Anchor::Right : Anchor::Left, .scale = WindowUtil::scaleFit});
}

void ChatActionText::resetChatInfo() {
    m_container->stopAllActions();
    m_container->removeAllChildren();
    m_container->setPosition({});
    m_container->setSize({});
}

void ChatActionText::popChatInfo(const std::string& text, bool isPhrase) {
    resetChatInfo();
    const float textWidth = widthOf(text);
    // A phrase gets its full width on one line, while the width of typed text is held between
    // those of the two rows of 正.
    const float width =
        isPhrase ? textWidth : std::clamp(textWidth, widthOf("正正"), widthOf("正正正正正正正正正正正正正正正"));
    const Size size{width + 40, kBubbleHeight};
    auto* bubble = m_container->add(nineSlice("bg/bg_chat_bubble.png", size, {52, 24, 1, 1}), {.at = size.center()});
    if (m_growsLeft) bubble->setScaleX(-1);

    auto lines = textWidth > width ? getCertainWidthTexts(text, width - 10, kFontSize) : std::vector{text};
    // Text beyond the second line isn't shown.
    if (lines.size() > 2) lines.resize(2);
    addLines(lines, size.width, std::min(textWidth, width));

    m_container->setSize(size);
    // Without this the fades would change the container's opacity and leave the bubble and its
    // text as they are.
    EffectUtil::setEnableRecursiveCascading(m_container, true);
    // An earlier run may have ended hidden, so visibility is set again here.
    m_container->place({.at = {0, -10}, .opacity = 150, .visible = true});
    // Two lines get 4 seconds instead of 3, since the second scrolls in only after 1.5.
    m_container->run(act::sequence(act::spawn(act::fadeIn(0.2f), act::moveTo(0.2f, {})),
                                   act::delay(lines.size() > 1 ? 4 : 3), act::fadeOut(0.1f), act::hide()));
}

void ChatActionText::addLines(const std::vector<std::string>& lines, float bubbleWidth, float textWidth) {
    const float height = label("正", kFontSize)->getHeight();
    Vec2 at{(bubbleWidth - textWidth) / 2, (kBubbleHeight - 10 - height) / 2 + 8};
    // The window is one line high, so a second line waits unseen below it until both move up by
    // that height.
    auto* window = m_container->add(make<engine::ClipRect>(Rect{0, at.y, bubbleWidth - 10, height}));
    for (const std::string& line : lines) {
        auto* text = window->add(label(line, kFontSize, Palette::Brown), {.at = at, .anchor = Anchor::BottomLeft});
        if (lines.size() > 1) text->run(act::sequence(act::delay(1.5f), act::moveBy(0.3f, {0, height})));
        at.y -= height;
    }
}

void ChatActionExp::runExpAction(int id) {
    if (!config::isValidChatExp(id)) return;
    removeAllChildren();
    std::vector<engine::SpriteFrame> frames;
    {
        // The sheet is decoded off the game's thread the first time; the animation starts at once and shows when it
        // is in, a frame or two later.
        const engine::ImageCache::Deferral sheet;
        for (int number = 1; number <= config::getChatExpFrames(id); ++number) {
            const auto frame =
                util::GetFrameFromPlist(engine::format("exp_%02d_%d.png", id - config::kFirstChatExp + 1, number));
            if (frame.image) frames.push_back(frame);
        }
    }
    // With no usable frame there is nothing to play, and front() needs at least one.
    if (frames.empty()) return;
    // Five rounds at 0.1 seconds a frame: 8 frames would play for 4 seconds.
    add(make<Sprite>(frames.front()), {.at = config::getChatExpPos(id), .scale = 0.7f})
        ->run(act::sequence(act::repeat(act::animate(frames, 0.1f), 5), act::removeSelf()));
}

void CharmChangeAcion::runCharmAction(int change) {
    if (change == 0) return;
    constexpr auto kFont = "fonts/common_fnt_14.fnt";
    auto* holder = add(make<Node>(), {.visible = false});
    const Node* sign =
        holder->add(bitmapLabel(change > 0 ? "+" : "-", kFont), {.at = {0, 21}, .anchor = Anchor::Left, .scale = 0.8f});
    // The value is widened before std::abs, since the lowest int has no positive counterpart in an
    // int.
    holder->add(bitmapLabel(std::to_string(std::abs(std::int64_t{change})), kFont),
                {.at = {sign->getWidth() - 3, 19}, .anchor = Anchor::Left, .scale = 0.8f});
    holder->add(sprite("icon/icon_charm.png"), {.at = {-5, 20}, .anchor = Anchor::Right, .scale = 0.7f});
    holder->run(act::sequence(act::delay(3), act::show(), act::moveBy(0.5f, {0, 30}).eased(ease::in(5)), act::delay(1),
                              act::removeSelf()));
}
