/*
 * Builds the common part of the menu, to which derived menus add their mode buttons through
 * addMode. Input leaves as events: a mode button sends its play type to the offline controller,
 * and the Back key sends a menu click to the mediator.
 */
#include "Game/Offline/OfflineMenuLayer.h"

#include "App/Config/Degrees.h"
#include "App/Config/RobotNames.h"
#include "App/Model/Profile.h"
#include "Game/View/Screen.h"
#include "Shared/Events/MenuEvents.h"
#include "Shared/Events/OfflineGameEvents.h"
#include "UI/Menus/CommonMenu.h"
#include "UI/Widgets/Avatar.h"

OfflineMenuLayer::OfflineMenuLayer() {
    add(sprite("bg/bg_offline.jpg"), {.anchor = Anchor::BottomLeft})->setScale(screen::x(1), screen::y(1));
    add(sprite("logo/logo_big.png"), {.at = screen::center() + screen::stretched({0, 125}), .scale = screen::fit()});
    // In the pure offline version the button exists but is hidden; the Back key still works there.
    add(pictureButton("button/btn_arrow_back.png", [] { clickMenu(MENU::Back); }),
        {.at = {screen::x(14), screen::height() - screen::y(45)},
         .anchor = Anchor::Left,
         .scale = screen::fit(),
         .visible = !profile::isPureOfflineVersion()});
    setKeyEnabled(true);
}

// The lambda copies the play type, because the click comes long after this call has returned.
void OfflineMenuLayer::addMode(PLAY_TYPE playType, const std::string& picture, float offset) {
    add(pictureButton(picture, withClick([=] { dispatchEvent(NTF_OFFLINE_ENTER, playType); })),
        {.at = screen::center() + screen::stretched({offset, -145}), .scale = screen::fit()});
}

bool OfflineMenuLayer::onKeyReleased(Key key) {
    if (key == Key::Back) dispatchEvent(NTF_MENU_CLICK, MENU::Back);
    return key == Key::Back;
}

namespace {

constexpr float kExpInfoFontSize = 30;

}  // namespace

// The size must be the one that showExpInfo uses for its labels, hence the shared constant.
void OfflineMenuLayer::drawDigitsAhead() {
    engine::drawGlyphsAhead("0123456789", engine::systemFont(kExpInfoFontSize));
}

void OfflineMenuLayer::showExpInfo(int totalFan) {
    auto* strip = add(make<Node>(), {.at = screen::stretched({75, 36}), .scale = screen::fit()});
    strip->add(nineSlice("bg/bg_deep_green_slide.png", Size{370, 40}),
               {.anchor = Anchor::Left, .scale = 1.22f, .opacity = 178});
    auto* level = strip->add(label(engine::format("等级：%d", config::getDegreeLevel(totalFan)), kExpInfoFontSize),
                             {.at = {50, 0}, .anchor = Anchor::Left});
    // Placed from the right edge of the level label, so that it moves along when the level gains a
    // digit: a label 150 wide from x = 50 ends at 200, and this one starts at 240.
    strip->add(label(engine::format("总番值：%d", totalFan), kExpInfoFontSize),
               {.at = {level->getBoundingBox().right() + 40, 0}, .anchor = Anchor::Left});
    // Index 0 is also the icon that OfflineGameBase gives the player at the table.
    add(make<Head>(), {.at = screen::stretched({10, 10}), .anchor = Anchor::BottomLeft, .scale = screen::fit()})
        ->updateLocalFace(config::getOfflineIconRes(0));
}
