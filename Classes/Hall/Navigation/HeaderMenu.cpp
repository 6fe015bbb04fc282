/*
 * Builds the top row once and later changes only its state: the constructor places the buttons
 * from the list handed to CommonMenu, and setSignDate swaps images on two digit sprites that sit
 * on the sign-in button. The login button is not in that list, as it has its own corner and starts
 * hidden.
 */
#include "Hall/Navigation/HeaderMenu.h"

namespace {

std::string digitImage(int digit) {
    return engine::format("%s%d.png", "num/num_blue_clarity_", digit);
}

}  // namespace

HeaderMenu::HeaderMenu()
    : CommonMenu({{MENU::Mail, "button/btn_mail.png"},
                  {MENU::SignIn, "button/btn_sign.png"},
                  {MENU::Help, "button/btn_help.png"},
                  {MENU::Settings, "button/btn_setting.png"}}) {
    const float fit = WindowUtil::scaleFit;
    const float top = WindowUtil::sizeDevice.height - 10 * fit;
    addItem(MENU::Login, labelButton(LabelButtonStyle::YellowS, "点 击 登 录", 220, clickOf(MENU::Login)),
            {.at = {10 * WindowUtil::scaleX, top}, .anchor = Anchor::TopLeft, .scale = fit, .visible = false});

    // These are right edges: the four buttons end 325, 425, 525 and 625 from the middle, times
    // scaleX.
    float x = WindowUtil::sizeDevice.width / 2 + 325 * WindowUtil::scaleX;
    for (const auto& [menu, image] : menus()) {
        auto* item = addItem(menu, make<CommonMenuItem>(image, clickOf(menu)),
                             {.at = {x, top}, .anchor = Anchor::TopRight, .scale = fit});
        item->setRedPointPos(item->getSize().at({0.8, 0.8}));
        x += 100 * WindowUtil::scaleX;
    }

    m_firstDigit = getMenuItem(MENU::SignIn)->add(sprite(digitImage(0)), {.visible = false});
    m_secondDigit = getMenuItem(MENU::SignIn)->add(sprite(digitImage(0)), {.visible = false});
}

// Two sprites allow two digits, hence the limit of 99. Day 17 shows 1 and 7, each 8 away from the
// middle; day 5 shows a single 5 in the middle and hides the second sprite.
void HeaderMenu::setSignDate(int day) {
    day = std::clamp(day, 0, 99);
    const bool hasTwoDigits = day > 9;
    const Vec2 middle = getMenuItem(MENU::SignIn)->getCenter() - Vec2{0, 4.5};
    const Vec2 spread{hasTwoDigits ? 8 : 0, 0};
    m_firstDigit->setImage(digitImage(hasTwoDigits ? day / 10 : day));
    // Day 0 is no day: the date is not known without a server.
    m_firstDigit->place({.at = middle - spread, .visible = day > 0});
    m_secondDigit->setImage(digitImage(day % 10));
    m_secondDigit->place({.at = middle + spread, .visible = hasTwoDigits});
}
