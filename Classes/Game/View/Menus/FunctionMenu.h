#pragma once

#include "UI/Menus/CommonMenu.h"

// The tab in the corner of the table that asks for the function menu to be shown or hidden.
class DropDownMenu : public Node {
public:
    DropDownMenu();

    void setMenuFold() { setUnfolded(false); }

private:
    void setUnfolded(bool unfolded);
    void onArrowClick();

    Node* m_arrow;
    bool m_isUnfolded = false;
};

// The column of the less frequent actions. It keeps every touch from the table; the back key or a tap outside removes
// it and sends NTF_SET_FUNCMENU_FOLD.
class FunctionMenuSet : public CommonMenu {
public:
    explicit FunctionMenuSet(bool allowsTrusteeship);

    void updateTrusteeship(bool allowed);
    // Takes a button out and spreads the others.
    void setMenuUnVisible(MENU menu);

protected:
    bool onKeyReleased(Key key) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void layOut(float step);
    void close();

    bool m_touchBeganOutside = false;
};
