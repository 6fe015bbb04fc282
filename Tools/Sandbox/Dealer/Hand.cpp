// The turns of a hand: the deal, the questions, draws and discards.

#include "Tools/Sandbox/Dealer/Hand.h"

#include "ChangSha/Net/Socket/Protocol/ChangShaProtocol.pb.h"
#include "ChangSha/Rules/CSMJCardUtil.h"
#include "Tools/Sandbox/Dealer/Notices.h"
#include "Tools/Sandbox/Dealer/Table.h"

namespace sandbox {
namespace {

constexpr double kLongestDeal = 12;
constexpr double kThinkingTime = 1.2;
constexpr double kHandWinShowTime = 3;
constexpr double kHaiDiShowTime = 2;
// The client's countdown gets this long to reach zero first.
constexpr double kGrace = 1;

}  // namespace

// The wall passed in is only the source for the deal; m_wall holds what is left to draw from.
Hand::Hand(Table& table, int banker, const Tiles& wall) : m_table(table), m_banker(banker), m_current(banker) {
    std::map<int, Tiles> hands{{0, {}}, {1, {}}, {2, {}}, {3, {}}};
    CSMJCardUtil::DealCard(banker, hands, m_wall, kChangShaSeats, wall);
    for (auto& [seat, tiles] : hands) m_seats[seat].hand = std::move(tiles);
}

// The pending callback captures this, so it must not outlive the hand.
Hand::~Hand() {
    m_table.server().cancel(m_timer);
}

// Everyone sees the dice, but each seat is sent only its own tiles. The hand then goes on by
// itself after kLongestDeal seconds unless begin() is called sooner.
void Hand::deal() {
    NTFDicePoint dice;
    dice.set_dicepoint1(m_table.rollDie());
    dice.set_dicepoint2(m_table.rollDie());
    m_table.sendToAll(MsgId::NTFDicePoint, dice);
    for (int seat = 0; seat < kChangShaSeats; ++seat) {
        NTFDealCards dealt;
        dealt.set_userid(m_table.userAt(seat));
        append(dealt.mutable_card_id(), m_seats[seat].hand);
        m_table.send(seat, MsgId::NTFDealCards, dealt);
    }
    pause(kLongestDeal, [this] { begin(); });
}

void Hand::begin() {
    // Both the timer and the end of the animation can lead here; only the first call starts the
    // hand. An early start needs no cancel, because the first question's pause replaces the timer.
    if (std::exchange(m_hasBegun, true)) return;
    m_table.allowsHandWins() ? askHandWins(0) : takeTurn(m_banker, kNoTile, true);
}

void Hand::onDealShown() {
    if (std::exchange(m_isDealShown, true)) return;
    if (!m_hasBegun) return begin();
    // The flag is now set, so asking for the answer again restarts the clock without the deal
    // time.
    if (m_question && m_question->seat == m_table.playerSeat()) awaitAnswer();
}

void Hand::answer(int seat, const Move& move) {
    // Late, repeated or foreign answers end here, because the question must be open, belong to
    // this seat and offer the move.
    if (!m_question || m_question->seat != seat || !allows(m_question->offer, move, m_seats[seat])) return;
    m_table.server().cancel(m_timer);
    // The question is cleared before its continuation runs, since that usually asks the next one.
    // The exchanged copy keeps the continuation alive until it returns.
    std::exchange(m_question, std::nullopt)->then(move);
}

void Hand::onControlChanged(int seat) {
    // Restarts the wait, so that a seat handed over is answered for soon and one taken back gets a
    // full clock.
    if (m_question && m_question->seat == seat) awaitAnswer();
}

void Hand::pause(double seconds, std::function<void()> then) {
    // There is one timer for the whole hand, so a new pause always replaces the one before.
    m_table.server().cancel(m_timer);
    m_timer = m_table.server().after(seconds, std::move(then));
}

// Everybody learns whose discard it is; only the seat itself learns what else it may do.
void Hand::ask(int seat, Offer offer, Continuation then) {
    // Indexing adds the Pass entry. A lone discard cannot be declined; a discard offered along
    // with a win or a kong can, which leads back to the plain discard.
    if (!offer.contains(Token::Discard) || offer.size() > 1) offer[Token::Pass];
    for (int listener = 0; listener < kChangShaSeats; ++listener) {
        if (listener == seat) {
            m_table.send(seat, MsgId::NTFToken, tokenNotice(m_table.userAt(seat), offer));
        } else if (offer.contains(Token::Discard)) {
            m_table.send(listener, MsgId::NTFToken, tokenNotice(m_table.userAt(seat), {{Token::Discard, {}}}));
        }
    }
    m_question = {seat, std::move(offer), std::move(then)};
    awaitAnswer();
}

// Needs an open question. Starts the clock after which the server answers for the seat: a short
// one if the seat is automatic or has nothing to decide, otherwise the room's time plus the grace.
void Hand::awaitAnswer() {
    const int seat = m_question->seat;
    const bool isTurn = m_question->offer.contains(Token::Discard);
    const bool hasNoChoice = m_isLocked[seat] && !m_question->offer.contains(Token::Win);
    if (hasNoChoice || m_table.isAutomatic(seat))
        return pause(kThinkingTime, [this, seat] { answer(seat, automaticMove()); });

    // Until the player has seen his hand, the deal's own time is added to his.
    const int dealTime = m_isDealShown ? 0 : m_table.room()["deal_time"].integer();
    // With a play_time of 15 and a deal_time of 8, a turn lasts 24 seconds before the deal has
    // been seen and 16 after it.
    pause(m_table.room()[isTurn ? "play_time" : "selecttime"].integer() + dealTime + kGrace, [this, seat] {
        if (!m_isLocked[seat]) m_table.setTrusteeship(seat, true);
        answer(seat, automaticMove());
    });
}

// A win on offer, or a seat whose hand need not be kept, is left to the robot. Otherwise the
// server passes, or if it must discard, throws the tile just drawn so that the hand stays as it
// was. If none was drawn, the robot picks the discard.
Move Hand::automaticMove() const {
    const auto& [seat, offer, then] = *m_question;
    if (offer.contains(Token::Win) || (!m_isLocked[seat] && !m_table.keepsHand(seat)))
        return robotMove(offer, m_seats[seat]);
    if (!offer.contains(Token::Discard)) return {Token::Pass};
    return m_drawn == kNoTile ? robotMove({{Token::Discard, {}}}, m_seats[seat]) : Move{Token::Discard, m_drawn};
}

// Goes round the seats from the banker, asking only those that hold a start-of-hand win, and then
// gives the banker his first turn.
void Hand::askHandWins(int turn) {
    if (turn == kChangShaSeats) return takeTurn(m_banker, kNoTile, true);
    const int seat = seatAfter(m_banker, turn);
    if (CSMJCardUtil::GetHandHuVec(m_seats[seat].hand).empty()) return askHandWins(turn + 1);
    ask(seat, {{Token::HandWin, {}}}, [=, this](const Move& move) {
        if (move.kind == Token::HandWin) declareHandWin(seat);
        pause(move.kind == Token::HandWin ? kHandWinShowTime : 0, [=, this] { askHandWins(turn + 1); });
    });
}

void Hand::declareHandWin(int seat) {
    m_seats[seat].handHu = CSMJCardUtil::GetHandHuVec(m_seats[seat].hand);
    NTFHandWin declared;
    declared.set_userid(m_table.userAt(seat));
    append(declared.mutable_cards(), game::sorted(m_seats[seat].hand));
    append(declared.mutable_wintypes(), m_seats[seat].handHu);
    m_table.sendToAll(MsgId::NTFSpecialRulePackage, enveloped(SpecialRuleType::NTFHandWin, declared));

    // The beans that it is worth are shown now and paid with the rest.
    Outcome alone = emptyOutcome();
    // The other seats' lists are emptied but their entries stay, as an Outcome needs one for each
    // seat.
    for (auto& [other, types] : alone.handWins) {
        if (other != seat) types.clear();
    }
    countPoints(alone, m_banker);
    NTFHandWinResult payments;
    for (const auto& [other, points] : alone.handWinPoints) {
        auto& payment = *payments.add_results();
        payment.set_user_id(m_table.userAt(other));
        payment.set_money_chg(points * m_table.basePoint());
    }
    m_table.sendToAll(MsgId::NTFSpecialRulePackage, enveloped(SpecialRuleType::NTFHandWinResult, payments));
}

void Hand::drawTurn(int seat) {
    if (m_wall.empty()) return finish(emptyOutcome());
    // The last tile is not drawn as a matter of course; the seats are first asked whether they
    // want it.
    if (wallSize() == 1) return askHaiDi(seat, 0);
    takeTurn(seat, draw(seat), true);
}

int Hand::draw(int seat) {
    const int tile = m_wall.front();
    m_wall.erase(m_wall.begin());
    m_seats[m_current = seat].hand.push_back(tile);

    // Everybody learns that the seat draws and how many tiles remain, but only the seat itself
    // learns which tile.
    m_table.sendToAll(MsgId::NTFToken, tokenNotice(m_table.userAt(seat), {{Token::Draw, {}}}));
    m_table.send(seat, MsgId::NTFDrawCard, tileNotice<NTFDrawCard>(m_table.userAt(seat), tile));
    m_table.sendToAll(MsgId::NTFRemainCount, remainCountNotice(wallSize()));
    return tile;
}

// Offers a discard, and while mayDeclare holds also a win or kongs. With kNoTile nothing was
// drawn, so a win is shown with the hand's last tile. Kongs need an unlocked seat and more than
// two tiles in the wall.
void Hand::takeTurn(int seat, int drawn, bool mayDeclare) {
    m_current = seat;
    m_drawn = drawn;
    Offer offer{{Token::Discard, {}}};
    if (mayDeclare && winsWith(m_seats[seat], kNoTile, true))
        offer[Token::Win] = {drawn == kNoTile ? m_seats[seat].hand.back() : drawn};
    if (mayDeclare && !m_isLocked[seat] && wallSize() > 2) offerKongs(offer, m_seats[seat]);

    ask(seat, std::move(offer), [=, this](const Move& move) {
        switch (move.kind) {
            // Asks again with the discard alone, so passing cannot repeat.
            case Token::Pass: return takeTurn(seat, drawn, false);
            // A locked seat throws what it drew, whatever tile the move names.
            case Token::Discard: return discard(seat, m_isLocked[seat] ? drawn : move.tile);
            case Token::Win:
                return win({{seat, {drawn}}}, drawn == kNoTile ? CS_WIN_TYPE::Heavenly : CS_WIN_TYPE::SelfDrawn);
            default: return kong(seat, move, false);
        }
    });
}

void Hand::discard(int seat, int tile) {
    game::removeFirst(m_seats[seat].hand, tile);
    m_seats[seat].outs.push_back(tile);
    m_table.sendToAll(MsgId::NTFPlayCards, discardNotice(m_table.userAt(seat), {tile}, false));

    const bool isFirst = ++m_discards == 1;
    // An empty wall takes precedence over the first discard of the hand. If nobody claims the
    // tile, the next seat draws.
    const auto way = m_wall.empty() ? CS_WIN_TYPE::HaiDiDiscard : isFirst ? CS_WIN_TYPE::Earthly : CS_WIN_TYPE::Discard;
    offerDiscards({tile}, way, [=, this] { drawTurn(seatAfter(seat)); });
}

void Hand::askHaiDi(int firstSeat, int turn) {
    // All four seats have declined the last tile, so the hand ends without a winner.
    if (turn == kChangShaSeats) return finish(emptyOutcome());
    const int seat = seatAfter(firstSeat, turn);
    ask(seat, {{Token::HaiDi, {}}},
        [=, this](const Move& move) { move.kind == Token::HaiDi ? takeHaiDi(seat) : askHaiDi(firstSeat, turn + 1); });
}

void Hand::takeHaiDi(int seat) {
    NTFHaiDiDrawCard taken;
    taken.set_userid(m_table.userAt(seat));
    m_table.sendToAll(MsgId::NTFSpecialRulePackage, enveloped(SpecialRuleType::NTFHaiDiDrawCard, taken));
    m_isLocked[seat] = true;
    const int tile = draw(seat);
    pause(kHaiDiShowTime, [=, this] {
        // The win has just been ruled out, so the turn offers only a discard. The wall is now
        // empty: that discard can be won as HaiDiDiscard, and if unclaimed, drawTurn() ends the
        // hand.
        winsWith(m_seats[seat], kNoTile, true) ? win({{seat, {tile}}}, CS_WIN_TYPE::HaiDiDraw)
                                               : takeTurn(seat, tile, false);
    });
}

NTFCSBoardInfo Hand::boardFor(int viewer) const {
    constexpr int kShakingState = 9;
    NTFCSBoardInfo board;
    board.set_banker(m_table.userAt(m_banker));
    board.set_curruserid(m_table.userAt(m_current));
    append(board.mutable_handcards(), m_seats[viewer].hand);
    append(board.mutable_kongcardids(), m_shaken);
    if (!m_shaken.empty()) board.set_gamestate(kShakingState);

    for (int seat = 0; seat < kChangShaSeats; ++seat) {
        auto& item = *board.add_info_item() = boardItem(m_table.userAt(seat), m_seats[seat]);
        item.set_play_state(m_table.isInTrusteeship(seat));
        item.set_mustwin(m_isLocked[seat]);
    }
    if (m_question && (m_question->seat == viewer || m_question->offer.contains(Token::Discard))) {
        // Another seat's options are hidden from the viewer, who sees only that it is to discard,
        // just as in ask().
        const Offer seen = m_question->seat == viewer ? m_question->offer : Offer{{Token::Discard, {}}};
        const NTFToken token = tokenNotice(m_table.userAt(m_question->seat), seen);
        *board.mutable_curr_token_user_id() = token.userid();
        *board.mutable_curr_token_type() = token.tokens();
        *board.mutable_tokencards() = token.tokencards();
    }
    return board;
}

}  // namespace sandbox
