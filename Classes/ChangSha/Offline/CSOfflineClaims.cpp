// Who gets a discard: the claims, their ranking, and the pong and the chow.

#include "ChangSha/Offline/CSOfflineDefaultGame.h"
#include "ChangSha/Rules/CSAIUtils.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Shared/Events/TableEvents.h"

namespace {

// Wins are not ranked; they are taken before any of these.
int getPriLevel(OPT_TYPE option) {
    switch (option) {
        case OPT_TYPE::Pass: return 0;
        case OPT_TYPE::Chow: return 1;
        case OPT_TYPE::Pong: return 2;
        case OPT_TYPE::Kong:
        case OPT_TYPE::KongYao:
        case OPT_TYPE::HaiDi: return 3;
        // Ranks even below passing, so an option not listed here can outrank nothing that is.
        default: return -1;
    }
}

// Of equal claims, the one met first counting from the current seat wins.
bool outranks(const QYCSOPT& a, const QYCSOPT& b, int currentSeat) {
    const auto rankOf = [currentSeat](const QYCSOPT& claim) {
        // The distance from the current seat is negated so that the nearer seat compares greater.
        // With four seats and seat 2 current, seat 3 is at distance 1 and seat 1 at distance 3; if
        // both may claim equally, -1 beats -3 and seat 3 wins.
        return std::pair(getPriLevel(claim.option), -seatAfter(claim.seat, kChangShaSeats - currentSeat));
    };
    return rankOf(a) > rankOf(b);
}

}  // namespace

QYCSOPTDATA CSOfflineDefaultGame::checkDiscard(int seat, int fromSeat) {
    const int tile = m_model.getCurTile();
    // The player gets the full set of options to choose from, while for a robot the choice is made
    // here already.
    if (seat == kPlayer) return getMyOptData(tile, false, fromSeat);
    const auto claim = CSAIUtils::searchBestResponse(seat, tilesOf(seat), tile, fromSeat, isReady(seat), canKongYao());
    // Remembers that this win falls in the first round; seatFirst holds only while discard()
    // gathers the claims.
    if (claim.offers(OPT_TYPE::Hu)) m_hand.isDiHu = m_hand.seatFirst;
    // A robot that passes yields an empty claim, which queueClaims leaves out. Were Pass kept, the
    // seat would count as still having a say.
    return claim.offers(OPT_TYPE::Pass) ? QYCSOPTDATA{} : claim;
}

// Asks every seat but the one that acted, in seat order, and stores only claims with options. An
// empty queue afterwards means that nobody wants the tile.
void CSOfflineDefaultGame::queueClaims(int fromSeat, const std::function<QYCSOPTDATA(int)>& claimOf) {
    clearOptionQueue();
    for (int seat = 0; seat < kChangShaSeats; ++seat) {
        if (seat == fromSeat) continue;
        if (auto claim = claimOf(seat); !claim.options.empty()) m_hand.optionQueue[seat] = std::move(claim);
    }
}

void CSOfflineDefaultGame::clearOptionQueue() {
    // The claims live here and in two queues of the rules; all three are emptied together, or an
    // old claim could compete for the next tile.
    m_hand.optionQueue.clear();
    m_rules.doQueneClear();
    m_rules.doAllQueneClear();
}

void CSOfflineDefaultGame::doOptionQueue() {
    if (doOptionHu()) return;
    // Cleared only when nobody wins, so a win still sees that the tile came from a kong-yao.
    m_hand.isAfterKongYao = false;
    doOptionPongKongChow();
}

bool CSOfflineDefaultGame::doOptionHu() {
    for (const auto& [seat, claim] : m_hand.optionQueue) {
        // Several robots may win on the same tile, so each is recorded and none is ranked against
        // another.
        if (claim.offers(OPT_TYPE::Hu)) m_model.addWinner(seat, {winOf(claim)});
    }
    const auto winners = m_model.getWinner();
    // Without a win for the player the robots' wins go ahead after a pause. The return value stops
    // doOptionQueue from going on to the lesser claims.
    if (!winners.contains(kPlayer)) {
        if (!winners.empty()) tickOnce(&CSOfflineDefaultGame::onAIHu, kRobotDelay);
        return !winners.empty();
    }
    m_model.setTokenSeat(kPlayer);
    // The player could win too, so everything waits for his answer, with the robots' wins already
    // recorded.
    m_hand.myOptData = m_hand.optionQueue.at(kPlayer);
    m_model.getAutoPlay() ? tickOnce(&CSOfflineDefaultGame::delayAutoHu, kRobotDelay) : offerToPlayer(m_hand.myOptData);
    return true;
}

// Robots choose at once; a claim of theirs waits only while the player could still outrank it.
void CSOfflineDefaultGame::doOptionPongKongChow() {
    for (const auto& [seat, data] : m_hand.optionQueue) {
        // Two queues are filled: the rules' first one holds what has been chosen, the other what
        // each seat could still choose. checkOptionPriority compares the one with the other.
        CSMJRules::Queue possible;
        for (const OPT_TYPE option : data.options) possible.push_back({seat, option, data});
        // Must come before the move in the next line, which empties the list.
        if (seat != kPlayer) m_rules.doQuenePush(possible.front());
        m_rules.doAllQueuePush(seat, std::move(possible));
    }
    // Only robots have chosen so far, so the tile list is a mere placeholder. If the player is
    // offered something although a robot's claim is already on its way, onAIClaim clears the
    // offer.
    checkOptionPerform({kNoTile});
    if (m_hand.optionQueue.contains(kPlayer)) offerToPlayer(m_hand.optionQueue.at(kPlayer));
}

// Compares the claim with everything other seats may still choose, not only with what they have
// chosen. A robot's chow, level 1, is held back while the player could pong, level 2.
bool CSOfflineDefaultGame::checkOptionPriority(const QYCSOPT& claim) const {
    const auto beatsIt = [&](const QYCSOPT& other) {
        return other.seat != claim.seat && outranks(other, claim, m_model.getCurSeat());
    };
    return std::ranges::none_of(m_rules.getAllQueue(),
                                [&](const auto& seat) { return std::ranges::any_of(seat.second, beatsIt); });
}

void CSOfflineDefaultGame::checkOptionPerform(const Tiles& chosenTiles) {
    // Loops over a copy, because carrying out a claim empties the queue it was taken from.
    for (const QYCSOPT& claim : CSMJRules::Queue(m_rules.getQuene())) {
        if (!checkOptionPriority(claim)) {
            // The player has chosen, but another seat may still outrank him, so he is told to
            // wait.
            if (claim.seat == kPlayer) dispatchEvent(NTF_OTHER_OPT_TIP);
            continue;
        }
        m_model.setTokenSeat(claim.seat);
        // Stored for onAIClaim, which runs after the delay and reads the claim back from the
        // model.
        m_model.setCurOptData(claim.data);
        if (claim.seat == kPlayer) return performMyClaim(claim.option, chosenTiles);
        tickOnce(&CSOfflineDefaultGame::onAIClaim, kRobotDelay);
    }
}

void CSOfflineDefaultGame::performMyClaim(OPT_TYPE option, const Tiles& tiles) {
    // For a chow the front tile names the sequence and the back one is the discard; other claims
    // use the front tile for both. The list must not be empty.
    m_hand.chowTile = tiles.front();
    runClaim(option, option == OPT_TYPE::Chow ? tiles.back() : tiles.front());
    // After a pong or a chow the player goes on without drawing, so only kongs are looked up
    // before he discards. A robot continues through the timer set in layMeld.
    if (option == OPT_TYPE::Pong || option == OPT_TYPE::Chow) dealSelfGrab(getKongOptData());
}

void CSOfflineDefaultGame::onAIClaim() {
    dispatchEvent(NTF_OPTION_CLEAR);
    const QYCSOPTDATA claim = m_model.getCurOptData();
    m_hand.awaited = Awaited::Nothing;
    // Has to be set before runClaim, since chow() builds the meld from it.
    m_hand.chowTile = claim.chowTile;
    runClaim(claim.options.front(), claim.optionTiles.at(claim.options.front()).front());
}

void CSOfflineDefaultGame::runClaim(OPT_TYPE option, int tile) {
    clearOptionQueue();
    // Taking the last tile concerns no discard, so the current tile is left unchanged.
    if (option == OPT_TYPE::HaiDi) return dealHaiDi();
    // Set in both tables so that pong() and chow() find the claimed tile as the current one.
    onBoth([=](auto& table) { table.setCurDiscardTile(tile); });
    switch (option) {
        case OPT_TYPE::Pong: return checkProcess(PROCESS::Pong);
        case OPT_TYPE::Chow: return checkProcess(PROCESS::Chow);
        case OPT_TYPE::Kong: return checkProcess(PROCESS::Kong);
        default: return checkProcess(PROCESS::KongYao);
    }
}

// The turn goes to the seat that holds the token. Returns the seat that had it.
int CSOfflineDefaultGame::beginClaim() {
    const int fromSeat = m_model.getCurSeat();
    m_hand.isTianHu = m_hand.isDiHu = m_hand.isAfterKongYao = false;
    // The thrown tile goes into a meld, so its play is dropped and dispatchTilePlayEnd will not
    // report it later.
    m_hand.pendingPlay = {};
    m_model.setCurSeat(m_model.getTokenSeat());
    // Wins recorded for the tile lapse once it is claimed for a meld.
    m_model.clearWinner();
    return fromSeat;
}

void CSOfflineDefaultGame::layMeld(PROCESS step, const Tiles& fromHand, const QYCSTILEPLAY& play) {
    // Moves the turn to the claimer and yields the seat whose row the tile is taken from.
    const int discarder = beginClaim();
    const bool isPong = step == PROCESS::Pong;
    m_model.updateSeatFirst(play.seat, false);
    announce(step, play.seat, play.tile);
    onBoth([&](auto& table) {
        isPong ? table.addPongTiles(play.seat, play.tile) : table.addChowTiles(play.seat, game::sorted(play.chowTiles));
        // One copy goes per entry, so a pong lists its tile twice. The claimed tile itself comes
        // from the discarder's row below.
        for (const int tile : fromHand) table.deleteHandTiles(play.seat, tile, 1);
        table.deleteOutTiles(discarder, play.tile);
    });
    // The count is kept apart from the tile list and falls by the same number, two for a pong.
    m_model.deleteHandTilesNum(play.seat, static_cast<int>(fromHand.size()));

    dispatchEvent(NTF_SHOW_ACTION, {play.seat, isPong ? ACTION_TYPE::Pong : ACTION_TYPE::Chow});
    dispatchEvent(isPong ? NTF_TILE_PONG : NTF_TILE_CHOW, play);
    dispatchEvent(NTF_READY_HAND_PANEL);
    dispatchEvent(NTF_TILE_REFRESH_OUT, discarder);
    if (play.seat != kPlayer) tickOnce(&CSOfflineDefaultGame::onAIDiscard, kRobotDelay);
}

void CSOfflineDefaultGame::pong() {
    const int tile = m_model.getCurTile();
    // Two tiles from the hand and the discard make the three of the pong.
    layMeld(PROCESS::Pong, {tile, tile}, {m_model.getTokenSeat(), tile, TILE_PATTERN::Pong});
}

void CSOfflineDefaultGame::chow() {
    LogPlayerTile();
    const int tile = m_model.getCurTile();
    // The first list is what leaves the hand, the second the whole sequence laid on the table.
    // Both follow from the tile that names the chow and the claimed tile.
    layMeld(PROCESS::Chow, game::getBrightChowTileIds(m_hand.chowTile, tile),
            {m_model.getTokenSeat(), tile, TILE_PATTERN::Chow, KONG_TYPE::None,
             game::getChowTileIds(m_hand.chowTile, tile)});
}
