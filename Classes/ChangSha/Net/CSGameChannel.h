/*
 * Declares the channel that receives the notices of a Changsha table. It overrides the base
 * handlers where such a table differs, supplies its own kind of game, and keeps the OnParse
 * handlers private because OnNTFSpecialRulePackage is what calls them.
 */
#pragma once

#include "Game/Online/Channels/GameChannel.h"

// Forward declarations are enough, as these types appear here only as references; the source file
// needs the full definitions.
class CSOnlineGame;
class NTFCSBoardInfo;
class NTFCSResult;
class NTFCSWinData;
class NTFHaiDiDrawCard;
class NTFHandWin;
class NTFHandWinResult;
class NTFKongYao;
class NTFKongYaoDrawCard;

// The channel of a Changsha table. All that only Changsha has, but for the chow, arrives in the special-rule envelope.
class CSGameChannel : public GameChannel {
public:
    CSGameChannel() : GameChannel("CSGameChannel") {}

    void OnNTFGameInit(const NTFGameInit& notice) override;
    void OnNTFPlayCards(const NTFPlayCards& notice) override;
    void OnNTFCSChow(const NTFCSChow& notice) override;
    void OnNTFSpecialRulePackage(const SpecialRulePackage& envelope) override;

protected:
    RefPtr<OnlineGame> createOnlineGame() const override;

private:
    CSOnlineGame& changSha() const;

    void OnParseHandWin(const NTFHandWin& notice);
    void OnParseHandWinResult(const NTFHandWinResult& notice);
    // Announces the kong-yao; its tiles and dice follow in the notice handled next.
    void OnParseGongYao(const NTFKongYao& notice);
    void OnParseGongYaoDrawCard(const NTFKongYaoDrawCard& notice);
    void OnParseHaiDi(const NTFHaiDiDrawCard& notice);
    void OnParseBoardInfo(const NTFCSBoardInfo& board);
    void OnParseWinData(const NTFCSWinData& notice);
    void OnParseResult(const NTFCSResult& notice);
};
