/*
 * Draws a tournament rank as a button as wide as its text needs; every update measures the new
 * text, throws the old children away and builds them again.
 */
#include "Game/View/Menus/CompetitionRankButton.h"

#include "Shared/Events/CompetitionEvents.h"

namespace {

constexpr auto kCup = "competition/bg_rank_cup.png";
constexpr float kScale = 0.75f;

RefPtr<Label> caption() {
    return label("排名", 22);
}

RefPtr<Label> rankLabel(const std::string& text) {
    return bitmapLabel(text, "fonts/common_fnt_7.fnt");
}

}  // namespace

void CompetitionRankButton::updateLabel(int rank, int count) {
    // Among 50 players, rank 3 reads "3/50" and kUnranked reads "--/50".
    const std::string text = rank == kUnranked ? engine::format("--/%d", count) : engine::format("%d/%d", rank, count);
    // The cup and the number are measured at full size but drawn at kScale, so their widths are
    // scaled here; the caption is drawn unscaled and counts in full.
    build(text, (imageSize(kCup).width + rankLabel(text)->getWidth()) * kScale + caption()->getWidth() + 10);
}

void CompetitionRankButton::build(const std::string& text, float width) {
    removeAllChildren();
    // Must precede the button, whose skin and middle line are taken from this size.
    setSize({width, 47});
    const float middle = getCenter().y;

    const auto skin = [this] { return nineSlice("competition/btn_competition_rank.png", getSize()); };
    auto* button = add(lookButton(skin, withClick([] { dispatchEvent(NTF_COMPETITION_RANK_SHOW); })),
                       {.at = {0, middle}, .anchor = Anchor::Left, .scale = 0.94f});
    button->add(sprite(kCup), {.at = {0, middle}, .scale = kScale});
    const float right = button->add(caption(), {.at = {50, middle}})->getBoundingBox().right();
    button->add(rankLabel(text), {.at = {right + 5, middle}, .anchor = Anchor::Left, .scale = kScale});
}
