/*
 * Lays out one row for another player, all of it in the constructor. Offline the row is just the
 * fan value, and the constructor returns early. Online it holds the icon, the amount and the limit
 * button, with a bankrupt mark beside them, and is moved as a whole for a seat on the right.
 */
#include "Result/Brief/BriefOtherPannel.h"

#include "Game/Model/TableModel.h"

BriefOtherPannel::BriefOtherPannel(const ResultRankVO& rank, PLAY_TYPE playType, bool online) {
    const auto stamp = result::brokeStamp(result::kBriefStamp);
    const Vec2 start{stamp->getWidth() / 2 + 20, 0};
    const int score = rank.getTotalScore();
    if (!online) {
        add(bitmapLabel(result::fanText(score), result::amountFont(score, playType)),
            {.at = start, .anchor = Anchor::Left});
        return;
    }

    // On the right of the table the row ends at the bankrupt mark instead of starting there.
    const bool isOnRight = playType == PLAY_TYPE::ErDingGuai || playType == PLAY_TYPE::TwoPlayer ||
                           model<TableModel>().getTopoSeat(rank.getRealSeat()) == SEAT::Right;
    add(stamp, {.at = {isOnRight ? 300 : 0, 0}, .visible = rank.getBust()});

    auto* row = add(make<Node>());
    const int change = rank.getMoneyChg();
    const auto* icon = row->add(sprite(result::kMoneyIcon), {.at = start, .anchor = Anchor::Left});
    const auto* money = row->add(bitmapLabel(result::moneyText(change), result::amountFont(change, playType)),
                                 {.at = result::rightOf(icon, 13), .anchor = Anchor::Left});
    if (result::showsTournamentScore(playType)) result::addTournamentScore(row, start - Vec2{0, 50}, score);
    m_limitButton = row->add(make<LimitButton>(isOnRight && playType != PLAY_TYPE::TwoPlayer ? 120 : 0),
                             {.at = result::rightOf(money, 20), .visible = rank.getMoneyState() != 0});

    // The limit button counts even while hidden, so the row lands in the same place with or
    // without it.
    const float width = icon->getWidth() + 20 + money->getWidth() + 13 + m_limitButton->getWidth() + 10;
    if (isOnRight) row->setX(stamp->getX() - width - stamp->getWidth());
}

void BriefOtherPannel::closeLimitPannel() {
    // Null after an offline build, which returns before the button is made.
    if (m_limitButton) m_limitButton->closeLimitPannel();
}
