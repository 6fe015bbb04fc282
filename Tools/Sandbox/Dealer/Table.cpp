/*
 * Runs one table across many hands: it seats the player with robots, starts each hand on a timer,
 * and turns its outcome into beans, messages and the next banker. The Hand object plays the tiles,
 * while the table keeps what outlives a hand, such as the banker, the streak and the balances.
 * Control goes from open or onReady through the timer to startHand, and a decided hand comes back
 * through settle, which pays before it sends the ending. The numbers given to the player's
 * messages let rejoin tell whether that ending was missed.
 */
#include "Tools/Sandbox/Dealer/Table.h"

#include "App/Config/Faces.h"
#include "ChangSha/Rules/CSMJCardUtil.h"
#include "Tools/Sandbox/Dealer/Notices.h"

namespace sandbox {
namespace {

constexpr double kTimeToSitDown = 1.5;
constexpr UserId kFirstRobotId = 2000;
constexpr std::array kRobotNames{"湘江老张", "岳麓小雨", "橘子洲头", "坡子街阿姨",
                                 "天心阁主", "辣椒炒肉", "杠上开花", "糖油粑粑"};

}  // namespace

Table::Table(GameServer& server, World& world, UserId player, Setup setup)
    : m_server(server), m_world(world), m_player(player), m_setup(std::move(setup)), m_banker(m_setup.firstBanker) {
    // A random start with consecutive steps gives the seats different names, wrapping at the end
    // of the list: a start of 6 gives entries 6, 7, 0 and 1.
    const int firstName = m_world.random(0, kRobotNames.size() - 1);
    for (int seat = 0; seat < kChangShaSeats; ++seat) {
        Player& robot = m_robots[seat];
        robot.id = kFirstRobotId + seat;
        robot.nick = kRobotNames[(firstName + seat) % kRobotNames.size()];
        robot.gender = m_world.random(0, 1);
        robot.avatar = config::getCommonAvatarName((firstName + 4 * seat) % config::getTotalFaces());
        // The balance scales with the stake but never counts a base below 100, so a base of 50
        // still gives 40000 to 150000 beans.
        robot.money = std::max(basePoint(), 100) * m_world.random(400, 1500);
    }
}

Table::~Table() {
    // The timer's callback holds this table's address, so it must not outlive the table.
    m_server.cancel(m_startTimer);
    playerAt(playerSeat()).playing = false;
}

// Returns a reference, so a change made through it lands in the table's own robot or in the
// world's record of the player, which outlives the table.
Player& Table::playerAt(int seat) {
    return isRobot(seat) ? m_robots.at(seat) : m_world.player(m_player);
}

void Table::open() {
    NTFMatchTable matched;
    matched.set_roomid(room()["roomid"].integer());
    matched.set_tableid(m_setup.id);
    matched.set_seatid(playerSeat());
    // The balance is 64 bits wide but is sent as an int: 3000000000 beans go out as 2147483647.
    matched.set_money(static_cast<int>(std::min<std::int64_t>(playerAt(playerSeat()).money, INT32_MAX)));
    matched.set_roomtype(room()["roomtype"].integer());
    *matched.mutable_roominfo() = roomInfoOf(room());
    sendToAll(MsgId::NTFMatchTable, matched);
    sendSeating();
    m_guesses.sendOffer();
    // Without this setting no hand begins until onReady arms the timer.
    if (m_setup.startsAtOnce) m_startTimer = m_server.after(kTimeToSitDown, [this] { startHand(); });
}

void Table::onReady() {
    if (isPlaying()) return;
    NTFTableEvent events;
    for (int seat = 0; seat < kChangShaSeats; ++seat) addEvent(events, TableEvent::Ready, userAt(seat));
    sendToAll(MsgId::NTFTableEvent, events);
    // Being ready twice restarts the wait rather than leaving two starts pending.
    m_server.cancel(m_startTimer);
    m_startTimer = m_server.after(kTimeToSitDown, [this] { startHand(); });
}

void Table::startHand() {
    if (isPlaying()) return;
    // Runs before the fee is charged and the wall is chosen, so what it changes on the table still
    // counts for this hand.
    if (onHandStarting) onHandStarting();
    m_isInTrusteeship = m_isAutoPlaying = false;
    playerAt(playerSeat()).playing = true;
    chargeRoomFee();

    NTFGameInit init;
    init.set_banker_userid(userAt(m_banker));
    init.set_banker_continue_cnt(m_bankerStreak);
    init.set_buttomcasting(basePoint());
    sendToAll(MsgId::NTFGameInit, init);

    if (m_stackedWall.empty()) m_stackedWall = CSMJCardUtil::ShuffledWall(m_world.random(0, INT32_MAX - 1));
    // The exchange empties the stacked wall, so it serves one hand and the next is shuffled unless
    // another is stacked. Until this line the previous hand is kept, which lets rejoin resend its
    // ending.
    m_hand = std::make_unique<Hand>(*this, m_banker, std::exchange(m_stackedWall, {}));
    m_hand->deal();
    m_guesses.settle(m_hand->tilesOf(playerSeat()).hand);
}

void Table::rejoin(std::uint32_t lastSeq) {
    // Must come first, since send drops messages while the player is away.
    m_isPlayerAway = false;
    // With the result numbered 40, a client that last saw 37 gets the ending again, while one that
    // saw 40 gets just the seating.
    const bool missedTheEnding = m_hand && !isPlaying() && lastSeq < m_resultSeq;
    sendSeating();
    if (!isPlaying() && !missedTheEnding) return;
    sendToAll(MsgId::NTFSpecialRulePackage, enveloped(SpecialRuleType::NTFCSBoardInfo, m_hand->boardFor(playerSeat())));
    sendToAll(MsgId::NTFRemainCount, remainCountNotice(m_hand->wallSize()));
    // The board says nothing of automatic play.
    if (isPlaying() && m_isAutoPlaying) setAutoPlay(true);
    missedTheEnding ? sendEnding() : m_hand->onDealShown();
}

void Table::setTrusteeship(int seat, bool on) {
    m_isInTrusteeship = on;
    NTFTrusteeship notice;
    notice.set_user_id(userAt(seat));
    // The code is inverted: 0 means trusteeship is on, 1 that it is off.
    notice.set_code(on ? 0 : 1);
    sendToAll(MsgId::NTFTrusteeship, notice);
    if (isPlaying()) m_hand->onControlChanged(seat);
}

void Table::setAutoPlay(bool on) {
    m_isAutoPlaying = on;
    NTFAutoPlay notice;
    notice.set_userid(userAt(playerSeat()));
    notice.set_resultid(on);
    sendToAll(MsgId::NTFAutoPlay, notice);
    if (isPlaying()) m_hand->onControlChanged(playerSeat());
}

void Table::send(int seat, MsgId id, const GameServer::Message& message) {
    if (isRobot(seat)) return;
    // Counts even what an absent player is not sent, so that the gap shows on rejoining.
    ++m_seq;
    if (!m_isPlayerAway) m_server.send(m_player, id, message, m_seq);
}

void Table::settle() {
    const LockedWorld saves(m_world);
    // A copy, so it stays usable if a callback replaces the hand.
    const Outcome outcome = *m_hand->outcome();
    // Comes before sendEnding, which reports the bean changes and balances that this sets.
    pay(outcome);
    if (onHandDecided) onHandDecided(outcome);
    sendEnding();

    const auto winners = std::ranges::count_if(outcome.wins, [](const auto& entry) { return !entry.second.empty(); });
    // A sole winner passes the bank to the bird catcher; with no winner or several, it goes to the
    // hand's current seat.
    const int next = winners == 1 ? outcome.birdCatcher : m_hand->currentSeat();
    // The exchange yields the old banker while storing the new one. If seat 2 banks with a streak
    // of 1 and stays, the streak becomes 2; if seat 3 takes over, it becomes 0.
    m_bankerStreak = std::exchange(m_banker, next) == next ? m_bankerStreak + 1 : 0;
    ++m_handsPlayed;
    playerAt(playerSeat()).playing = false;
    if (onHandEnded) onHandEnded(outcome);
}

// As the rules text tells the player, the fee is charged as each hand starts, so a hand never played costs nothing.
void Table::chargeRoomFee() {
    if (!m_setup.movesBeans) return;
    const LockedWorld saves(m_world);
    for (int seat = 0; seat < kChangShaSeats; ++seat) {
        Player& player = playerAt(seat);
        // A seat that can't cover the fee pays what it has: 30 beans against a cost of 50 leaves
        // 0.
        player.money -= std::min<std::int64_t>(player.money, room()["cost"].integer());
    }
}

void Table::pay(const Outcome& outcome) {
    for (int seat = 0; seat < kChangShaSeats; ++seat) {
        Player& player = playerAt(seat);
        // A loss stops at the balance: 8 points lost at a base of 100 cost a seat with 500 beans
        // just 500. The capped figure is kept for sendEnding and is recorded even when the table
        // moves no beans.
        m_beansWon[seat] =
            static_cast<int>(std::max<std::int64_t>(outcome.pointsOf(seat) * basePoint(), -player.money));
        player.recordHand(m_beansWon[seat]);
        if (m_setup.movesBeans) player.money = std::max<std::int64_t>(0, player.money + m_beansWon[seat]);
    }
}

void Table::sendSeating() {
    // Ready applies only before the first hand of a table that starts by itself; afterwards m_hand
    // remains set, so the seats show as Seated between hands.
    const SeatState state = isPlaying()                       ? SeatState::Playing
                            : m_setup.startsAtOnce && !m_hand ? SeatState::Ready
                                                              : SeatState::Seated;
    std::vector<const Player*> players;
    for (int seat = 0; seat < kChangShaSeats; ++seat) players.push_back(&playerAt(seat));
    const NTFTableEvent events = seatingNotice(players, playerSeat(), state);
    sendToAll(MsgId::NTFTableEvent, events);
}

// The winners go first, since the shown hands lack the winning tiles; the result by itself moves no beans.
void Table::sendEnding() {
    // Reads stored results and pays nothing, so rejoin can call it again for the same hand.
    const Outcome& outcome = *m_hand->outcome();
    NTFCSWinData winData;
    winData.set_resulttype(static_cast<int>(outcome.way));
    winData.set_birduserid(userAt(outcome.birdCatcher));
    append(winData.mutable_birdcards(), outcome.birds);
    NTFShowHandCards hands;
    NTFCSResult result;

    for (int seat = 0; seat < kChangShaSeats; ++seat) {
        const CSWinDataItem& item = *winData.add_windatas() = winDataItem(userAt(seat), seat, *m_hand);
        ShowHandCardsItem& shown = *hands.add_handcards_list();
        shown.set_userid(userAt(seat));
        *shown.mutable_cardid() = item.handcards();
        shown.set_wincardid(item.iswin() ? item.hucards(0) : kNoTile);

        ResultItem& row = *result.add_result_list();
        row.set_userid(userAt(seat));
        row.set_score_chg(outcome.pointsOf(seat));
        row.set_roomcost_mm_chg(m_setup.movesBeans ? room()["cost"].integer() : 0);
        row.set_last_mm_chg(m_beansWon[seat]);
        row.set_game_chg(1);
        // Win, loss and draw follow the beans, not the points: a loser with no beans left has a
        // change of 0 and counts as a draw.
        row.set_win_chg(m_beansWon[seat] > 0);
        row.set_lose_chg(m_beansWon[seat] < 0);
        row.set_draw_chg(m_beansWon[seat] == 0);
        row.set_is_bust(playerAt(seat).money == 0);
    }
    result.set_basescore(basePoint());
    result.set_banker(userAt(m_hand->banker()));
    result.set_firer(userAt(outcome.firer));
    // The comparison is sent as a number: 1 when nobody won, otherwise 0.
    result.set_resulttype(outcome.way == CS_WIN_TYPE::NoWinner);
    result.set_birduserid(winData.birduserid());
    *result.mutable_birdcards() = winData.birdcards();
    *result.mutable_windatas() = winData.windatas();

    sendToAll(MsgId::NTFSpecialRulePackage, enveloped(SpecialRuleType::NTFCSWinData, winData));
    sendToAll(MsgId::NTFShowHandCards, hands);
    // The balances go ahead of the result, or they would overwrite the task rewards that the result makes the client
    // fetch.
    for (int seat = 0; m_setup.movesBeans && seat < kChangShaSeats; ++seat) {
        NTFMoneyChange change;
        change.set_user_id(userAt(seat));
        change.set_money_chg(m_beansWon[seat]);
        change.set_curr_money(playerAt(seat).money);
        sendToAll(MsgId::NTFMoneyChange, change);
    }
    sendToAll(MsgId::NTFSpecialRulePackage, enveloped(SpecialRuleType::NTFCSResult, result));
    // Taken before the closing event is sent, so it is the number of the result itself, which
    // rejoin compares with the client's last one.
    m_resultSeq = m_seq;

    NTFTableEvent ended;
    addEvent(ended, TableEvent::GameEnd, userAt(playerSeat()));
    sendToAll(MsgId::NTFTableEvent, ended);
}

}  // namespace sandbox
