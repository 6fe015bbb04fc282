/*
 * Builds a dialog whose two tabs share the frame, the header band and the place column, while the
 * rest of each tab hangs on its own page node. Choosing a tab switches which page is visible, so
 * both lists exist from the start and can be refreshed while hidden. The constructor makes the
 * pages first, then the lists on them, and fills them last through the public update methods.
 * Closing only sends an event.
 */
#include "Match/Competition/Table/CompetitionRankDialog.h"

#include "App/Model/UserModel.h"
#include "Match/Competition/Table/PrizeRows.h"
#include "Match/Model/CompetitionModel.h"
#include "Shared/Events/CompetitionEvents.h"

namespace {

constexpr Size kDialog{857, 625};
constexpr Size kTabBar{573, 60};
constexpr Vec2 kTabBarAt{kDialog.width / 2, kDialog.height - 70};
constexpr Size kRow{780, 60};
constexpr float kListX = 39;
constexpr float kHeaderY = kTabBarAt.y - 64;
constexpr auto kBar = "competition/bg_brown_square.png";

void addPlace(Node* row, int place, float y, Color color) {
    row->add(competition::placeMark(place, color, 0.7f), {.at = {68, y}});
}

void addPlayer(Node* row, const QYCOMPETITIONRANKINFO& player, int place, float y, Color color) {
    addPlace(row, place, y, color);
    row->add(label(player.nick, 28, color), {.at = {row->getWidth() / 2, y}});
    row->add(label(std::to_string(player.score), 28, color), {.at = {row->getWidth() - 85, y}});
}

// Odd positions get the stripe, so rows 1, 3 and 5 are shaded while 2 and 4 stay plain. The item
// constructors call this before they add text, so that the stripe lies beneath it.
void addStripe(Node* row, int position) {
    if (position % 2 == 0) return;
    row->add(nineSlice("competition/bg_light_brown_rect.png", row->getSize()), {.at = row->getCenter()});
}

// The fraction is measured across a row, not across the dialog: 0.5 gives 39 + 780 * 0.5 = 429,
// next to the dialog's middle at 428.5.
void addColumnTitle(Node* parent, const std::string& text, float fraction) {
    parent->add(label(text, 26, Palette::DarkRed), {.at = {kListX + kRow.width * fraction, kHeaderY}});
}

}  // namespace

CompetitionRankDialog::CompetitionRankDialog(const std::vector<QYCOMPETITIONRANKINFO>& ranks,
                                             const std::vector<QYCOMPETITIONCOSTCFG>& prizes) {
    initBg(kBigBg, kDialog);
    initWidgetTitle("排行榜", "fonts/common_fnt_8.fnt");
    container()->add(nineSlice("competition/bg_brown_round_rect.png", Size{784, 402}),
                     {.at = {kDialog.width / 2, kDialog.height - 110}, .anchor = Anchor::Top});
    container()->add(nineSlice("competition/bg_yellow_rectangle.png", Size{kRow.width, 50}),
                     {.at = {kDialog.width / 2, kHeaderY}});
    container()->add(nineSlice(kBar, kTabBar), {.at = kTabBarAt});
    m_rankPage = addTab(RANK_MENU::Ranks, "排 名");
    m_prizePage = addTab(RANK_MENU::Prizes, "奖 励");
    // m_tab already starts as Ranks, so select(Ranks) would return at once; the prize page has to
    // be hidden directly.
    m_prizePage->setVisible(false);
    initLists();
    initNotice();
    updateRankView(ranks);
    updateRewardView(prizes);
}

// Gives the node of everything that shows only while the tab is chosen.
Node* CompetitionRankDialog::addTab(RANK_MENU tab, const std::string& caption) {
    const bool isLeft = tab == RANK_MENU::Ranks;
    const Vec2 anchor = isLeft ? Anchor::Right : Anchor::Left;
    // Both buttons are placed at the middle of the bar and differ in their anchor: the left one
    // ends there and the right one begins there, each 286.5 wide. They hang on the container, not
    // on the page, so the tab that is not chosen can still be clicked.
    auto* button = container()->add(make<Button>([this, tab] { select(tab); }, Size{kTabBar.width / 2, kTabBar.height}),
                                    {.at = kTabBarAt, .anchor = anchor});
    button->add(bitmapLabel(caption, "fonts/common_fnt_19.fnt"), {.at = button->getCenter()});

    auto* page = container()->add(make<Node>());
    // The highlight hangs on the page, so select() shows and hides it without code of its own.
    auto* highlight = page->add(sprite("competition/btn_green_arrow_rect_big.png"),
                                {.at = kTabBarAt + Vec2{isLeft ? 1 : -1, -4}, .anchor = anchor});
    const auto text = bitmapLabel(caption, "fonts/common_fnt_11.fnt");
    // Brings the caption to a height of 28 whatever the font yields; a text 35 high gets the scale
    // 28 / 35 = 0.8.
    highlight->add(text, {.at = highlight->getCenter() + Vec2{0, 5}, .scale = 28 / text->getHeight()});
    return page;
}

void CompetitionRankDialog::initLists() {
    // The place column serves both tabs and therefore sits on the container; the other titles go
    // on the page they belong to.
    addColumnTitle(container(), "名次", 0.09f);
    addColumnTitle(m_rankPage, "昵称", 0.5f);
    addColumnTitle(m_rankPage, "分数", 0.89f);
    addColumnTitle(m_prizePage, "奖励", 0.56f);
    // Centred at 311 and 310 high, the list reaches up to 466, which is the lower edge of the 50
    // high header band around kHeaderY, 491.
    m_ranks = m_rankPage->add(make<engine::ListView>(Size{kRow.width, 310}),
                              {.at = {kDialog.width / 2, 311}, .anchor = Anchor::Center});
    m_ownRow = m_rankPage->add(nineSlice("competition/bg_yellow_gradient.png", Size{kRow.width, 70}, {8, 12, 13, 21}),
                               {.at = {kDialog.width / 2, 105}, .anchor = Anchor::Bottom});
    m_prizes = m_prizePage->add(make<engine::ListView>(Size{kRow.width, 350}), {.at = {kListX, 116}});
    m_noPrizes = m_prizePage->add(sprite("competition/bg_small_load.png"), {.at = kDialog.center()});
}

void CompetitionRankDialog::initNotice() {
    auto* bar = container()->add(nineSlice(kBar, Size{700, 47}), {.at = {kDialog.width / 2, 60}});
    const float y = bar->getHeight() / 2;
    bar->add(sprite("icon/icon_horn_yellow.png"), {.at = {135, y}});
    bar->add(bitmapLabel("自己的积分 = 初始积分 + 每局输赢积分", "fonts/common_fnt_2.fnt"),
             {.at = {380, y}, .scale = 0.95f});
}

void CompetitionRankDialog::select(RANK_MENU tab) {
    if (tab == m_tab) return;
    playClick();
    m_tab = tab;
    m_rankPage->setVisible(tab == RANK_MENU::Ranks);
    m_prizePage->setVisible(tab == RANK_MENU::Prizes);
}

// Rebuilds the list and numbers it by order from 1, while the player's own row below takes the
// rank from the record. The own row is emptied only on a match, so it keeps its content when the
// player is not among the records.
void CompetitionRankDialog::updateRankView(const std::vector<QYCOMPETITIONRANKINFO>& ranks) {
    m_ranks->clear();
    int position = 0;
    for (const QYCOMPETITIONRANKINFO& row : ranks) {
        m_ranks->append(make<RankItem>(row, ++position));
        if (row.userid != model<UserModel>().getMyUserId()) continue;
        m_ownRow->removeAllChildren();
        addPlayer(m_ownRow, row, row.rank, m_ownRow->getHeight() / 2 - 8, Palette::DarkRed);
    }
}

// The order of the vector decides the place: its first entry is the prize of place 1. An empty
// vector brings up the picture instead.
void CompetitionRankDialog::updateRewardView(const std::vector<QYCOMPETITIONCOSTCFG>& prizes) {
    m_noPrizes->setVisible(prizes.empty());
    m_prizes->clear();
    int place = 0;
    for (const QYCOMPETITIONCOSTCFG& prize : prizes) m_prizes->append(make<AwardItem>(prize, ++place));
}

void CompetitionRankDialog::onClose() {
    playClick();
    dispatchEvent(NTF_COMPETITION_RANK_CLOSE);
}

void CompetitionRankDialog::onPressKeyBack() {
    dispatchEvent(NTF_COMPETITION_RANK_CLOSE);
}

RankItem::RankItem(const QYCOMPETITIONRANKINFO& row, int position) : Node({778, kRow.height}) {
    addStripe(this, position);
    addPlayer(this, row, position, getHeight() / 2, Palette::Brown);
}

AwardItem::AwardItem(const QYCOMPETITIONCOSTCFG& prize, int place) : Node(kRow) {
    constexpr float kTextWidth = 540;
    addStripe(this, place);
    addPlace(this, place, getHeight() / 2, Palette::Brown);
    const auto text = label(CompetitionModel::getConditionDes(prize, true), 28, Palette::Brown);
    // Text up to and including 540 wide stands still around x = 780 * 0.56 = 436.8, so it covers
    // at most 166.8 to 706.8. Anything wider rolls within that width.
    if (text->getWidth() <= kTextWidth) {
        add(text, {.at = kRow.at({0.56, 0.5})});
    } else {
        add(competition::rollingText(text, kTextWidth), {.at = {173, getHeight() / 2}});
    }
}
