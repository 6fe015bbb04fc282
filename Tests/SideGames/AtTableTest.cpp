/*
 * Plays the side games from a seat at a matched table. The fixture holds the first hand back, so
 * that a test can place its guess and stack the wall before the deal, or run the lottery while the
 * table waits.
 */
#include "ChangSha/Rules/CSMJCardUtil.h"
#include "Shop/Model/PropModel.h"
#include "SideGames/Model/GuessCardsModel.h"
#include "Tests/SideGames/SideGameFixture.h"
#include "Tools/Sandbox/Dealer/Dealer.h"

namespace {

// At a matched Changsha table whose first hand waits for the test.
class SideGamesAtTable : public SideGameTest {
protected:
    void SetUp() override {
        SideGameTest::SetUp();
        // Has to be set before the match is asked for, because it acts on the table's setup.
        game.sandbox().dealer().adjustSetup = [](sandbox::Table::Setup& setup) { setup.startsAtOnce = false; };
        game.tap("button/btn_start.png");
        game.tap("开始游戏");
        game.waitUntil([] { return model<GuessCardsModel>().isValid(); }, "the table's offer");
        game.wait(1);
    }

    sandbox::Table& table() { return *game.sandbox().dealer().tableOf(model<UserModel>().getMyUserId()); }
};

TEST_F(SideGamesAtTable, AGuessIsChargedAndWonByTheNextDeal) {
    game.tap("icon/icon_guess_card.png");
    // Changes the offer up to nine times until the triplet is on show. The deal below is arranged
    // to win that guess and no other is looked for.
    for (int offer = 0; offer < 9 && !game.sees("1个刻子"); ++offer) game.tap("button/btn_change.png");
    game.tap("投 入");
    game.wait(0.3f);
    game.tap("10");
    game.expect("猜手牌投入成功");
    EXPECT_EQ(model<PropModel>().getPropNum(PropId::BeanTicket), 10);

    const Money before = beans();
    auto wall = CSMJCardUtil::ShuffledWall(1);
    // Sorting puts equal tiles side by side, so the deal gives the triplet that was guessed.
    std::ranges::sort(wall);
    table().stackWall(wall);
    table().startHand();
    game.expect("起手牌1个刻子");
    // The room's fee goes as the hand starts.
    const Money fee = table().room()["cost"].integer();
    // The balance was read after the stake, so only fee and prize move it: from 1000 beans with a
    // fee of 20, it must reach 1030.
    game.waitUntil([&] { return beans() == before - fee + 50; }, "the prize", 1);
}

TEST_F(SideGamesAtTable, TheLotteryButtonNamesAPrizeWonUnseenAndBringsTheBoardBack) {
    web().script("/bet/bet", {Reply::body(R"({"code": 0, "awards": 11, "cost": {"id": 800, "num": 1000}})")});
    game.tap("button/btn_bet_game.png");
    game.expect("bet/text_4_up.png");
    game.wait(1);
    game.tap("bet/txt_start_normal.png");
    game.tap("bet/btn_minimize.png");
    // The scripted answer holds only the award's number, so the client has to find the prize's
    // name itself.
    game.expect("游戏豆×5000");
    game.tap("button/btn_bet_game.png");
    game.expect("bet/btn_minimize.png");
    EXPECT_EQ(web().count("/bet/cfg"), 1u);
}

}  // namespace
