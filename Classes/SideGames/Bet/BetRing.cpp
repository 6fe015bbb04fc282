/*
 * Lays out sixteen prize cells and runs a highlight over them, first to reveal the prizes and then
 * to spin to the won one. Cells are counted clockwise, and a spin counts its steps on past
 * sixteen, with `positionOf` folding them back onto the ring. `updateItems` must have filled the
 * cells before `startSpin` can find a prize. `m_wonIndex` links the phases: it is the target of
 * one spin, the start of the next and the cell that `showWon` pulses.
 */
#include "SideGames/Bet/BetRing.h"

#include <algorithm>

#include "App/Framework/AppModel.h"
#include "App/Util/MusicUtil.h"
#include "Shop/Model/PropModel.h"
#include "SideGames/Bet/BetTiming.h"
#include "SideGames/Model/BetModel.h"
#include "SideGames/PrizeText.h"
#include "UI/Widgets/PropIcon.h"

namespace {

constexpr float kRevealInterval = 0.05f;
constexpr int kFullLaps = 4;
constexpr std::uint8_t kTrailAlphas[]{204, 153, 89};
constexpr Color kCellColors[]{{187, 27, 137}, {154, 13, 114}};

// Clockwise from the top left.
constexpr Vec2 kPositions[kBetCellCount]{{0, 0},      {100, 0},    {200, 0},    {300, 0},    {400, 0},    {500, 0},
                                         {600, 0},    {600, -100}, {600, -200}, {500, -200}, {400, -200}, {300, -200},
                                         {200, -200}, {100, -200}, {0, -200},   {0, -100}};

Vec2 positionOf(int step) {
    // Adding one lap keeps the index from going negative for the trail: at step 0 the third
    // trailing square asks for -3 and gets cell 13.
    return kPositions[(step + kBetCellCount) % kBetCellCount];
}

RefPtr<Node> square(Color color) {
    const auto shape = make<engine::DrawNode>();
    shape->fillRect({-50, -50, 100, 100}, color);
    return shape;
}

}  // namespace

BetItem::BetItem(const QYBETITEM& prize) {
    add(make<PropIcon>(model<PropModel>().getPropInfo(prize.id)),
        {.at = {0, 13}, .anchor = Anchor::Center, .scale = 0.6f});
    m_count = add(label("×" + util::formatNumber(prize.num), 22), {.at = {0, -35}});
    setVisible(false);
}

void BetItem::onStart() {
    onOver(false);
    // The pulse may be stopped while shrunk, hence the return to full scale.
    stopAllActions();
    setScale(1);
}

void BetItem::onBeted(bool won) {
    onStart();
    onOver(won);
    if (won) run(act::forever(act::sequence(act::scaleTo(0.15f, 0.8f), act::scaleTo(0.2f, 1), act::delay(0.3f))));
}

BetRing::BetRing() {
    constexpr auto kPanel = "bet/bg_dark_blue_gradient.png";
    add(nineSlice(kPanel, Size{500, 100}, {imageSize(kPanel).center() - Vec2{1, 1}, Size{3, 3}}), {.at = {300, -100}});
    add(sprite("bet/bg_blue_light.png"), {.at = {100, -50}, .anchor = Anchor::TopLeft});
    // Sixteen is even, so the two colours still alternate where the last cell meets the first.
    for (int cell = 0; cell < kBetCellCount; ++cell) add(square(kCellColors[cell % 2]), {.at = positionOf(cell)});

    m_highlight = add(square(Palette::Yellow), {.visible = false});
    for (std::size_t i = 0; i < m_trail.size(); ++i) {
        Color color = Palette::Yellow;
        color.a = kTrailAlphas[i];
        m_trail[i] = add(square(color), {.visible = false});
    }
    // Added last, so that the prizes are drawn above the highlight and its trail.
    m_itemLayer = add(make<Node>());
}

void BetRing::updateItems(std::vector<int> seqs, Callback onRevealed) {
    m_seqs = std::move(seqs);
    m_onRevealed = std::move(onRevealed);
    m_wonIndex.reset();
    m_highlight->setVisible(false);
    m_itemLayer->removeAllChildren();
    // These pointers refer to the children just removed, so both lists have to be emptied
    // together.
    m_items.clear();
    for (int cell = 0; cell < std::ssize(m_seqs); ++cell) {
        const QYBETITEM prize = model<BetModel>().getBetItem(m_seqs[cell]);
        m_items.push_back(m_itemLayer->add(make<BetItem>(prize), {.at = positionOf(cell)}));
    }
    m_revealed = 0;
    tick(&BetRing::twinkleItem, kRevealInterval);
}

void BetRing::twinkleItem() {
    // Sixteen ticks light the cells in turn, and the next one ends the reveal and calls back.
    if (m_revealed == kBetCellCount) {
        unTick(&BetRing::twinkleItem);
        m_highlight->setVisible(false);
        return m_onRevealed();
    }
    m_highlight->place({.at = positionOf(m_revealed), .visible = true});
    if (m_revealed == 0 && !model<BetModel>().isHidden())
        util::MusicUtil::PlayEffectMusic("music/bet/sfx_bet_fresh.mp3");
    // With fewer prizes than cells the highlight still goes all the way round.
    if (m_revealed < std::ssize(m_items)) m_items[m_revealed]->onTwinkle();
    ++m_revealed;
}

bool BetRing::startSpin(int seq, Callback onStopped) {
    const auto cell = std::ranges::find(m_seqs, seq);
    if (cell == m_seqs.end()) return false;

    const int target = static_cast<int>(cell - m_seqs.begin());
    const int spinFrom = m_wonIndex.value_or(0);
    // The run is at least four full laps and always goes forward. From cell 3 to cell 5 it ends at
    // 5 + 64 = 69, after 66 steps; from 5 to 3 it needs a fifth lap and ends at 3 + 80 = 83, after
    // 78.
    const int spinTo = target + kBetCellCount * (target >= spinFrom ? kFullLaps : kFullLaps + 1);
    // Changed only after `spinFrom` has been read from it. The prize is not coloured until the run
    // ends.
    m_wonIndex = target;
    for (BetItem* item : m_items) item->onStart();
    m_highlight->place({.at = positionOf(spinFrom), .visible = true});

    const Action turn = act::tween(kBetSpinSeconds, [=, this](float done) {
        onGridUpdate(std::lerp(static_cast<float>(spinFrom), static_cast<float>(spinTo), done), spinFrom, spinTo);
    });
    // Drops a spin still under way, along with its `onStopped`.
    stopAllActions();
    run(act::sequence(turn.eased(ease::inOut(2)), act::call([this] { onGridTimerEnd(); }), act::call(onStopped)));
    return true;
}

// The trail grows over the first cells of the run and shrinks away before its end.
void BetRing::onGridUpdate(float counter, int spinFrom, int spinTo) {
    // Rounds to the nearest cell, so the highlight jumps from cell to cell instead of gliding.
    const int step = static_cast<int>(counter + 0.5f);
    m_highlight->setPosition(positionOf(step));
    for (int behind = 1; behind <= std::ssize(m_trail); ++behind) {
        m_trail[behind - 1]->place(
            {.at = positionOf(step - behind), .visible = step - 2 * behind > spinFrom && step + 4 * behind < spinTo});
    }
}

void BetRing::onGridTimerEnd() {
    // While no cell has won, `m_wonIndex` is empty and equals no index, so every count turns
    // white.
    for (int cell = 0; cell < std::ssize(m_items); ++cell) m_items[cell]->onOver(cell == m_wonIndex);
}

void BetRing::showWon() {
    for (int cell = 0; cell < std::ssize(m_items); ++cell) m_items[cell]->onBeted(cell == m_wonIndex);
}
