#pragma once

#include "Game/Model/GameModel.h"
#include "Game/Online/Channels/GameChannel.h"
#include "Game/Online/Channels/Messages.h"
#include "Game/Online/Games/GenericOnlineGame.h"

// The notices that the two-player and the RoreDi-family tables share. A subclass's game is a GenericOnlineGame.
class GenericGameChannel : public GameChannel {
public:
    void OnNTFDealCards(const NTFDealCards& notice) override;
    void OnNTFPlayCards(const NTFPlayCards& notice) override;
    void OnNTFSelectMissing(const NTFSelectMissing& notice) override;
    void OnNTFWinData(const NTFWinData& notice) override;

protected:
    using GameChannel::GameChannel;

    GenericOnlineGame& generic() const;

    // Keeps the result of a hand for its screens, adds it to the statistics, and ends the hand.
    template <class Result, class Parse>
    void endHand(const Result& notice, Parse parseResultData) {
        engine::log("%s::OnNTFResult >>> begin", m_name);
        engine::log("%s::OnNTFResult >>> wintype=%d,firer=%lld,resulttype=%d", m_name, notice.wintype(), notice.firer(),
                    notice.resulttype());
        model<GameModel>().setResultData(parseResultData(notice));
        engine::log("%s::OnNTFResult >>> end", m_name);
        updateGameInfo(notice);
        generic().result();
    }
};
