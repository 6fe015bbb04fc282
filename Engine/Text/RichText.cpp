/*
 * Flows labels and other nodes into lines, one after another. Text is cut to the room left on the
 * last line, and each piece becomes a label that is both a child and an entry in its line.
 * Arranging then places the lines from the bottom up and sets the size, so it runs after each
 * change.
 */
#include "Engine/Text/RichText.h"

#include "Engine/Text/Label.h"
#include "Engine/Text/LineBreaker.h"

namespace engine {
namespace {

Size sizeOf(const std::vector<RefPtr<Node>>& line) {
    Size size;
    for (const auto& node : line) {
        const Rect box = node->getBoundingBox();
        size = {size.width + box.width, std::max(size.height, box.height)};
    }
    return size;
}

}  // namespace

RichText::RichText(float width, float lineGap) : m_width(width), m_lineGap(lineGap), m_lines(1) {
    setAnchor(Anchor::Center);
    setCascadeOpacity(true);
}

void RichText::addText(const std::string& text, float fontSize, Color color) {
    const auto font = systemFont(fontSize);
    for (std::string_view rest = text; !rest.empty();) {
        // A width of 0 or less would turn wrapping off, so a full line still asks for 1.
        const TextLine line = firstLine(rest, *font, m_width > 0 ? std::max(1.0f, roomLeft()) : 0);
        // Even a character too wide for the room comes back, so it is retried on a new line; an
        // empty line accepts it, which ends the loop.
        if (m_width > 0 && line.width > roomLeft() + 1 && !m_lines.back().empty()) {
            addLineBreak();
            continue;
        }
        // Without its line feed, or the label would gain an empty second line.
        append(label(std::string(rest.substr(0, line.bytes - line.endsInLineFeed)), fontSize, color));
        rest.remove_prefix(line.bytes);
        if (m_width > 0 && (!rest.empty() || line.endsInLineFeed)) addLineBreak();
    }
    arrange();
}

void RichText::addNode(const RefPtr<Node>& node) {
    if (!node) return;
    if (m_width > 0 && node->getBoundingBox().width > roomLeft() && !m_lines.back().empty()) addLineBreak();
    append(node);
    arrange();
}

void RichText::addLineBreak() {
    m_lines.emplace_back();
}

void RichText::clear() {
    removeAllChildren();
    m_lines.assign(1, {});
    arrange();
}

float RichText::roomLeft() const {
    return m_width - sizeOf(m_lines.back()).width;
}

void RichText::append(const RefPtr<Node>& node) {
    m_lines.back().push_back(node);
    add(node);
}

void RichText::arrange() {
    Size whole{m_width, 0};
    for (auto line = m_lines.rbegin(); line != m_lines.rend(); ++line) {
        // Empty lines at the bottom take no room; one between two lines of height 20 with a gap of
        // 4 gives 20 + 4 + 4 + 20 = 48.
        if (whole.height > 0) whole.height += m_lineGap;
        Vec2 corner{0, whole.height};
        for (const auto& node : *line) {
            const Rect box = node->getBoundingBox();
            node->setPosition(node->getPosition() + corner - box.origin());
            corner.x += box.width;
        }
        whole = {m_width > 0 ? m_width : std::max(whole.width, corner.x), whole.height + sizeOf(*line).height};
    }
    setSize(whole);
}

}  // namespace engine
