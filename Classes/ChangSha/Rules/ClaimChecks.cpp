/*
 * Tells which pongs, kongs and chows a hand allows, by counting copies of a tile in the hand and
 * looking it up among the pongs. GetCsKong joins the kong checks into one answer for the current
 * tile, while chows are left to RuleChow.
 */
#include "ChangSha/Rules/CSMJCardUtil.h"
#include "ChangSha/Rules/RuleChow.h"

namespace {

// An empty list becomes a default result, so callers can pass on whatever they collected.
QYCSKONG kongsOf(std::vector<int> tiles, CS_KONG_TYPE type) {
    if (tiles.empty()) return {};
    return {std::move(tiles), true, type};
}

}  // namespace

bool CSMJCardUtil::CanPong(const Tiles& hand, int tile) {
    return game::countOf(hand, tile) >= 2;
}

bool CSMJCardUtil::CanKong(const Tiles& hand, int tile) {
    return game::countOf(hand, tile) == 3;
}

bool CSMJCardUtil::CanKong(const Tiles& hand, const Tiles& pongs, int tile, bool ownTurn) {
    return game::countOf(hand, tile) >= 3 || (ownTurn && game::contains(pongs, tile));
}

QYCSKONG CSMJCardUtil::CheckAnKong(const Tiles& hand) {
    Tiles quads;
    for (int tile : hand) {
        if (game::countOf(hand, tile) == game::kCopies) addOneElement(quads, tile);
    }
    return kongsOf(std::move(quads), CS_KONG_TYPE::Concealed);
}

QYCSKONG CSMJCardUtil::GetBuKongLeft(const Tiles& hand, const Tiles& pongs) {
    Tiles fourths;
    for (int tile : hand) {
        if (game::contains(pongs, tile)) fourths.push_back(tile);
    }
    return kongsOf(std::move(fourths), CS_KONG_TYPE::Added);
}

// Without a tile, only quads already in the hand count. Another seat's tile needs three copies in
// the hand. A drawn tile can also bring up fourth tiles of pongs that were kept in the hand; they
// are appended, and the joined list keeps the type of its first part.
QYCSKONG CSMJCardUtil::GetCsKong(const Tiles& hand, const Tiles& pongs, const QYCSTILEDATA& tileData) {
    const int tile = tileData.tile;
    if (tile == kNoTile) return CheckAnKong(hand);
    if (!tileData.selfDrawn) return CanKong(hand, tile) ? kongsOf({tile}, CS_KONG_TYPE::Exposed) : QYCSKONG{};

    QYCSKONG kongs = tileData.inPong ? kongsOf({tile}, CS_KONG_TYPE::Added) : CheckAnKong(game::withTile(hand, tile));
    QYCSKONG heldBack = GetBuKongLeft(hand, pongs);
    if (!kongs.found) return heldBack;
    kongs.tiles.insert(kongs.tiles.end(), heldBack.tiles.begin(), heldBack.tiles.end());
    return kongs;
}

bool CSMJCardUtil::CanChow(const Tiles& hand, int tile) {
    return !GetChowTileSets(hand, tile).empty();
}

CSMJCardUtil::Chows CSMJCardUtil::GetChowTileSets(const Tiles& hand, int tile) {
    return RuleChow::getChowTileSets(hand, tile);
}
