/*
 * Builds the dialog for a new room and keeps its choices consistent with each other. The choices
 * form a chain: a play type rebuilds the round cells, a round count looks up its base scores, and
 * a base score sets the entry and fee texts. Picking a play type also requests its rules by event,
 * and `updateRuleView` replaces the rule controls once it is handed them. The confirm button packs
 * the current state into one request. Whenever `m_btMoneys` is not empty, `m_selectedBtMoneyIndex`
 * must lie inside it, because it is used without a check.
 */
#include "Match/Privy/PrivyCreateDialog.h"

#include <set>

#include "App/Config/PlayTypes.h"
#include "App/Util/Lists.h"
#include "Match/Privy/RuleControls.h"
#include "Match/Privy/ScrollSelectPanel.h"
#include "Shared/Events/PrivyEvents.h"

namespace {

constexpr int kCostType = 0;
constexpr int kPrivyType = 0;
// Rules with more options than this get a radio group, the others a single check box.
constexpr std::size_t kMostOptionsOfASwitch = 2;

RefPtr<Node> playTypeTab(const std::string& image, float width, PLAY_TYPE type, Color color) {
    const auto tab = nineSlice(image, Size{width, imageSize(image).height}, {41, 30, 4, 30});
    tab->add(label(config::getPlayTypeName(type), 32, color), {.at = tab->getCenter()});
    return tab;
}

RefPtr<RadioButton> radioGroupOf(const QYRULECONFIG& rule) {
    std::vector<QYCHECKINFO> options;
    for (const QYRULEDESC& option : rule.options) {
        // Options with a negative id are not offered. They still count when `updateRuleView` picks
        // the control: ids -1, 0, 1 are three options and make a radio group, but it holds two
        // choices and gets the spacing for two.
        if (option.id >= 0) options.push_back({option.id, option.name});
    }
    const auto group = make<RadioButton>(rule.ruleid, options, rule.defopt, rule.modify);
    group->setSpacingConfig(20, 180, options.size() > 2 ? 3 : 2);
    return group;
}

}  // namespace

PrivyCreateDialog::PrivyCreateDialog(QYPRIVYCONFIG config, std::string nick)
    : m_createConfig(std::move(config)), m_nick(std::move(nick)) {
    // The set gives one tab per play type, however many rows the config has for it, and sorts the
    // tabs by enum value.
    std::set<PLAY_TYPE> types;
    for (const QYPRIVYRULE& play : m_createConfig.plays) types.insert(play.playtype);
    m_playTypes.assign(types.begin(), types.end());

    initWidgetBg({910, 570});
    initWidgetTitle("创建房间", "fonts/common_fnt_8.fnt");
    container()->add(nineSlice("bg/bg_brown_white_round.png", Size{700, 500}, {12, 14, 1, 1}),
                     {.at = {containerWidth() - 20, 25}, .anchor = Anchor::BottomRight});
    closeButton()->setZ(1);
    addRowTitle("鸡　　牌：", 95);
    m_rules = container()->add(make<Node>(), {.at = {220, containerHeight() - 95}});
    m_rounds = container()->add(make<Node>(), {.at = addRowTitle("游戏局数：", 275)});
    container()->add(
        labelButton(LabelButtonStyle::BorderYellowM, "确认创建", 205, withClick([this] { onMenuClick(); })),
        {.at = {containerWidth() / 2 + 90, 90}});
    addPlayTypeButtons();
    addBaseScoreControl(addRowTitle("房间底分：", 365));

    // No series is chosen yet, so this shows 0 for both entry and fee. It is also what remains on
    // screen if the config offers no plays.
    updateBaseScore();
    // Must come after all the controls are built, since it fills the round row and the base score
    // texts. The first type matches the highlight that `addPlayTypeButtons` made visible.
    if (!m_playTypes.empty()) onSelectPlayType(m_playTypes.front());
}

// Gives the point at which the row's controls begin.
Vec2 PrivyCreateDialog::addRowTitle(const std::string& text, float drop) {
    const Label* title = container()->add(label(text, 28, Palette::DarkRed),
                                          {.at = {220, containerHeight() - drop}, .anchor = Anchor::Left});
    return {title->getBoundingBox().right() + 5, title->getY()};
}

void PrivyCreateDialog::addPlayTypeButtons() {
    for (int i = 0; i < std::ssize(m_playTypes); ++i) {
        // Tabs run downwards in steps of 100: 470, 370, 270.
        const Vec2 at{25, 470 - 100 * i};
        const auto tab = playTypeTab("button/btn_activity_unselect.png", 160, m_playTypes[i], Palette::Brown);
        container()->add(make<ImageButton>(tab, nullptr, withClick([this, i] { onMenuPlayType(i); })),
                         {.at = at, .anchor = Anchor::Left});
        // Pushed once per tab, so the highlights share their index with `m_playTypes`;
        // `onMenuPlayType` relies on that.
        m_playTypeHighlights.push_back(
            container()->add(playTypeTab("button/btn_activity_select.png", 188, m_playTypes[i], {10, 94, 57}),
                             {.at = at, .anchor = Anchor::Left, .visible = i == 0}));
    }
}

void PrivyCreateDialog::addBaseScoreControl(Vec2 at) {
    constexpr Size kCell = OptionCell::kSize;
    Node* control = container()->add(make<Node>(), {.at = at, .z = 2});
    m_baseScore = control->add(make<OptionCell>("", withClick([this] { openPicker(); })), {.anchor = Anchor::Left});
    m_baseScore->setChosen(true);
    m_arrow = control->add(sprite("bg/bg_brown_light_triangle.png"), {.at = {kCell.width - 20, 0}, .rotation = 180});
    m_entryLabel = control->add(label("", 26, Palette::Brown), {.at = {180, kCell.height / 4}, .anchor = Anchor::Left});
    m_feeLabel = control->add(label("", 26, Palette::Brown), {.at = {180, -kCell.height / 4}, .anchor = Anchor::Left});
    const ScrollSelectPanel::Delegate delegate{.selectScrollIndex = [this](int index) { selectScrollIndex(index); },
                                               .cancelSelect = [this] { m_arrow->setRotation(180); }};
    m_picker =
        control->add(make<ScrollSelectPanel>(delegate, ScrollSelectPanel::Side::Above), {.at = {kCell.width, -2}});
}

void PrivyCreateDialog::onMenuPlayType(int index) {
    // A press on the current tab does nothing, which also spares a second request for the same
    // rules.
    if (m_playTypes[index] == m_selectedPlayType) return;
    for (int i = 0; i < std::ssize(m_playTypes); ++i) m_playTypeHighlights[i]->setVisible(i == index);
    onSelectPlayType(m_playTypes[index]);
}

void PrivyCreateDialog::onSelectPlayType(PLAY_TYPE type) {
    m_selectedPlayType = type;
    // The cells belong to `m_rounds`, and `m_roundCells` only points to them. Both must be emptied
    // together, or the list would keep pointers to removed cells.
    m_rounds->removeAllChildren();
    m_roundCells.clear();
    for (const QYPRIVYRULE& play : m_createConfig.plays) {
        if (play.playtype != type || play.costtype != kCostType) continue;
        const int count = play.totalgames;
        const auto cell =
            make<OptionCell>(engine::format("%d局", count), withClick([this, count] { onSelectRounds(count); }));
        // The size is read before the push, so the cells stand at x = 0, 180, 360. The tag carries
        // the round count, by which `onSelectRounds` finds the cell to mark.
        m_roundCells.push_back(
            m_rounds->add(cell, {.at = {180 * m_roundCells.size(), 0}, .anchor = Anchor::Left, .tag = count}));
    }
    // A round count chosen under another play type is carried over; 0 means that none has been
    // chosen yet, and then the first cell is taken.
    if (!m_roundCells.empty())
        onSelectRounds(m_selectedRounds != 0 ? m_selectedRounds : m_roundCells.front()->getTag());
    dispatchEvent(EVT_PRIVY_RULE_CONFIG, PrivyRuleRequest{kPrivyType, type});
}

void PrivyCreateDialog::onSelectRounds(int count) {
    m_selectedRounds = count;
    for (OptionCell* cell : m_roundCells) cell->setChosen(cell->getTag() == count);
    const QYPRIVYRULE* series = findSeries();
    m_btMoneys = series ? series->btmoney : std::vector<int>{};
    // Keeps the chosen position if the new list is long enough, else returns to the first: index 3
    // with two scores becomes 0. This has to happen before `updateBaseScore` reads the list.
    if (m_selectedBtMoneyIndex >= std::ssize(m_btMoneys)) m_selectedBtMoneyIndex = 0;
    updateBaseScore();
}

// A server that offers play type 1 keeps the base scores of every play type in that type's rows.
const QYPRIVYRULE* PrivyCreateDialog::findSeries() const {
    // The order matters: the selected type's own rows are searched only if no RoreDi row fits the
    // round count. The result points into `m_createConfig`, which does not change after
    // construction.
    for (const PLAY_TYPE type : {PLAY_TYPE::RoreDi, m_selectedPlayType}) {
        for (const QYPRIVYRULE& play : m_createConfig.plays) {
            if (play.playtype == type && play.costtype == kCostType && play.totalgames == m_selectedRounds)
                return &play;
        }
    }
    return nullptr;
}

void PrivyCreateDialog::openPicker() {
    std::vector<std::string> entries;
    // Same order as `m_btMoneys`, so the index that the picker reports can be used in that list
    // directly.
    for (const int score : m_btMoneys) entries.push_back(std::to_string(score));
    m_arrow->setRotation(0);
    m_picker->updateSelectPanel(std::move(entries), m_selectedBtMoneyIndex);
}

void PrivyCreateDialog::selectScrollIndex(int index) {
    m_selectedBtMoneyIndex = index < std::ssize(m_btMoneys) ? index : 0;
    updateBaseScore();
}

void PrivyCreateDialog::updateBaseScore() {
    // Stays null when there are no base scores or none of the config's levels has this score; both
    // texts then show 0.
    const QYPRIVYBTMONEY* level = nullptr;
    if (!m_btMoneys.empty()) {
        const int score = m_btMoneys[m_selectedBtMoneyIndex];
        m_baseScore->setText(std::to_string(score));
        level = util::findBy(m_createConfig.btmoneys, &QYPRIVYBTMONEY::btmoney, score);
    }
    m_entryLabel->setText(engine::format("%d豆准入", level ? level->moneymin : 0));
    m_feeLabel->setText(engine::format("%d豆房间费", level ? level->cost : 0));
}

void PrivyCreateDialog::updateRuleView(const QYPLAYCONFIG& rules) {
    // The old values must go along with their controls, or rules of the previous play type would
    // be sent with the request.
    m_ruleValues.clear();
    m_rules->removeAllChildren();
    Vec2 next;
    for (const QYRULECONFIG& rule : rules.rulelist) {
        // Starts with the default, so a rule that the player never touches is still sent. The
        // listener below overwrites it on a change.
        m_ruleValues.try_emplace(rule.ruleid, rule.defopt);
        RuleControl* control = nullptr;
        if (rule.options.size() > kMostOptionsOfASwitch) {
            control = m_rules->add(radioGroupOf(rule), {.at = {145, next.y + 75}, .anchor = Anchor::TopLeft});
            // The next control goes below the group. From y = 0, a group 100 high has its top at
            // 75 and moves the position to 75 - 100 - 70 = -95. Check boxes instead move it to the
            // right by their width and 40.
            next.y = control->getY() - control->getHeight() - 70;
        } else {
            control = m_rules->add(make<CheckBox>(rule.ruleid, rule.name, rule.defopt, rule.modify),
                                   {.at = next, .anchor = Anchor::TopLeft});
            next.x += control->getWidth() + 40;
        }
        control->setOnCheckChangeListener([this](int ruleId, int value) { m_ruleValues[ruleId] = value; });
    }
}

void PrivyCreateDialog::onMenuClick() const {
    QYPRIVYCREATE request;
    if (const QYPRIVYRULE* series = findSeries()) request.continuetype = series->cptype;
    // Nick, cost type, play type and base score are filled in only if the series has base scores.
    // The rule options are sent in either case.
    if (!m_btMoneys.empty()) {
        request.createnick = m_nick;
        request.costtype = kCostType;
        request.playtype = m_selectedPlayType;
        request.btmoney = m_btMoneys[m_selectedBtMoneyIndex];
    }
    for (const auto& [ruleId, value] : m_ruleValues) request.options.push_back({ruleId, value});
    dispatchEvent(EVT_PRIVY_CREATE, request);
}
