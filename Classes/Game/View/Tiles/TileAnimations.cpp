/*
 * Runs tile movements as action sequences on nodes handed in by the caller. In a claim flight two
 * temporary pieces meet and remove themselves, while the real meld waits unseen at the meeting
 * point, then appears and goes home. The claim and the drop report their end through onLanded; the
 * ring has no end of its own and pulses until it is stopped or removed.
 */
#include "Game/View/Tiles/TileAnimations.h"

#include "App/Util/MusicUtil.h"
#include "App/Util/PositionUtil.h"

namespace {

// Offsets are from the meeting point, before scaling. The tiles from the hand come along the row; the single tile
// comes against it.
struct ClaimLayout {
    float runUp;
    Vec2 groupAnchor;
    Vec2 groupEnd;
    int groupZ;
    Vec2 singleAnchor;
    int singleZ;
    Vec2 meldAt;
};

// One row for each direction, indexed by the record's seat; at() throws for a seat outside the
// table.
constexpr std::array<ClaimLayout, kMaxSeats> kClaimLayouts{{
    {250, Anchor::BottomRight, {0, 0}, -1, Anchor::BottomLeft, -2, {-124, 0}},
    {150, Anchor::Top, {0, 0}, -1, Anchor::Bottom, -2, {0, -68}},
    {150, Anchor::BottomLeft, {-1.3, 0}, -1, Anchor::BottomRight, -2, {73.1, 0}},
    {150, Anchor::Bottom, {0, -12}, -2, Anchor::Top, -1, {0, 56}},
}};

constexpr float kMeetTime = 0.3f;

Action rushTo(float duration, Vec2 point) {
    return act::moveTo(duration, point).eased(ease::in(5));
}

}  // namespace

void runClaimFlight(Node& stage, Node& meld, const QYTILEPLAY& play, const MeldStyle& style, Vec2 home,
                    std::function<void()> onLanded) {
    const int dir = play.seat;
    const ClaimLayout& layout = kClaimLayouts.at(dir);
    const float scale = meld.getScale();
    const Vec2 meeting = util::PositionUtil::getPosPongKong(dir, kMaxSeats);
    // With a runUp of 250 and a scale of 0.8, the group starts 200 before the meeting point and
    // the single tile 200 beyond it.
    const Vec2 runUp = rowHeading(dir) * (layout.runUp * scale);
    const auto flyIn = [&](const RefPtr<Node>& piece, Vec2 from, Vec2 to, Vec2 anchor, int z) {
        // A piece that the stage does not take is skipped; the meld runs its own sequence and does
        // not wait for the pieces.
        if (!stage.add(piece, {.at = from, .anchor = anchor, .scale = scale, .z = z})) return;
        piece->run(act::sequence(rushTo(kMeetTime, to), act::removeSelf()));
    };

    const bool isKong = play.pattern == TILE_PATTERN::Kong;
    // The own concealed kong gets a hidden tile under every style, that of another seat only where
    // the style asks for it.
    const bool isHidden =
        isKong && play.kongType == KONG_TYPE::Concealed && (dir == SEAT::Self || style.hidesConcealedTile);
    flyIn(isKong ? style.makeThree(play) : RefPtr<Node>(make<TileTwo>(play)), meeting - runUp,
          meeting + layout.groupEnd * scale, layout.groupAnchor, layout.groupZ);
    flyIn(lyingTile(play.tile, dir, isHidden), meeting + runUp, meeting, layout.singleAnchor, layout.singleZ);

    meld.place({.at = meeting + layout.meldAt * scale, .visible = false});
    // The first delay equals the flight time of the pieces, so the meld shows as they vanish. It
    // then rests for 0.2 seconds and flies for 0.2, which brings onLanded after about 0.7 seconds.
    meld.run(act::sequence(act::delay(kMeetTime), act::show(),
                           act::call([] { util::MusicUtil::PlayEffectMusic("music/sfx_pongkong.mp3"); }),
                           act::delay(0.2f), rushTo(0.2f, home), act::call(std::move(onLanded))));
}

void dropDrawnTile(Node& tile, Vec2 place, float height, std::function<void()> onLanded) {
    // An earlier movement that is still running would pull the tile away from the new path.
    tile.stopAllActions();
    tile.setCascadeOpacity(true);
    tile.place({.at = place + Vec2{0, height}, .opacity = 180, .visible = true});
    tile.run(act::sequence(act::spawn(act::moveTo(0.2f, place), act::fadeIn(0.2f)), act::call(std::move(onLanded))));
}

RefPtr<Sprite> winningRing(float smallScale, float largeScale) {
    constexpr float kBeat = 0.4f;
    constexpr int kFaint = 120;
    const auto ring = sprite("icon/icon_yellow_circle.png");
    ring->setOpacity(kFaint);
    // Each round takes two beats, 0.8 seconds: to the small scale at full opacity, then to the
    // large scale and back to the faint opacity it started with.
    ring->run(act::forever(act::sequence(act::spawn(act::scaleTo(kBeat, smallScale), act::fadeIn(kBeat)),
                                         act::spawn(act::scaleTo(kBeat, largeScale), act::fadeTo(kBeat, kFaint)))));
    return ring;
}
