#pragma once

#include "Game/Online/Channels/GenericGameChannel.h"

class GBEROnlineGame;

// The channel of a two-player table. The result and the ready declaration come by themselves or in the special-rule
// envelope; the report of a series is ignored.
class GBERGameChannel : public GenericGameChannel {
public:
    GBERGameChannel() : GenericGameChannel("GBERGameChannel") {}

    void OnNTFChow(const NTFChow& notice) override;
    void OnN2MJNTFShowReady(const N2MJNTFShowReady& notice) override;
    void OnNational2NTFResult(const National2NTFResult& notice) override;
    void OnNTFBoardInfo(const NTFBoardInfo& board) override;
    void OnNTFSpecialRulePackage(const SpecialRulePackage& envelope) override;
    void OnNTFContinueResult(const NTFPrivyReport&) override {}

protected:
    RefPtr<OnlineGame> createOnlineGame() const override;

private:
    GBEROnlineGame& twoPlayer() const;
    static QYGBERRESULTDATA parseResultData(const National2NTFResult& notice);
    template <class Board>
    void restoreBoard(const Board& board);
};
