/*
 * Plays the birds of a won hand in two timed steps. The counts and the catcher are stored,
 * `showBridsTitle` keeps the tiles and starts both timers, and the steps read that shared state
 * only when they fire. The first step shows the tiles at the catcher, the second sends a bird to
 * each seat with a count. `clear` stops the timers and empties the layer for the next hand.
 */
#include "ChangSha/View/CSCatchBirdLayer.h"

#include "App/Util/MusicUtil.h"
#include "App/Util/PositionUtil.h"
#include "Game/View/Screen.h"
#include "UI/Tiles/TileSet.h"

namespace {

constexpr float kTitleDelay = 1.5f;
// The title starts at 1.5 seconds and its icon takes 0.3 + 0.5 before the tiles show, so the birds
// leave just then. A change to either duration should be matched here.
constexpr float kHitsDelay = 2.3f;

// By the catcher's seat: from the middle of the screen, and from the seat.
constexpr std::array<Vec2, kMaxSeats> kTitleOffsets{{{0, -100}, {-200, 0}, {0, 100}, {200, 0}}};
constexpr std::array<Vec2, kMaxSeats> kRowOffsets{{{0, 0}, {-200, 0}, {0, -100}, {200, 0}}};

RefPtr<Node> createBanner(int count) {
    const auto banner = sprite("changsha/bg/bg_cs_zhabird.png");
    const std::array<RefPtr<Node>, 4> pieces{
        sprite("changsha/icon/icon_cs_small_bird.png"), sprite("changsha/txt/txt_cs_zhong.png"),
        bitmapLabel(std::to_string(count), "fonts/roredi_fnt_1.fnt"), sprite("changsha/txt/txt_cs_bird.png")};
    float x = 0;
    for (const auto& piece : pieces) {
        // `x` is the left edge of the next piece: widths of 30 and 40 put the first three pieces
        // at 0, 30 and 70.
        x += banner->add(piece, {.at = {x, banner->getHeight() / 2}, .anchor = Anchor::Left})->getWidth();
    }
    return banner;
}

}  // namespace

void CSCatchBirdLayer::storeChickNumData(int seat, int count, int catcher) {
    if (isDirection(seat)) m_hitCounts.emplace(seat, count);
    // `showTitle` uses the catcher as an index into the offset tables, so a value that is no seat
    // is dropped and the earlier catcher stays.
    if (isDirection(catcher)) m_catcher = catcher;
}

void CSCatchBirdLayer::showBridsTitle(const std::vector<int>& tiles) {
    m_birdTiles = tiles;
    tickOnce(&CSCatchBirdLayer::showTitle, kTitleDelay);
    tickOnce(&CSCatchBirdLayer::showChickNum, kHitsDelay);
}

void CSCatchBirdLayer::showTitle() {
    const auto row = make<TileSet>();
    row->setTileDistance(38);
    row->refreshTiles({m_catcher, m_birdTiles}, TILE_FACE_RES_TYPE::Played);
    const Vec2 rowAt =
        util::PositionUtil::getPosRoleSeat(m_catcher, kMaxSeats) + screen::stretched(kRowOffsets[m_catcher]);
    add(row, {.at = rowAt, .anchor = Anchor::Bottom, .visible = false});

    add(sprite("changsha/icon/icon_cs_zhabird.png"),
        {.at = screen::center() + screen::stretched(kTitleOffsets[m_catcher]), .scale = screen::fit(0.3f)})
        ->run(act::sequence(act::scaleTo(0.3f, 1), act::delay(0.5f), act::call([row] { row->setVisible(true); }),
                            act::removeSelf()));
}

void CSCatchBirdLayer::showChickNum() {
    // Birds and banners share this parent, apart from the tiles, so that `hideBird` can hide them
    // in one step.
    m_hits = add(make<Node>());
    for (const auto& [seat, count] : m_hitCounts) {
        if (count != 0) flyBirdTo(seat, count);
    }
}

void CSCatchBirdLayer::flyBirdTo(int seat, int count) {
    const Vec2 target = util::PositionUtil::getPosGame(seat, kMaxSeats);
    const Vec2 way = target - screen::center();
    // With the sideways part first, the angle is measured from the vertical: 0 for a way straight
    // up or down, a quarter turn for one straight across. The absolute values lose the direction,
    // so the flip below is chosen by seat.
    auto* bird = m_hits->add(
        sprite("changsha/icon/icon_cs_bird.png"),
        {.at = screen::center(), .scale = screen::fit(), .rotation = std::atan2(std::abs(way.x), std::abs(way.y))});
    bird->setFlippedX(seat == SEAT::Self || seat == SEAT::Left);
    auto* banner = m_hits->add(createBanner(count),
                               {.at = target + Vec2{0, screen::y(70)}, .scale = screen::fit(), .visible = false});

    util::MusicUtil::PlayEffectMusic("music/sfx_charge_chick.mp3");
    bird->run(
        act::sequence(act::moveTo(0.8f, target), act::call([banner] { banner->setVisible(true); }), act::removeSelf()));
}

void CSCatchBirdLayer::hideBird() {
    // There is no such node before `showChickNum` has run, nor after `clear`.
    if (m_hits) m_hits->setVisible(false);
}

void CSCatchBirdLayer::clear() {
    unTickAll();
    removeAllChildren();
    m_hitCounts.clear();
    m_hits.reset();
}
