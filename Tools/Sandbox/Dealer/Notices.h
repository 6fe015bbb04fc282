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
// A kind is a Token or a TOKEN_TYPE, by the rules of the table.
template <class Kind>
NTFToken tokenNotice(std::int64_t user, const std::map<Kind, Tiles>& offer) {
    NTFToken notice;
    notice.add_userid(user);
    for (const auto& [token, tiles] : offer) {
        notice.add_tokens(static_cast<int>(token));
        if (tiles.empty()) continue;
        TokenCardsItem& item = *notice.add_tokencards();
        item.set_token(static_cast<int>(token));
        append(item.mutable_cardid(), tiles);
    }
    return notice;
}
// The one that a braced list of Changsha tokens reaches.
inline NTFToken tokenNotice(std::int64_t user, const Offer& offer) {
    return tokenNotice<Token>(user, offer);
}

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
// Who sits where, in one state, with each player's profile and statistics. The players are in seat order.
NTFTableEvent seatingNotice(const std::vector<const Player*>& players, int ownSeat, SeatState state);

// Fills the outcome's points in from its wins and birds.
void countPoints(Outcome& outcome, int banker);

}  // namespace sandbox
