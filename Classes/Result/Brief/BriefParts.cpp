/*
 * Turns amounts and scores into signed text, picks their fonts, and runs the button that toggles
 * the rules bubble. The helpers keep no state of their own; the button keeps its bubble in a slot,
 * which tells a click whether to open or to close.
 */
#include "Result/Brief/BriefParts.h"

#include "App/Util/NumberText.h"
#include "Game/Model/OnlineModel.h"
#include "Result/Common/RulesBubble.h"

namespace result {

const char* amountFont(int amount, PLAY_TYPE playType) {
    if (amount >= 0 && playType == PLAY_TYPE::TwoPlayer) return "fonts/common_fnt_12.fnt";
    return signFont(amount);
}

std::string moneyText(int change, int deposited) {
    // Widened first, since the absolute value of the lowest int does not fit an int. A change of
    // -500 with 200 deposited gives a minus and 300; a deposit above the change stops at 0.
    const std::int64_t left = std::max<std::int64_t>(std::abs(std::int64_t{change}) - deposited, 0);
    return (change < 0 ? "-" : "+") + util::getCalculateMoney(left, UNIT_TYPE::Yi);
}

std::string fanText(int score) {
    return engine::format("番值 %s番", signedText(score));
}

bool showsTournamentScore(PLAY_TYPE playType) {
    return playType != PLAY_TYPE::TwoPlayer && model<OnlineModel>().getRoomType() == RoomType::Competition;
}

Node* addTournamentScore(Node* parent, Vec2 at, int score) {
    const auto* icon =
        parent->add(sprite("competition/icon_competition_score.png"), {.at = at, .anchor = Anchor::Left});
    return parent->add(bitmapLabel(signedText(score), signFont(score)),
                       {.at = rightOf(icon, 13), .anchor = Anchor::Left});
}

}  // namespace result

LimitButton::LimitButton(float shift) {
    const auto button =
        pictureButton("button/btn_result_limit.png", withClick([this, shift] { onLimitMenuClick(shift); }));
    // The size has to be set before getCenter() places the button by it.
    setSize(button->getSize());
    setAnchor(Anchor::Center);
    add(button, {.at = getCenter()});
}

void LimitButton::onLimitMenuClick(float shift) {
    if (m_bubble) return closeLimitPannel();
    const auto bubble = RulesBubble::limitedLiability();
    bubble->pointUp(shift);
    m_bubble.show(this, bubble, {.at = {getWidth() / 2 - shift, -10}, .anchor = Anchor::Top});
}
