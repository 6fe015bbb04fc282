#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

// Coloured texts and nodes that flow left to right like words, standing on the bottom of their line. The content size
// follows at once. Children inherit the opacity.
class RichText : public Node {
public:
    // With a width the lines wrap there and it is the content width; with 0 there is one line.
    explicit RichText(float width = 0, float lineGap = 0);

    void addText(const std::string& text, float fontSize, Color color = Colors::White);
    void addNode(const RefPtr<Node>& node);
    void addLineBreak();
    void clear();

    int getLineCount() const { return static_cast<int>(m_lines.size()); }

private:
    float roomLeft() const;
    void append(const RefPtr<Node>& node);
    void arrange();

    float m_width;
    float m_lineGap;
    std::vector<std::vector<RefPtr<Node>>> m_lines;
};

}  // namespace engine
