/*
 * Builds a button with a pop-up row of side features and keeps the row fitted to the entries that
 * are shown. All entries are made in the constructor and later only shown or hidden; each such
 * change goes through resetMenuPos(), which lays the row out again and leaves it closed. Opening
 * and closing share panelAction(), and the panel's running actions serve as the lock against a
 * second tap.
 */
#include "Game/View/Menus/GameMoreMenu.h"

#include "SideGames/Bet/BetButton.h"
#include "SideGames/Mammon/MammonButton.h"

namespace {

constexpr float kButtonScale = 0.9f;
constexpr float kEntryWidth = 97;

const QYMENUVISIBLE kEntries[] = {
    {MENU::Mammon, "", false},
    {MENU::Bet, "", true},
    {MENU::GuessCards, "button/btn_guesscard.png", false},
    {MENU::SevenDaysGifts, "button/btn_sevenday_gift_game.png", false},
    {MENU::Tasks, "button/btn_task_game.png", true},
};

}  // namespace

GameMoreMenu::GameMoreMenu() {
    const auto button = pictureButton("button/btn_minigame.png", withClick([this] { panelAction(); }));
    setSize(button->getSize() * kButtonScale);
    add(button, {.at = getCenter(), .scale = kButtonScale});

    m_panel = add(make<Node>(), {.at = {-10, 60}});
    m_background =
        m_panel->add(nineSlice("bg/bg_deep_pop_edge.png", {}, {70, 33, 20, 20}), {.anchor = Anchor::BottomLeft});
    m_background->setFlippedX(true);
    for (const QYMENUVISIBLE& entry : kEntries) addEntry(entry);
    resetMenuPos(10);

    auto* guess = getMenuItem(MENU::GuessCards);
    m_guessLight = guess->add(sprite("icon/icon_guess_card_light.png"),
                              {.at = guess->getCenter(), .scale = 1.03f, .visible = false, .z = -1});
    m_notices = add(make<CommonPop>(), {.at = {20, 55}});
    setTouchEnabled(true);
}

// Mammon and Bet have button classes of their own, so their image is not read here; the pointers
// kept for them serve the update calls further down. Every view is also registered under its id
// and listed in m_entries, whose order is the order in the row.
void GameMoreMenu::addEntry(const QYMENUVISIBLE& entry) {
    Node* view = nullptr;
    if (entry.menu == MENU::Bet) {
        view = m_bet = m_panel->add(make<BetButton>());
    } else if (entry.menu == MENU::Mammon) {
        view = m_mammon = m_panel->add(make<MammonButton>(), {.anchor = Anchor::Center});
    } else {
        auto* item = m_panel->add(make<CommonMenuItem>(entry.image, clickOf(entry.menu)));
        item->setRedPointPos({item->getWidth() - 15, item->getHeight() - 15});
        view = item;
    }
    view->setVisible(entry.visible);
    setMenuItem(entry.menu, view);
    m_entries.push_back(view);
}

// Hidden entries take no slot. With two shown and a margin of 10, they stand at x 59 and 156 in a
// panel 214 wide.
void GameMoreMenu::resetMenuPos(float margin) {
    int shown = 0;
    for (Node* entry : m_entries) {
        if (entry->isVisible()) entry->setPosition({margin + 49 + kEntryWidth * shown++, 67});
    }
    const Size size{kEntryWidth * shown + 2 * margin, 130};
    m_background->setSize(size);
    m_panel->setSize(size);
    // A half-finished opening or closing would otherwise go on changing the scale and visibility
    // set below.
    m_panel->stopAllActions();
    // The anchor lies 70 from the right edge whatever the width, about 0.67 at a width of 214, so
    // a longer row grows to the left and the scaling starts from the same spot.
    m_panel->place({.anchor = {1 - 70 / size.width, 0}, .scale = 0, .visible = false});
    setVisible(shown > 0);
}

void GameMoreMenu::setMenuVisible(MENU menu, bool visible) {
    auto* entry = getMenuItem<Node>(menu);
    // An unchanged state returns early, so a repeated request does not shut a row that the player
    // has open.
    if (!entry || entry->isVisible() == visible) return;
    entry->setVisible(visible);
    resetMenuPos(20);
}

void GameMoreMenu::setRedPointVisible(MENU menu, bool visible) {
    if (menu == MENU::Bet) m_bet->setRedFlagVisible(visible);
    if (auto* item = getMenuItem<CommonMenuItem>(menu)) item->setRedPointVisible(visible);
}

void GameMoreMenu::panelAction() {
    // A tap during the animation is dropped, because isVisible() does not yet tell the state the
    // panel is heading for.
    if (isBusy()) return;
    m_panel->run(m_panel->isVisible() ? act::sequence(act::scaleTo(0.1f, 0), act::hide())
                                      : act::sequence(act::scaleTo(0.1f, 1), act::show()));
}

void GameMoreMenu::hide() {
    if (m_panel->isVisible()) panelAction();
}

void GameMoreMenu::onMenuClick(MENU menu) {
    hide();
    clickMenu(menu);
}

bool GameMoreMenu::onTouchBegan(const Touch& touch) {
    // A touch on the panel, or during its animation, is kept from what lies beneath; any other
    // closes an open row and is passed on.
    if (isBusy() || m_panel->containsWorldPoint(touch.location)) return true;
    hide();
    return false;
}

void GameMoreMenu::updateBetBtn() {
    m_bet->updateButton();
}

void GameMoreMenu::showMammonOutline() {
    m_mammon->showOutline();
}

void GameMoreMenu::updateMammonButton(std::int64_t deposit, std::int64_t cost) {
    m_mammon->updateView(deposit, cost);
}

void GameMoreMenu::hiddenBet(const std::string& text) {
    if (m_panel->isVisible()) return m_bet->hiddenBet(text);
    m_notices->pop("[rez]" + text);
}

void GameMoreMenu::hiddenMammon(const std::string& text) {
    if (m_panel->isVisible()) return m_mammon->hiddenMammon(text);
    m_notices->pop("[拜财神]" + text);
}
