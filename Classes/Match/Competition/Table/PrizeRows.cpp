/*
 * Builds two pieces for lists of places: a cup or number, and a clipped text that scrolls when it
 * is too wide.
 */
#include "Match/Competition/Table/PrizeRows.h"

#include "Match/Competition/CompetitionWidgets.h"

namespace competition {

RefPtr<Node> placeMark(int place, Color color, float cupScale) {
    const auto mark = cup(place);
    if (!mark) return label(std::to_string(place), 28, color);
    mark->setScale(cupScale);
    return mark;
}

RefPtr<Node> rollingText(const RefPtr<Label>& text, float width) {
    constexpr float kSpeed = 50;
    constexpr float kPause = 2;
    const auto window = make<engine::ClipRect>(Size{width, text->getHeight()});
    window->setAnchor(Anchor::Left);
    window->add(text, {.anchor = Anchor::BottomLeft});
    // A text 300 wide in a window of 200 moves 100 to the left in 2 seconds, rests, jumps back and
    // rests again.
    if (const float hidden = text->getWidth() - width; hidden > 0) {
        text->run(act::forever(act::sequence(act::moveBy(hidden / kSpeed, {-hidden, 0}), act::delay(kPause),
                                             act::place({}), act::delay(kPause))));
    }
    return window;
}

}  // namespace competition
