#pragma once

#include "Net/Socket/MsgId.h"
#include "Net/Socket/Protocol/commonProtocol.pb.h"
#include "Net/Socket/Protocol/rulesProtocol.pb.h"
#include "Tools/Sandbox/Dealer/Hand.h"
#include "Tools/Sandbox/Player.h"

// How the dealer words things on the wire.
namespace sandbox {

enum class TableEvent {
    SitDown = 2,
    Ready = 3,
    LeaveTable = 6,
    GameEnd = 13,
    GameInfoChange = 14,
    UserInfoChange = 15,
    TableInfoChange = 16
};
enum class SeatState { Seated = 2, Ready = 3, Playing = 4 };

template <class Number, class List>
void append(google::protobuf::RepeatedField<Number>* field, const List& values) {
    for (const auto& value : values) field->Add(static_cast<Number>(value));
}

template <class Notice>
Notice tileNotice(std::int64_t user, int tile) {
    Notice notice;
    notice.set_userid(user);
    notice.set_cardid(tile);
    return notice;
}

SpecialRulePackage enveloped(SpecialRuleType type, const google::protobuf::Message& inner);
NTFToken tokenNotice(std::int64_t user, const Offer& offer);
NTFPlayCards discardNotice(std::int64_t user, const Tiles& tiles, bool wereShaken);
NTFRemainCount remainCountNotice(int count);
CSBoardInfoItem boardItem(std::int64_t user, const SeatTiles& tiles);
CSWinDataItem winDataItem(std::int64_t user, int seat, const Hand& hand);

// From the members of a room as the web server describes it.
RoomInfo roomInfoOf(const Json& room);
UserInfo profileOf(const Player& player);
PlayerGameInfo statisticsOf(const Player& player);
void addEvent(NTFTableEvent& events, TableEvent type, std::int64_t user,
              const google::protobuf::Message* payload = nullptr);

// Fills the outcome's points in from its wins and birds.
void countPoints(Outcome& outcome, int banker);

}  // namespace sandbox
