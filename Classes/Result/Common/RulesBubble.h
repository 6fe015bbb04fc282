#pragma once

#include "App/Framework/View.h"

// A speech bubble with a title over a few lines of rules. Its arrow points right, from three quarters of its height.
class RulesBubble : public NineSlice {
public:
    static constexpr auto kBackground = "bg/bg_result_minus_bg.png";
    static constexpr auto kArrow = "bg/bg_result_minus_arrow.png";
    static constexpr auto kRule = "bg/bg_palm_line.png";

    // Both distances are measured down from the top edge.
    struct Layout {
        Size size{450, 200};
        float rule = 43;
        float firstLine = 65;
    };

    RulesBubble(const std::string& title, const std::vector<std::string>& lines, const Layout& layout);

    // Why a player won or lost fewer beans than the score is worth.
    static RefPtr<RulesBubble> limitedLiability();

    // Moves the arrow to the top edge, `offset` right of the middle.
    void pointUp(float offset);

private:
    Node* m_arrow;
};
