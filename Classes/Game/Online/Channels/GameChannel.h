#pragma once

#include <vector>

#include "App/Framework/Prelude.h"
#include "Game/Model/SocketChannel.h"
#include "Net/Socket/Services/GameServiceDelegate.h"
#include "Shared/Records/ResultRecords.h"

class OnlineGame;
class ScoreChgItem;
class TableEventItem;

// Hears the game server for one stay at an online table. It owns the table's game, turns user ids into seats, checks
// the tiles, and calls the game. A subclass makes the game of its rules and adds the notices that only they have.
class GameChannel : public SocketChannel, public GameServiceDelegate {
public:
    using Tiles = std::vector<int>;

    void attach() override;
    void detach() override;

    // Both ask for the table of the stored match.
    static void DoRejoinGame();
    static void DoPrivyJoinGame();

    // Only while the channel is attached.
    OnlineGame& onlineGame() const { return *m_game; }

    // The seat.
    void OnPrivyJoinGameAck(const ACKPrivyJoinGame& answer) override;
    void OnRejoinGameAck(const ACKRejoinGame& answer) override;
    void OnReadyAck(const ACKReady& answer) override;
    void OnLeaveGameAck(const ACKLeaveGame& answer) override;
    void OnEscapeACK(const ACKEscape& answer) override;
    void OnNTFTrusteeship(const NTFTrusteeship& notice) override;
    void OnNTFAutoPlay(const NTFAutoPlay& notice) override;
    void OnNTFTableEvent(const NTFTableEvent& notice) override;

    // Beans and props.
    void OnNTFFreeCharge(const NTFFreeCharge& notice) override;
    void OnNTFFreeChargeInfo(const NTFFreeChargeInfo& notice) override;
    void OnNTFMoneyChange(const NTFMoneyChange& notice) override;
    void OnNTFPropChg(const NTFPropChg& notice) override;
    void OnACKUseReliveCard(const ACKUseReliveCard& answer) override;
    void OnNTFSendTableRedBag(const NTFSendTableRedBag& notice) override;
    void OnACKGrabTableRedBag(const ACKGrabTableRedBag& answer) override;
    void OnNTFGrabTableRedBag(const NTFGrabTableRedBag& notice) override;

    // The hand and the series.
    void OnNTFGameInit(const NTFGameInit& notice) override;
    void OnNTFDicePoint(const NTFDicePoint& notice) override;
    void OnNTFDealCards(const NTFDealCards& notice) override;
    void OnNTFToken(const NTFToken& notice) override;
    void OnNTFDrawCard(const NTFDrawCard& notice) override;
    void OnNTFPong(const NTFPong& notice) override;
    void OnNTFKong(const NTFKong& notice) override;
    void OnNTFPass(const NTFPass& notice) override;
    void OnNTFShowReady(const NTFShowReady& notice) override;
    void OnNTFRemainCount(const NTFRemainCount& notice) override;
    void OnNTFShowHandCards(const NTFShowHandCards& notice) override;
    void OnNTFContinueSchedule(const NTFContinueSchedule& notice) override;
    void OnNTFContinueResult(const NTFPrivyReport& report) override;

    // Chat, thrown props and card guessing.
    void OnNTFChat(const NTFChat& notice) override;
    void OnACKUseProp(const ACKUseProp& answer) override;
    void OnNTFUseProp(const NTFUseProp& notice) override;
    void OnNTFCharmChange(const NTFCharmChg& notice) override;
    void OnACKGuessCards(const ACKGuessCards& answer) override;
    void OnNTFGuessCards(const NTFGuessCards& notice) override;
    void OnNTFGuessCardsList(const NTFGuessCardsList& notice) override;

protected:
    // The name begins the hand's lines in the log.
    explicit GameChannel(const char* name) : m_name(name) {}

    virtual RefPtr<OnlineGame> createOnlineGame() const = 0;
    static QYSCORECHG parseScoreChg(const ScoreChgItem& item);

    const char* const m_name;

private:
    void destroyOnlineGame();

    void onTableEvent(const TableEventItem& event);
    static void OnEventJoinTable(const TableEventItem& event);
    void OnEventSitDown(const TableEventItem& event);
    void OnEventReady(const TableEventItem& event);
    static void OnEventGameInfoChange(const TableEventItem& event);
    static void OnEventUserInfoChange(const TableEventItem& event);
    void OnEventTableInfoChange(const TableEventItem& event);

    RefPtr<OnlineGame> m_game;
};
