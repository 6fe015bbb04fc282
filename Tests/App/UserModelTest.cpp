/*
 * Checks which changes to player data are announced as events and which values are derived for
 * display. The first test collects both kinds of event in one list, so their order counts too. The
 * second calls a static conversion whose result also depends on the guest flag and the real-name
 * status held by other models.
 */
#include <gmock/gmock.h>

#include "Account/Model/RealNameModel.h"
#include "Account/Model/RemoteModel.h"
#include "App/Model/UserModel.h"
#include "Shared/Events/UserEvents.h"

namespace {

TEST(UserModel, AnnouncesOnlyChangesOfKnownPlayers) {
    auto& users = model<UserModel>();
    std::vector<std::string> heard;
    EventWrapper listener;
    listener.addEventListener(NTF_MY_INFO_UPDATE, [&](UserId id) { heard.push_back(engine::format("me %d", id)); });
    listener.addEventListener(NTF_INFO_UPDATE, [&](UserId id) { heard.push_back(engine::format("other %d", id)); });
    users.setMyUserId(1);
    users.addUser(2);

    users.updateMyMoney(10);
    users.setNotifyEvent(false);
    // Player 3 was never added, so this update is silent.
    for (const UserId id : {1, 2, 3}) users.updateInfoMoney(id, 20);
    EXPECT_THAT(heard, testing::ElementsAre("me 1", "other 2"));

    // The own player outlasts both calls, while player 2 then reads as zero.
    users.removeUser(1);
    users.clearUsers();
    EXPECT_EQ(users.getMyGameInfo().money, 20u);
    EXPECT_EQ(users.getGameInfo(2).money, 0u);
    // The amount is unsigned: 20 - 21 must stop at 0 instead of wrapping around.
    users.addMyMoney(-21);
    EXPECT_EQ(users.getMyGameInfo().money, 0u);
}

TEST(UserModel, DerivesWhatIsShown) {
    model<RemoteModel>().setIsGuest(true);
    // One win in three games gives 33.3%, and a missing nickname is replaced by the id.
    const auto guest = UserModel::toDisPlayInfo(123456, {}, {.score = 49, .games = 3, .wins = 1});
    EXPECT_EQ(guest.nickName, "123456");
    EXPECT_EQ(guest.winRate, "33.3%");
    EXPECT_EQ(guest.degreeName, "麻神二段");
    EXPECT_EQ(guest.degreeWidth, 40);
    EXPECT_EQ(guest.scoreNeeded, 1);
    EXPECT_EQ(guest.securityLevel, 0);

    model<RemoteModel>().setIsGuest(false);
    model<RealNameModel>().setRealNameInfo({.status = RealNameStatus::Certified});
    const auto master =
        UserModel::toDisPlayInfo(1, {.email = "e", .mobile = "m"}, {.score = 2700000, .games = 4, .wins = 3});
    EXPECT_EQ(master.winRate, "75%");
    EXPECT_EQ(master.degreeLevel, 20);
    EXPECT_EQ(master.securityLevel, 5);
}

}  // namespace
