// The online RoreDi table against the sandbox's dealer of these rules.

#include <gmock/gmock.h>

#include "App/Model/UserModel.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/TableModel.h"
#include "Game/Online/Channels/GameChannel.h"
#include "Result/Brief/ResultBriefLayer.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Tools/Drive/RoreDiOnlineTable.h"
#include "Tools/Sandbox/Dealer/Notices.h"
#include "Tools/Sandbox/Sandbox.h"

using testing::Contains;
using testing::ElementsAre;
using Tiles = std::vector<int>;

namespace {

constexpr int kMySeat = RoreDiOnlineTable::kMySeat;
constexpr int kClaimed = kClaimedTile;

// Sits the client at a sandbox table and keeps what the table announces, so that a test can
// compare three sides: the client's model, the dealer's own state and the requests that reached
// the server. A test calls seat() or dealTheClaim() before it uses table.
class OnlineRoreDi : public testing::Test, public EventWrapper {
protected:
    OnlineRoreDi() {
        // The hall is entered before the listeners are added, so events from the way in are not
        // recorded.
        game.enterHall();
        addEventListener(NTF_OPTION_TOKEN, [this](const QYTOKENOPTION& token) { offer = token; });
        addEventListener(NTF_PROCESS, [this](const ProcessStep& step) { steps.push_back(step); });
        addEventListener(NTF_ROLE_MARK, [this](const QYROLEMARK& mark) { marks.push_back(mark); });
        addEventListener(NTF_WAIT_MISSING_SUIT, [this](bool waits) { waitsForSuit.push_back(waits); });
        addEventListener(NTF_TILE_PLAY_BEGIN, [this](const QYTILEPLAY& play) { playsBegun.push_back(play); });
    }

    // Builds the table anew on the driver. Without a wall given, the dealer takes seeded ones. The
    // hand itself begins with startHand().
    RoreDiOnlineTable& seat(Tiles wall = {}) {
        table.emplace(game, std::move(wall));
        return *table;
    }
    // The wait ends at the first token of whatever kind, so the wall has to make the claim the
    // first thing that the player is asked.
    void dealTheClaim() {
        seat(claimedDiscardWall()).startHand();
        game.waitUntil([this] { return offer.has_value(); }, "the claim");
    }

    // Request must be the message type that belongs to id, as the caller names both.
    template <class Request>
    std::vector<Request> received(MsgId id) {
        return game.sandbox().game().received<Request>(id);
    }
    // Speaks for the server. The short wait lets the client take the notice in; without it the
    // checks that follow could read the old state.
    void send(MsgId id, const google::protobuf::Message& notice) {
        game.sandbox().game().broadcast(id, notice);
        game.wait(0.1f);
    }
    // Notices name users, while the model and the dealer go by seat. The plain arrow on table is
    // the optional's and reaches the table's driver; with the star before it, the arrow goes one
    // step further, to the dealer.
    std::int64_t userAt(int seat) const { return (*table)->userAt(seat); }
    static GameModel& state() { return model<GameModel>(); }

    // Declared before table, which is built on it, so it is destroyed after it.
    Driver game{{.server = Driver::Server::Sandbox}};
    std::optional<RoreDiOnlineTable> table;
    // The last token heard. Nothing but a test empties it, so a test that waits for a second token
    // has to reset it first.
    std::optional<QYTOKENOPTION> offer;
    std::vector<ProcessStep> steps;
    // The seats in these marks are places on the screen, Self being the player, while GameModel is
    // asked by table seat. getTopoSeat() turns a table seat into a screen seat.
    std::vector<QYROLEMARK> marks;
    std::vector<bool> waitsForSuit;
    std::vector<QYTILEPLAY> playsBegun;
};

TEST_F(OnlineRoreDi, APongAndKongTokenOffersBothAndSilenceAsksForTrusteeship) {
    dealTheClaim();
    EXPECT_EQ(offer->seat, kMySeat);
    EXPECT_THAT(offer->options, ElementsAre(OPT_TYPE::Pong, OPT_TYPE::Kong));
    EXPECT_EQ(offer->option_tiles.at(OPT_TYPE::Kong), Tiles{kClaimed});
    // The step is named after the pong although a kong is offered too, and it carries the time
    // that runs out below.
    EXPECT_THAT(steps, Contains(ProcessStep{PROCESS::Pong, RoreDiOnlineTable::kSelectTime, SEAT::Self}));
    EXPECT_TRUE(game.sees("btn_pong"));
    // Checked while there is still time, so the single request found later must come from the
    // silence.
    EXPECT_TRUE(received<REQTrusteeship>(MsgId::REQTrusteeship).empty());

    game.wait(RoreDiOnlineTable::kSelectTime + 0.5f);
    const auto requests = received<REQTrusteeship>(MsgId::REQTrusteeship);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].code(), 0);
    EXPECT_TRUE(state().getTrusteeship());
    EXPECT_FALSE(game.sees("btn_pong"));
    // The server passed for the player, and plays his next turn too.
    game.waitUntil([this] { return !(*table)->seat(kMySeat).outs.empty(); }, "the player's discard");
    // His turn came round without a pong, so the claim was passed and not taken.
    EXPECT_EQ((*table)->seat(kMySeat).pongs, Tiles{});
}

TEST_F(OnlineRoreDi, APongAndADiscardSurviveARejoin) {
    dealTheClaim();
    game.tap("btn_pong");
    game.waitUntil([] { return state().getPongTiles(kMySeat) == Tiles{kClaimed}; }, "the pong");
    // The claimed tile has left the banker's discards for the pong, and two tiles of the player's
    // 13 went with it, which leaves 11.
    EXPECT_TRUE(state().getOutTiles(RoreDiOnlineTable::kBanker).empty());
    EXPECT_EQ(state().getHandTiles(kMySeat).tiles.size(), 11u);

    // The pong in the model does not yet mean that the dealer takes a discard, so the test waits
    // for the dealer's Discard token as well.
    game.waitUntil([this] { return (*table)->offerTo(kMySeat).contains(TOKEN_TYPE::Discard); }, "the turn");
    dispatchEvent(EVT_TILE_PLAY, {SEAT::Self, 1});
    game.waitUntil([this] { return (*table)->seat(kMySeat).outs == Tiles{1}; }, "the discard");

    // What the player saw is forgotten, then rebuilt from the board.
    state().reset();
    GameChannel::DoRejoinGame();
    // The reset emptied these discards, so the player's tile coming back shows that the board has
    // arrived.
    game.waitUntil([] { return !state().getOutTiles(kMySeat).empty(); }, "the board");
    for (int seat = 0; seat < sandbox::RoreDiTable::kSeats; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(state().getOutTiles(seat), (*table)->seat(seat).outs);
        EXPECT_EQ(state().getPongTiles(seat), (*table)->seat(seat).pongs);
        EXPECT_EQ(state().getHandTilesNum(seat), std::ssize((*table)->seat(seat).hand));
    }
    // Sorted on both sides, since the client and the dealer need not keep a hand in the same
    // order.
    EXPECT_EQ(::game::sorted(state().getHandTiles(kMySeat).tiles), ::game::sorted((*table)->seat(kMySeat).hand));
    EXPECT_EQ(state().getBoardTiles(kMySeat).melds.at(0).tile, kClaimed);
    // No chick was turned up: the board's empty field reads as tile 0.
    EXPECT_EQ(state().getCatchChick(), 8);
}

// The board holds the claim that is waiting for the player, and the discard that it is on.
TEST_F(OnlineRoreDi, ARejoinInTheMiddleOfAClaimOffersItAgain) {
    dealTheClaim();
    // Without this the wait below would end at once, on the offer from before the rejoin.
    offer.reset();
    GameChannel::DoRejoinGame();
    game.waitUntil([this] { return offer.has_value(); }, "the offer again");
    EXPECT_THAT(offer->options, ElementsAre(OPT_TYPE::Pong, OPT_TYPE::Kong));
    // Counted from the fixture's start: the deal and the rejoin together raise one such event.
    ASSERT_EQ(playsBegun.size(), 1u);
    EXPECT_EQ(playsBegun[0].tile, kClaimedTile);
    EXPECT_EQ(playsBegun[0].seat, model<TableModel>().getTopoSeat(RoreDiOnlineTable::kBanker));
    game.tap("btn_pong");
    game.waitUntil([this] { return (*table)->seat(kMySeat).pongs == Tiles{kClaimedTile}; }, "the pong");
}

// The server plays for the player, who takes one turn himself in the middle of the hand.
TEST_F(OnlineRoreDi, AHandPlayedToTheEndCountsInTheStatistics) {
    seat();
    const QYGAMEINFO before = model<UserModel>().getMyGameInfo();
    table->startHand();
    dispatchEvent(EVT_OPTION_AUTO, true);
    // Ends on the wall or on the end of the hand, whichever comes first, and the assertion below
    // tells them apart. The wall starts at 55, so less than 45 means that at least eleven tiles
    // have been drawn.
    game.waitUntil([this] { return (*table)->wallSize() < 45 || !(*table)->isPlaying(); }, "the middle", 300);
    ASSERT_TRUE((*table)->isPlaying()) << "the seeded wall lasts beyond the middle";
    dispatchEvent(EVT_OPTION_AUTO, false);
    // With automatic play off, the dealer waits for the player on his turn, so both sides hold
    // still while the hands are compared.
    game.waitUntil([this] { return game.sees("滑动可出牌"); }, "the player's turn", 300);
    for (int seat = 0; seat < sandbox::RoreDiTable::kSeats; ++seat)
        EXPECT_EQ(state().getHandTilesNum(seat), std::ssize((*table)->seat(seat).hand)) << seat;
    EXPECT_EQ(::game::sorted(state().getHandTiles(kMySeat).tiles), ::game::sorted((*table)->seat(kMySeat).hand));
    table->playToResult();

    // The result is a pointer and is read after playToResult() has brought the hand to its end.
    const NTFResult& sent = *(*table)->result();
    const QYRESULTDATA result = state().getResultData();
    ASSERT_EQ(result.items.size(), 4u);
    int sum = 0;
    for (const ResultItem& row : sent.result_list()) {
        // Rows name users and the model's items go by table seat, so the user is turned into a
        // seat first.
        const QYRESULTITEM* item = result.findItem(model<TableModel>().getUserRealSeat(row.userid()));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->total_score, row.score_chg());
        sum += item->total_score;
    }
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(result.chick_ids, Tiles(sent.catchids().begin(), sent.catchids().end()));
    // Compared with the statistics taken before the hand began, so the player's earlier games do
    // not matter.
    EXPECT_EQ(model<UserModel>().getMyGameInfo().games, before.games + 1);
    for (int seat = 0; seat < sandbox::RoreDiTable::kSeats; ++seat) {
        EXPECT_EQ(state().getPongTiles(seat), (*table)->seat(seat).pongs) << seat;
        EXPECT_EQ(::game::sorted(state().getKongTiles(seat)), (*table)->seat(seat).kongTiles()) << seat;
    }
    game.waitUntil([this] { return !game.shown<ResultBriefLayer>().empty(); }, "the result screen");
}

// Every hand has a wall of its own. Whatever the hand was, the model holds what the dealer holds.
TEST_F(OnlineRoreDi, HandAfterHandTheTableStaysInStep) {
    seat();
    std::set<int> firstDiscards;
    for (int hand = 0; hand < 6; ++hand) {
        SCOPED_TRACE(hand);
        // The first hand is started by the driver, the later ones by the player's ready event at
        // the same table.
        hand == 0 ? table->startHand() : dispatchEvent(EVT_READY);
        // Without this wait, playToResult() could meet the hand that has just ended.
        game.waitUntil([this] { return (*table)->isPlaying(); }, "the next hand");
        table->playToResult();
        // A banker may have no discards left, for example when his only one was claimed; such a
        // hand counts as kNoTile.
        firstDiscards.insert((*table)->seat(RoreDiOnlineTable::kBanker).outs.empty()
                                 ? kNoTile
                                 : (*table)->seat(RoreDiOnlineTable::kBanker).outs.front());
        // Counted on the dealer's side. A pong keeps the sum: two tiles leave a hand and one the
        // discards, and 3 are added for the meld.
        int tiles = (*table)->wallSize();
        for (int seat = 0; seat < sandbox::RoreDiTable::kSeats; ++seat) {
            const auto& own = (*table)->seat(seat);
            tiles += own.hand.size() + own.outs.size() + 3 * own.pongs.size() + 4 * own.kongs.size();
            EXPECT_EQ(state().getPongTiles(seat), own.pongs) << seat;
            EXPECT_EQ(::game::sorted(state().getKongTiles(seat)), own.kongTiles()) << seat;
        }
        // Two seats may win on one discard, which is still one tile, hence 1 and not the number of
        // wins.
        const auto& result = *(*table)->result();
        // Won tiles are in no hand.
        tiles += result.wins_size() > 0 ? 1 : 0;
        EXPECT_EQ(tiles, 108);
        EXPECT_EQ(state().getResultData().items.size(), 4u);
    }
    // One and the same first discard in all six hands would mean that the wall does not change.
    EXPECT_GT(firstDiscards.size(), 1u);
}

// Lines that a dealt hand seldom has, sent as they are.
TEST_F(OnlineRoreDi, AResultReadsEveryKindOfLine) {
    seat();
    // Generic, because wins and readys are different message types that both carry a list of
    // changes.
    const auto addChange = [](auto& line, std::int64_t user, int points) {
        auto& change = *line.add_chgs();
        change.set_userid(user);
        change.set_chg(points);
    };
    NTFResult notice;
    for (int seat = 0; seat < sandbox::RoreDiTable::kSeats; ++seat) {
        ResultItem& row = *notice.add_result_list();
        row.set_userid(userAt(seat));
        // The 6 points are what the other three seats lose, 2 each.
        row.set_score_chg(seat == kMySeat ? 6 : -2);
        row.set_escape_chg(seat == 3 ? 2 : 0);
        row.set_game_chg(1);
        row.set_win_chg(seat == kMySeat);
    }
    // Two wins of one owner end up in one item: its pattern is 4, and the changes -1 and -4 both
    // stay, in the order sent.
    for (const int pattern : {1, 4}) {
        WinData& win = *notice.add_wins();
        win.set_owner(userAt(kMySeat));
        win.set_patterntype(pattern);
        addChange(win, userAt(0), -pattern);
    }
    ReadyData& ready = *notice.add_readys();
    ready.set_owner(userAt(2));
    ready.set_patterntype(0);
    addChange(ready, userAt(2), 1);
    ChickData& chick = *notice.add_chicks();
    chick.set_type(static_cast<int>(CHICK_TYPE::Duty));
    chick.set_owner(userAt(2));
    chick.set_firer(userAt(0));
    PointData& kong = *notice.add_points();
    kong.set_type(static_cast<int>(KONG_TYPE::Exposed));
    kong.set_owner(userAt(3));
    kong.set_firer(userAt(0));
    notice.add_missings()->set_userid(userAt(0));
    notice.set_firer(userAt(0));
    notice.set_wintype(static_cast<int>(WIN_TYPE::Discard));
    notice.add_catchids(21);
    // Taken right before the notice, since the result itself changes these numbers.
    const QYGAMEINFO before = model<UserModel>().getMyGameInfo();
    send(MsgId::NTFResult, notice);

    const QYRESULTDATA result = state().getResultData();
    // Refers into result, which therefore has to live as long as it.
    const QYHUDATA& mine = result.findItem(kMySeat)->hu_data;
    EXPECT_EQ(mine.hu_pattern, 4);
    EXPECT_THAT(mine.hu_changes, ElementsAre(QYSCORECHG{0, -1}, QYSCORECHG{0, -4}));
    EXPECT_EQ(result.findItem(2)->hu_data.ready_pattern, 0);
    EXPECT_TRUE(result.findItem(3)->escaped);
    EXPECT_FALSE(result.findItem(0)->escaped);
    EXPECT_EQ(result.firer_seat, 0);
    ASSERT_EQ(result.chicks.size(), 1u);
    EXPECT_EQ(result.chicks[0].owner_seat, 2);
    // The firer of a chick is found under second_seat.
    EXPECT_EQ(result.chicks[0].second_seat, 0);
    ASSERT_EQ(result.kongs.size(), 1u);
    EXPECT_EQ(result.kongs[0].owner_seat, 3);
    EXPECT_EQ(result.kongs[0].kong_type, KONG_TYPE::Exposed);
    ASSERT_EQ(result.missings.size(), 1u);
    EXPECT_EQ(result.missings[0].seat, 0);
    EXPECT_EQ(result.chick_ids, Tiles{21});
    const QYGAMEINFO after = model<UserModel>().getMyGameInfo();
    // The score follows the row's score_chg of 6 and not the points of the single wins.
    EXPECT_EQ(after.score, before.score + 6);
    EXPECT_EQ(after.wins, before.wins + 1);
    EXPECT_EQ(steps.back().step, PROCESS::Result);
}

// A charge chick that feeds a win is no longer its discarder's; a kong's counter shows the seat's kongs of its kind.
TEST_F(OnlineRoreDi, ChickAndKongNoticesMarkTheirSeats) {
    seat();
    const int discarder = 2;
    const int screenSeat = model<TableModel>().getTopoSeat(discarder);
    NTFChickData chick;
    chick.set_type(static_cast<int>(CHICK_TYPE::Charge));
    chick.set_owner(userAt(discarder));
    send(MsgId::NTFChickData, chick);
    NTFWinData win;
    win.set_type(static_cast<int>(WIN_TYPE::Discard));
    win.set_winuser(userAt(kMySeat));
    win.set_firer(userAt(discarder));
    send(MsgId::NTFWinData, win);
    // The same win once more, as when a second seat wins on the discard. The first one has already
    // taken the mark away, so no third mark may follow.
    send(MsgId::NTFWinData, win);
    EXPECT_THAT(marks, ElementsAre(QYROLEMARK{ROLE_MARK::ChargeChick, 1, screenSeat},
                                   QYROLEMARK{ROLE_MARK::ChargeChick, 0, screenSeat}));

    marks.clear();
    for (const int tile : {5, 6}) {
        auto kong = sandbox::tileNotice<NTFKong>(userAt(3), tile);
        kong.set_kongtype(static_cast<int>(KONG_TYPE::Concealed));
        send(MsgId::NTFKong, kong);
    }
    // The mark after the second kong carries 2, a running count for the seat and not 1 for each
    // notice.
    EXPECT_EQ(marks.back(), (QYROLEMARK{ROLE_MARK::ConcealedKong, 2, model<TableModel>().getTopoSeat(3)}));
}

// The answer ends the time to choose, so that it asks for no trusteeship.
TEST_F(OnlineRoreDi, TheMissingSuitIsAskedChosenAndMarked) {
    seat();
    constexpr int kSuit = 2;
    // No hand has been started, so the test speaks for the dealer: it sends the token here and the
    // confirmation after the answer.
    send(MsgId::NTFToken,
         sandbox::tokenNotice(userAt(kMySeat), sandbox::RoreDiTable::Offer{{TOKEN_TYPE::SelectMissing, {}}}));
    EXPECT_THAT(steps,
                Contains(ProcessStep{PROCESS::SelectMissing, RoreDiOnlineTable::kSelectMissingTime, SEAT::Self}));
    dispatchEvent(EVT_OPTION, {{kSuit}, OPT_TYPE::SelectMissing});
    game.wait(0.1f);
    ASSERT_EQ(received<REQSelectMissing>(MsgId::REQSelectMissing).size(), 1u);
    EXPECT_EQ(received<REQSelectMissing>(MsgId::REQSelectMissing)[0].suit(), kSuit);

    NTFSelectMissing chosen;
    chosen.set_userid(userAt(kMySeat));
    chosen.set_suit(kSuit);
    send(MsgId::NTFSelectMissing, chosen);
    EXPECT_EQ(state().getMissingSuit(), kSuit);
    // True came with the token, and false had followed by the time the suit was confirmed.
    EXPECT_THAT(waitsForSuit, ElementsAre(true, false));
    // The suit stands where the marks of chicks and kongs carry their count.
    EXPECT_EQ(marks.back(), (QYROLEMARK{ROLE_MARK::MissingSuit, kSuit, SEAT::Self}));
    // A full choosing time and a second more, so a timer still running since the token would have
    // gone off.
    game.wait(RoreDiOnlineTable::kSelectMissingTime + 1);
    EXPECT_TRUE(received<REQTrusteeship>(MsgId::REQTrusteeship).empty());
}

}  // namespace
