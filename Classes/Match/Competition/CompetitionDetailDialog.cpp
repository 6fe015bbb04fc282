/*
 * Builds the window of one tournament and swaps the content of its right half. The constructor
 * places the fixed parts once; after that each tap on a button goes through onButtonClick, which
 * signs the player up, opens the bubble with the conditions, or calls showPane. showPane switches
 * the visibility of the tabs, the sign-up group and the back button, then empties m_pane and
 * builds the chosen content anew. The panes read the dialog's own copy of the tournament, so
 * nothing is fetched while the window is open.
 */
#include "Match/Competition/CompetitionDetailDialog.h"

#include <sstream>

#include "App/Config/PlayTypes.h"
#include "App/Framework/AppModel.h"
#include "Match/Competition/CompetitionDetailParts.h"
#include "Match/Competition/CompetitionWidgets.h"
#include "Match/Model/CompetitionModel.h"
#include "Shared/Events/CompetitionEvents.h"
#include "UI/Widgets/SlideModule.h"

namespace {

constexpr Size kPane{489, 522};
constexpr float kColumnX = 170;
constexpr float kStatusY = 432;
constexpr auto kCaptionFont = "fonts/common_fnt_7.fnt";

// Rows one under the other, flush left, in a node that is as high as they are.
RefPtr<Node> column(const std::vector<RefPtr<Node>>& rows, float gap) {
    // The height starts at minus one gap so that gaps lie only between the rows: three rows of 30
    // with a gap of 10 give -10 + 3 * 40 = 110.
    Size size{0, -gap};
    for (const auto& row : rows) size = {std::max(size.width, row->getWidth()), size.height + row->getHeight() + gap};
    const auto node = make<Node>(size);
    float top = size.height;
    for (const auto& row : rows) {
        node->add(row, {.at = {0, top}, .anchor = Anchor::TopLeft});
        top -= row->getHeight() + gap;
    }
    return node;
}

// The content of a new scroll view, whose indicator stands `barInset` inside its right edge.
Node* addScroller(Node* parent, Rect area, float contentHeight, float barInset) {
    auto* view = addWithSlideBar(parent, make<engine::ScrollView>(area.size()), area.origin(),
                                 {area.right() - barInset, area.center().y});
    view->setContentSize({area.width, contentHeight});
    return view->content();
}

}  // namespace

CompetitionDetailDialog::CompetitionDetailDialog(QYCOMPETITIONCFG competition) : m_competition(std::move(competition)) {
    initBg(kBigBg, {815, 522});
    container()->setY(container()->getY() - 40 * WindowUtil::scaleFit);
    competition::addRibbonTitle(titleNode(), label(m_competition.title, 36, {240, 240, 240}));

    m_pane = container()->add(make<Node>(kPane), {.at = {324, 0}});
    // Groups what is seen only on the first view, so that showPane can hide it in one call. m_back
    // stays outside, since it shows exactly when the group is hidden.
    m_signUp = container()->add(make<Node>());
    auto* status = m_signUp->add(nineSlice("competition/bg_yellowred_round.png", Size{442, 75}, {16, 20, 1, 1}),
                                 {.at = {containerWidth() - 28, kStatusY}, .anchor = Anchor::Right});
    const bool qualifies = model<CompetitionModel>().entrySatisfy(m_competition.matchid);
    status->add(label(qualifies ? "报名条件充足" : "报名条件不足", 30, Palette::DarkRed),
                {.at = {23, status->getHeight() / 2}, .anchor = Anchor::Left});

    initLeftView();
    initButttons();
    // Has to come last, as it sets the visibility of the tabs and of m_back, which initButttons
    // creates. Back stands for the first view.
    showPane(COMPETITION_BUTTON_TYPE::Back);
}

void CompetitionDetailDialog::initLeftView() {
    Node* box = container();
    box->add(sprite("competition/bg_wheat_star.png"), {.at = {kColumnX, 374}, .anchor = Anchor::Bottom});
    box->add(bitmapLabel("开赛条件", kCaptionFont), {.at = {kColumnX, 400}});
    box->add(label(config::getPlayTypeName(m_competition.roominfo.playtype), 30, Palette::DarkRed),
             {.at = {kColumnX, 340}, .anchor = Anchor::Top});
    box->add(label(m_competition.ctime, 30, Palette::DarkRed), {.at = {kColumnX, 282}, .anchor = Anchor::Top});
    box->add(nineSlice("bg/bg_septal_line.png", Size{2, 450}), {.at = {324, 250}});
}

void CompetitionDetailDialog::initButttons() {
    using enum COMPETITION_BUTTON_TYPE;
    addTab(Rewards, "奖励方案>>", 182);
    addTab(Description, "比赛详情>>", 94);
    m_signUp->add(labelButton(LabelButtonStyle::BorderYellow, "报 名", 228, clickOf(Join)), {.at = {570, 94}});
    m_signUp->add(pictureButton("competition/btn_yellow_question.png", clickOf(Condition)), {.at = {746, kStatusY}});
    m_back = container()->add(pictureButton("button/btn_arrow_back.png", clickOf(Back), TouchSize::Enlarged),
                              {.at = {containerWidth() - 58, 70}});
}

// Puts the button and its picture at the same spot; showPane lets just one of them be seen.
void CompetitionDetailDialog::addTab(COMPETITION_BUTTON_TYPE type, const std::string& text, float y) {
    constexpr float kWidth = 282;
    const engine::Placement place{.at = {kColumnX, y}};
    const auto button = LabelButton::createDisabledButton(LabelButtonStyle::GreenM, text, kWidth, clickOf(type));
    const auto chosen = LabelButton::createBMFontSprite("button/btn_yellow_m_deep.png", kCaptionFont, text, kWidth, 1);
    m_tabs.push_back({type, container()->add(button, place), container()->add(chosen, place)});
}

Button::Callback CompetitionDetailDialog::clickOf(COMPETITION_BUTTON_TYPE type) {
    return withClick([this, type] { onButtonClick(type); });
}

void CompetitionDetailDialog::onButtonClick(COMPETITION_BUTTON_TYPE type) {
    if (type == COMPETITION_BUTTON_TYPE::Join) {
        // The event goes out first: once removed, the dialog may be destroyed, and m_competition
        // with it.
        dispatchEvent(EVT_JOIN_COMPETITION, m_competition.matchid);
        removeFromParent();
    } else if (type == COMPETITION_BUTTON_TYPE::Condition) {
        // The bubble lies over the current pane and removes itself at a touch outside it, so no
        // pointer to it is kept.
        container()->add(make<CompetitionCondition>(m_competition.cost, m_competition.condition.money),
                         {.at = {containerWidth() - 10, kStatusY - 50}, .anchor = Anchor::TopRight});
    } else {
        showPane(type);
    }
}

void CompetitionDetailDialog::showPane(COMPETITION_BUTTON_TYPE type) {
    for (const Tab& tab : m_tabs) {
        // No tab has the type Back, so on the first view both show as buttons.
        tab.button->setVisible(tab.type != type);
        tab.chosen->setVisible(tab.type == type);
    }
    m_signUp->setVisible(type == COMPETITION_BUTTON_TYPE::Back);
    m_back->setVisible(type != COMPETITION_BUTTON_TYPE::Back);

    m_pane->removeAllChildren();
    switch (type) {
        case COMPETITION_BUTTON_TYPE::Rewards: return addRewardContainer();
        case COMPETITION_BUTTON_TYPE::Description: return addDetailContainer();
        default: return addFirstContainer();
    }
}

void CompetitionDetailDialog::addFirstContainer() {
    // Without prizes for the first rank the pane stays empty; the calls of front() below rely on
    // this check.
    if (m_competition.reward.empty() || m_competition.reward.front().empty()) return;
    constexpr Vec2 kFrameTop{kPane.width / 2, kStatusY - 72};
    m_pane->add(nineSlice("bg/bg_change_brown_line.png", Size{277, 440}),
                {.at = kFrameTop, .anchor = Anchor::Left, .rotation = 90});
    auto* banner = m_pane->add(nineSlice("bg/bg_double_arrow_s.png", Size{204, 46}, {40, 0, 1, 46}), {.at = kFrameTop});
    banner->add(bitmapLabel("冠军奖励", "fonts/common_fnt_5.fnt"), {.at = banner->getCenter(), .scale = 0.6316f});

    constexpr float kGap = 15;
    constexpr float kHeight = 190;
    const QYCOMPETITIONCOSTCFG& prizes = m_competition.reward.front();
    const float prizeWidth = imageSize(ChampionRewardImage::kBackground).width;
    // Prizes stand 15 apart, with no gap after the last. Up to two fit the window whole; from
    // three on it is 2 * prizeWidth + 75 wide, which is two prizes, two gaps and 45 of the third.
    // With a prize width of 100, three prizes need 330 in a window of 275, and the rest is reached
    // by scrolling.
    const float width = static_cast<float>(prizes.size()) * (prizeWidth + kGap) - kGap;
    const Size window{prizes.size() <= 2 ? width : 2 * prizeWidth + 75, kHeight};
    auto* strip = m_pane->add(make<engine::ScrollView>(window, engine::Axis::Horizontal),
                              {.at = {(kPane.width - window.width) / 2, 140}});
    strip->setContentSize({width, kHeight});
    float x = 0;
    for (const auto* list : {&prizes.goods, &prizes.tickets, &prizes.props}) {
        for (const QYPROPINFO& prize : *list) {
            strip->content()->add(make<ChampionRewardImage>(prize), {.at = {x, 12}});
            x += prizeWidth + kGap;
        }
    }
}

void CompetitionDetailDialog::addRewardContainer() {
    m_pane->add(nineSlice("competition/bg_yellow_reward_round.png", Size{449, 280}, {20, 20, 1, 1}),
                {.at = {16, 193}, .anchor = Anchor::BottomLeft});
    auto* note = m_pane->add(label("说明：[1]比赛内长时间托管、逃跑、豆不够会被淘汰，不会获得对应名次奖励；[2]"
                                   "门票在每天比赛中获得，用于参加周锦标赛。",
                                   22, Palette::LightBrown),
                             {.at = {18, 184}, .anchor = Anchor::TopLeft});
    note->setDimensions(445);
    note->setAlignment(TextAlign::Left);
    if (m_competition.reward.empty()) {
        m_pane->add(label("本场次比赛无奖励", 28, Palette::Brown), {.at = {kPane.width / 2, 343}});
        return;
    }

    std::vector<RefPtr<Node>> rows;
    int rank = 0;
    for (const QYCOMPETITIONCOSTCFG& prizes : m_competition.reward)
        rows.push_back(make<DetailRewardItem>(++rank, prizes));
    constexpr Rect kArea{16, 198, 445, 270};
    const auto list = column(rows, 18);
    // Centres the list, but one wider than the area starts at its left edge instead of at a
    // negative x. A width of 345 gives (445 - 345) / 2 = 50.
    const float x = std::max(0.0f, (kArea.width - list->getWidth()) / 2);
    // A list lower than 270 hangs from the top of the area; from 270 on it scrolls, in a content
    // 10 higher than itself.
    if (list->getHeight() < kArea.height) {
        m_pane->add(list, {.at = {kArea.x + x, kArea.top()}, .anchor = Anchor::TopLeft});
    } else {
        addScroller(m_pane, kArea, list->getHeight() + 10, 5)->add(list, {.at = {x, 8}});
    }
}

void CompetitionDetailDialog::addDetailContainer() {
    std::vector<RefPtr<Node>> lines;
    std::istringstream content(m_competition.content);
    // getline cuts at each newline: an empty line in the middle keeps its place as an empty label,
    // and a newline at the very end adds none.
    for (std::string text; std::getline(content, text);) {
        const auto line = label(text, 26, Palette::Brown);
        // Wraps the text 10 short of the area's width of 430, the same inset at which the slide
        // bar is placed when the text has to scroll.
        line->setDimensions(420);
        line->setAlignment(TextAlign::Left);
        lines.push_back(line);
    }
    constexpr Rect kArea{46, 144, 430, 300};
    const auto text = column(lines, 10);
    if (text->getHeight() <= kArea.height) {
        m_pane->add(text, {.at = {kArea.x, kArea.top()}, .anchor = Anchor::TopLeft});
    } else {
        addScroller(m_pane, kArea, text->getHeight(), 10)->add(text);
    }
}
