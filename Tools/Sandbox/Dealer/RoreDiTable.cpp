/*
 * Runs a table of RoreDi hands between one connected player and robots. A hand moves along a chain
 * of timed steps: startHand deals, takeTurn asks the current seat, discard lets askClaims go round
 * the others, and a draw, pong, kong or win follows. Every wait uses the single timer behind
 * pause, and an open decision is kept in m_question with the function that continues play.
 * Requests, robot moves and timeouts all meet in answer, which accepts only a legal move from the
 * seat being asked. finish pays out and leaves the table waiting for the player's next ready
 * request.
 */
#include "Tools/Sandbox/Dealer/RoreDiTable.h"

#include "App/Config/Faces.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Game/Rules/RuleHu.h"
#include "Game/Variants/Rules/RuleWall.h"
#include "Tools/Sandbox/Dealer/Notices.h"
#include "Tools/Sandbox/World.h"

namespace sandbox {
namespace {

using Tiles = std::vector<int>;

constexpr UserId kFirstRobotId = 3000;
constexpr std::array kRobotNames{"黔灵山人", "花溪小妹", "赤水阿哥", "青岩二嫂"};
constexpr double kLongestDeal = 12;
constexpr double kThinkingTime = 1.2;
constexpr double kDiscardShowTime = 0.8;
constexpr double kMeldShowTime = 1;
constexpr double kTimeToSitDown = 1.5;
// The client's countdown gets this long to reach zero first.
constexpr double kGrace = 1;
constexpr int kOneBamboo = game::tileOf(1, 0);
constexpr std::int64_t kNobody = -1;
constexpr int kNoMissingSuit = -1;
constexpr int kConcealedKongPoints = 2;
constexpr int kAddedKongPoints = 1;
constexpr int kExposedKongPoints = 3;

int seatAfter(int seat, int steps = 1) {
    return (seat + steps) % RoreDiTable::kSeats;
}

int pointsOf(HU_TYPE pattern) {
    switch (pattern) {
        case HU_TYPE::AllPongs: return 5;
        case HU_TYPE::SevenPairs:
        case HU_TYPE::OneSuit: return 10;
        case HU_TYPE::OneSuitAllPongs: return 15;
        case HU_TYPE::DragonSevenPairs:
        case HU_TYPE::OneSuitSevenPairs: return 20;
        case HU_TYPE::OneSuitDragonSevenPairs: return 30;
        default: return 1;
    }
}

// How much a tile holds the hand together: its copies and its close neighbours.
int worthOf(const Tiles& hand, int tile) {
    // Each further copy counts 3, a neighbour one step away 2 and one two steps away 1. A single 5
    // beside a 4 and a 6 is worth 0 + 2 + 2 = 4, and a lone pair 3.
    int worth = 3 * (game::countOf(hand, tile) - 1);
    for (const int step : {-2, -1, 1, 2}) {
        const int face = game::faceOf(tile) + step;
        // The face is checked before the tile is built, so that a neighbour past the end of a suit
        // is not taken for a tile of another one.
        if (face >= 0 && face < game::kFaces && game::contains(hand, game::tileOf(game::suitOf(tile), face)))
            worth += 3 - std::abs(step);
    }
    return worth;
}

// Copies the chick as it was announced into the form used in the result and on the board.
ChickData lineOf(const NTFChickData& chick) {
    ChickData line;
    line.set_type(chick.type());
    line.set_owner(chick.owner());
    line.set_firer(chick.firer());
    line.set_cnt(chick.cnt());
    return line;
}

void addChange(google::protobuf::RepeatedPtrField<ScoreChgItem>* changes, std::int64_t user, int points) {
    ScoreChgItem& change = *changes->Add();
    change.set_userid(user);
    change.set_chg(points);
}

}  // namespace

// The rule checks want the bare tiles, while the seat also keeps the kind of each kong.
Tiles RoreDiTable::Seat::kongTiles() const {
    Tiles tiles;
    for (const auto& [tile, kind] : kongs) tiles.push_back(tile);
    return tiles;
}

RoreDiTable::RoreDiTable(GameServer& server, World& world, UserId player, Setup setup)
    : m_server(server), m_world(world), m_player(player), m_setup(std::move(setup)), m_me(&world.player(player)) {
    // A random start with consecutive names gives each game other opponents, and neighbouring
    // seats never share a name.
    const int firstName = world.random(0, kRobotNames.size() - 1);
    for (int seat = 0; seat < kSeats; ++seat) {
        // A robot is set up for every seat, the player's included; isRobot decides which of them
        // is used.
        Player& robot = m_robots[seat];
        robot.id = kFirstRobotId + seat;
        robot.nick = kRobotNames[(firstName + seat) % kRobotNames.size()];
        robot.gender = seat % 2;
        robot.avatar = config::getCommonAvatarName((firstName + 5 * seat) % config::getTotalFaces());
        robot.money = 1000 * m_setup.basePoint;
    }
    listen();
}

// The requests go back to nobody: the dealer's own handlers are gone.
RoreDiTable::~RoreDiTable() {
    // A step still waiting holds a pointer to this table and must not run after it is gone. The
    // request handlers are replaced below for the same reason.
    m_server.cancel(m_timer);
    for (const MsgId id :
         {MsgId::REQPlayCards, MsgId::REQPong, MsgId::REQKong, MsgId::REQWin, MsgId::REQPass, MsgId::REQDealEnd,
          MsgId::REQTrusteeship, MsgId::REQAutoPlay, MsgId::REQReady, MsgId::REQRejoinGame})
        m_server.on<REQPass>(id, [](Session&, const REQPass&) {});
}

std::int64_t RoreDiTable::userAt(int seat) const {
    // Lets callers pass kNoSeat as the firer or feeder and have the client receive kNobody.
    if (seat == kNoSeat) return kNobody;
    return static_cast<std::int64_t>(isRobot(seat) ? m_robots.at(seat).id : m_player);
}

RoreDiTable::Offer RoreDiTable::offerTo(int seat) const {
    return m_question && m_question->seat == seat ? m_question->offer : Offer{};
}

template <class Request>
void RoreDiTable::onMove(MsgId id, std::function<Move(const Request&)> read) {
    // Moves that arrive between hands are dropped here; whether one fits the open question is for
    // answer to judge.
    m_server.on<Request>(id, [this, read](Session&, const Request& request) {
        if (m_isPlaying) answer(m_setup.playerSeat, read(request));
    });
}

void RoreDiTable::listen() {
    const auto claimOf = [](TOKEN_TYPE kind) {
        return [kind](const auto& request) { return Move{kind, request.cardid()}; };
    };
    onMove<REQPlayCards>(MsgId::REQPlayCards, [](const REQPlayCards& play) {
        // An empty request becomes kNoTile, which is not in the hand, so answer rejects it.
        return Move{TOKEN_TYPE::Discard, play.card_id().empty() ? kNoTile : play.card_id(0)};
    });
    onMove<REQPong>(MsgId::REQPong, claimOf(TOKEN_TYPE::Pong));
    onMove<REQKong>(MsgId::REQKong, claimOf(TOKEN_TYPE::Kong));
    onMove<REQWin>(MsgId::REQWin, claimOf(TOKEN_TYPE::Hu));
    // A default move stands for passing, just as robotMove returns it when there is nothing to
    // take.
    onMove<REQPass>(MsgId::REQPass, [](const REQPass&) { return Move{}; });

    m_server.on<REQDealEnd>(MsgId::REQDealEnd, [this](Session&, const REQDealEnd&) { begin(); });
    m_server.on<REQTrusteeship>(MsgId::REQTrusteeship, [this](Session&, const REQTrusteeship& request) {
        // Code 0 switches trusteeship on, and the notice sent back uses the same numbers.
        setTrusteeship(request.code() == 0);
    });
    m_server.on<REQAutoPlay>(MsgId::REQAutoPlay, [this](Session&, const REQAutoPlay& request) {
        m_isAutoPlaying = request.resultid() == 1;
        NTFAutoPlay notice;
        notice.set_userid(userAt(m_setup.playerSeat));
        notice.set_resultid(m_isAutoPlaying);
        send(MsgId::NTFAutoPlay, notice);
        // A question already put to the player is timed anew, so that the changed mode applies to
        // it at once.
        if (m_question && m_question->seat == m_setup.playerSeat) awaitAnswer();
    });
    m_server.on<REQReady>(MsgId::REQReady, [this](Session&, const REQReady&) {
        ACKReady answer;
        answer.set_result_id(m_isPlaying ? 1 : 0);
        send(MsgId::ACKReady, answer);
        // Asking again before the hand starts only restarts the wait, because pause replaces the
        // earlier timer.
        if (!m_isPlaying) pause(kTimeToSitDown, [this] { startHand(); });
    });
    m_server.on<REQRejoinGame>(MsgId::REQRejoinGame, [this](Session&, const REQRejoinGame&) {
        ACKRejoinGame answer;
        answer.set_result_id(0);
        send(MsgId::ACKRejoinGame, answer);
        open();
        // Between hands the seating alone is enough; the board follows only while a hand is being
        // played.
        if (!m_isPlaying) return;
        send(MsgId::NTFBoardInfo, board());
        send(MsgId::NTFRemainCount, remainCountNotice(wallSize()));
    });
}

void RoreDiTable::send(MsgId id, const GameServer::Message& message) const {
    m_server.send(m_player, id, message);
}

void RoreDiTable::open() {
    std::vector<const Player*> players;
    for (int seat = 0; seat < kSeats; ++seat) players.push_back(isRobot(seat) ? &m_robots[seat] : m_me);
    send(MsgId::NTFTableEvent,
         seatingNotice(players, m_setup.playerSeat, m_isPlaying ? SeatState::Playing : SeatState::Seated));
}

// Also called when the player's time runs out. The open question is then timed again, now as an
// automatic seat, and answered after the thinking time.
void RoreDiTable::setTrusteeship(bool on) {
    m_isInTrusteeship = on;
    NTFTrusteeship notice;
    notice.set_user_id(userAt(m_setup.playerSeat));
    notice.set_code(on ? 0 : 1);
    send(MsgId::NTFTrusteeship, notice);
    if (m_question && m_question->seat == m_setup.playerSeat) awaitAnswer();
}

void RoreDiTable::startHand() {
    m_seats = {};
    // A wall given in the setup is used unchanged for every hand; otherwise a random seed shuffles
    // a new one.
    m_wall = m_setup.wall.empty() ? RuleShuffle(LockedWorld(m_world)->random(0, INT32_MAX - 1)).getWallTileIds()
                                  : m_setup.wall;
    m_lastKonger = kNoSeat;
    // Chicks and kong payments belong to one hand. If they were kept, finish would pay them out
    // again.
    m_chargeChick.reset();
    m_dutyChick.reset();
    m_kongPayments.clear();
    m_result.reset();
    m_question.reset();
    m_hasBegun = false;
    m_isPlaying = true;
    m_isInTrusteeship = m_isAutoPlaying = false;
    m_current = m_setup.banker;
    for (int turn = 0; turn < kSeats; ++turn) {
        const int seat = seatAfter(m_setup.banker, turn);
        // The banker gets 14 tiles and therefore starts without drawing, while the others get 13.
        // Tiles are taken from the front of the wall, starting with the banker.
        const auto dealt = m_wall.begin() + (turn == 0 ? 14 : 13);
        m_seats[seat].hand.assign(m_wall.begin(), dealt);
        m_wall.erase(m_wall.begin(), dealt);
    }

    NTFGameInit init;
    init.set_banker_userid(userAt(m_setup.banker));
    init.set_banker_continue_cnt(0);
    init.set_buttomcasting(m_setup.basePoint);
    send(MsgId::NTFGameInit, init);
    NTFDicePoint dice;
    dice.set_dicepoint1(3);
    dice.set_dicepoint2(5);
    send(MsgId::NTFDicePoint, dice);
    NTFDealCards dealt;
    dealt.set_userid(userAt(m_setup.playerSeat));
    append(dealt.mutable_card_id(), m_seats[m_setup.playerSeat].hand);
    send(MsgId::NTFDealCards, dealt);
    send(MsgId::NTFRemainCount, remainCountNotice(wallSize()));
    // Play begins when the client reports the end of the deal, or after this time if it does not.
    pause(kLongestDeal, [this] { begin(); });
}

void RoreDiTable::begin() {
    // Both the client's report and the timer can get here, and only the first may start the turn.
    // The exchange runs only during a hand, so a stray report between hands changes nothing.
    if (m_isPlaying && !std::exchange(m_hasBegun, true)) takeTurn(m_setup.banker, kNoTile, false, false);
}

void RoreDiTable::pause(double seconds, std::function<void()> then) {
    // There is one timer for the whole table, so a new step replaces the one still waiting and two
    // can never run side by side.
    m_server.cancel(m_timer);
    m_timer = m_server.after(seconds, std::move(then));
}

// The player hears every seat's discard turn, and only his own claims.
void RoreDiTable::ask(int seat, Offer offer, Continuation then) {
    if (!isRobot(seat)) {
        send(MsgId::NTFToken, tokenNotice(userAt(seat), offer));
    } else if (offer.contains(TOKEN_TYPE::Discard)) {
        // A robot's turn is shown with the discard alone, so the player does not learn that it
        // could win or kong.
        send(MsgId::NTFToken, tokenNotice(userAt(seat), Offer{{TOKEN_TYPE::Discard, {}}}));
    }
    // Comes after the notices because the offer is moved away here.
    m_question = {seat, std::move(offer), std::move(then)};
    awaitAnswer();
}

void RoreDiTable::awaitAnswer() {
    const int seat = m_question->seat;
    // The offer is read again when the timer fires, so the move is based on the question open at
    // that moment.
    if (isAutomatic(seat)) return pause(kThinkingTime, [this, seat] { answer(seat, robotMove(seat, offerTo(seat))); });
    const bool isTurn = m_question->offer.contains(TOKEN_TYPE::Discard);
    // A turn with a discard gets the play time, a mere claim the selection time. Running out of it
    // does not answer the question but puts the player in trusteeship.
    pause((isTurn ? m_setup.playTime : m_setup.selectTime) + kGrace, [this] { setTrusteeship(true); });
}

void RoreDiTable::answer(int seat, const Move& move) {
    // Late or repeated answers end here, as the question is cleared once it has been answered.
    if (!m_question || m_question->seat != seat) return;
    const Offer& offer = m_question->offer;
    // A seat may pass on a claim but not on its own turn, where a discard is owed. A discard must
    // be in the hand, a win needs only the offer, and a pong or kong must name an offered tile.
    const bool isAllowed = move.kind == TOKEN_TYPE::None      ? !offer.contains(TOKEN_TYPE::Discard)
                           : !offer.contains(move.kind)       ? false
                           : move.kind == TOKEN_TYPE::Discard ? game::contains(m_seats[seat].hand, move.tile)
                           : move.kind == TOKEN_TYPE::Hu      ? true
                                                              : game::contains(offer.at(move.kind), move.tile);
    // A refused move leaves both the question and its timer running, so the seat can still answer.
    if (!isAllowed) return;
    m_server.cancel(m_timer);
    // The question is taken out before its continuation runs, because that may ask the next one
    // and would otherwise have it wiped out.
    std::exchange(m_question, std::nullopt)->then(move);
}

// A robot takes whatever is offered and discards towards a ready hand; the server plays the player's hand by
// winning when it can and throwing the drawn tile away.
RoreDiTable::Move RoreDiTable::robotMove(int seat, const Offer& offer) const {
    const bool isRobotSeat = isRobot(seat);
    for (const TOKEN_TYPE kind : {TOKEN_TYPE::Hu, TOKEN_TYPE::Kong, TOKEN_TYPE::Pong}) {
        // For the player only a win is taken automatically; kongs and pongs are passed over.
        if (offer.contains(kind) && (isRobotSeat || kind == TOKEN_TYPE::Hu)) return {kind, offer.at(kind).front()};
    }
    if (!offer.contains(TOKEN_TYPE::Discard)) return {};
    const Seat& own = m_seats[seat];
    // The drawn tile is the last in the hand, because drawTurn puts it at the back.
    if (!isRobotSeat) return {TOKEN_TYPE::Discard, own.hand.back()};
    const Tiles leavingReady = RuleHu::getReadyOutTiles(own.hand, own.pongs, own.kongTiles(), PLAY_TYPE::RoreDi, false);
    if (!leavingReady.empty()) return {TOKEN_TYPE::Discard, leavingReady.front()};
    // With no way to a ready hand, the tile that holds the hand together least goes; on a tie the
    // first in the hand.
    return {TOKEN_TYPE::Discard,
            *std::ranges::min_element(own.hand, {}, [&](int tile) { return worthOf(own.hand, tile); })};
}

void RoreDiTable::drawTurn(int seat, bool afterKong) {
    // An empty wall ends the hand without winners, and finish still settles the kongs made so far.
    if (m_wall.empty()) return win({}, WIN_TYPE::None, kNoSeat);
    const int tile = m_wall.front();
    m_wall.erase(m_wall.begin());
    // Must go to the back, as takeTurn and robotMove find the drawn tile there.
    m_seats[seat].hand.push_back(tile);
    m_current = seat;

    send(MsgId::NTFToken, tokenNotice(userAt(seat), Offer{{TOKEN_TYPE::Grab, {}}}));
    // The player sees only his own tile; for a robot the token and the new wall count are all that
    // is sent.
    if (!isRobot(seat)) send(MsgId::NTFDrawCard, tileNotice<NTFDrawCard>(userAt(seat), tile));
    send(MsgId::NTFRemainCount, remainCountNotice(wallSize()));
    takeTurn(seat, tile, afterKong, false);
}

// A seat that has just ponged may only discard.
void RoreDiTable::takeTurn(int seat, int drawn, bool afterKong, bool hasClaimed) {
    m_current = seat;
    Seat& own = m_seats[seat];
    Offer offer{{TOKEN_TYPE::Discard, {}}};
    // Worked out before the seat acts, while no tile lies among the discards. Together with the
    // banker's seat it makes a heavenly win.
    const bool isFirstTurn = std::ranges::all_of(m_seats, [](const Seat& each) { return each.outs.empty(); });
    if (!hasClaimed && RuleHu::isHu(own.hand, own.pongs, own.kongTiles())) offer[TOKEN_TYPE::Hu] = {own.hand.back()};
    for (const int tile : game::kNumberTiles) {
        const bool isOwnKong =
            game::countOf(own.hand, tile) == 4 || (game::contains(own.pongs, tile) && game::contains(own.hand, tile));
        // A kong is followed by a draw, so there must still be a tile in the wall.
        if (!hasClaimed && isOwnKong && !m_wall.empty()) offer[TOKEN_TYPE::Kong].push_back(tile);
    }

    ask(seat, offer, [=, this](const Move& move) {
        if (move.kind == TOKEN_TYPE::Discard) return discard(seat, move.tile);
        if (move.kind == TOKEN_TYPE::Kong) {
            // Must be read before kong runs, which removes the pong that the added tile joins.
            const bool isAdded = game::contains(m_seats[seat].pongs, move.tile);
            return kong(seat, move.tile, isAdded ? KONG_TYPE::Added : KONG_TYPE::Concealed, kNoSeat);
        }
        const WIN_TYPE way = isFirstTurn && seat == m_setup.banker ? WIN_TYPE::Heavenly
                             : afterKong                           ? WIN_TYPE::AfterKong
                                                                   : WIN_TYPE::SelfDrawn;
        // Without a draw a win is possible only on the banker's first turn, and the last tile
        // dealt then counts as the winning one.
        win({{seat, drawn == kNoTile ? m_seats[seat].hand.back() : drawn}}, way, kNoSeat);
    });
}

void RoreDiTable::discard(int seat, int tile) {
    game::removeFirst(m_seats[seat].hand, tile);
    m_seats[seat].outs.push_back(tile);
    NTFPlayCards played;
    played.set_user_id(userAt(seat));
    played.add_card_id(tile);
    send(MsgId::NTFPlayCards, played);

    // Only the first one of bamboo discarded in a hand counts. Once it has become a charge or a
    // duty chick, later ones are ordinary tiles.
    if (tile == kOneBamboo && !m_chargeChick && !m_dutyChick) {
        NTFChickData& chick = m_chargeChick.emplace();
        chick.set_type(static_cast<int>(CHICK_TYPE::Charge));
        chick.set_owner(userAt(seat));
        chick.set_firer(kNobody);
        chick.set_cnt(1);
        send(MsgId::NTFChickData, chick);
    }
    pause(kDiscardShowTime, [=, this] { askClaims(seat, tile, 1, {}); });
}

// Asks one seat per call, from the one after the discarder, and settles the claims when the round
// is complete. Several seats may win on the same tile.
void RoreDiTable::askClaims(int discarder, int tile, int turn, std::map<int, Move> claims) {
    if (turn == kSeats) {
        std::vector<Win> winners;
        for (const auto& [seat, move] : claims) {
            if (move.kind == TOKEN_TYPE::Hu) winners.push_back({seat, tile});
        }
        // Compared before m_lastKonger is reset, so only the konger's next discard counts as a hot
        // shot.
        const WIN_TYPE way = m_lastKonger == discarder ? WIN_TYPE::HotShot : WIN_TYPE::Discard;
        m_lastKonger = kNoSeat;
        if (!winners.empty()) return win(winners, way, discarder);
        if (claims.empty()) return drawTurn(seatAfter(discarder), false);
        // Only one claim can be left here. A pong needs two of the three other copies, so no
        // second seat can hold enough.
        return claim(claims.begin()->first, claims.begin()->second, discarder);
    }

    const int seat = seatAfter(discarder, turn);
    const Seat& own = m_seats[seat];
    Offer offer;
    if (RuleHu::isHu(game::withTile(own.hand, tile), own.pongs, own.kongTiles())) offer[TOKEN_TYPE::Hu] = {tile};
    if (game::countOf(own.hand, tile) >= 2) offer[TOKEN_TYPE::Pong] = {tile};
    if (game::countOf(own.hand, tile) == 3 && !m_wall.empty()) offer[TOKEN_TYPE::Kong] = {tile};

    // Each step carries its own copy of the claims, because the player's answer arrives after this
    // call has ended.
    const auto goOn = [=, this](const Move& move) mutable {
        if (move.kind != TOKEN_TYPE::None) claims[seat] = move;
        askClaims(discarder, tile, turn + 1, claims);
    };
    // Robots and seats without an offer answer at once, so the player does not notice that someone
    // was asked.
    if (offer.empty() || isRobot(seat)) return Continuation(goOn)(robotMove(seat, offer));
    ask(seat, offer, goOn);
}

// The claimed tile leaves the discards; the first one of bamboo becomes the claimer's duty.
void RoreDiTable::claim(int seat, const Move& move, int discarder) {
    // The claimed tile is the one just discarded, hence the last.
    m_seats[discarder].outs.pop_back();
    if (move.tile == kOneBamboo && m_chargeChick && m_chargeChick->owner() == userAt(discarder)) {
        // The chick moves from one field to the other, so at most one of the two is set and finish
        // lists it once.
        NTFChickData& duty = m_dutyChick.emplace(*std::exchange(m_chargeChick, std::nullopt));
        duty.set_type(static_cast<int>(CHICK_TYPE::Duty));
        duty.set_owner(userAt(seat));
        duty.set_firer(userAt(discarder));
        send(MsgId::NTFChickData, duty);
    }
    if (move.kind == TOKEN_TYPE::Kong) return kong(seat, move.tile, KONG_TYPE::Exposed, discarder);

    Seat& own = m_seats[seat];
    // The two lines take two copies from the hand; the third came from the discarder. Both must be
    // there, which the offer made sure of.
    own.hand.erase(std::ranges::find(own.hand, move.tile));
    own.hand.erase(std::ranges::find(own.hand, move.tile));
    own.pongs.push_back(move.tile);
    send(MsgId::NTFPong, tileNotice<NTFPong>(userAt(seat), move.tile));
    m_current = seat;
    // The last argument limits the turn to a discard. No tile was drawn, so the hand already has
    // its full number.
    pause(kMeldShowTime, [=, this] { takeTurn(seat, kNoTile, false, true); });
}

void RoreDiTable::kong(int seat, int tile, KONG_TYPE kind, int feeder) {
    Seat& own = m_seats[seat];
    // Takes every copy held: four for a concealed kong, three for an exposed one, one for an added
    // one.
    std::erase(own.hand, tile);
    if (kind == KONG_TYPE::Added) std::erase(own.pongs, tile);
    own.kongs[tile] = kind;
    m_lastKonger = m_current = seat;

    PointData& payment = m_kongPayments.emplace_back();
    payment.set_type(static_cast<int>(kind));
    payment.set_owner(userAt(seat));
    payment.set_firer(userAt(feeder));
    const int points = kind == KONG_TYPE::Exposed ? kExposedKongPoints
                       : kind == KONG_TYPE::Added ? kAddedKongPoints
                                                  : kConcealedKongPoints;
    // With a feeder he alone pays: an exposed kong gives its owner 3 and costs him 3. Without one
    // every other seat pays, so a concealed kong costs each of them 2 and earns 2 * (kSeats - 1).
    const int payers = feeder == kNoSeat ? kSeats - 1 : 1;
    addChange(payment.mutable_chgs(), userAt(seat), points * payers);
    for (int other = 0; other < kSeats; ++other) {
        if (other != seat && (feeder == kNoSeat || other == feeder))
            addChange(payment.mutable_chgs(), userAt(other), -points);
    }

    auto notice = tileNotice<NTFKong>(userAt(seat), tile);
    notice.set_kongtype(static_cast<int>(kind));
    send(MsgId::NTFKong, notice);
    // The turn is marked as following a kong, so that a win on the new tile counts as AfterKong.
    pause(kMeldShowTime, [=, this] { drawTurn(seat, true); });
}

// Without winners the wall has run out. The chick is the tile above the one turned up from the wall.
void RoreDiTable::win(const std::vector<Win>& winners, WIN_TYPE way, int firer) {
    NTFResult result;
    result.set_wintype(static_cast<int>(way));
    result.set_firer(userAt(firer));
    result.set_resulttype(winners.empty() ? 1 : 0);
    // Done once before the loop, since several winners share the one discard.
    if (firer != kNoSeat && !winners.empty()) m_seats[firer].outs.pop_back();

    for (const Win& winner : winners) {
        Seat& own = m_seats[winner.seat];
        // Shown hands lack the winning tile.
        if (firer == kNoSeat) game::removeFirst(own.hand, winner.tile);
        // The winning tile is added to a copy for judging, so a hand won by drawing and one won on
        // a discard are treated alike.
        const HU_TYPE pattern = RuleHu::getHuType(game::withTile(own.hand, winner.tile), own.pongs, own.kongTiles());
        NTFWinData notice;
        notice.set_type(static_cast<int>(way));
        notice.set_winuser(userAt(winner.seat));
        notice.set_firer(userAt(firer));
        notice.set_pattern(static_cast<int>(pattern));
        send(MsgId::NTFWinData, notice);

        WinData& line = *result.add_wins();
        line.set_owner(userAt(winner.seat));
        line.set_patterntype(static_cast<int>(pattern));
        const int points = pointsOf(pattern);
        // A self-drawn AllPongs earns 5 from each other seat; on a discard the firer alone pays
        // the 5.
        addChange(line.mutable_chgs(), userAt(winner.seat), points * (firer == kNoSeat ? kSeats - 1 : 1));
        for (int other = 0; other < kSeats; ++other) {
            if (other != winner.seat && (firer == kNoSeat || other == firer))
                addChange(line.mutable_chgs(), userAt(other), -points);
        }
    }

    int chick = kNoTile;
    if (!winners.empty() && !m_wall.empty()) {
        // The front tile is only looked at and stays in the wall. Without winners or without a
        // wall the chick remains kNoTile.
        chick = RuleGrab::getGrabChick(m_wall.front());
        send(MsgId::NTFToken, tokenNotice(userAt(winners.front().seat), Offer{{TOKEN_TYPE::CatchChick, {chick}}}));
        for (int seat = 0; seat < kSeats; ++seat) {
            const Seat& own = m_seats[seat];
            // Counts copies wherever the seat has them: one in the hand beside a pong makes 1 + 3
            // = 4.
            const int held = game::countOf(own.hand, chick) + 3 * game::countOf(own.pongs, chick) +
                             4 * static_cast<int>(own.kongs.contains(chick));
            if (held == 0) continue;
            NTFChickData count;
            count.set_type(static_cast<int>(CHICK_TYPE::Turn));
            count.set_owner(userAt(seat));
            count.set_firer(kNobody);
            count.set_cnt(held);
            send(MsgId::NTFChickData, count);
            *result.add_chicks() = lineOf(count);
        }
    }
    result.add_catchids(chick);
    finish(std::move(result), winners);
}

void RoreDiTable::finish(NTFResult result, const std::vector<Win>& winners) {
    for (const std::optional<NTFChickData>& chick : {m_chargeChick, m_dutyChick}) {
        if (chick) *result.add_chicks() = lineOf(*chick);
    }
    // Kong payments and wins are added up by user, and every payment balances out, so the sums of
    // all seats come to zero.
    std::map<std::int64_t, int> points;
    for (const PointData& kong : m_kongPayments) {
        *result.add_points() = kong;
        for (const ScoreChgItem& change : kong.chgs()) points[change.userid()] += change.chg();
    }
    for (const WinData& line : result.wins()) {
        for (const ScoreChgItem& change : line.chgs()) points[change.userid()] += change.chg();
    }

    NTFShowHandCards hands;
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::int64_t user = userAt(seat);
        const int beans = points[user] * m_setup.basePoint;
        Player& player = isRobot(seat) ? m_robots[seat] : *m_me;
        // Money stops at zero: 300 with a loss of 500 leaves 0, and the seat is then shown as
        // bust.
        player.money = std::max<std::int64_t>(0, player.money + beans);
        if (!isRobot(seat)) player.recordHand(beans);

        ShowHandCardsItem& shown = *hands.add_handcards_list();
        shown.set_userid(user);
        append(shown.mutable_cardid(), game::sorted(m_seats[seat].hand));
        const auto won = std::ranges::find(winners, seat, &Win::seat);
        // Only winners get a winning tile here, as it was left out of the hand shown.
        shown.set_wincardid(won == winners.end() ? kNoTile : won->tile);

        ResultItem& row = *result.add_result_list();
        row.set_userid(user);
        row.set_score_chg(points[user]);
        row.set_last_mm_chg(beans);
        row.set_mm_chg(beans);
        row.set_game_chg(1);
        row.set_win_chg(beans > 0);
        row.set_lose_chg(beans < 0);
        row.set_draw_chg(beans == 0);
        row.set_is_bust(player.money == 0);
    }

    send(MsgId::NTFShowHandCards, hands);
    for (int seat = 0; seat < kSeats; ++seat) {
        NTFMoneyChange change;
        change.set_user_id(userAt(seat));
        // The rows were added in seat order, so the seat serves as their index.
        change.set_money_chg(result.result_list(seat).last_mm_chg());
        change.set_curr_money(isRobot(seat) ? m_robots[seat].money : m_me->money);
        send(MsgId::NTFMoneyChange, change);
    }
    send(MsgId::NTFResult, result);
    NTFTableEvent ended;
    addEvent(ended, TableEvent::GameEnd, userAt(m_setup.playerSeat));
    send(MsgId::NTFTableEvent, ended);
    // From now on moves are ignored and a ready request is accepted. The result is stored last
    // because it is moved away and had to be sent first.
    m_isPlaying = false;
    m_result = std::move(result);
}

// Rebuilds the state for a player who comes back during a hand. Only his own tiles are listed; the
// other seats show their discards, melds and number of tiles.
NTFBoardInfo RoreDiTable::board() const {
    NTFBoardInfo board;
    board.set_banker(userAt(m_setup.banker));
    board.set_banker_continue_cnt(0);
    board.set_buttomcasting(m_setup.basePoint);
    board.set_curruserid(userAt(m_current));
    append(board.mutable_handcards(), m_seats[m_setup.playerSeat].hand);
    for (int seat = 0; seat < kSeats; ++seat) {
        const Seat& own = m_seats[seat];
        BoardInfoItem& item = *board.add_info_item();
        item.set_user_id(userAt(seat));
        append(item.mutable_playedcardids(), own.outs);
        for (const int pong : own.pongs) {
            MulCardPattern& meld = *item.add_mulpatterns();
            meld.set_cardid(pong);
            meld.set_cnt(3);
        }
        for (const auto& [tile, kind] : own.kongs) {
            MulCardPattern& meld = *item.add_mulpatterns();
            meld.set_cardid(tile);
            meld.set_cnt(4);
            meld.set_type(static_cast<int>(kind));
        }
        item.set_play_state(!isRobot(seat) && m_isInTrusteeship);
        item.set_hand_left(static_cast<int>(own.hand.size()));
        item.set_missingsuit(kNoMissingSuit);
    }
    for (const std::optional<NTFChickData>& chick : {m_chargeChick, m_dutyChick}) {
        if (chick) *board.add_chicks() = lineOf(*chick);
    }
    for (const PointData& kong : m_kongPayments) *board.add_points() = kong;

    if (m_question) {
        const int seat = m_question->seat;
        // Repeats what ask announced: the player gets his full offer back, a robot's turn shows
        // only the discard.
        const Offer seen = isRobot(seat) ? Offer{{TOKEN_TYPE::Discard, {}}} : m_question->offer;
        if (!isRobot(seat) || m_question->offer.contains(TOKEN_TYPE::Discard)) {
            const NTFToken token = tokenNotice(userAt(seat), seen);
            *board.mutable_curr_token_user_id() = token.userid();
            *board.mutable_curr_token_type() = token.tokens();
            *board.mutable_tokencards() = token.tokencards();
        }
    }
    return board;
}

}  // namespace sandbox
