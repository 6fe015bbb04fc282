#pragma once

#include "Game/Online/Channels/GameChannel.h"

class GenericOnlineGame;

// The notices that the two-player and the RoreDi-family tables share. A subclass's game is a GenericOnlineGame.
class GenericGameChannel : public GameChannel {
public:
    void OnNTFDealCards(const NTFDealCards& notice) override;
    void OnNTFPlayCards(const NTFPlayCards& notice) override;
    void OnNTFSelectMissing(const NTFSelectMissing& notice) override;
    void OnNTFWinData(const NTFWinData& notice) override;

protected:
    using GameChannel::GameChannel;

private:
    GenericOnlineGame& generic() const;
};
