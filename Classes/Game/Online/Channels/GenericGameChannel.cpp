/*
 * Handles the notices of dealing, discarding, choosing a missing suit and winning for games built
 * on GenericOnlineGame. Values are checked here where a check applies, and the result is handed to
 * the game through generic(). Dealing only adds log lines and leaves the work to the base class.
 */
#include "Game/Online/Channels/GenericGameChannel.h"

GenericOnlineGame& GenericGameChannel::generic() const {
    // The cast is not checked at run time, so a subclass's createOnlineGame must return a
    // GenericOnlineGame.
    return static_cast<GenericOnlineGame&>(onlineGame());
}

void GenericGameChannel::OnNTFDealCards(const NTFDealCards& notice) {
    engine::log("%s::OnNTFDealCards >>> begin total=%d", m_name, notice.card_id_size());
    for (int index = 0; const int tile : notice.card_id())
        engine::log("%s::OnNTFDealCards >>> index=%d,tileid=%d %s", m_name, index++, tile, game::getTileNameById(tile));
    // The check of the tiles happens in here, so the lines above also log tiles that are then
    // refused.
    GameChannel::OnNTFDealCards(notice);
}

void GenericGameChannel::OnNTFPlayCards(const NTFPlayCards& notice) {
    const Tiles tiles = listOf(notice.card_id());
    const int seat = seatOf(notice.user_id());
    engine::log("%s::OnNTFPlayCards >>> userid=%lld,realseat=%d,tiles=%s", m_name, notice.user_id(), seat,
                game::getTileNamesByIds(tiles));
    if (accepts(tiles)) generic().dealDiscard(seat, tiles);
}

void GenericGameChannel::OnNTFSelectMissing(const NTFSelectMissing& notice) {
    engine::log("%s::OnNTFSelectMissing >>> userid=%lld, suit=%d", m_name, notice.userid(), notice.suit());
    // Suits run from 0 to kSuits - 1; a notice with any other number is dropped.
    if (notice.suit() >= 0 && notice.suit() < game::kSuits)
        generic().dealSelectMissing(seatOf(notice.userid()), notice.suit(), false);
}

void GenericGameChannel::OnNTFWinData(const NTFWinData& notice) {
    engine::log("%s::OnNTFWinData >>> type=%d", m_name, notice.type());
    engine::log("%s::OnNTFWinData >>> winuser=%lld", m_name, notice.winuser());
    engine::log("%s::OnNTFWinData >>> firer=%lld", m_name, notice.firer());
    // The winner and the firer go on as user ids, not as seats.
    generic().dealWinData(notice.winuser(), notice.firer(), WIN_TYPE{notice.type()});
}
