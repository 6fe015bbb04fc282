/*
 * Prints the table's background, its title and the texts around it, placed from the screen's
 * centre or top. updateView makes the title and, outside duels, the room plate; updateCompeteName
 * then raises the one and hides the other, so it affects them only when it comes second. The
 * tournament's name and progress have nodes of their own, which are emptied and filled again
 * without touching the background.
 */
#include "Game/View/Table/GameLayer.h"

#include "Game/View/Screen.h"
#include "Shared/Events/MenuEvents.h"

namespace {

constexpr Color kPrintedText{27, 72, 65};

struct Title {
    const char* picture;
    // How far right of the title's position the room plate's left edge stands, in design units.
    float plateOffset;
};

Title titleOf(PLAY_TYPE playType) {
    switch (playType) {
        case PLAY_TYPE::ErDingGuai:
        case PLAY_TYPE::TwoPlayer: return {"txt/txt_table_title_edg.png", 73};
        case PLAY_TYPE::SanDingGuai: return {"txt/txt_table_title_sdg.png", 73};
        case PLAY_TYPE::Zunyi: return {"txt/txt_table_title_zyi.png", 96};
        case PLAY_TYPE::ChangSha: return {"changsha/txt/txt_table_title_changsha.png", 97};
        default: return {"txt/txt_table_title_classic.png", 97};
    }
}

// Matches the whole name; for any other the result is empty and updateView adds no plate.
std::string getRoomNameRes(const std::string& roomName) {
    if (roomName == "麻农场") return "txt/txt_room_name_farmer.png";
    if (roomName == "麻圣场") return "txt/txt_room_name_sage.png";
    if (roomName == "麻王场") return "txt/txt_room_name_king.png";
    if (roomName == "麻仙场") return "txt/txt_room_name_immortal.png";
    return {};
}

Vec2 aboveCenter(float design) {
    return screen::center() + Vec2{0, screen::y(design)};
}

void addBetweenDice(Node* parent, const RefPtr<Label>& text, Vec2 at, float gap) {
    parent->add(text, {.at = at, .scale = screen::fit()});
    // The text is scaled, so half its width is scaled too before the gap is added: at a scale of
    // 1, a 200 wide text and a gap of 7 put each die 107 from the middle.
    const Vec2 reach{screen::fit(text->getWidth() / 2) + gap, 0};
    parent->add(sprite("competition/icon_dice_green2.png"),
                {.at = at - reach, .anchor = Anchor::Right, .scale = screen::fit()});
    parent->add(sprite("competition/icon_dice_green1.png"),
                {.at = at + reach, .anchor = Anchor::Left, .scale = screen::fit()});
}

}  // namespace

void addTablePlate(Node* parent, const std::string& text, float margin) {
    const engine::Placement place{.at = {screen::width() / 2, screen::height() - screen::y(334 + 25) - screen::fit(83)},
                                  .scale = screen::fit()};
    // The line is made first because the frame takes its width from it, and added last so that it
    // lies on top.
    const auto line = label(text, 24, {56, 171, 154});
    parent->add(nineSlice("bg/bg_green_frame_gray.png", Size{line->getWidth() + margin, 40}, {15, 18, 1, 1}), place);
    parent->add(line, place);
}

GameLayer::GameLayer(std::function<void()> onExit)
    : SceneLayer(std::move(onExit)),
      m_background(add(make<Node>())),
      m_competeName(add(make<Node>())),
      m_schedule(add(make<Node>())) {
    setKeyEnabled(true);
}

bool GameLayer::onKeyReleased(Key key) {
    if (key != Key::Back) return false;
    dispatchEvent(NTF_MENU_CLICK, MENU::Back);
    return true;
}

void GameLayer::updateView(PLAY_TYPE playType, const std::string& roomName, bool isDuel) {
    // Stretched by a separate factor for width and height, while the titles keep their proportions
    // through screen::fit.
    m_background->add(sprite("changsha/bg/bg_cs_table_back.jpg"), {.at = screen::center()})
        ->setScale(screen::x(1), screen::y(1));
    if (isDuel) return addDuelTitle(playType);

    const Title title = titleOf(playType);
    m_title = m_background->add(sprite(title.picture), {.at = aboveCenter(140), .scale = screen::fit()});
    if (const std::string plate = getRoomNameRes(roomName); !plate.empty()) {
        const Vec2 at = m_title->getPosition() + Vec2{screen::x(title.plateOffset), 0};
        m_roomPlate = m_background->add(sprite(plate), {.at = at, .anchor = Anchor::Left, .scale = screen::fit()});
    }
}

// Every duel has the same title picture. Except for TwoPlayer, it stands higher, at 173 instead of
// 140, to make room for the rule printed below it.
void GameLayer::addDuelTitle(PLAY_TYPE playType) {
    const bool hasRule = playType != PLAY_TYPE::TwoPlayer;
    m_title = m_background->add(sprite("txt/txt_table_title_duel.png"),
                                {.at = aboveCenter(hasRule ? 173 : 140), .scale = screen::fit()});
    if (!hasRule) return;
    const Vec2 at{m_title->getX(), m_title->getBoundingBox().y - screen::y(8)};
    addBetweenDice(m_background, label("不许平胡", 20, kPrintedText), at, screen::x(3));
}

void GameLayer::updateCompeteName(const std::string& name) {
    m_competeName->removeAllChildren();
    if (name.empty()) return;
    // Both pointers are null until updateView has run, and the plate stays null in a duel or for a
    // name without a picture.
    if (m_title) m_title->setPosition(aboveCenter(185));
    if (m_roomPlate) m_roomPlate->setVisible(false);
    addBetweenDice(m_competeName, label(name, 30, kPrintedText), aboveCenter(130), screen::fit(7));
}

void GameLayer::updateCompeteSchedule(const std::string& name, int handNumber) {
    // Undoes an earlier hideCompeteSchedule, which hides the whole node. With an empty name or a
    // hand number below 1 the node is visible but has nothing in it.
    m_schedule->setVisible(true);
    m_schedule->removeAllChildren();
    if (name.empty() || handNumber < 1) return;
    addTablePlate(m_schedule, engine::format("%s  第%d局", name, handNumber), 50);
}
