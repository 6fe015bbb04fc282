// What breaks the round of turns: claims, kongs and the win.

#include "ChangSha/Net/Socket/Protocol/ChangShaProtocol.pb.h"
#include "ChangSha/Rules/CSMJCardUtil.h"
#include "Tools/Sandbox/Dealer/Hand.h"
#include "Tools/Sandbox/Dealer/Notices.h"
#include "Tools/Sandbox/Dealer/Table.h"

namespace sandbox {
namespace {

constexpr double kDiscardShowTime = 0.8;
constexpr double kMeldShowTime = 1;
constexpr double kShakeShowTime = 4;
constexpr int kShakenTiles = 2;

// The ways not listed here are wins on another seat's tile. For those, win names m_current as the
// firer; for these four it names no seat.
bool isSelfDrawn(CS_WIN_TYPE way) {
    using enum CS_WIN_TYPE;
    return way == SelfDrawn || way == Heavenly || way == HaiDiDraw || way == KongYaoDraw;
}

// Keeps the given order, so the front of the result is the first tile that wins. An empty result
// means that the seat cannot win on any of them.
Tiles winningAmong(const Tiles& tiles, const SeatTiles& seat, bool selfDrawn) {
    Tiles winning;
    std::ranges::copy_if(tiles, std::back_inserter(winning), [&](int tile) { return winsWith(seat, tile, selfDrawn); });
    return winning;
}

// A special way of winning is a pattern of its own, beside which the plain hand does not count.
std::vector<CS_HU_TYPE> patternsOf(const SeatTiles& seat, int tile, CS_WIN_TYPE way) {
    // With kNoTile the hand is judged as it stands; otherwise the tile is added to a copy and the
    // seat stays untouched.
    const Tiles hand = tile == kNoTile ? seat.hand : game::withTile(seat.hand, tile);
    std::vector<CS_HU_TYPE> patterns =
        CSMJCardUtil::GetHuType(hand, seat.pongs, seat.kongs, seat.chows, isSelfDrawn(way));
    // This relies on the order of CS_WIN_TYPE: ways before Heavenly keep the patterns just found,
    // and Heavenly and later ones add their own.
    if (way < CS_WIN_TYPE::Heavenly) return patterns;
    std::erase(patterns, CS_HU_TYPE::Plain);
    // The pattern is found by offset, so both enums must list the special ways in the same order
    // from Heavenly on. A way two places after Heavenly becomes the pattern two places after
    // CS_HU_TYPE::Heavenly.
    patterns.push_back(CS_HU_TYPE{static_cast<int>(CS_HU_TYPE::Heavenly) + static_cast<int>(way) -
                                  static_cast<int>(CS_WIN_TYPE::Heavenly)});
    return patterns;
}

}  // namespace

// Asking starts at turn 1, the seat after m_current. The tiles and the callback are captured by
// value because they are used only when the pause ends, after the caller has returned. The
// callback runs only if no seat claims.
void Hand::offerDiscards(const Tiles& tiles, CS_WIN_TYPE way, std::function<void()> unclaimed) {
    pause(kDiscardShowTime, [=, this] { askClaims(tiles, way, 1, {}, unclaimed); });
}

Offer Hand::claimsOf(int seat, const Tiles& tiles, CS_WIN_TYPE way) const {
    const SeatTiles& own = m_seats[seat];
    Offer offer;
    if (const Tiles winning = winningAmong(tiles, own, false); !winning.empty()) offer[Token::Win] = winning;
    // A locked seat may still win but not meld. The same holds for every seat on a HaiDi discard
    // and on a robbed kong, so in those two cases honour can only end in win.
    if (m_isLocked[seat] || way == CS_WIN_TYPE::HaiDiDiscard || way == CS_WIN_TYPE::RobbedKong) return offer;

    for (const int tile : tiles) {
        if (CSMJCardUtil::CanPong(own.hand, tile)) offer[Token::Pong] = {tile};
        // A claimed kong may be shaken, and shake takes kShakenTiles from the wall, so more than
        // that must be left.
        if (wallSize() > kShakenTiles) offerKongs(offer, own, tile);
        if (seat == seatAfter(m_current) && CSMJCardUtil::CanChow(own.hand, tile)) offer[Token::Chow] = {tile};
    }
    return offer;
}

// Calls itself once per seat and gathers the answers by seat number, so nothing is honoured before
// everyone has spoken. It stops at kChangShaSeats because that turn would be m_current itself.
void Hand::askClaims(Tiles tiles, CS_WIN_TYPE way, int turn, Claims claims, std::function<void()> unclaimed) {
    if (turn == kChangShaSeats) return claims.empty() ? unclaimed() : honour(claims, tiles, way);
    const int seat = seatAfter(m_current, turn);
    // The lambda owns copies of the claims and the callback, since the answer may come long after
    // this call. It is mutable so that it can add the seat's own claim to its copy.
    const auto goOn = [=, this](const Move& move) mutable {
        if (move.kind != Token::Pass) claims[seat] = move;
        askClaims(tiles, way, turn + 1, claims, unclaimed);
    };
    const Offer offer = claimsOf(seat, tiles, way);
    // A seat with nothing to claim goes through robotMove too, which turns an empty offer into a
    // pass.
    if (offer.empty() || m_table.isRobot(seat)) return Continuation(goOn)(robotMove(offer, m_seats[seat]));
    ask(seat, offer, goOn);
}

// Every seat that claimed the win gets it, ahead of any meld. Otherwise one claim is taken and the
// rest are dropped.
void Hand::honour(const Claims& claims, const Tiles& tiles, CS_WIN_TYPE way) {
    std::map<int, Tiles> winners;
    for (const auto& [seat, move] : claims) {
        if (move.kind == Token::Win) winners[seat] = winningAmong(tiles, m_seats[seat], false);
    }
    if (!winners.empty()) return win(winners, way);

    // On equal ranks the first claim in the map stands, that is, the lowest seat number. The
    // binding is a copy, so the move can be completed below although the claims are const.
    auto [seat, move] =
        *std::ranges::max_element(claims, {}, [](const auto& claim) { return rankOf(claim.second.kind); });
    // A chow is checked by its lowest tile only, so the claimed tile is looked up again. This
    // works only while the hands and m_current are as they were when the seat was asked.
    if (move.kind == Token::Chow) move.tile = claimsOf(seat, tiles, way).at(Token::Chow).front();
    // This has to come before the meld, because meld and kong make the claimer m_current and the
    // discarder would be lost.
    m_seats[m_current].deleteOut(move.tile);
    move.kind == Token::Pong || move.kind == Token::Chow ? meld(seat, move) : kong(seat, move, true);
}

void Hand::meld(int seat, const Move& move) {
    SeatTiles& own = m_seats[seat];
    if (move.kind == Token::Pong) {
        // Only two copies leave the hand; the third is the claimed discard.
        own.deleteHandTiles(move.tile, 2);
        own.pongs.push_back(move.tile);
        m_table.sendToAll(MsgId::NTFPong, tileNotice<NTFPong>(m_table.userAt(seat), move.tile));
    } else {
        for (const int tile : game::getBrightChowTileIds(move.lowest, move.tile)) own.deleteHandTiles(tile, 1);
        own.chows.push_back(game::getChowTileIds(move.lowest, kNoTile));
        NTFCSChow chow;
        chow.set_userid(m_table.userAt(seat));
        chow.set_mincardid(move.lowest);
        chow.set_tokencardid(move.tile);
        m_table.sendToAll(MsgId::NTFCSChow, chow);
    }
    m_current = seat;
    pause(kMeldShowTime, [=, this] { takeTurn(seat, kNoTile, false); });
}

void Hand::kong(int seat, const Move& move, bool isClaimed) {
    // Set before any robbing is offered, so that the others are asked in order after this seat and
    // it becomes the firer if robbed.
    m_current = seat;
    const KONG_TYPE kind = makeKong(m_seats[seat], move.tile, isClaimed);
    auto notice = tileNotice<NTFKong>(m_table.userAt(seat), move.tile);
    notice.set_kongtype(static_cast<int>(kind));
    m_table.sendToAll(MsgId::NTFKong, notice);

    const auto goOn = [=, this] { move.kind == Token::KongYao ? shake(seat) : drawTurn(seat); };
    // Only an added kong can be robbed. If nobody wins on its tile, goOn carries on as it does for
    // the other kinds after their pause.
    kind == KONG_TYPE::Added ? offerDiscards({move.tile}, CS_WIN_TYPE::RobbedKong, goOn) : pause(kMeldShowTime, goOn);
}

void Hand::shake(int seat) {
    m_isLocked[seat] = true;
    // The wall must hold at least kShakenTiles here. The tiles stay in m_shaken, outside the hand,
    // until they are laid out or the hand finishes.
    m_shaken.assign(m_wall.begin(), m_wall.begin() + kShakenTiles);
    m_wall.erase(m_wall.begin(), m_wall.begin() + kShakenTiles);

    const auto announced = tileNotice<NTFKongYao>(m_table.userAt(seat), m_seats[seat].kongs.back().tile);
    m_table.sendToAll(MsgId::NTFSpecialRulePackage, enveloped(SpecialRuleType::NTFKongYao, announced));
    NTFKongYaoDrawCard turnedUp;
    turnedUp.set_userid(m_table.userAt(seat));
    append(turnedUp.mutable_cardid(), m_shaken);
    append(turnedUp.mutable_dice(), Tiles{m_table.rollDie(), m_table.rollDie()});
    m_table.sendToAll(MsgId::NTFSpecialRulePackage, enveloped(SpecialRuleType::NTFKongYaoDrawCard, turnedUp));
    m_table.sendToAll(MsgId::NTFRemainCount, remainCountNotice(wallSize()));

    pause(kShakeShowTime, [=, this] {
        const Tiles winning = winningAmong(m_shaken, m_seats[seat], true);
        if (winning.empty()) return layOutShaken(seat);
        // Passing on the win has the same result as having none: both tiles go to the discards.
        ask(seat, {{Token::Win, winning}}, [=, this](const Move& move) {
            move.kind == Token::Win ? win({{seat, winning}}, CS_WIN_TYPE::KongYaoDraw) : layOutShaken(seat);
        });
    });
}

void Hand::layOutShaken(int seat) {
    // The exchange empties m_shaken, so the tiles exist only among the discards from here on.
    const Tiles tiles = std::exchange(m_shaken, {});
    m_seats[seat].outs.insert(m_seats[seat].outs.end(), tiles.begin(), tiles.end());
    ++m_discards;
    // The draw token makes the seat current and stands for the tile that the client takes off with the discard.
    m_table.sendToAll(MsgId::NTFToken, tokenNotice(m_table.userAt(seat), {{Token::Draw, {}}}));
    m_table.sendToAll(MsgId::NTFPlayCards, discardNotice(m_table.userAt(seat), tiles, true));
    offerDiscards(tiles, CS_WIN_TYPE::KongYaoDiscard, [=, this] { drawTurn(seatAfter(seat)); });
}

Outcome Hand::emptyOutcome() const {
    Outcome outcome;
    for (int seat = 0; seat < kChangShaSeats; ++seat) {
        // Indexing creates an empty entry for the seat, so that later lookups with at() succeed
        // for seats that won nothing.
        outcome.wins[seat];
        outcome.birdsBySeat[seat];
        outcome.handWins[seat] = m_seats[seat].handHu;
    }
    return outcome;
}

// Needs at least one winner, and at least one tile for each; front() and the search for the first
// winner depend on it.
void Hand::win(const std::map<int, Tiles>& winningTiles, CS_WIN_TYPE way) {
    Outcome outcome = emptyOutcome();
    outcome.way = way;
    outcome.firer = isSelfDrawn(way) ? kNoSeat : m_current;
    const int firstTile = winningTiles.begin()->second.front();

    // From here on a hand is held without its winning tile, as it is shown.
    if (way == CS_WIN_TYPE::SelfDrawn || way == CS_WIN_TYPE::HaiDiDraw)
        game::removeFirst(m_seats[m_current].hand, firstTile);
    // The robbed tile goes to the winner, so the kong shrinks back to the pong it grew from.
    if (way == CS_WIN_TYPE::RobbedKong) {
        m_seats[m_current].deleteKong(firstTile);
        m_seats[m_current].pongs.push_back(firstTile);
    } else if (outcome.firer != kNoSeat) {
        m_seats[m_current].deleteOut(firstTile);
    }
    for (const auto& [seat, tiles] : winningTiles) {
        for (const int tile : tiles) outcome.wins[seat].push_back({tile, patternsOf(m_seats[seat], tile, way)});
    }

    // Walks in turn order from m_current to the nearest winner. With four seats, m_current 2 and
    // winners 0 and 1, it passes 3 and stops at 0.
    int firstWinner = m_current;
    while (!winningTiles.contains(firstWinner)) firstWinner = seatAfter(firstWinner);
    catchBirds(outcome, firstWinner, firstTile);
    finish(std::move(outcome));
}

void Hand::catchBirds(Outcome& outcome, int firstWinner, int winningTile) {
    outcome.birdCatcher = firstWinner;
    // A short wall gives fewer birds: with two birds set and one tile left, one is caught.
    outcome.birds.assign(m_wall.begin(), m_wall.begin() + std::min(m_table.birds(), wallSize()));
    // Must run before the birds are replaced below, since their number tells how many tiles left
    // the wall.
    m_wall.erase(m_wall.begin(), m_wall.begin() + std::ssize(outcome.birds));
    if (m_table.birds() > 0 && (outcome.way == CS_WIN_TYPE::HaiDiDraw || outcome.way == CS_WIN_TYPE::HaiDiDiscard))
        outcome.birds = {winningTile};
    for (const int bird : outcome.birds)
        outcome.birdsBySeat[CSMJCardUtil::GetBirdSeat(bird, firstWinner)].push_back(bird);
}

void Hand::finish(Outcome outcome) {
    // The points are counted from the finished wins and birds, and the outcome is stored before
    // the table settles.
    countPoints(outcome, m_banker);
    m_shaken.clear();
    m_outcome = std::move(outcome);
    m_table.settle();
}

}  // namespace sandbox
