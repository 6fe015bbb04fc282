#pragma once

#include "Shared/Records/TableRecords.h"
#include "UI/Kit.h"

// The small "ready" button beside the hand and the panel behind it, which lists the tiles that would win. The panel may
// carry the switch for automatic play, which sends NTF_OPTION_AUTO_CLICK.
class TileInfoPanel : public Node {
public:
    using Infos = std::vector<QYTILEINFO>;

    // What differs between the tables.
    struct Style {
        float fontSize;
        const char* scoreFormat;
        std::string (*huTypeName)(int huType, PLAY_TYPE playType);
        // Whether the touch that closes the panel is kept from the table.
        bool swallowsClosingTouch;
    };

    explicit TileInfoPanel(PLAY_TYPE playType);

    // Shows the button. An empty list changes nothing.
    void showPanel(const Infos& infos, bool showAuto);
    // Opens the panel.
    void showTileInfo(Infos infos, bool showAuto);
    void updateAuto(bool showAuto);
    void setSelectedAuto(bool selected) { m_isAutoSelected = selected; }
    void hideTileInfo();
    // Hides the button too.
    void hidePanel();

protected:
    TileInfoPanel(PLAY_TYPE playType, const Style& style);

    bool onTouchBegan(const Touch& touch) override;

private:
    void openPanel();
    void addAutoSwitch();
    RefPtr<Node> createTileCell(const QYTILEINFO& info) const;
    void onMenuCall();
    void onAutoCall();

    PLAY_TYPE m_playType;
    Style m_style;
    Infos m_infos;
    bool m_showsAuto = false;
    bool m_isAutoSelected = false;
    Node* m_button;
    Node* m_panel;
};
