/*
 * Lays out one task as a row, in a large form for the hall and a compact one for a table. Both
 * forms run through the same code and differ in the Layout that the constructor picks. The
 * progress, the rewards and the action are then placed from it at fixed points of the row. A cell
 * is built for one state of its task and does not follow later changes; a new state needs a new
 * cell.
 */
#include "Welfare/Task/TaskCell.h"

#include "App/Framework/AppModel.h"
#include "App/Util/NumberText.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/TaskEvents.h"
#include "Shop/Model/PropModel.h"
#include "UI/Widgets/PropIcon.h"

// Whatever differs between the two forms of the row. The constants below name their fields, which
// must stay in the order declared here.
struct TaskCell::Layout {
    Rect capInsets;
    Vec2 textAt;
    float textSize;
    bool isTextOutlined;
    Vec2 barAt;
    int barWidth;
    float countSize;
    Vec2 onlyRewardAt;
    Vec2 firstRewardAt;
    float rewardStep;
    Vec2 iconAt;  // This and the amount are measured from the reward's place.
    float iconScale;
    Vec2 amountAt;
    float amountSize;
    Vec2 onlyCardShift;  // The re-sign card's picture is off centre.
    Vec2 cardShift;
    Vec2 actionAt;
    float actionScale;
    bool offersGame;
    Vec2 redPointAt;
};

namespace {

constexpr TaskCell::Layout kHallRow{
    .capInsets = {68, 45, 12, 21},
    .textAt = {35, 87},
    .textSize = 32,
    .isTextOutlined = true,
    .barAt = {35, 43},
    .barWidth = 250,
    .countSize = 22,
    .onlyRewardAt = {410, 25},
    .firstRewardAt = {318, 25},
    .rewardStep = 175,
    .iconAt = {55, 50},
    .iconScale = 0.8f,
    .amountAt = {55, 8},
    .amountSize = 28,
    .onlyCardShift = {15, 0},
    .cardShift = {15, 0},
    .actionAt = {820, 65},
    .actionScale = 1,
    .offersGame = true,
    .redPointAt = {15, 115},
};

constexpr TaskCell::Layout kTableRow{
    .capInsets = {45, 75, 30, 30},
    .textAt = {26, 68},
    .textSize = 24,
    .isTextOutlined = false,
    .barAt = {26, 33},
    .barWidth = 186,
    .countSize = 20,
    .onlyRewardAt = {300, 20},
    .firstRewardAt = {240, 20},
    .rewardStep = 115,
    .iconAt = {35, 45},
    .iconScale = 0.6f,
    .amountAt = {35, 5},
    .amountSize = 24,
    .onlyCardShift = {20, 0},
    .cardShift = {15, -5},
    .actionAt = {585, 55},
    .actionScale = 0.95f,
    .offersGame = false,
    .redPointAt = {15, 88},
};

constexpr float kBarHeight = 30;
constexpr Rect kBarInsets{12, 14, 1, 1};
constexpr std::int64_t kShortestFill = 27;
constexpr float kButtonWidth = 200;

RefPtr<Node> statusWord(const std::string& text) {
    return bitmapLabel(text, "fonts/common_fnt_5.fnt");
}

}  // namespace

// Both branches are constants that live as long as the program, so the m_layout reference binds to
// one of them without a copy and stays valid. It is set before the body runs, and each of the init
// methods reads it.
TaskCell::TaskCell(const QYTASK& task, Size size, bool isInTable)
    : Node(size), m_layout(isInTable ? kTableRow : kHallRow) {
    setCascade(true);
    add(nineSlice("bg/bg_square_cloud.png", size, m_layout.capInsets), {.at = getCenter()});
    initScheduleView(task);
    initRewardView(task.rewardlist);
    add(createAction(task), {.at = m_layout.actionAt, .scale = m_layout.actionScale});
    if (task.isClaimable()) add(sprite("bg/bg_red_circle.png"), {.at = m_layout.redPointAt});
}

void TaskCell::initScheduleView(const QYTASK& task) {
    auto* text =
        add(label(task.desc, m_layout.textSize, Palette::Brown), {.at = m_layout.textAt, .anchor = Anchor::Left});
    if (m_layout.isTextOutlined) text->setOutline(Palette::Brown, 1);

    const engine::Placement onBar{.at = m_layout.barAt, .anchor = Anchor::Left};
    // Widened to 64 bits so that num * width below is multiplied without overflowing an int.
    const std::int64_t width = m_layout.barWidth;
    const Node* bar = add(nineSlice("bg/bg_sign_progress_bg.png", Size{width, kBarHeight}, kBarInsets), onBar);
    // With no progress there is no fill at all, since the shortest fill would look like a
    // beginning.
    if (task.num > 0) {
        // Multiplied before dividing, or the whole-number division would lose the fraction. On the
        // hall's 250, 3 of 10 fills 75, while 1 of 20 gives 12 and is raised to 27. A finished
        // task takes the full width whatever its count.
        const std::int64_t filled = task.isFinished() ? width : std::max(kShortestFill, task.num * width / task.total);
        add(nineSlice("bg/bg_sign_progress_bar.png", Size{filled, kBarHeight}, kBarInsets), onBar);
    }
    add(label(engine::format("%d/%d", task.num, task.total), m_layout.countSize),
        {.at = bar->getBoundingBox().center()});
}

void TaskCell::initRewardView(const std::vector<KAWARDPROPINFO>& rewards) {
    if (rewards.empty()) return;
    // A lone reward has a place of its own, about midway between the two of a pair: in the hall
    // 410, against 318 and 318 + 175 = 493.
    if (rewards.size() == 1) return addReward(rewards[0], m_layout.onlyRewardAt, m_layout.onlyCardShift);
    addReward(rewards[0], m_layout.firstRewardAt, m_layout.cardShift);
    // The row has room for two; further rewards are not shown.
    addReward(rewards[1], m_layout.firstRewardAt + Vec2{m_layout.rewardStep, 0}, m_layout.cardShift);
}

void TaskCell::addReward(const KAWARDPROPINFO& reward, Vec2 origin, Vec2 cardShift) {
    // The shift moves the picture alone; the amount below is placed from the unshifted origin and
    // stays in line with its neighbour's.
    const Vec2 iconAt = origin + m_layout.iconAt + (reward.id == PropId::ResignCard ? cardShift : Vec2{});
    add(make<PropIcon>(model<PropModel>().getPropInfo(reward.id)),
        {.at = iconAt, .anchor = Anchor::Center, .scale = m_layout.iconScale});
    add(label("x" + util::getCalculateMoney(reward.num, UNIT_TYPE::Wan), m_layout.amountSize, Palette::Brown),
        {.at = origin + m_layout.amountAt});
}

RefPtr<Node> TaskCell::createAction(const QYTASK& task) const {
    if (task.isClaimable()) {
        // The id is copied into the handler, because the task belongs to a list that may be gone
        // by the time of the press: TaskDialog drops its list as soon as the rows are made.
        return labelButton(LabelButtonStyle::BorderYellowM, "立即领取", kButtonWidth,
                           withClick([id = task.id] { dispatchEvent(EVT_TASK_REWARD, std::to_string(id)); }));
    }
    // From here the task is not claimable. One that is finished but not marked as claimed gets no
    // action at all.
    if (task.isFinished()) return task.status == TaskStatus::Claimed ? statusWord("已领取") : nullptr;
    // Over a table the row says that the task is unfinished and offers no way to another game.
    if (!m_layout.offersGame) return statusWord("未完成");
    return labelButton(LabelButtonStyle::BorderGreenM, "立即前往", kButtonWidth,
                       withClick([] { dispatchEvent(EVT_QUICK_ENTER, std::optional<PLAY_TYPE>{}); }));
}
