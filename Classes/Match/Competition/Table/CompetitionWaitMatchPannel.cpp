/*
 * Shows the title of a tournament, how many players have joined and how many are still needed, and
 * the prizes by place. The prizes are laid out once in the constructor, while updatePlayerNum()
 * can be called again whenever the numbers change.
 */
#include "Match/Competition/Table/CompetitionWaitMatchPannel.h"

#include "Engine/Widgets/ScrollView.h"
#include "Match/Competition/Table/PrizeRows.h"
#include "Match/Model/CompetitionModel.h"
#include "UI/Widgets/LabelRow.h"

// m_players is added to m_background, so m_background must stay declared before it: members are
// initialised in the order of their declaration.
CompetitionWaitMatchPannel::CompetitionWaitMatchPannel(const QYCOMPETITIONCFG& competition, int joined, int total)
    : m_background(add(nineSlice("competition/bg_rank_scroll_rect.png", Size{700, 380}))),
      m_players(m_background->add(make<Node>(), {.at = {0, 34}})) {
    m_background->add(sprite("competition/bg_title_tile_star.png"), {.at = {350, 403}, .anchor = Anchor::Bottom});
    m_background->add(sprite("bg/bg_decorate_title_red.png"), {.at = {350, 385}});
    m_background->add(label(competition.title, 42), {.at = {350, 395}});
    updatePlayerNum(joined, total);
    if (competition.reward.empty()) {
        m_background->add(sprite("competition/bg_load_green.png"), {.at = m_background->getCenter()});
        return;
    }
    auto* list =
        m_background->add(make<engine::ListView>(Size{600, 256}, engine::Axis::Vertical, 10), {.at = {50, 75}});
    int rank = 0;
    for (const QYCOMPETITIONCOSTCFG& prizes : competition.reward) list->append(make<AwardRankItem>(prizes, ++rank));
}

// Rebuilds the whole line, since new numbers change the widths. With 3 of 8 joined it shows 3 and
// 5; joined must not exceed total, or the second number turns negative.
void CompetitionWaitMatchPannel::updatePlayerNum(int joined, int total) {
    constexpr float kGap = 5;
    const auto count = [](int players) { return label(std::to_string(players), 36, Palette::Gold); };
    const auto last = label("人即可开始", 30);
    m_players->removeAllChildren();
    LabelRow(m_players, {})
        .add(label("已报名", 30))
        .add(count(joined), kGap)
        .add(label("人，还需", 30), kGap)
        .add(count(total - joined), kGap)
        .add(last, kGap);
    // The row is built from x = 0 and centred afterwards by its last label: if that ends at 400,
    // the row moves to (700 - 400) / 2 = 150.
    m_players->setX((m_background->getWidth() - last->getBoundingBox().right()) / 2);
}

// The mark sits at 580 / 7, about 83, and the text at about 128; its width of 430 then ends near
// 558, inside the 580 wide row.
AwardRankItem::AwardRankItem(const QYCOMPETITIONCOSTCFG& prizes, int rank) : Node({600, 76}) {
    constexpr auto kImage = "competition/bg_yellowgreen_round.png";
    const Size size{580, imageSize(kImage).height};
    auto* row = add(nineSlice(kImage, size), {.at = getCenter()});
    const Vec2 markAt{size.width / 7, size.height / 2};
    row->add(competition::placeMark(rank, Palette::Brown), {.at = markAt});
    row->add(competition::rollingText(label(CompetitionModel::getConditionDes(prizes, true), 28, Palette::Brown), 430),
             {.at = markAt + Vec2{45, 0}});
}
