/*
 * Sets the guessing entry's and the god of wealth's state while both are still hidden, then shows
 * them and expects that state on screen. The menu must therefore keep the values itself until the
 * entries exist. Later changes must reach the entries directly.
 */
#include "Game/View/Menus/TableMenu.h"
#include "Tests/Game/Table/TableFixture.h"

namespace {

struct ChangShaMenuEntries : TableFixture {};

// The guessing entry and the god of wealth are made when first shown; what was set before then still shows.
TEST_F(ChangShaMenuEntries, ShowWhatWasSetBeforeTheyWereMade) {
    WholeTable table(game, PLAY_TYPE::ChangSha);
    TableMenu& menu = table->menu();
    game.step();
    EXPECT_FALSE(game.sees("icon_guess_card") || game.sees("mammon_btn_bg"));

    menu.updateGuessFreeTip(true);
    menu.updateGuessCardLight(true);
    // 1000 out of 1000 is what reads as 100% once the button shows.
    menu.updateMammonButton(1000, 1000);
    menu.setMammonButtonVisible(true);
    game.step();
    EXPECT_FALSE(game.sees("icon_guess_card") || game.sees("mammon_btn_bg"));

    menu.setMenuVisible(MENU::GuessCards, true);
    menu.setMenuVisible(MENU::Mammon, true);
    game.step();
    EXPECT_TRUE(game.sees("icon_guess_card_light"));
    EXPECT_TRUE(game.sees("免费"));
    EXPECT_TRUE(game.sees("mammon_btn_bg_outline"));
    EXPECT_TRUE(game.sees("100%"));

    menu.updateGuessFreeTip(false);
    menu.updateGuessCardLight(false);
    game.step();
    EXPECT_TRUE(game.sees("icon_guess_card"));
    EXPECT_FALSE(game.sees("免费") || game.sees("icon_guess_card_light"));
}

}  // namespace
