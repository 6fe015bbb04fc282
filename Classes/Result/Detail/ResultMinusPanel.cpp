/*
 * Builds the whole bubble in the constructor: every other seat gets a column headed by its
 * nickname, and getScoreMinusDescribe supplies the lines below it. The texts are laid out first
 * because they decide the height. Only then is the node sized and the frame drawn, since initFrame
 * reads that size.
 */
#include "Result/Detail/ResultMinusPanel.h"

#include "Result/Common/RulesBubble.h"
#include "Result/Detail/DetailLayout.h"
#include "Result/Detail/ScoreTexts.h"
#include "UI/Palette.h"

namespace {
constexpr float kLineHeight = 27;
constexpr float kFirstLineDepth = 65;
}  // namespace

ResultMinusPanel::ResultMinusPanel(const ResultRankVO& own, const ResultVO& hand, PLAY_TYPE playType) {
    const DetailLayout::Columns layout = detailLayoutOf(playType).columns;
    const int seats = std::ssize(hand.getResultRanks());
    float height = layout.height;

    // Hangs from the top edge, so that what is in it rises as the bubble grows. A lone line is not, and stays behind.
    auto* hanging = add(make<Node>());
    // Moves on only after a seat that is shown, so the player's own seat leaves no gap between
    // columns.
    float left = 0;
    for (int seat = 0; seat < seats; ++seat) {
        const ResultRankVO* other = hand.getRankVO(seat);
        if (!other || seat == own.getRealSeat()) continue;

        const float middle = left + layout.width / 2;
        hanging->add(label(other->getPlayerInfo().nickName, layout.fontSize, Palette::Brown), {.at = {middle, -23}});
        const auto lines = result::getScoreMinusDescribe(hand, own, *other, playType);
        // A verdict without a sum is centred in its column, as there is no value to set against
        // the right edge.
        if (lines.size() == 1 && lines.front().value.empty()) {
            add(label(lines.front().name, layout.fontSize, Palette::Brown), {.at = {middle, height - kFirstLineDepth}});
        } else {
            float y = -kFirstLineDepth;
            for (const auto& [name, value] : lines) {
                hanging->add(label(name, layout.fontSize, Palette::Brown),
                             {.at = {left + layout.nameX, y}, .anchor = Anchor::Left});
                hanging->add(label(value, layout.fontSize, Palette::DarkRed),
                             {.at = {left + layout.valueX, y}, .anchor = Anchor::Right});
                // Keeps a line's height free below the lowest line. At a height of 120 the lines
                // at -65 and -92 fit, but -119 would leave 1, so the height becomes 147. The
                // height is shared, so a short column never shrinks it.
                if (height + y < kLineHeight) height += kLineHeight;
                y -= kLineHeight;
            }
        }
        left += layout.width;
    }

    // The children's negative heights count from the top edge only once the node sits at the final
    // height.
    hanging->setY(height);
    setSize({layout.width * (seats - 1), height});
    initFrame(seats - 1, layout.width);
}

void ResultMinusPanel::initFrame(int columnCount, float columnWidth) {
    const auto [width, height] = getSize();
    auto* frame = add(nineSlice(RulesBubble::kBackground, getSize()), {.anchor = Anchor::BottomLeft, .z = -1});
    frame->add(sprite(RulesBubble::kArrow), {.at = {width, height - 44}, .anchor = Anchor::Left});
    frame->add(nineSlice(RulesBubble::kRule, Size{width - 24, 1}), {.at = {width / 2, height - 40}});
    for (int column = 1; column < columnCount; ++column) {
        frame->add(nineSlice(RulesBubble::kRule, Size{1.1, height - 24}), {.at = {column * columnWidth, height / 2}});
    }
}
