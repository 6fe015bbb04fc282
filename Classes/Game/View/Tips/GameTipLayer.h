#pragma once

#include "Game/View/Tiles/DiceLayer.h"
#include "Game/View/Tiles/TileRemaindNum.h"
#include "Game/View/Tips/LoadTips.h"
#include "Game/View/Tips/TileInfoPanel.h"
#include "Shared/Records/TableViewRecords.h"

// The passing messages of a table and the shields over a hand that plays itself. It also owns the dice, the count of
// the wall and the ready-tile panel.
class GameTipLayer : public Layer {
public:
    // How many lines of room facts stand above the count of the wall, besides the clock.
    enum class RoomLines { None, One, Two };

    explicit GameTipLayer(PLAY_TYPE playType);

    TileRemaindNum* getRemainTile() const { return m_remainTile; }
    DiceLayer* getDice() const { return m_dice; }
    TileInfoPanel* getTileInfoPanel() const { return m_tileInfoPanel; }

    // Replaces the tip in the middle. A wait for a table that runs out sends NTF_MATCH_TABLE_TIP.
    void showTip(TXT_TIP_TYPE type, const std::string& text = {});
    // The first fades the tip out, the second removes it at once.
    void hideTip();
    void clearTip();
    void playStartAnimation();

    // A bar that drops from the top edge for a while, whatever becomes of the other tips.
    void showDropDownTip(const std::string& text);
    void showBasePointTip(int basePoint);

    void showLoadTips();
    void hideLoadTips();

    void showHandReadyShield();
    void showAutoPlayShield();
    void clearShield() { m_shieldHolder->removeAllChildren(); }

    void clearTileNum() { m_remainTile->updateNum(0); }
    void updateRemainTilePos(RoomLines lines);
    void clear();

protected:
    GameTipLayer(const RefPtr<TileInfoPanel>& panel, const RefPtr<LoadTips>& loadTips, std::string tipFont);

private:
    void createTxtTip(const std::string& text, float designY = 235);
    void waitTableTips();
    void onMatchCountDown();
    void stopTipTimers();

    std::string m_tipFont;
    TileRemaindNum* m_remainTile;
    DiceLayer* m_dice;
    TileInfoPanel* m_tileInfoPanel;
    Node* m_shieldHolder;
    Node* m_tipHolder;
    LoadTips* m_loadTips;
    RefPtr<Label> m_matchLabel;
    int m_matchSeconds = 0;
};
