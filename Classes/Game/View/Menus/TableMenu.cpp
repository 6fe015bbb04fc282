/*
 * Keeps the buttons around a table, some made at once and others held in m_hidden as a factory
 * with a position. An id is therefore either waiting there or registered as a menu item, and the
 * methods here look in both places. madeEntry() carries an entry from the first state to the
 * second, and updateMenu() drops the waiting one in favour of a given button. Positions can be
 * read and changed in either state without making anything.
 */
#include "Game/View/Menus/TableMenu.h"

#include "Game/View/Menus/ChatButton.h"
#include "Game/View/Menus/CompetitionRankButton.h"
#include "Game/View/Menus/FunctionMenu.h"
#include "Game/View/Screen.h"

namespace {

// A place in the row of buttons below the middle of the table.
Vec2 rowAt(Vec2 offset) {
    return Vec2{screen::width() / 2, screen::height() * 0.45f} + screen::stretched(offset);
}

Vec2 duelButtonAt(bool isSeated) {
    return rowAt({isSeated ? 330 : 200, 6});
}

}  // namespace

TableMenu::TableMenu(float chatScale, Play play) {
    m_functionTab = addItem(MENU::FunctionMenu, make<DropDownMenu>(),
                            {.at = {screen::width() - 7, screen::height() - screen::y(3)},
                             .anchor = Anchor::TopRight,
                             .scale = screen::fit()});
    // Offline m_chat stays null, which setMenuGray() has to check for.
    if (play == Play::Online) {
        m_chat = addItem(MENU::Chat, make<ChatButton>(),
                         {.at = columnAt(0), .anchor = Anchor::Right, .scale = screen::fit(chatScale)});
    }
    addHiddenEntry(MENU::CompetitionRank, [] { return make<CompetitionRankButton>(); },
                   {screen::width() / 2 - screen::x(615), screen::height() - screen::y(180)});
    addHiddenEntry(
        MENU::ChangeTable,
        [this] { return labelButton(LabelButtonStyle::BorderGreenM, "换  桌", 200, clickOf(MENU::ChangeTable)); },
        rowAt({-140, 0}));
    addHiddenEntry(MENU::ResultDetail,
                   [this] { return pictureButton("button/btn_game_result_detail.png", clickOf(MENU::ResultDetail)); },
                   {screen::width() - screen::x(330), columnAt(0).y});
    addHiddenEntry(
        MENU::Ready,
        [this] { return labelButton(LabelButtonStyle::BorderYellowM, "准  备", 200, clickOf(MENU::Ready)); },
        rowAt({140, 0}));
    addHiddenEntry(
        MENU::DuelMatch, [this] { return pictureButton("button/btn_duelmatch.png", clickOf(MENU::DuelMatch)); },
        duelButtonAt(true));
}

void TableMenu::addHiddenEntry(MENU menu, std::function<RefPtr<Node>()> make, Vec2 position) {
    m_hidden[menu] = {std::move(make), position};
}

Node* TableMenu::madeEntry(MENU menu) {
    // Extracting takes the entry out of the map before its button is made, so it is made at most
    // once; the extracted handle keeps the factory alive during the call. The button starts
    // hidden, and showing it is up to the caller.
    if (const auto hidden = m_hidden.extract(menu)) {
        const auto& [make, position] = hidden.mapped();
        return addItem(menu, make(), {.at = position, .scale = screen::fit(), .visible = false});
    }
    return getMenuItem<Node>(menu);
}

// The cast relies on this id holding the button from the constructor's factory; updateMenu() must
// not put another kind in its place.
CompetitionRankButton& TableMenu::rank() {
    return *static_cast<CompetitionRankButton*>(madeEntry(MENU::CompetitionRank));
}

Vec2 TableMenu::columnAt(float rise) {
    return {screen::width() - screen::x(5), screen::height() * 0.23f + screen::fit(rise)};
}

void TableMenu::setMenuVisible(MENU menu, bool visible) {
    // An entry that still waits is hidden already, so making it just to hide it would be wasted
    // work.
    if (!visible && m_hidden.contains(menu)) return;
    if (auto* item = madeEntry(menu)) item->setVisible(visible);
}

void TableMenu::setMenuPosition(MENU menu, Vec2 position) {
    if (const auto hidden = m_hidden.find(menu); hidden != m_hidden.end()) {
        hidden->second.position = position;
    } else if (auto* item = getMenuItem<Node>(menu)) {
        item->setPosition(position);
    }
}

Vec2 TableMenu::getMenuPosition(MENU menu) const {
    if (const auto hidden = m_hidden.find(menu); hidden != m_hidden.end()) return hidden->second.position;
    const auto* item = getMenuItem<Node>(menu);
    // An unknown id yields the origin, which a caller cannot tell from a button placed there.
    return item ? item->getPosition() : Vec2{};
}

void TableMenu::setMenuGray(MENU menu, bool gray) {
    if (menu == MENU::Chat && gray) {
        if (m_chat) m_chat->startCooldown();
        return;
    }
    // Called for its effect: a waiting entry is made now, since the gray state can only be kept by
    // a real button.
    madeEntry(menu);
    if (auto* button = getMenuItem(menu)) {
        button->setGray(gray);
        button->setEnabled(!gray);
    }
}

void TableMenu::updateMenu(MENU menu, const RefPtr<Button>& button, Vec2 position) {
    // A waiting entry left here would later be made by madeEntry() as a second button for the same
    // id.
    m_hidden.erase(menu);
    if (auto* old = getMenuItem<Node>(menu)) old->removeFromParent();
    addItem(menu, button, {.at = position, .scale = screen::fit()});
}

void TableMenu::addStartButton(MENU menu) {
    updateMenu(menu, labelButton(LabelButtonStyle::BorderYellow, "开始游戏", 223, clickOf(menu)), rowAt({0, 6}));
}

// Seated, the ready button stands 140 right of the middle and the change button 140 left of it.
// Otherwise a start button takes the middle and the change button is hidden. The ready button is
// replaced either way and so becomes visible, while the duel button only moves, between offsets
// 330 and 200, and keeps its visibility.
void TableMenu::updateReadyMenuShow(bool isSeated) {
    if (isSeated) {
        updateMenu(MENU::Ready, labelButton(LabelButtonStyle::BorderYellowM, "准  备", 200, clickOf(MENU::Ready)),
                   rowAt({140, 0}));
    } else {
        addStartButton(MENU::Ready);
    }
    setMenuVisible(MENU::ChangeTable, isSeated);
    setMenuPosition(MENU::DuelMatch, duelButtonAt(isSeated));
}

void TableMenu::updateChangeAndReady(bool canChange, bool canGetReady) {
    // Changing the table is offered only along with getting ready; canChange alone shows neither
    // button.
    setMenuVisible(MENU::ChangeTable, canChange && canGetReady);
    updateReady(canGetReady);
}

void TableMenu::updateDuelMatchMenu(bool isSeated, bool asStart) {
    // The start button stands in the middle of the row, so the seat plays no part in its position.
    if (asStart) return addStartButton(MENU::DuelMatch);
    updateMenu(MENU::DuelMatch, pictureButton("button/btn_duelmatch.png", clickOf(MENU::DuelMatch)),
               duelButtonAt(isSeated));
}

void TableMenu::setFuncMenuFold() {
    m_functionTab->setMenuFold();
}

void TableMenu::updateCompetitionRankBtn(int place, int total) {
    // Makes the rank button if it is still waiting, but leaves it hidden, so the label can be set
    // before the button is shown.
    rank().updateLabel(place, total);
}
