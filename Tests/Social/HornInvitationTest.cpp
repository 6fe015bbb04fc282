/*
 * Follows a private room's invitation from the sandbox server's broadcast, through the loudspeaker
 * history, to the event its join button sends.
 */
#include <gtest/gtest.h>

#include "App/Framework/AppModel.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Shared/Events/HornEvents.h"
#include "Shared/Records/HornRecords.h"
#include "Social/Model/HornModel.h"
#include "Tests/Support/Heard.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Sandbox/Sandbox.h"

namespace {

constexpr int kRoomNumber = 654321;
constexpr int kChangSha = 13;

// Packs three messages into one another: the room goes as bytes into the player's line, and the
// line as bytes into the broadcast. Each must be filled before it is serialized.
NTFUseHorn invitationFrom(uint64_t sender) {
    PrivyPK room;
    room.set_privy_tid(kRoomNumber);
    room.set_playtype(kChangSha);
    PlayerHorn line;
    line.set_user_id(sender);
    line.set_from_user_nick("老王");
    line.set_content("私人场房间号654321，一起来搓麻！");
    line.set_player_horn_type(static_cast<int>(PLAYER_HORN_TYPE::PrivyInvitation));
    line.set_player_horn_content(room.SerializeAsString());
    NTFUseHorn broadcast;
    broadcast.set_horn_type(static_cast<int>(HORN_TYPE::Player));
    broadcast.set_horn_content(line.SerializeAsString());
    return broadcast;
}

TEST(HornInvitation, TheJoinButtonInTheHistoryAsksForTheInvitingRoom) {
    Driver game{{.server = Driver::Server::Sandbox}};
    game.enterHall();
    game.waitUntil([] { return model<HornModel>().isBroadable(); }, "the socket login");
    // Another player has to be the sender, since the broadcast of an own line is dropped.
    const uint64_t sender = game.sandbox().world()->addPlayer().id;
    game.sandbox().game().broadcast(MsgId::NTFUseHorn, invitationFrom(sender));
    game.wait(1);

    Heard joins(EVT_HORN_JOIN_PRIVY);
    game.tap("bg/bg_horn_line_hall.png");
    game.tap("txt/txt_click_join.png");
    EXPECT_EQ(joins.all, std::vector{kRoomNumber});
}

}  // namespace
