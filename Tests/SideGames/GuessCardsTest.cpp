/*
 * Plays the guessing panel at the table, from the choice of stake and count to the charge in bean
 * tickets. The sandbox is told to ignore the guess request, so a test sends the server's verdict
 * itself as an event and can check the tickets before and after it. EVT_GUESS_CARDS_CHECK brings
 * the panel up, so it is sent again for a further guess.
 */
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Shared/Events/GuessCardsEvents.h"
#include "Shop/Model/PropModel.h"
#include "SideGames/Model/GuessCardsModel.h"
#include "Tests/SideGames/SideGameFixture.h"
#include "Tools/Sandbox/Socket/GameServer.h"

namespace {

class GuessCards : public SideGameTest {
protected:
    static GuessCardsModel& guesses() { return model<GuessCardsModel>(); }
    static int tickets() { return model<PropModel>().getPropNum(PropId::BeanTicket); }

    // The tickets and the offer are set before the table is entered, so that the panel opens on
    // them. The ticket count is changed in the client's model.
    void open(int held) {
        game.wait(1);
        game.sandbox().game().ignore(MsgId::REQGuessCards);
        model<PropModel>().updatePropNumByPropId(PropId::BeanTicket, held);
        guesses().updateData({{.type = GUESS_CARDS_TYPE::FourPairs, .nums = {200, 1000}, .totals = {10, 20}, .mul = 5}},
                             {});
        enterTable();
        dispatchEvent(EVT_GUESS_CARDS_CHECK);
    }

    // The pauses let the list of choices open before its entry is tapped, and close before the
    // test goes on.
    void choose(const std::string& list, const std::string& entry) {
        game.tap(list);
        game.wait(0.3f);
        game.tap(entry);
        game.wait(0.3f);
    }

    std::vector<REQGuessCards> sent() { return game.sandbox().game().received<REQGuessCards>(MsgId::REQGuessCards); }
};

TEST_F(GuessCards, OnlyAnAffordableGuessIsSentAndOnlyAnAcceptedOneIsCharged) {
    open(2500);
    choose("投 入", "1000");
    // 1000 for each of 10 games costs 10000 tickets; with 2500 held, 7500 are missing.
    game.expect("还差7500豆票");
    EXPECT_TRUE(sent().empty());

    choose("投 入", "200");
    game.expect("2000豆票投入中…");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(std::tuple(sent()[0].type(), sent()[0].num(), sent()[0].totalgames()), std::tuple(2, 200, 10));
    dispatchEvent(NTF_GUESS_CARDS_COMMIT, GUESS_RESULT::Unavailable);
    // Sending alone takes no tickets, and neither does a refusal. The accepted guess below takes
    // 200 * 10 = 2000 and leaves 500.
    EXPECT_EQ(tickets(), 2500);

    dispatchEvent(EVT_GUESS_CARDS_CHECK);
    choose("投 入", "200");
    dispatchEvent(NTF_GUESS_CARDS_COMMIT, GUESS_RESULT::Accepted);
    EXPECT_EQ(tickets(), 500);
    dispatchEvent(EVT_GUESS_CARDS_CHECK);
    game.expect("已投入");
    game.tap(Vec2{640, 600});
    game.expectGone("已投入");
}

TEST_F(GuessCards, AForcedFreeGuessIsFreeWhateverCountWasChosenBefore) {
    open(9000);
    choose("猜10局", "猜20局");
    dispatchEvent(NTF_GUESS_CARDS_END);
    guesses().setFreeCntLeft(1);
    dispatchEvent(EVT_GUESS_CARDS_CHECK);
    game.tap("免费投");
    dispatchEvent(NTF_GUESS_CARDS_COMMIT, GUESS_RESULT::Accepted);
    // The count of 20 chosen earlier must not carry over, as the free guess is for 10 games.
    EXPECT_EQ(guesses().getNextGuessCard().total, 10);
    EXPECT_EQ(tickets(), 9000);
}

TEST_F(GuessCards, AWinIsShownAgainAfterTheBackKeyAndCanBeSaved) {
    const QYGUESSCARDS win{.name = "4个对子", .mul = 5, .num = 200, .win = true};
    enterTable();
    dispatchEvent(NTF_GUESS_CARDS, win);
    // The win shown is the stake times the multiple, 200 * 5.
    game.expect("1000");
    game.back();
    EXPECT_FALSE(game.sees("起手牌4个对子"));
    // The same win is sent again, so closing it by the back key must not keep it from being shown.
    dispatchEvent(NTF_GUESS_CARDS, win);
    game.tap("截图保存");
    game.expect("已经成功保存到你的相册");
    EXPECT_FALSE(game.sees("起手牌4个对子"));
}

// A failed guess may be placed again from the open panel; the other refusals close it.
TEST_F(GuessCards, EachRefusalTellsWhatHappened) {
    struct Case {
        GUESS_RESULT result;
        // Whether the panel is still open when the verdict arrives; if not, the test ends the
        // guessing first.
        bool panelOpen;
        const char* told;
        bool panelStays;
    };
    const Case cases[]{
        {GUESS_RESULT::Failed, true, "刚才投入失败，重新投入吧。", true},
        {GUESS_RESULT::Rejected, false, "刚才投入失败！", false},
        {GUESS_RESULT::AlreadyGuessed, true, "每局手牌只能猜一次，刚才猜过就不能再猜咯。", false},
    };
    open(9000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        choose("投 入", "200");
        game.expect("2000豆票投入中…");
        if (!c.panelOpen) dispatchEvent(NTF_GUESS_CARDS_END);
        dispatchEvent(NTF_GUESS_CARDS_COMMIT, c.result);
        game.expect(c.told);
        EXPECT_EQ(game.sees("投入中"), false);
        EXPECT_EQ(game.sees("知道了"), c.panelStays);
        EXPECT_EQ(tickets(), 9000);
        if (c.panelStays) {
            game.tap("知道了");
            game.expectGone(c.told);
        }
        // Ends the round and brings up a fresh panel, so the next case starts alike whether or not
        // this one closed it.
        dispatchEvent(NTF_GUESS_CARDS_END);
        dispatchEvent(EVT_GUESS_CARDS_CHECK);
    }
}

}  // namespace
