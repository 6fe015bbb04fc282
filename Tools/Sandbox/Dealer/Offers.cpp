/*
 * Works out what a seat may do with its tiles and what a robot does with such an offer. offerKongs
 * builds part of an offer, allows checks a player's move against it, and robotMove picks one from
 * it. The functions hold no state, and only makeKong changes the seat it is given.
 */
#include "Tools/Sandbox/Dealer/Offers.h"

#include "ChangSha/Rules/CSAIUtils.h"
#include "ChangSha/Rules/CSMJCardUtil.h"

namespace sandbox {
namespace {

// Names each run that the tile would complete by its lowest tile, the form in which a Move carries
// a chow.
std::vector<int> runStarts(const SeatTiles& seat, int tile) {
    std::vector<int> starts;
    for (const Tiles& run : CSMJCardUtil::GetChowTileSets(seat.hand, tile)) starts.push_back(std::ranges::min(run));
    return starts;
}

int robotDiscard(const SeatTiles& seat) {
    // The first discard that leaves a ready hand is taken; only when there is none does the search
    // choose.
    const Tiles leavingReady = CSMJCardUtil::GetReadyOutTiles(seat.hand, seat.pongs, seat.kongs, seat.chows);
    return leavingReady.empty() ? CSAIUtils::searchBestPlay({.tiles = game::sorted(seat.hand)}) : leavingReady.front();
}

}  // namespace

bool winsWith(const SeatTiles& seat, int tile, bool selfDrawn) {
    const Tiles hand = tile == kNoTile ? seat.hand : game::withTile(seat.hand, tile);
    return CSMJCardUtil::CanWin(hand, seat.pongs, seat.kongs, seat.chows, selfDrawn);
}

bool isReady(const SeatTiles& seat) {
    return !CSMJCardUtil::GetReadyTiles(seat.hand, seat.pongs, seat.kongs, seat.chows).empty();
}

KONG_TYPE makeKong(SeatTiles& seat, int tile, bool isClaimed) {
    // Taking the pong away and learning whether there was one is a single step. An own tile that
    // grows a pong makes an added kong, otherwise a concealed one.
    const bool growsPong = game::removeFirst(seat.pongs, tile);
    const KONG_TYPE kind = isClaimed ? KONG_TYPE::Exposed : growsPong ? KONG_TYPE::Added : KONG_TYPE::Concealed;
    // Removes every copy held: four for a concealed kong, three for a claimed one, one for an
    // added one.
    std::erase(seat.hand, tile);
    seat.kongs.push_back({tile, TILE_PATTERN::Kong, kind});
    return kind;
}

void offerKongs(Offer& offer, const SeatTiles& seat, int discard) {
    for (const int tile : game::kNumberTiles) {
        const int held = game::countOf(seat.hand, tile);
        const bool isOwn = held == game::kCopies || (held == 1 && game::contains(seat.pongs, tile));
        // Without a discard the seat needs all four copies, or one copy beside its pong. With a
        // discard only that tile counts, and three copies must be held.
        if (discard == kNoTile ? !isOwn : tile != discard || held != game::kCopies - 1) continue;

        offer[Token::Kong].push_back(tile);
        // The kong is tried on a copy, so that readiness can be judged without touching the seat.
        SeatTiles after = seat;
        makeKong(after, tile, discard != kNoTile);
        if (isReady(after)) offer[Token::KongYao].push_back(tile);
    }
}

bool allows(const Offer& offer, const Move& move, const SeatTiles& seat) {
    if (!offer.contains(move.kind)) return false;
    const Tiles& tiles = offer.at(move.kind);
    switch (move.kind) {
        case Token::Discard: return game::contains(seat.hand, move.tile);
        // A chow is checked by its lowest tile alone, against the runs around the offered tile.
        case Token::Chow: return game::contains(runStarts(seat, tiles.front()), move.lowest);
        case Token::Pong:
        case Token::Kong:
        case Token::KongYao: return game::contains(tiles, move.tile);
        default: return true;
    }
}

int rankOf(Token claim) {
    switch (claim) {
        case Token::Win: return 3;
        case Token::Pong:
        case Token::Kong:
        case Token::KongYao: return 2;
        case Token::Chow: return 1;
        default: return 0;
    }
}

Move robotMove(const Offer& offer, const SeatTiles& seat) {
    // The order is the preference: winning first, then a shaken kong before a plain one, and a
    // pong last.
    for (const Token kind : {Token::HandWin, Token::Win, Token::KongYao, Token::Kong, Token::Pong}) {
        if (offer.contains(kind)) return {kind, offer.at(kind).empty() ? kNoTile : offer.at(kind).front()};
    }
    if (offer.contains(Token::Discard)) return {Token::Discard, robotDiscard(seat)};
    if (offer.contains(Token::HaiDi) && isReady(seat)) return {Token::HaiDi};
    // A ready robot does not chow, as that would break up the hand it is waiting with.
    if (!offer.contains(Token::Chow) || isReady(seat)) return {Token::Pass};
    const int tile = offer.at(Token::Chow).front();
    return {Token::Chow, tile, runStarts(seat, tile).front()};
}

}  // namespace sandbox
