/*
 * Plays a short deal as timed steps on the base class's step node: three passes of four tiles for
 * each seat, then the last tiles, then a turn face down and NTF_DEAL_END. dealBegin stores the own
 * tiles and the seats, and the steps read them when they run. The dropped groups gather in one
 * holder for each direction until clearDeal empties the holders.
 */
#include "Game/View/Deal/DealAnimationLayer.h"

#include "Game/View/Hand/Deck.h"
#include "Shared/Events/TableEvents.h"

namespace {

constexpr int kPasses = 3;
constexpr int kGroup = 4;
constexpr float kStepTime = 0.2f;

// The place from which a side's tiles are counted.
Vec2 backsOrigin(int dir, int seatCount) {
    const float width = WindowUtil::sizeDevice.width;
    if (dir == SEAT::Right) return {width - 211 * WindowUtil::scaleX, 275 * WindowUtil::scaleY};
    if (dir == SEAT::Left) return {185 * WindowUtil::scaleX, 604 * WindowUtil::scaleY};
    return {width / 2 + (seatCount == 2 ? 194 : 182) * WindowUtil::scaleFit, 601 * WindowUtil::scaleY};
}

// The node is set above its target and falls by the same distance, so it comes to rest exactly at
// `to`.
void drop(Node& node, Vec2 to, float height) {
    const Vec2 fall{0, height * WindowUtil::scaleFit};
    node.setPosition(to + fall);
    node.run(act::moveBy(0.1f, -fall));
}

}  // namespace

// The layer starts out as finished, so dealBegin plays nothing until setIsDealFinish(false) has
// been called.
DealAnimationLayer::DealAnimationLayer() : DealLayerBase(true), m_wall(add(make<Node>(), {.visible = false})) {
    buildWall(*m_wall);
    for (const int dir : {SEAT::Self, SEAT::Opposite, SEAT::Left, SEAT::Right}) m_holders[dir] = add(make<Node>());
}

void DealAnimationLayer::dealBegin(const std::vector<int>& tiles, int bankerSeat, int seatCount, bool isBanker) {
    m_bankerSeat = bankerSeat;
    m_seatCount = seatCount;
    if (tiles.empty()) return;

    // A banker's 14 tiles split into 12 and 2, another hand's 13 into 12 and 1. The size test
    // keeps a banker's single tile from being split before the start of the list.
    const auto lastTiles = tiles.end() - (isBanker && tiles.size() > 1 ? 2 : 1);
    m_groupTiles.assign(tiles.begin(), lastTiles);
    m_skipTiles.assign(lastTiles, tiles.end());
    setTilesWallVisible(false);
    // The tiles are already replaced at this point, so a call during a running deal changes what
    // its remaining passes show without starting a second one.
    if (getIsDealFinish() || getStepNode().hasActions()) return;

    std::vector<Action> steps;
    for (int pass = 0; pass < kPasses; ++pass) {
        steps.push_back(act::sequence(act::call([this, pass] { actionForGrab(pass); }), act::delay(kStepTime)));
    }
    steps.push_back(act::sequence(act::call([this] { actionForSkip(); }), act::delay(2 * kStepTime),
                                  act::call([this] { coverTiles(); }), act::delay(kStepTime),
                                  act::call([] { dispatchEvent(NTF_DEAL_END); })));
    getStepNode().run(act::sequence(std::move(steps)));
}

void DealAnimationLayer::actionForGrab(int pass) {
    takeFromWall(kGroup * m_seatCount);
    const int first = kGroup * pass;
    // Clamping to the size makes a short hand give a short or empty group instead of reading past
    // the end.
    const auto from = [this](int index) { return m_groupTiles.begin() + std::min<int>(index, m_groupTiles.size()); };
    dropOwnTiles({from(first), from(first + kGroup)}, first);

    for (int seat = 1; seat < m_seatCount; ++seat) {
        const int dir = directionOfSeat(seat, m_seatCount);
        // On the right side later groups get a lower z, so they are drawn behind the earlier ones.
        dropBacks(dir, first, kGroup, dir == SEAT::Right ? -pass : 0);
    }
}

void DealAnimationLayer::actionForSkip() {
    // One tile for each seat and one more for the banker. With four seats the deal takes 3 * 16 +
    // 5 = 53 tiles and leaves 55.
    takeFromWall(m_seatCount + 1);
    dropOwnTiles(m_skipTiles, kGroup * kPasses);

    for (int seat = 1; seat < m_seatCount; ++seat) {
        const int dir = directionOfSeat(seat, m_seatCount);
        dropBacks(dir, kGroup * kPasses, seat == m_bankerSeat ? 2 : 1, dir == SEAT::Right ? -kPasses : 0);
    }
}

void DealAnimationLayer::dropOwnTiles(std::vector<int> tiles, int firstSlot) {
    if (tiles.empty()) return;
    const float fit = WindowUtil::scaleFit;
    Deck* group = m_holders[SEAT::Self]->add(make<Deck>(QYVIEWHANDTILES{SEAT::Self, std::move(tiles)}),
                                             {.anchor = Anchor::Left, .scale = fit});
    const float x = firstSlot * TileSet::kStandingDistance - 582;
    drop(*group, {WindowUtil::sizeDevice.width / 2 + x * fit, 67 * fit}, 40);
}

// Slots are counted along the row. The left row starts at its origin; the other two start three tiles before it.
void DealAnimationLayer::dropBacks(int dir, int firstSlot, int count, int z) {
    const float scale = (m_seatCount == 2 ? 1.23f : 0.93f) * WindowUtil::scaleFit;
    const Vec2 step = rowHeading(dir) * ((isSideways(dir) ? 30 : 36) * scale);
    Node* group = m_holders[dir]->add(make<Node>(), {.z = z});
    for (int i = 0; i < count; ++i) {
        Sprite* back =
            group->add(sprite(config::getTileBackRes(dir, false)),
                       {.at = step * i, .anchor = Anchor::BottomLeft, .scale = scale, .z = dir == SEAT::Left ? i : -i});
        back->setFlippedX(dir == SEAT::Left);
    }
    // The left row's passes cover steps 0 to 3, 4 to 7 and 8 to 11 from its origin; the others
    // cover -3 to 0, 1 to 4 and 5 to 8.
    drop(*group, backsOrigin(dir, m_seatCount) + step * (dir == SEAT::Left ? firstSlot : firstSlot - (kGroup - 1)), 20);
}

void DealAnimationLayer::coverTiles() {
    // The casts are unchecked: the own holder may contain nothing but Decks, and the groups of the
    // other holders nothing but sprites.
    for (const auto& group : m_holders[SEAT::Self]->getChildren()) static_cast<Deck&>(*group).setTilesCoverTexture();
    for (const int dir : {SEAT::Right, SEAT::Opposite, SEAT::Left}) {
        for (const auto& group : m_holders[dir]->getChildren()) {
            for (const auto& back : group->getChildren()) {
                static_cast<Sprite&>(*back).setImage(config::getTileBackRes(dir, true));
            }
        }
    }
}

// The holders themselves stay, since they are made once in the constructor and the next deal drops
// into them again.
void DealAnimationLayer::clearDeal() {
    setTilesWallVisible(false);
    for (Node* holder : m_holders) holder->removeAllChildren();
}
