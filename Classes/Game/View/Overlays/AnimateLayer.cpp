/*
 * Plays a chick animation on a central stage and holds a played tile up at its seat. Both shows
 * replace their predecessor: a new chick empties the stage, and a new tile reuses the one
 * m_tileStand node.
 */
#include "Game/View/Overlays/AnimateLayer.h"

#include "App/Util/MusicUtil.h"
#include "App/Util/PositionUtil.h"
#include "Engine/Scene/Armature.h"
#include "Game/View/Screen.h"

namespace {

struct ChickShow {
    const char* animation;
    const char* sound;
    float speed;
};
constexpr ChickShow kCharge{"chongfengjidonghua", "music/sfx_charge_chick.mp3", 0.5f};
constexpr ChickShow kDuty{"zerenjidonghua", "music/sfx_duty_chick.mp3", 0.6f};

}  // namespace

AnimateLayer::AnimateLayer(int seatCount) : m_seatCount(seatCount) {
    m_tileStand = add(make<TileStandShow>(), {.anchor = Anchor::Center, .scale = screen::fit(), .visible = false});
    m_stage = add(make<Node>(), {.at = screen::center(), .scale = screen::fit()});
}

void AnimateLayer::showChickAnimation(Chick chick) {
    const ChickShow& show = chick == Chick::Charge ? kCharge : kDuty;
    util::MusicUtil::PlayEffectMusic(show.sound);

    m_stage->removeAllChildren();
    auto* animation = m_stage->add(make<engine::Armature>(show.animation));
    animation->setSpeed(show.speed);
    animation->onComplete = [this] { m_stage->removeAllChildren(); };
    animation->play(0, false);
}

void AnimateLayer::updateTileStandShow(const QYTILEPLAY& play) {
    m_tileStand->update(play.tile);
    m_tileStand->place({.at = util::PositionUtil::getPosTileStandShow(play.seat, m_seatCount), .visible = true});
    // The pending hide must go first. Otherwise a tile shown one second after another would vanish
    // after half a second instead of 1.5.
    unTick(&AnimateLayer::tileStandHide);
    tickOnce(&AnimateLayer::tileStandHide, 1.5f);
}
