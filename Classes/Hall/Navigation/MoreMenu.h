#pragma once

#include "UI/Menus/CommonMenu.h"

// A button of the footer that pops up a row of further buttons. A choice or a touch elsewhere closes the row.
class MoreMenu : public CommonMenu {
public:
    MoreMenu(std::vector<QYMENU> entries, const std::string& buttonImage, const std::string& arrowImage = {});

    // The button's own mark follows the tasks only.
    void setRedPointVisible(MENU menu, bool visible);
    void hideMorePannel();

protected:
    void onMenuClick(MENU menu) override;
    bool onTouchBegan(const Touch& touch) override;

private:
    void initPanel();
    void onCallPanel();
    void panelAction();
    void setCheckArrowRotation(float degrees);

    Node* m_arrow = nullptr;
    Node* m_panel;
    Node* m_redPoint;
    bool m_isAnimating = false;
};
