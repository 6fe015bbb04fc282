/*
 * Stacks the paragraphs from the last to the first, because y grows upwards and the last one
 * stands at 0.
 */
#include "Hall/Help/TextStack.h"

#include <ranges>

RefPtr<Node> textStack(const std::vector<Paragraph>& paragraphs, float fontSize, float width) {
    constexpr float kGap = 10;
    const auto stack = make<Node>();
    float y = 0;
    for (const auto& [text, color] : paragraphs | std::views::reverse) {
        auto* line = stack->add(label(text, fontSize, color), {.at = {0, y}, .anchor = Anchor::BottomLeft});
        // The width must be set before the height is read, as wrapping decides the height.
        line->setDimensions(width);
        line->setAlignment(TextAlign::Left);
        // The size is taken before the gap is added, so none is left above the top: heights of 30
        // and 60, from the bottom up, put the second at 40 and make the stack 100 high.
        stack->setSize({width, y + line->getHeight()});
        y = stack->getHeight() + kGap;
    }
    return stack;
}
