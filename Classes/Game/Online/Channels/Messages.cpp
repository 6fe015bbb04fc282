/*
 * Reads user ids and tiles out of the server's messages, turning ids into seats through the
 * TableModel and refusing tile lists that no hand could hold.
 */
#include "Game/Online/Channels/Messages.h"

#include "Game/Model/TableModel.h"
#include "UI/Tiles/TileCard.h"

int seatOf(UserId userId) {
    return model<TableModel>().getUserRealSeat(userId);
}

int screenSeatOf(UserId userId) {
    return model<TableModel>().getUserTopoSeat(userId);
}

bool isMe(UserId userId) {
    return userId == model<UserModel>().getMyUserId();
}

bool isTile(int id) {
    return TileCard::isValidId(id);
}

bool accepts(const std::vector<int>& tiles) {
    if (std::ssize(tiles) <= kLargestHand && std::ranges::all_of(tiles, isTile)) return true;
    engine::log("GameChannel >>> dropped a message with impossible tiles");
    return false;
}

// The top tile, lowest + 2, is checked too, so a run that leaves the valid ids is refused. The
// rules are asked for the chow only after all three ids have passed as tiles.
bool acceptsChow(int lowest, int claimed) {
    return accepts({lowest}) && accepts({lowest + 2, claimed}) && !game::getChowTileIds(lowest, claimed).empty();
}

std::vector<TokenGrant::Cards> tokenCardsOf(const google::protobuf::RepeatedPtrField<TokenCardsItem>& items) {
    std::vector<TokenGrant::Cards> cards;
    for (const TokenCardsItem& item : items) cards.push_back({item.token(), listOf(item.cardid())});
    return cards;
}
