#pragma once

#include "App/Framework/ViewSlot.h"
#include "Result/Common/ResultParts.h"
#include "Result/Model/ResultVO.h"

// What the own and the other panels of the brief result both show.
namespace result {

inline constexpr auto kMoneyIcon = "icon/icon_money_middle.png";
inline constexpr Stamp kBriefStamp{.scale = 1.5f, .delay = 0.8f, .slide = {10, -5}};

// The two-player table has a gain font of its own.
const char* amountFont(int amount, PLAY_TYPE playType);
// The change with its sign, made smaller by what has been `deposited` of it.
std::string moneyText(int change, int deposited = 0);
std::string fanText(int score);

// Only the tables of three or four show a tournament score.
bool showsTournamentScore(PLAY_TYPE playType);
// Adds the icon, with its left end at `at`, and the score, which it gives back.
Node* addTournamentScore(Node* parent, Vec2 at, int score);

}  // namespace result

// Opens and closes the limited-liability rules under itself, moved `shift` to the left.
class LimitButton : public Node {
public:
    explicit LimitButton(float shift = 0);

    void closeLimitPannel() { m_bubble.remove(); }

private:
    void onLimitMenuClick(float shift);

    ViewSlot<Node> m_bubble;
};
