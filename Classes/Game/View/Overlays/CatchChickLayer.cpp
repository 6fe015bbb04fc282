/*
 * Shows the turned-up tile and pops up the seats' chick counts one after another. The counts have
 * to be stored before the delay given to showChickTitle runs out, because onDelayAction reads them
 * at that moment.
 */
#include "Game/View/Overlays/CatchChickLayer.h"

#include "App/Util/PositionUtil.h"
#include "Game/View/Screen.h"
#include "UI/Tiles/TileCard.h"

CatchChickLayer::CatchChickLayer(int seatCount) : m_seatCount(seatCount) {
    setVisible(false);
}

void CatchChickLayer::showChickTitle(int tile, float delay) {
    m_tile = tile;
    tickOnce(&CatchChickLayer::onDelayAction, delay);
}

void CatchChickLayer::clear() {
    // A title still waiting for its delay is cancelled, or it would show the layer again after the
    // clearing.
    unTickAll();
    removeAllChildren();
    setVisible(false);
    m_counts.clear();
}

void CatchChickLayer::onDelayAction() {
    setVisible(true);
    actionTitle();
    float delay = 0;
    for (const auto& [seat, count] : m_counts) {
        if (seat >= 0 && seat < m_seatCount && count != 0) showChickNum(seat, count, delay);
        // The delay also grows for a skipped seat: with counts 2, 0, 1 for seats 0 to 2, the
        // chicks start at 0 and 0.6 seconds.
        delay += 0.3f;
    }
}

void CatchChickLayer::actionTitle() {
    const auto card = TileCard::create(m_tile);
    // Without a card the title is left out, but the seat counts still appear.
    if (!card) return;
    auto* title =
        add(make<Node>(Size{380, 390}), {.at = screen::center(), .anchor = Anchor::Center, .scale = screen::fit()});
    title->add(card, {.at = {190, 30}, .anchor = Anchor::Bottom});
    title->add(sprite("icon/icon_catch_chick.png"), {.at = {190, 1.3f * card->getHeight()}, .anchor = Anchor::Bottom});
}

void CatchChickLayer::showChickNum(int seat, int count, float delay) {
    auto* tile = add(sprite("tilecard/tile_face_lie_white.png"),
                     {.at = util::PositionUtil::getPosCatchChick(seat, m_seatCount), .scale = 0});
    tile->add(sprite("tiletxt/tile_chick.png"), {.at = tile->getCenter() + Vec2{0, 6}, .scale = 0.5f});
    tile->add(nineSlice("bg/bg_yellow_box.png", Size{60, 81}), {.at = {-10, -10}, .anchor = Anchor::BottomLeft});
    tile->add(bitmapLabel(engine::format("X%d", count), "fonts/common_fnt_7.fnt"),
              {.at = {tile->getWidth() + 10, tile->getHeight() / 2}, .anchor = Anchor::Left, .scale = 0.7f});
    tile->run(act::sequence(act::delay(delay), act::call(playClick),
                            act::scaleTo(0.3f, screen::fit(1.8f)).eased(ease::backOut)));
}
