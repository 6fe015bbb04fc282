/*
 * Builds a rich text just below a clipping window and moves it up with one chain of actions.
 * showText() lays out the elements, swaps them for the text in the window and works out from the
 * height how many lines have to pass. Each line rests in the window before the next takes its
 * place, and the end callback closes the chain.
 */
#include "UI/RichText/SingleLine.h"

#include "Engine/Text/RichText.h"
#include "UI/RichText/RichCustomNode.h"

namespace {

constexpr float kSideRoom = 30;
constexpr float kLineGap = 1;
constexpr float kRollTime = 1;
constexpr float kRestTime = 2;

// A picture must not make its line taller than the window, or the lines after it would stop askew.
RefPtr<Node> fitted(const RefPtr<Node>& picture, float lineHeight) {
    if (picture && picture->getHeight() > lineHeight) picture->setScale(lineHeight / picture->getHeight());
    return picture;
}

}  // namespace

SingleLine::SingleLine(float width, float fontSize, std::function<void()> onEnd)
    : m_width(width),
      m_fontSize(fontSize),
      m_lineHeight(label("label", fontSize)->getHeight()),
      m_onEnd(std::move(onEnd)) {
    m_window = add(
        make<engine::ClipRect>(Rect{-width / 2 - kSideRoom, -m_lineHeight / 2, width + 2 * kSideRoom, m_lineHeight}));
}

void SingleLine::showText(const std::vector<QYRICHTEXT>& elements) {
    const auto text = make<engine::RichText>(m_width, kLineGap);
    for (const auto& element : elements) {
        const bool isName = element.type == RICH_ELEMENT_TYPE::Custom && element.customType == RICH_CUSTOM_TYPE::Player;
        if (element.type == RICH_ELEMENT_TYPE::Text || isName) text->addText(element.text, m_fontSize, element.color);
        if (element.type == RICH_ELEMENT_TYPE::Picture) text->addNode(fitted(richPicture(element.image), m_lineHeight));
    }
    m_window->removeAllChildren();
    m_window->add(text, {.at = {0, -m_lineHeight / 2}, .anchor = Anchor::Top});

    const int lineCount = std::lround(text->getHeight() / (m_lineHeight + kLineGap));
    const Action nextLine = act::sequence(act::delay(kRestTime), act::moveBy(kRollTime, {0, m_lineHeight + kLineGap}));
    text->run(
        act::sequence(act::moveBy(kRollTime, {0, m_lineHeight}), act::repeat(nextLine, lineCount), act::call(m_onEnd)));
}
