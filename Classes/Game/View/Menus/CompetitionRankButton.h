#pragma once

#include "UI/Kit.h"

// The player's place in a tournament; a tap asks for the whole list. Anchored at (0, 0).
class CompetitionRankButton : public Node {
public:
    static constexpr int kUnranked = -1;

    CompetitionRankButton() { build("", 132); }

    void updateLabel(int rank, int count);

private:
    void build(const std::string& text, float width);
};
