#pragma once

#include "UI/Menus/CommonMenu.h"

// The buttons of the top bar: login, mail, sign-in, help and settings.
class HeaderMenu : public CommonMenu {
public:
    HeaderMenu();

    // Shows the day of the month on the sign-in button, or nothing for day 0.
    void setSignDate(int day);

private:
    Sprite* m_firstDigit;
    Sprite* m_secondDigit;
};
