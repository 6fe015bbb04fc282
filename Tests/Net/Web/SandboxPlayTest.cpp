/*
 * Plays whole stretches of the web protocol, from login through rewards, purchases and rooms, and
 * checks that what a reply tells the client agrees with what the sandbox's world holds. Commands
 * go out through `ask`, which steps frames until the callback comes, while the world is read or
 * changed directly through `servers.world()`. `newcomer` is the pattern for accounts made at
 * login, so a test that wants another kind of player sets it before logging in. The last two tests
 * run sandboxes of their own over a data folder and point the client at them.
 */
#include "Engine/Services/Files.h"
#include "Tests/Net/Web/AllResults.h"
#include "Tests/Net/Web/WebFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Web = WebManager;

// Midnight UTC, so adding whole days keeps the hour and moves the calendar by one date each.
constexpr int64_t kTenthOfMarch = 1710028800;  // 08:00 on the servers' clock
constexpr int64_t kDay = 86400;

// The client and the sandbox are written apart; here what one says must add up on the other.
class SandboxPlayTest : public WebFixture {
protected:
    SandboxPlayTest() { servers.world()->setNow(kTenthOfMarch); }

    // Reads the balance from the world itself, so it does not depend on what a reply claims.
    int64_t beans() { return servers.world()->me().money; }
};

TEST_F(SandboxPlayTest, AFirstLoginFindsRoomsAndTheWaysToTheMatches) {
    const LoginResult login = logIn();
    EXPECT_TRUE(servers.world()->isSessionValid(login.userInfo.userId, login.sessionKey));
    EXPECT_EQ(login.gameInfo.userId, login.userInfo.userId);
    EXPECT_GE(login.gameInfo.games, 10);
    const auto isChangSha = Field(&QYROOM::playtype, PLAY_TYPE::ChangSha);
    EXPECT_THAT(login.rooms, ElementsAre(isChangSha, isChangSha));

    const auto carousel = ask(&Web::doGetActivityInfo, ActivityRequest::ByPlayer).hallshowinfo;
    const auto leadsTo = [](const char* link) { return Field(&QYHALLACTIVITY::content, link); };
    ASSERT_THAT(carousel, ElementsAre(leadsTo("16"), leadsTo("27"), leadsTo("25")));
    EXPECT_THAT(carousel[0].url, testing::StartsWith(server().url("/")));
}

TEST_F(SandboxPlayTest, OneCallQuietsTheHall) {
    servers.world()->newcomer.games = 0;
    // Each entry is true while that pop-up would still open. For the sign-in, the last signed day
    // must not be 10, today's date here; an empty list means that nothing has been signed yet.
    const auto popUps = [&] {
        logIn();
        const auto sign = ask(&Web::doGetSignInfo).data;
        return std::vector{ask(&Web::doNewPlayerGiftBagInfo).info.newPlayer,
                           ask(&Web::doSevenDaysGiftBagInfo).code == 0,
                           sign.signdetail.empty() || sign.signdetail.back() != 10,
                           ask(&Web::doGetActivityInfo, ActivityRequest::PopUp).popup != 0};
    };
    EXPECT_THAT(popUps(), testing::Each(true));
    // A new device gives a new guest, so the second round is not quiet merely because the first
    // account has been seen to.
    web.initialize("device-2");
    servers.switchOffStartUpPopUps();
    EXPECT_THAT(popUps(), testing::Each(false));
}

TEST_F(SandboxPlayTest, WhatARewardReportsIsWhatItPaysAndItPaysOnce) {
    int64_t expected = static_cast<int64_t>(logIn().gameInfo.money);
    // The second round claims everything again. Its replies must report zero, or `expected` would
    // rise above the 100000 that the first round ends on.
    for (int round = 0; round < 2; ++round) {
        expected += static_cast<int64_t>(ask(&Web::doSign).back.money);
        expected += ask(&Web::doGetTaskReward, "1").money;
        expected += ask(&Web::doSevenDaysGiftBagReward).giftreward.propnum;
        expected += ask(&Web::doGetShare).money;
        expected += ask(&Web::doGetInvitedVerify, UserId{654321}).money;
        for (const QYPROPINFO& prop : ask(&Web::doGetMailAttach, "3").attach) {
            if (prop.id == PropId::Beans) expected += prop.num;
        }
        EXPECT_EQ(beans(), expected);
        EXPECT_EQ(expected, 100000) << "round " << round;
    }
}

// The account is made on the tenth, which the first sign-in opens; the eleventh is missed.
TEST_F(SandboxPlayTest, FiveSignedDaysReachTheFirstMilestone) {
    logIn();
    // Signs on 10, 12, 13 and 14. The clock is not moved after the last of them, so the eleventh
    // is made up on the fourteenth and closes a run of five days, 10 to 14.
    for (int day = 10; day < 15; ++day) {
        if (day != 11) {
            EXPECT_THAT(ask(&Web::doSign).back.rewardlist, IsEmpty());
        }
        if (day < 14) servers.world()->skipTime(kDay);
    }
    const ResignResult resigned = ask(&Web::doRetrocative);
    EXPECT_EQ(resigned.back.signday, 11);
    EXPECT_THAT(resigned.back.rewardlist, ElementsAre(1));
    EXPECT_EQ(resigned.data.runningdays, 5);
    EXPECT_EQ(resigned.data.maxreward, 1);
}

// A player who makes an account finds a fresh one; the tests' seasoned players are their own choice.
TEST_F(SandboxPlayTest, ANewAccountIsFresh) {
    servers.world()->newcomer = sandbox::Player{};
    const LoginResult login = logIn();
    for (const int count : {login.gameInfo.games, login.gameInfo.wins, login.gameInfo.losses, login.gameInfo.draws,
                            login.gameInfo.charm, static_cast<int>(login.gameInfo.score)}) {
        EXPECT_EQ(count, 0);
    }
    EXPECT_THAT(ask(&Web::doGetPropsInfo).props, IsEmpty());

    // The first day's gift needs no games, and the reply says so rather than that three were played.
    const auto gift = ask(&Web::doSevenDaysGiftBagInfo).info;
    EXPECT_EQ(gift.status, SevenDaysStatus::Claimable);
    EXPECT_EQ(gift.games, 0);
    EXPECT_EQ(gift.totalgames, 0);

    // The nine days of the month before the account was made are not missed, and cannot be made up.
    ask(&Web::doSign);
    // The card is given first, so that the refusal below comes from there being no missed day and
    // not from the lack of a card.
    servers.world()->me().give(sandbox::prop::kResignCard, 1);
    EXPECT_EQ(ask(&Web::doGetSignInfo).data.resignleftday, 0);
    EXPECT_NE(ask(&Web::doRetrocative).code, 0);
    // Now it is the twelfth. Only the eleventh counts as missed: the tenth is signed and today is
    // still open.
    servers.world()->skipTime(2 * kDay);
    EXPECT_EQ(ask(&Web::doGetSignInfo).data.resignleftday, 1);
    EXPECT_EQ(ask(&Web::doRetrocative).back.signday, 11);
}

TEST_F(SandboxPlayTest, AnOrderAndItsFirstPurchaseGiftAreReportedOnce) {
    logIn();
    const int64_t before = beans();
    EXPECT_EQ(ask(&Web::doCheckFirstPurchase).status, FirstPurchaseStatus::Open);
    ask(&Web::doGetAliOrder, "orvantelumhd_dou5");
    EXPECT_THAT(ask(&Web::doPayDeliver).orders,
                ElementsAre(Field(&QYPAYMENTORDERINFO::status, PaymentOrderStatus::Delivered)));
    // A delivered order is reported by one call; asking again gives an empty list. The gift below
    // follows the same pattern.
    EXPECT_THAT(ask(&Web::doPayDeliver).orders, IsEmpty());
    EXPECT_THAT(ask(&Web::doCheckFirstPurchase).rewards, Contains(Field(&QYPROPINFO::num, 50000)));
    EXPECT_THAT(ask(&Web::doCheckFirstPurchase).rewards, IsEmpty());
    // 50000 of this is the gift, the other 50000 comes with the order.
    EXPECT_EQ(beans(), before + 100000);
}

TEST_F(SandboxPlayTest, APoorPlayerIsToldWhatIsMissing) {
    logIn();
    servers.world()->me().money = 100;
    EnterRoomResult refused = ask(&Web::doQuickEnterRoom, -1);
    EXPECT_EQ(refused.code, 1102);
    EXPECT_EQ(refused.erroptions["minmoney"].asInt(), 1000);
    EXPECT_EQ(refused.erroptions["money"].asInt(), 100);
}

TEST_F(SandboxPlayTest, AFriendFindsAPrivateRoomByItsNumber) {
    logIn();
    const std::vector<QYRULEDATA> rules{{1, 2}, {2, 0}};
    const auto created = ask(&Web::doPrivyCreate, QYPRIVYCREATE{"房主", 0, PLAY_TYPE::ChangSha, 500, 3, rules});
    // From here on the client is another guest, so the room is looked up by someone who did not
    // create it.
    web.initialize("device-2");
    logIn();
    const auto found = ask(&Web::doPrivyRoomInfo, created.privyid);
    EXPECT_EQ(found.room.roomname, "房主");
    EXPECT_EQ(found.room.totalgames, 8);
    EXPECT_EQ(found.room.base_point, 500);
    EXPECT_EQ(found.options, rules);
    EXPECT_THAT(found.playConfig.rulelist, SizeIs(3));
}

TEST_F(SandboxPlayTest, AccountsSurviveARestart) {
    const sandbox::Options options{.dataFolder = engine::Files::dataPath("sandbox")};
    std::optional<sandbox::Sandbox> restarted;
    const auto restart = [&] {
        // `emplace` destroys the running sandbox before it builds the next, which matters because
        // two over one folder are refused. The host is read again each time, as the new sandbox
        // need not listen where the old one did.
        restarted.emplace(options).world()->newcomer = sandbox::seasonedPlayer();
        config::overrideServerHosts(restarted->host());
        web.reset();
    };
    restart();
    const LoginResult first = logIn();
    const int64_t reward = ask(&Web::doGuestUpgrade, "abc123", "secret1").money;
    ask(&Web::doPropBuy, "prop_1008", 1);
    ask(&Web::doGetTaskReward, "1");

    restart();
    EXPECT_EQ(ask(&Web::doCommonLogin, "abc123", "wrong").code, 1002);
    const LoginResult second = ask(&Web::doCommonLogin, "abc123", "secret1");
    EXPECT_EQ(second.userInfo.userId, first.userInfo.userId);
    // `first` was taken before the upgrade, so that reward is added; the purchase and the task
    // together account for the other 500.
    EXPECT_EQ(second.gameInfo.money, first.gameInfo.money + reward + 500);
    EXPECT_THAT(ask(&Web::doGetPropsInfo).props, Contains(Field(&QYPROPINFO::id, PropId::EscapeEraser)));
    EXPECT_EQ(ask(&Web::doGetTaskInfo).tasks.at(0).status, TaskStatus::Claimed);
}

// Two sandboxes over one folder would each save their own players over the other's.
TEST_F(SandboxPlayTest, ASecondSandboxOverTheSameFolderIsRefusedAndNothingOfTheFirstIsLost) {
    const sandbox::Options options{.dataFolder = engine::Files::dataPath("sandbox")};
    // Held in an optional so that it can be shut down before the test ends.
    std::optional<sandbox::Sandbox> first(options);
    config::overrideServerHosts(first->host());
    web.reset();
    const LoginResult login = logIn();

    try {
        const sandbox::Sandbox second(options);
        ADD_FAILURE() << "a second sandbox over the same folder was made";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), "another sandbox keeps its accounts in " + options.dataFolder +
                                    ", with its web server on " + first->host() +
                                    ": play against that one, or stop it first");
    }
    // The refused attempt must leave the first sandbox serving: this change is made after it and
    // has to be found in the folder later.
    const int64_t reward = ask(&Web::doGuestUpgrade, "abc123", "secret1").money;
    EXPECT_GT(reward, 0);

    // Gives up the folder; while this sandbox lives, constructing the next one would throw.
    first.reset();
    sandbox::Sandbox afterwards(options);
    auto world = afterwards.world();
    EXPECT_EQ(world->player(login.userInfo.userId).money, login.gameInfo.money + reward);
}

}  // namespace
