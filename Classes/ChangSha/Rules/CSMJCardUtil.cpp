/*
 * Builds the wall from a seed, deals it, names tiles as text, finds start-of-hand wins, and works
 * out bird seats and score sums. The shuffle uses its own generator, so a seed gives the same wall
 * every time whatever else draws random numbers. Dealing then consumes that order from the front,
 * and the undealt remainder becomes the wall.
 */
#include "ChangSha/Rules/CSMJCardUtil.h"

#include <random>
#include <utility>

#include "App/Config/Terms.h"
#include "ChangSha/Rules/SeatTiles.h"
#include "ChangSha/Rules/TileCounts.h"

namespace {

// The sequence of srand48 and lrand48, without their process-wide state.
class Rand48 {
public:
    // The seed is widened before the shift, or its upper 16 bits would be lost.
    explicit Rand48(std::uint32_t seed) : m_engine((std::uint64_t{seed} << 16) | 0x330E) {}
    // Dropping 17 of the 48 state bits leaves a value from 0 to 2^31 - 1, the range of lrand48.
    std::uint64_t next() { return m_engine() >> 17; }

private:
    std::linear_congruential_engine<std::uint64_t, 0x5DEECE66D, 0xB, std::uint64_t{1} << 48> m_engine;
};

std::string visibleName(int tile) {
    constexpr int kFirstDragon = 64;
    constexpr std::array kDragons{"红中", "发财", "白板"};
    // Ids 64 to 66 index the dragon names and return early; 65, for instance, gives the second
    // one.
    if (tile >= kFirstDragon && tile - kFirstDragon < std::ssize(kDragons)) return kDragons[tile - kFirstDragon];

    std::string name;
    if (const int face = game::faceOf(tile); face < game::kFaces) name += config::NUMBER_NAME[face];
    if (const int suit = game::suitOf(tile); suit >= 0 && suit < game::kSuits) name += config::SUIT_NAME[suit];
    return name;
}

std::map<int, int> sumLines(const CSMJCardUtil::ResultLines& lines, bool handHuLines) {
    std::map<int, int> sums;
    // Each seat starts at 0, so a seat without lines still appears in the result.
    for (int seat = 0; seat < kChangShaSeats; ++seat) sums[seat] = 0;
    for (const auto& [seat, seatLines] : lines) {
        for (const auto& line : seatLines) {
            if (line.isHandHu() == handHuLines) sums[seat] += line.score;
        }
    }
    return sums;
}

}  // namespace

CSMJCardUtil::Tiles CSMJCardUtil::ShuffledWall(std::uint32_t seed) {
    Tiles wall;
    for (int copy = 0; copy < game::kCopies; ++copy)
        wall.insert(wall.end(), game::kNumberTiles.begin(), game::kNumberTiles.end());
    Rand48 random(seed);
    // Each tile swaps with a random place from 0 up to its own; at i = 5 that is one of six
    // places. Changing the loop's direction or the number of draws would give every seed a
    // different wall.
    for (std::size_t i = 1; i < wall.size(); ++i) std::swap(wall[i], wall[random.next() % (i + 1)]);
    return wall;
}

void CSMJCardUtil::DealCard(int banker, std::map<int, Tiles>& hands, Tiles& wall, int playerCount,
                            const Tiles& shuffled) {
    auto next = shuffled.begin();
    for (int turn = 0; turn < playerCount; ++turn) {
        Tiles& hand = hands[(banker + turn) % playerCount];
        // A hand that already has tiles is skipped and uses up none of `shuffled`.
        if (!hand.empty()) continue;
        // The banker gets 14 tiles and the others 13, or whatever remains if the list runs short.
        // Four empty hands take 14 + 39 = 53 of 108 tiles and leave 55.
        const auto size = std::min<std::ptrdiff_t>(turn == 0 ? kHandSize + 1 : kHandSize, shuffled.end() - next);
        hand.assign(next, next + size);
        next += size;
    }
    // `wall` and `shuffled` must be different vectors, since inserting a vector's own range into
    // itself is undefined.
    wall.insert(wall.end(), next, shuffled.end());
}

std::string CSMJCardUtil::cardIdsTransformString(const Tiles& tiles) {
    std::string text;
    for (int tile : tiles) text += int2str(tile) + ", ";
    return text;
}

std::string CSMJCardUtil::cardIdsTransformVisibleString(const Tiles& tiles) {
    std::string text;
    for (int tile : tiles) text += visibleName(tile) + ", ";
    return text;
}

// The checks are independent, so one hand can earn several types, listed in this order.
CSMJCardUtil::HuTypes CSMJCardUtil::GetHandHuVec(const Tiles& hand) {
    HuTypes types;
    if (CheckXiaoSiXi(hand)) types.push_back(CS_HU_TYPE::FourOfAKind);
    if (CheckBanBanHu(hand)) types.push_back(CS_HU_TYPE::NoTwoFiveEight);
    if (CheckQueYiSe(hand)) types.push_back(CS_HU_TYPE::MissingSuit);
    if (CheckLiuLiuShun(hand)) types.push_back(CS_HU_TYPE::TwoTriplets);
    return types;
}

bool CSMJCardUtil::CheckXiaoSiXi(const Tiles& hand) {
    return std::ranges::any_of(hand, [&](int tile) { return game::countOf(hand, tile) >= game::kCopies; });
}

bool CSMJCardUtil::CheckBanBanHu(const Tiles& hand) {
    return !TileCounts(hand).hasTwoFiveEight();
}

bool CSMJCardUtil::CheckQueYiSe(const Tiles& hand) {
    return TileCounts(hand).suitsHeld() < game::kSuits;
}

bool CSMJCardUtil::CheckLiuLiuShun(const Tiles& hand) {
    const HandShape shape = TileCounts(hand).shape();
    // Quads count as triplets here, so one of each is enough.
    return shape.triplets + shape.quads >= 2;
}

int CSMJCardUtil::GetBirdsFace(int tile) {
    return tile == kNoTile ? -1 : game::faceOf(tile) + 1;
}

int CSMJCardUtil::GetBirdSeat(int tile, int countedFrom) {
    // A number of 5 becomes an offset of 4, a full round of the four seats.
    return seatAfter(countedFrom, GetBirdsFace(tile) - 1);
}

std::map<int, int> CSMJCardUtil::getPlayerResultNum(const ResultLines& lines) {
    return sumLines(lines, false);
}

std::map<int, int> CSMJCardUtil::getPlayerHandHuNum(const ResultLines& lines) {
    return sumLines(lines, true);
}
