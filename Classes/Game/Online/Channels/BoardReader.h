#pragma once

#include "Game/Model/GameModelBase.h"
#include "Game/Online/Channels/GameChannel.h"
#include "Game/Online/Channels/Messages.h"
#include "Game/Online/Games/OnlineGame.h"
#include "Shared/Events/TableEvents.h"

// Rebuilds a running hand from the board state that a rejoining player is sent. The rules each have a message of their
// own for it, with fields of the same names, and take these steps in their own order.
template <class Board>
class BoardReader {
public:
    // The two names are for the log.
    BoardReader(const GameChannel& channel, const Board& board, const char* channelName, const char* handName)
        : m_game(channel.onlineGame()), m_board(board), m_name(channelName), m_handName(handName) {}

    // Starts the hand anew with every seat's tiles. False, with nothing changed, for a board that cannot be.
    bool restoreTiles(int bankerCount = 0) const {
        engine::log("%s::OnNTFBoardInfo >>> BEGIN", m_name);
        const auto hand = listOf(m_board.handcards());
        if (!accepts(hand) || !std::ranges::all_of(m_board.info_item(), [](auto& item) { return isSound(item); }))
            return false;

        m_game.initGame(seatOf(m_board.banker()), bankerCount);
        engine::log("%s::OnNTFBoardInfo >>> %s=%s", m_name, m_handName, game::getTileNamesByIds(hand));
        m_game.updateBoardDeals(hand);
        for (const auto& item : m_board.info_item()) restoreSeat(item);
        return true;
    }

    // Of several users the token is the player's if the player is among them, and otherwise the last one's.
    void restoreTurn() const {
        TokenGrant grant{.kinds = listOf(m_board.curr_token_type()), .cards = tokenCardsOf(m_board.tokencards())};
        for (int index = 0; const auto user : m_board.curr_token_user_id()) {
            engine::log("%s::OnNTFBoardInfo >>> curr_token_user=[%d/%d]%lld", m_name, ++index,
                        m_board.curr_token_user_id_size(), user);
            if (!isMe(grant.user)) grant.user = user;
        }
        for (const int kind : grant.kinds) engine::log("%s::OnNTFBoardInfo >>> token_type=%d", m_name, kind);
        m_game.updateBoardLastTile(grant, m_board.curruserid());
        m_game.updateToken(grant);
    }

    void restoreTrusteeship() const {
        restoreTrusteeship([](const auto&) {});
    }
    // `restoreState` first restores whatever else the rules keep of each seat.
    void restoreTrusteeship(const auto& restoreState) const {
        for (const auto& item : m_board.info_item()) {
            restoreState(item);
            engine::log("%s::OnNTFBoardInfo seatid=%d, state=%d", m_name, seatOf(item.user_id()), item.play_state());
            if (isMe(item.user_id())) m_game.trusteeship(item.play_state() == 1 ? TRUSTEESHIP::On : TRUSTEESHIP::Off);
        }
    }

private:
    // The `cnt` of a meld.
    static constexpr int kChow = 1;
    static constexpr int kPong = 3;
    static constexpr int kKong = 4;

    static bool isSound(const auto& item) {
        const auto isSoundMeld = [](const MulCardPattern& meld) {
            return meld.cnt() == kChow ? acceptsChow(meld.cardid(), meld.cardid()) : accepts({meld.cardid()});
        };
        return item.hand_left() <= kLargestHand && std::ranges::all_of(item.playedcardids(), isTile) &&
               std::ranges::all_of(item.mulpatterns(), isSoundMeld);
    }

    void restoreSeat(const auto& item) const {
        GameModelBase& state = m_game.state();
        QYBOARDTILEINFO info{.seat = seatOf(item.user_id()), .hand_left = std::max(0, item.hand_left())};
        if (info.hand_left > 0) state.setHandTilesNum(info.seat, info.hand_left);
        engine::log("%s::OnNTFBoardInfo >>> realseat=%d, RemaindNum=%d", m_name, info.seat, info.hand_left);

        for (const int tile : item.playedcardids()) state.addOutTiles(info.seat, tile);
        for (const MulCardPattern& meld : item.mulpatterns()) restoreMeld(meld, info);
        state.updateSeatFirst(info.seat, item.playedcardids().empty() && info.melds.empty());
        state.addBoardTiles(info);
        OnlineGame::dispatchRefreshOutTile(info.seat);
    }

    void restoreMeld(const MulCardPattern& meld, QYBOARDTILEINFO& info) const {
        GameModelBase& state = m_game.state();
        const int tile = meld.cardid();
        if (meld.cnt() == kChow) {
            info.melds.push_back({tile, TILE_PATTERN::Chow});
            state.addChowTiles(info.seat, game::getChowTileIds(tile, kNoTile));
        } else if (meld.cnt() == kPong) {
            info.melds.push_back({tile, TILE_PATTERN::Pong});
            state.addPongTiles(info.seat, tile);
        } else if (meld.cnt() == kKong) {
            info.melds.push_back({tile, TILE_PATTERN::Kong, KONG_TYPE{meld.type()}});
            state.addPatternKong(info.seat, info.melds.back());
        }
    }

    OnlineGame& m_game;
    const Board& m_board;
    const char* m_name;
    const char* m_handName;
};
