#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "Net/Socket/Services/CommonService.h"
#include "Net/Socket/Services/GameServiceDelegate.h"
#include "Shared/Records/Basics.h"
#include "Shared/Records/TableRecords.h"

// Carries the player's moves to the table, and everything that happens there to the table's channel.
class GameService : public DelegatingService<GameServiceDelegate> {
public:
    // The seat.
    void SendPrivyJoinGame(UserId userId, int roomId, int tableId);
    void SendRejoinGame(UserId userId, const std::string& session, int tableId, int seatId);
    void SendReady();
    void SendLeaveGame();
    void SendEscape();
    void SendTrusteeship(TRUSTEESHIP code);
    void SendAutoPlay(bool on);

    // The hand.
    void SendDealEnd();
    void SendPlayCards(const std::vector<int>& tiles);
    void SendPong(int tile);
    void SendKong(int tile);
    void SendWin(int tile);
    void SendHandReady(int tile);
    void SendPass();
    void SendSelectMissing(TILE_SUIT suit);

    // Changsha tables.
    void SendCSChow(int minTile, int tile);
    void SendKongYao(int tile);
    void SendHaiDi();
    void SendHandWin();

    // Two-player tables.
    void SendChow(int minTile);
    void SendN2HandReady(int tile);

    // Around the table.
    void SendChat(UserId toUser, int chatMsgId, const std::string& text);
    void SendInterExp(UserId toUser, int propId, int count);
    void SendGuessCards(int type, int num, int totalGames);
    void SendUseReliveCard(int num);
    void SendGrabTableRedBag(std::uint64_t id);

    // Where a rejoin resumes: the last sequence number received, frames that carry none (0) aside.
    std::uint32_t GetLastReceivedMsgSeqId() const override;

private:
    void ConfigureMsgs() override;
    void SendSpecialRuleMsg(const google::protobuf::Message& inner, SpecialRuleType type, std::uint32_t seq = 0);
    // Runs on the receive thread.
    void onSeqUpdate(std::uint32_t seq);

    std::atomic<std::uint32_t> m_lastSeq = 0;
};
