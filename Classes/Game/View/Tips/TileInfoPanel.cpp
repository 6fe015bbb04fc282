/*
 * Keeps the list of winning tiles and builds the panel from it whenever it opens. Data comes in
 * through showPanel, which offers the button, or showTileInfo, which opens the panel directly; a
 * change while it is open rebuilds it. Closing drops the contents but keeps the list and the state
 * of the switch, so the button can bring the same panel back. Touches reach the panel first while
 * it is open, and one outside closes it.
 */
#include "Game/View/Tips/TileInfoPanel.h"

#include "App/Config/PlayTypes.h"
#include "App/Config/TilePictures.h"
#include "Game/View/Screen.h"
#include "Shared/Events/TableEvents.h"
#include "UI/Tiles/TileCard.h"

namespace {

constexpr Size kCell{180, 170};
constexpr float kTitleWidth = 125;
constexpr float kSwitchStripHeight = 45;

constexpr TileInfoPanel::Style kGenericStyle{
    .fontSize = 32,
    .scoreFormat = "%d番",
    .huTypeName = [](int huType, PLAY_TYPE playType) { return config::getHuTypeName(huType, playType); },
    .swallowsClosingTouch = true,
};

// Up to five tiles stand in one row, six to eight in two and nine in three; ten or more are in one
// row again.
int rowsFor(int count) {
    if (count >= 6 && count <= 8) return 2;
    return count == 9 ? 3 : 1;
}

// An id that is not valid gives a blank card, so the cell keeps its layout.
RefPtr<Node> createTileCard(int tile) {
    const auto card = sprite("tilecard/tile_plane_white.png");
    if (TileCard::isValidId(tile)) {
        card->add(sprite(config::getTileTxtRes(SEAT::Self, tile)), {.at = card->getCenter(), .scale = 0.71f});
    }
    return card;
}

RefPtr<Node> checkBoxLook(bool isChecked) {
    const auto box = nineSlice("bg/bg_brown_round_tip.png", Size{40, 37}, {10, 10, 1, 1});
    if (isChecked) box->add(sprite("icon/icon_check_mark.png"), {.at = {23, 18.5}, .scale = 1.41f});
    return box;
}

}  // namespace

TileInfoPanel::TileInfoPanel(PLAY_TYPE playType) : TileInfoPanel(playType, kGenericStyle) {}

TileInfoPanel::TileInfoPanel(PLAY_TYPE playType, const Style& style) : m_playType(playType), m_style(style) {
    // The sizes are divided by the fit because the tip layer adds this node with that scale. After
    // scaling, the button ends 75 scaled units from the right edge.
    const Vec2 at{screen::width() / screen::fit() - 75, 0.27f * screen::height() / screen::fit() + 44};
    m_button = add(pictureButton("button/btn_hand_ready_small.png", withClick([this] { onMenuCall(); })),
                   {.at = at, .anchor = Anchor::Right, .visible = false});
    m_panel = add(make<Node>(), {.at = at - Vec2{m_button->getWidth() + 20, 0}, .visible = false});
    setTouchEnabled(true);
}

void TileInfoPanel::showPanel(const Infos& infos, bool showAuto) {
    // The former list and button stay as they were; hidePanel is the way to take the button away.
    if (infos.empty()) return;
    m_infos = infos;
    m_button->setVisible(true);
    updateAuto(showAuto);
}

// Leaves the button as it is. An empty list closes a panel that was open.
void TileInfoPanel::showTileInfo(Infos infos, bool showAuto) {
    m_infos = std::move(infos);
    m_showsAuto = showAuto;
    openPanel();
}

void TileInfoPanel::updateAuto(bool showAuto) {
    m_showsAuto = showAuto;
    // The strip for the switch changes the size and the place of the cells, so an open panel is
    // built again.
    if (m_panel->isVisible()) openPanel();
}

void TileInfoPanel::hideTileInfo() {
    m_panel->removeAllChildren();
    m_panel->setVisible(false);
}

void TileInfoPanel::hidePanel() {
    m_button->setVisible(false);
    hideTileInfo();
}

void TileInfoPanel::openPanel() {
    // Removes the old cells before the new ones are added, also when the panel is already open.
    hideTileInfo();
    if (m_infos.empty()) return;

    const int count = static_cast<int>(m_infos.size());
    const int rows = rowsFor(count);
    // Rounds up: 7 tiles in 2 rows need (7 + 2 - 1) / 2 = 4 columns, with one place left empty.
    const int columns = (count + rows - 1) / rows;
    const float strip = m_showsAuto ? kSwitchStripHeight : 0;
    // Those 7 tiles with the switch make 4 * 180 + 125 = 845 by 2 * 170 + 45 = 385.
    const Size size{columns * kCell.width + kTitleWidth, rows * kCell.height + strip};
    m_panel->setSize(size);
    m_panel->place({.anchor = rows > 1 || m_showsAuto ? Vec2{1, 0.3} : Anchor::Right, .visible = true});

    m_panel->add(m_showsAuto ? nineSlice("bg/bg_square_cloud_bicolors.png", size, {31, 60, 1, 1})
                             : nineSlice("bg/bg_square_cloud.png", size, {31, 47, 1, 1}),
                 {.anchor = Anchor::BottomLeft});
    m_panel->add(sprite("icon/icon_txt_hu.png"), {.at = {67, size.height / 2 + (m_showsAuto ? 27 : 0)}});
    if (m_showsAuto) addAutoSwitch();
    for (int i = 0; i < count; ++i) {
        // Fills from the top left, while y grows upwards. With 4 columns, 2 rows and the switch,
        // tile 0 is at (125, 215) and tile 5 at (305, 45).
        const Vec2 at{i % columns * kCell.width + kTitleWidth, (rows - 1 - i / columns) * kCell.height + strip};
        m_panel->add(createTileCell(m_infos[i]), {.at = at});
    }
}

void TileInfoPanel::addAutoSwitch() {
    // The second look is always checked, whereas the first follows the flag at the time the panel
    // is built.
    m_panel->add(
        make<ImageButton>(checkBoxLook(m_isAutoSelected), checkBoxLook(true), withClick([this] { onAutoCall(); })),
        {.at = {53, 37}});
    m_panel->add(label("自动摸打", 28, Palette::Brown), {.at = {93, 37}, .anchor = Anchor::Left});
}

RefPtr<Node> TileInfoPanel::createTileCell(const QYTILEINFO& info) const {
    // A tile with none left is still listed, but in gray.
    const bool isGone = info.remain < 1;
    const Color color = isGone ? Palette::DarkGray : Palette::DarkRed;

    const auto cell = make<Node>(kCell);
    cell->add(nineSlice("bg/bg_septal_line.png", Size{2, 130}), {.at = {1, 85}});
    cell->add(createTileCard(info.tile), {.at = {90, 102}, .anchor = Anchor::Right})->setGray(isGone);
    cell->add(label(engine::format("%d张", info.remain), m_style.fontSize, color), {.at = {130, 126}});
    // The two-player rules give no score before the hand is complete.
    if (m_playType == PLAY_TYPE::TwoPlayer) return cell;

    cell->add(label(engine::format(m_style.scoreFormat, info.score), m_style.fontSize, color), {.at = {130, 78}});
    const auto name = label(m_style.huTypeName(info.hu_type, m_playType), 20);
    cell->add(nineSlice("bg/bg_light_brown_circle.png", name->getSize() + Size{20, 0}), {.at = {90, 35}});
    cell->add(name, {.at = {90, 35}, .opacity = 178});
    return cell;
}

void TileInfoPanel::onMenuCall() {
    if (m_panel->isVisible()) return hideTileInfo();
    openPanel();
}

void TileInfoPanel::onAutoCall() {
    // The flag changes before the event, which carries the new state. The box is not redrawn; the
    // panel closes and shows the new state when it next opens.
    m_isAutoSelected = !m_isAutoSelected;
    dispatchEvent(NTF_OPTION_AUTO_CLICK, m_isAutoSelected);
    hideTileInfo();
}

// While the panel is closed touches pass through. A touch on the panel is kept, so that it neither
// closes the panel nor reaches what lies beneath.
bool TileInfoPanel::onTouchBegan(const Touch& touch) {
    if (!m_panel->isVisible()) return false;
    if (m_panel->containsWorldPoint(touch.location)) return true;
    hideTileInfo();
    return m_style.swallowsClosingTouch;
}
