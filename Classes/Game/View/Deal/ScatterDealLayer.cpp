#include "Game/View/Deal/ScatterDealLayer.h"

#include "App/Config/TilePictures.h"
#include "Engine/Scene/Particles.h"
#include "Game/View/Screen.h"
#include "Shared/Events/TableEvents.h"
#include "UI/Tiles/Directions.h"

namespace {

constexpr int kPasses = 3;
constexpr int kGroup = 4;
// Above the wall, whose highest z is 3 * 105 = 315 or, for the last upper tile, 3 * 107 = 321.
constexpr int kInFlight = 10000;
constexpr float kFlightSpeed = 1800;

struct DealPlan {
    // Where the wall of each seat starts.
    std::vector<int> sideStarts;
    // Which of the tiles after the groups each single take gets.
    std::vector<int> singles;
};

// The starts are the wall indices of the bottom, right, top and left sides, as far as the seats
// need them. There is one more single than seats, because the banker takes the first two.
DealPlan planFor(int seatCount) {
    if (seatCount == 2) return {{80, 26}, {1, 0, 3}};
    if (seatCount == 3) return {{80, 54, 0}, {1, 0, 3, 2}};
    return {{80, 54, 26, 0}, {1, 5, 0, 3, 2}};
}

float dealtScale(int dir) {
    return (dir == SEAT::Self ? 1 : 0.9f) * WindowUtil::scaleFit;
}

// The slot at which the group of a pass lands: its first tile in the own row, its last in the others.
int landingSlot(int dir, int pass) {
    // The second pass lands at slot 4 in the own row and at slot 7 in the others.
    return kGroup * pass + (dir == SEAT::Self ? 0 : kGroup - 1);
}

// The middle of a dealt tile; slots are counted along the seat's row.
Vec2 slotPosition(int dir, int slot) {
    const float width = WindowUtil::sizeDevice.width;
    const float fit = WindowUtil::scaleFit, sx = WindowUtil::scaleX, sy = WindowUtil::scaleY;
    const std::array<Vec2, kMaxSeats> firstLanding{{{width / 2 - 544 * fit, 67 * fit},
                                                    {width - 200 * sx, 328 * sy},
                                                    {width / 2 + 152 * fit, 625 * sy},
                                                    {200 * sx, 507 * sy}}};
    constexpr std::array<float, kMaxSeats> kSteps{82, 32, 37, 32};
    // firstLanding belongs to the slot where the first group lands, which is 3 for the other
    // seats; their slot 0 therefore lies three steps before it.
    return firstLanding[dir] + rowHeading(dir) * ((slot - landingSlot(dir, 0)) * kSteps[dir] * dealtScale(dir));
}

// Two stacks of two, as they stood in that seat's wall.
RefPtr<Node> makeGroup(int dir) {
    const float fit = WindowUtil::scaleFit, sy = WindowUtil::scaleY;
    const auto group = make<Node>();
    for (int i = 0; i < kGroup; ++i) {
        const int stack = i % 2;
        const bool isUpper = i >= 2;
        const float lift = isUpper ? 10 * sy : 0;
        if (isSideways(dir)) {
            // The upper tiles get z 3 and 2, the lower ones 0 and -1, so the upper layer covers
            // the lower one.
            group->add(sprite(config::getTileBackRes(dir, true)),
                       {.at = Vec2{0, 30 * sy * stack + lift}, .scale = sy, .z = isUpper ? 5 - i : -i});
        } else {
            group->add(sprite(config::getTileBackRes(SEAT::Opposite, true)),
                       {.at = Vec2{36 * fit * stack, lift}, .scale = fit});
        }
    }
    return group;
}

}  // namespace

ScatterDealLayer::ScatterDealLayer(PLAY_TYPE playType, Vec2 edgeOn)
    : DealLayerBase(false),
      m_ownPlayType(playType),
      m_playType(playType),
      m_edgeOn(edgeOn),
      m_tiles(add(make<Node>())) {}

void ScatterDealLayer::onEnter() {
    tickOnce(&ScatterDealLayer::prepareWall, screen::kQuietAfterOpening);
}

void ScatterDealLayer::prepareWall() {
    // The timer and showTilets both come here, and whichever is first builds the wall; the test
    // keeps the other from adding a second one.
    if (m_wall.empty()) m_wall = buildWall(*m_tiles, false);
}

void ScatterDealLayer::showTilets(PLAY_TYPE playType) {
    m_playType = playType;
    setIsDealFinish(false);
    // Lets dealEnd work again, as it ignores calls once an ending has begun.
    m_isEnding = false;
    prepareWall();
    for (const auto& tile : m_wall) {
        if (tile) tile->setVisible(true);
    }
    m_isWallShown = true;
}

// Counting seats from the banker picks a wall, and counting stacks picks the place in it.
int ScatterDealLayer::calStartGrabTag(PLAY_TYPE playType, int bankerSeat, int diceSum, int smallerDie) {
    const int seats = getSeatCount(playType);
    // Adding the seats before the second remainder keeps the index from going negative. With four
    // seats, banker 1 and a sum of 7, the side is 7 % 4 = 3, which starts at 0, and seven stacks
    // further on is index 14.
    const int side = ((bankerSeat + diceSum - 1) % seats + seats) % seats;
    const int stacks = playType == PLAY_TYPE::Zunyi ? smallerDie : diceSum;
    return planFor(seats).sideStarts[side] + 2 * std::max(0, stacks % kWallTiles);
}

void ScatterDealLayer::dealBegin(int bankerSeat, int diceSum, int smallerDie) {
    if (getIsDealFinish() || getStepNode().hasActions()) return;
    const Action announceEnd = act::call([] { dispatchEvent(NTF_DEAL_END); });
    // Without a wall there is nothing to fly, but the end is still announced so that the owner can
    // go on.
    if (!m_isWallShown) return getStepNode().run(announceEnd);

    const int seats = getSeatCount(m_playType);
    const int start = calStartGrabTag(m_playType, bankerSeat, diceSum, smallerDie);
    const auto directionAfterBanker = [&](int turns) {
        return directionOfSeat((std::max(0, bankerSeat) + turns) % seats, seats);
    };
    std::vector<Action> steps{playParticle(start)};
    const auto addStep = [&](auto step, ACTION_CONFIG take) {
        // The step and its data are copied into the closure, since it runs after dealBegin has
        // returned.
        steps.push_back(act::sequence(act::call([this, step, take] { (this->*step)(take); }), act::delay(0.2f)));
    };

    const int groups = kPasses * seats;
    for (int i = 0; i < groups; ++i) {
        // With four seats, take 5 goes to the seat after the banker in pass 1 and starts 20 tiles
        // into the deal.
        addStep(&ScatterDealLayer::actionForGrab, {directionAfterBanker(i), start + kGroup * i, i / seats});
    }
    const auto singles = planFor(seats).singles;
    for (int i = 0; i < std::ssize(singles); ++i) {
        // Singles 0 and 1 both go to the banker, the second one slot further along; single 2 goes
        // to the next seat, and so on.
        addStep(&ScatterDealLayer::actionForSkip,
                {directionAfterBanker(std::max(0, i - 1)), start + kGroup * groups + singles[i], i == 1});
    }
    // The flights run on their own nodes, so the steps do not wait for them; the delay gives the
    // last tiles time to land.
    getStepNode().run(act::sequence(act::sequence(std::move(steps)), act::delay(0.5f), announceEnd));
}

// Answers the wait for the spark to arrive.
Action ScatterDealLayer::playParticle(int start) {
    const Action flight = act::moveTo(0.8f, getWallPosition(start));
    // The spark starts while dealBegin is still gathering the steps, and the returned delay holds
    // back the first take for as long as it flies.
    Node* spark =
        m_tiles->add(make<engine::Particles>("action/dice/diceForGrab.plist"), {.at = getCenter(), .z = kInFlight});
    spark->run(act::sequence(flight, act::removeSelf()));
    return act::delay(flight.duration);
}

RefPtr<Sprite> ScatterDealLayer::takeWallTile(int index) {
    // Indices run on past the last tile and wrap to the start of the wall. The emptied entry makes
    // a second take of the same place return null, and the returned reference keeps the sprite
    // usable without a parent.
    const auto tile = std::exchange(m_wall[index % kWallTiles], nullptr);
    if (tile) tile->removeFromParent();
    return tile;
}

void ScatterDealLayer::actionForGrab(const ACTION_CONFIG& take) {
    for (int i = 0; i < kGroup; ++i) takeWallTile(take.wallIndex + i);
    // The four wall sprites are gone by now; a new group takes their place for the flight and is
    // itself replaced by single tiles in disperseCards.
    Node* group = m_tiles->add(makeGroup(take.dir), {.at = getWallPosition(take.wallIndex)});
    const float scale = take.dir == SEAT::Self ? 1.2f * WindowUtil::scaleFit : 1;
    fly(*group, slotPosition(take.dir, landingSlot(take.dir, take.pass)), scale,
        [this, take] { disperseCards(take.dir, take.pass); });
    takeFromWall(kGroup);
}

void ScatterDealLayer::actionForSkip(const ACTION_CONFIG& take) {
    const auto tile = takeWallTile(take.wallIndex);
    // A place that is already empty lays no tile and leaves the count as it is.
    if (!tile) return;

    Node* carrier = m_tiles->add(make<Node>(), {.at = tile->getPosition()});
    carrier->add(tile, {.at = Vec2{}});
    const int slot = kGroup * kPasses + take.pass;
    // Continues the depths of disperseCards. The right row's groups go down to -9, so its single
    // gets -10; the left row's go up to 14, so its singles get 20 and 40.
    const int z = (take.pass + 1) * (take.dir == SEAT::Right ? -10 : take.dir == SEAT::Left ? 20 : 0);
    // The Changsha table grows the own single tiles with the window's height.
    const float grown = m_playType == PLAY_TYPE::ChangSha ? WindowUtil::scaleY : WindowUtil::scaleFit;
    fly(*carrier, slotPosition(take.dir, slot), take.dir == SEAT::Self ? 1.2f * grown : 1,
        [this, dir = take.dir, slot, z] { layDealtTile(dir, slot, z); });
    takeFromWall(1);
}

void ScatterDealLayer::fly(Node& tiles, Vec2 to, float scale, std::function<void()> onArrived) {
    // The time follows the distance, so the speed is the same for all flights: 900 units take half
    // a second.
    const float time = (to - tiles.getPosition()).length() / kFlightSpeed;
    tiles.setZ(kInFlight);
    // The moved node is only a parent, so its fade has to reach the tiles below it.
    tiles.setCascade(true);
    tiles.run(act::sequence(act::spawn(act::moveTo(time, to), act::fadeTo(time, 125), act::scaleTo(time, scale)),
                            act::call(std::move(onArrived)), act::removeSelf()));
}

void ScatterDealLayer::disperseCards(int dir, int pass) {
    for (int i = 0; i < kGroup; ++i) {
        // The own group spreads forward from its first slot, the others backward from their last:
        // pass 1 fills slots 4 to 7 either way.
        const int slot = landingSlot(dir, pass) + (dir == SEAT::Self ? i : -i);
        layDealtTile(dir, slot, dir == SEAT::Right ? i + 1 - 5 * pass : 5 * pass + 4 - i);
    }
}

void ScatterDealLayer::layDealtTile(int dir, int slot, int z) {
    const auto tile = sprite(dir == SEAT::Self ? config::kTileCoverRes : config::getTileBackRes(dir, true));
    m_tiles->add(tile, {.at = slotPosition(dir, slot), .scale = dealtScale(dir), .z = z});
    (dir == SEAT::Self ? m_ownTiles : m_otherTiles).push_back(tile);
}

void ScatterDealLayer::dealEnd(const std::vector<int>& ownHand, bool flips) {
    // Repeated calls are ignored, so the flip and the finish are not started twice.
    if (std::exchange(m_isEnding, true)) return;
    if (!flips) return finish();

    const float fit = WindowUtil::scaleFit;
    // A node as wide as the layer with its anchor in the middle, so that scaling it turns the
    // whole row about its centre.
    const auto addHinge = [&] {
        const Size size{getWidth(), 124 * fit};
        return m_tiles->add(make<Node>(size), {.at = size.center(), .anchor = Anchor::Center});
    };
    Node* backs = addHinge();
    for (const auto& tile : m_ownTiles) backs->add(tile);
    for (const auto& tile : m_otherTiles) tile->setVisible(false);

    Node* faces = addHinge();
    faces->add(makeOwnHand(ownHand),
               {.at = Vec2{getWidth() / 2 - 584 * fit, 67 * fit}, .anchor = Anchor::Left, .scale = fit});
    // The faces start edge-on. With a scale of {0, 1} they have no width until the backs have
    // shrunk to the same state.
    faces->setScale(m_edgeOn.x, m_edgeOn.y);

    constexpr float kHalfTurn = 0.05f;
    backs->run(act::scaleTo(kHalfTurn, m_edgeOn.x, m_edgeOn.y));
    // The wait equals the backs' half turn, so the faces open just as the backs vanish, and finish
    // follows after both halves.
    faces->run(act::sequence(act::delay(kHalfTurn), act::scaleTo(kHalfTurn, 1), act::call([this] { finish(); })));
}

void ScatterDealLayer::clearDeal() {
    // showTilets may have set another play type for one deal; this returns to the layer's own.
    m_playType = m_ownPlayType;
    m_tiles->removeAllChildren();
    // The list has to be emptied along with the nodes, because prepareWall builds a new wall only
    // when it finds no entries.
    m_wall.clear();
    m_isWallShown = false;
    m_ownTiles.clear();
    m_otherTiles.clear();
    tickOnce(&ScatterDealLayer::prepareWall, screen::kQuietAfterOpening);
}
