/*
 * Keeps the state of one hand at the table and changes it as tiles are dealt, drawn and claimed.
 * ReSet comes before DealCard, because dealing skips hands that still hold tiles and appends to
 * the wall. The Check functions only read the seats and leave it to the caller to act on the
 * answer.
 */
#include "ChangSha/Rules/CSMJRules.h"

#include "ChangSha/Rules/CSMJCardUtil.h"

void CSMJRules::ReSet() {
    m_wall.clear();
    m_seats = {};
    m_allQueues.clear();
    m_queue.clear();
    m_subPlayType = -1;
    m_curTile = kNoTile;
    m_grabState = false;
}

void CSMJRules::DealCard(int banker, int playerCount, const Tiles& shuffled) {
    // This is a copy of the hands, so the dealt tiles have to be moved back into the seats below.
    auto hands = bySeat(m_seats, &SeatTiles::hand);
    CSMJCardUtil::DealCard(banker, hands, m_wall, playerCount, shuffled);
    for (auto& [seat, hand] : hands) GetPlayerHandCards(seat) = std::move(hand);
}

int CSMJRules::DrawCard() {
    if (m_wall.empty()) return kNoTile;
    const int tile = m_wall.front();
    m_wall.erase(m_wall.begin());
    return tile;
}

void CSMJRules::setCurGrabTile(int tile) {
    m_curTile = tile;
    m_grabState = true;
}

void CSMJRules::setCurDiscardTile(int tile) {
    m_curTile = tile;
    m_grabState = false;
}

void CSMJRules::doQuenePush(const QYCSOPT& claim) {
    // The tile is not compared: a second claim with the same seat and option is dropped and the
    // first one stays.
    const auto same = [&](const QYCSOPT& queued) { return queued.seat == claim.seat && queued.option == claim.option; };
    if (std::ranges::none_of(m_queue, same)) m_queue.push_back(claim);
}

int CSMJRules::CheckPong(int seat, int tile) const {
    // Seats are tried from 0 upwards, not in turn order.
    for (int other = 0; other < kChangShaSeats; ++other) {
        if (other != seat && CSMJCardUtil::CanPong(tilesOf(other).hand, tile)) return other;
    }
    return kNoSeat;
}

int CSMJRules::CheckChow(int seat, int tile) const {
    const int next = seatAfter(seat);
    return isNumberTileUtil(tile) && CSMJCardUtil::CanChow(tilesOf(next).hand, tile) ? next : kNoSeat;
}

int CSMJRules::CheckKong(int seat, int tile, bool ownTurn) const {
    for (int other = 0; other < kChangShaSeats; ++other) {
        // On the seat's own turn this leaves only that seat; otherwise it leaves only the others.
        if ((other == seat) != ownTurn) continue;
        const SeatTiles& tiles = tilesOf(other);
        // Another seat's tile is not in the hand yet, so it is added to a copy for the test.
        if (CSMJCardUtil::CanKong(ownTurn ? tiles.hand : game::withTile(tiles.hand, tile), tiles.pongs, tile, ownTurn))
            return other;
    }
    return kNoSeat;
}

bool CSMJRules::CheckPlayValid(int seat, const Tiles& tiles) const {
    return tiles.size() == 1 && game::contains(tilesOf(seat).hand, tiles.front());
}

int CSMJRules::HostingPlay(int seat) const {
    const Tiles& hand = tilesOf(seat).hand;
    // addHandTiles appends, so after a draw added that way this is the drawn tile, unless the hand
    // has been reordered since.
    return hand.empty() ? kNoTile : hand.back();
}
