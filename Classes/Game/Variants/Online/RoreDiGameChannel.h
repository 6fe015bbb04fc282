#pragma once

#include "Game/Online/Channels/GenericGameChannel.h"

class BoardInfoItem;
class RoreDiOnlineGame;

// The channel of a RoreDi-family table: the chick notices, the result with its chicks, kongs and missing suits, and
// the board of a rejoined hand with its marks.
class RoreDiGameChannel : public GenericGameChannel {
public:
    RoreDiGameChannel() : GenericGameChannel("GameChannel") {}

    void OnNTFChickData(const NTFChickData& notice) override;
    void OnNTFResult(const NTFResult& notice) override;
    void OnNTFBoardInfo(const NTFBoardInfo& board) override;

    static QYRESULTDATA parseResultData(const NTFResult& notice);

protected:
    RefPtr<OnlineGame> createOnlineGame() const override;

private:
    RoreDiOnlineGame& roreDi() const;
    void restoreMarks(const NTFBoardInfo& board) const;
    void restoreSeatState(const BoardInfoItem& item) const;
};
