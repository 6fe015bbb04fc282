/*
 * Sets a bean minimum and opening hours on the duel model and checks when the player may join and
 * whether the red point stays lit.
 */
#include "Match/Model/DuelMatchModel.h"

#include <gtest/gtest.h>

#include "App/Framework/AppModel.h"
#include "App/Model/UserModel.h"

TEST(DuelMatchModel, AdmitsAPlayerWithTheLeastBeansWhileOpen) {
    model<UserModel>().setMyUserId(1);
    DuelMatchModel duel;
    QYDUELMATCHCONFIG config;
    config.room.money_min = 5000;
    config.time = "00:00-24:00";
    duel.setDuelMatchConfig(config);

    model<UserModel>().updateMyMoney(4999);
    EXPECT_FALSE(duel.canJoinDuelMatch());
    model<UserModel>().updateMyMoney(5000);
    EXPECT_TRUE(duel.canJoinDuelMatch());
    // The duel can be joined at this call but not at the next, which must leave the red point lit.
    duel.checkHaveRed();

    // A text that is no time range counts as closed.
    config.time = "closed";
    duel.setDuelMatchConfig(config);
    EXPECT_FALSE(duel.canJoinDuelMatch());
    duel.checkHaveRed();
    EXPECT_TRUE(duel.getHaveDuelMatchRed()) << "only the player puts the red point out";
}
