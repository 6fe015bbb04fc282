#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/RichTextRecords.h"

// A marquee: rolls a rich text line by line through a one-line window centred on its position.
class SingleLine : public Node {
public:
    // `onEnd` runs when a text has rolled through.
    SingleLine(float width, float fontSize, std::function<void()> onEnd = {});

    // Replaces the text that is rolling.
    void showText(const std::vector<QYRICHTEXT>& elements);

private:
    float m_width;
    float m_fontSize;
    float m_lineHeight;
    std::function<void()> m_onEnd;
    Node* m_window;
};
