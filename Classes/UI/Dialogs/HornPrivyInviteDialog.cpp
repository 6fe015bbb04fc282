/*
 * Shows the terms of a private room and, on a click, sends them as a horn message with a
 * machine-readable invitation attached. The whole request is built in the constructor, so the
 * click sends the room as it was when the dialog opened.
 */
#include "UI/Dialogs/HornPrivyInviteDialog.h"

#include "App/Config/PlayTypes.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Shared/Events/HornEvents.h"

HornPrivyInviteDialog::HornPrivyInviteDialog(int roomNumber, const QYROOM& room) {
    // One string serves both the label and the message, so the player sees the terms that will be
    // sent.
    const std::string terms =
        engine::format("房间号%d，底分%d，%s玩法", roomNumber, room.base_point, config::getPlayTypeName(room.playtype));
    initTitle("喇叭喊人", 45, 36, Palette::DarkRed);
    initLine({600, 10}, 75, "bg/bg_brown_line.png");
    const Vec2 top = containerSize().at(Anchor::Top);
    container()->add(label("您将消耗1个喇叭，邀请朋友来：", 30, Palette::LightBrown), {.at = top - Vec2{0, 155}});
    container()->add(label(terms, 30, Palette::Brown), {.at = top - Vec2{0, 200}});

    PrivyPK invitation;
    invitation.set_privy_tid(roomNumber);
    invitation.set_playtype(static_cast<int>(room.playtype));
    // The serialised protobuf travels beside the readable text and carries just the room number
    // and the play type.
    const PlayerHornRequest request{HORN_TYPE::Player, "私人场" + terms + "，一起来搓麻！",
                                    PLAYER_HORN_TYPE::PrivyInvitation, invitation.SerializeAsString()};
    // The button keeps the default `after`, so the dialog closes at once without waiting for an
    // answer.
    initButton({{"发  送", LabelButtonStyle::BorderYellowM, sends(EVT_SEND_PLAYER_HORN, request)}}, CloseButton::Shown);
}
