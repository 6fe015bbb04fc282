/*
 * Offers options to the player, taps their buttons and compares the answers sent back. An answer
 * pairs the chosen tiles with the option's type. An option with a single possible choice is
 * answered at once, while several open a SelectTilePanel, whose entries tapEntry picks by index.
 */
#include "Game/View/Options/SelectTilePanel.h"
#include "Tests/Game/Table/TableFixture.h"

namespace {

using enum OPT_TYPE;
using Choices = std::vector<OptionChoice>;

struct TableOptions : TableFixture {
    void tapEntry(int index) {
        std::vector<Button*> entries;
        for (auto* button : game.shown<Button>()) {
            // A panel's entries are the buttons two levels below it; an index past the last makes
            // at throw.
            if (dynamic_cast<SelectTilePanel*>(button->getParent()->getParent())) entries.push_back(button);
        }
        game.tap(entries.at(index));
    }

    Choices& answers = heard(EVT_OPTION);
};

TEST_F(TableOptions, ChangShaButtonsStandByWeightWithThePassOnTheRight) {
    WholeTable table(game, PLAY_TYPE::ChangSha);
    table.offer({{Ready, {}}, {Pass, {}}, {Hu, {}}, {HaiDi, {}}, {Pong, {}}, {Chow, {}}});

    // From the right, each button stands 155 further left, whatever the order of the offer: pass
    // at 1060, ready at 905, and so on to pong at 285.
    float x = 1060;
    for (const auto* button : {"btn_pass", "btn_hand_ready.png", "btn_hu", "btn_cs_chow", "btn_cs_need", "btn_pong"}) {
        EXPECT_EQ(placeOf(button), Vec2(x, 235)) << button;
        x -= 155;
    }
    game.tap("btn_pong");
    EXPECT_TRUE(answers.empty()) << "an option without tiles cannot be taken";
    game.tap("btn_pass");
    EXPECT_EQ(answers, (Choices{{{kNoTile}, Pass}}));
    EXPECT_FALSE(game.sees("btn_pong"));
}

TEST_F(TableOptions, AChowNamesItsLowestTileAndTheClaimedOne) {
    WholeTable table(game, PLAY_TYPE::ChangSha);
    table.setHand(SEAT::Self, {2, 3, 5, 36, 37});

    // Only 38 fits the hand, as 36, 37, 38, so no choice opens. Next, 4 fits as 2, 3, 4 or 3, 4,
    // 5, and entry 1 is the run from 3.
    table.offer({{Chow, {20, 38}}});
    game.tap("btn_cs_chow");
    table.offer({{Chow, {4, 38}}});
    game.tap("btn_cs_chow");
    tapEntry(1);

    EXPECT_EQ(answers, (Choices{{{36, 38}, Chow}, {{3, 4}, Chow}}));
    EXPECT_TRUE(game.shown<SelectTilePanel>().empty());
}

TEST_F(TableOptions, SeveralTilesOpenAChoiceUnlessTheyMakeOneWin) {
    WholeTable table(game, PLAY_TYPE::ChangSha);
    table.offer({{Pass, {}}, {Kong, {0, 17}}});
    game.tap("btn_kong");
    game.tap("btn_pass");
    EXPECT_TRUE(answers.empty()) << "the touch that closes the choice reaches nothing";

    game.tap("btn_kong");
    tapEntry(1);
    // These three tiles belong to one win, so they go out together without a panel.
    table.offer({{HandHu, {0, 17, 22}}});
    game.tap("btn_cs_handhu");
    EXPECT_EQ(answers, (Choices{{{17}, Kong}, {{0, 17, 22}, HandHu}}));
}

TEST_F(TableOptions, OtherTablesAlwaysOfferOnePassAndAskForTheMissingSuit) {
    WholeTable table(game, PLAY_TYPE::RoreDi);
    table.offer({{Hu, {0}}, {Pass, {}}, {SelectMissing, {}}, {Pong, {0}}});
    EXPECT_EQ(placeOf("btn_pass").x, 1060);
    EXPECT_EQ(placeOf("btn_pong").x, 905);
    EXPECT_EQ(placeOf("btn_hu").x, 750);

    dispatchEvent(NTF_OPTION_CLEAR);
    table.step(PROCESS::SelectMissing, 10, SEAT::Self);
    game.expect("请选择定缺...");
    game.tap("btn_miss_bamboo");
    EXPECT_EQ(answers, (Choices{{{1}, SelectMissing}}));
    game.expectGone("请选择定缺...");
}

}  // namespace
