/*
 * Builds the frame and the shine once and changes only the tile card on each update. The card is a
 * child of the frame and the shine a later sibling of it, so clearing the frame leaves the shine
 * in place.
 */
#include "Game/View/Tiles/TileStandShow.h"

#include "UI/Tiles/TileCard.h"

namespace {

constexpr auto kShinePrefix = "action/sweepshine/bg_sweep_shine";
constexpr int kShineFrames = 6;

}  // namespace

TileStandShow::TileStandShow() {
    m_frame = add(sprite("bg/bg_tile_scale_gold.png"));
    setSize(m_frame->getSize());
    m_frame->setPosition(getCenter());
    m_shine = add(sprite(engine::format("%s%d.png", kShinePrefix, 0)), {.at = getCenter() + Vec2{0, 6}});
}

void TileStandShow::update(int tile) {
    m_frame->removeAllChildren();
    m_frame->add(TileCard::create(tile), {.at = getCenter() + Vec2{0, 3}, .anchor = Anchor::Center});
    m_shine->stopAllActions();
    // Six frames of 0.15 seconds make a sweep of 0.9 seconds. The old loop is stopped first, or
    // each update would add another one.
    m_shine->run(act::forever(util::GetAnimationFromFile(kShinePrefix, kShineFrames, 0.15f)));
}
