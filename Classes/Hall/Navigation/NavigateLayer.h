#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/MenuRecords.h"
#include "Shared/Records/UserRecords.h"

class FooterMenu;
class HeaderMenu;
class UserInfoPanel;

// The top bar: the player's panel, the logo or the scene's title, and the header menu.
class NavigateTop : public Node {
public:
    NavigateTop(SCENE scene, PLAY_TYPE playType);

    static int getNavigateTopHeight() { return static_cast<int>(110 * WindowUtil::scaleY); }
    HeaderMenu* getHeaderMenu() const { return m_header; }
    UserInfoPanel* getUserInfoPanel() const { return m_userPanel; }

private:
    UserInfoPanel* m_userPanel;
    HeaderMenu* m_header;
};

// The bottom bar.
class NavigateBottom : public Node {
public:
    explicit NavigateBottom(SCENE scene);

    static int getNavigateBottomHeight() { return static_cast<int>(135 * WindowUtil::scaleY); }
    FooterMenu* getFooterMenu() const { return m_footer; }

private:
    FooterMenu* m_footer;
};

// The two bars that frame every screen of the hall, and the version text. What concerns a button that the bars do not
// have is ignored.
class NavigateLayer : public Layer {
public:
    NavigateLayer(SCENE scene, PLAY_TYPE playType);

    void setSignDate(int day);
    void updateUserInfo(const QYDISPLAYEDINFO& info);
    void updateUserPanelVisible(bool visible);
    void setMenuVisible(MENU menu, bool visible);
    void setRedPointVisible(MENU menu, bool visible);
    void updateNavigate();
    void hideMorePannel();
    void hideBottom() { m_bottom->setVisible(false); }

    void onEnterAnimation(float duration);
    // Puts the waiting layer up, so that nothing is tapped on the way out.
    void onExitAnimation(float duration);

private:
    void addVersionText(SCENE scene);
    void clearAnimation();

    Label* m_version;
    NavigateTop* m_top;
    NavigateBottom* m_bottom;
};
