/*
 * Shows the player's past tournaments as a table of rows under a fixed header, or a hint when
 * there are none. Header and rows go through the same column helper, which keeps them aligned. A
 * row with further prizes gets a button that dispatches its world position and the prize texts;
 * CompetitionMediator answers by placing a BeyondRewardPannel there.
 */
#include "Match/Competition/CompetitionMilitaryDialog.h"

#include <array>

#include "Match/Competition/CompetitionWidgets.h"
#include "Shared/Events/CompetitionEvents.h"
#include "UI/Widgets/SlideModule.h"

namespace {

constexpr Size kRow{776, 60};
constexpr Size kTable{776, 371};
// Column centres as fractions of the row's width: 0.1 of 776 is 77.6.
constexpr std::array kColumns{0.1f, 0.3f, 0.5f, 0.75f};

// The array's length is tied to kColumns, so a new column also needs a text in the header and in
// MilitaryItem.
void addColumns(Node* row, const std::array<std::string, kColumns.size()>& texts, float fontSize, Color color) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        row->add(label(texts[i], fontSize, color), {.at = row->getSize().at({kColumns[i], 0.5})});
    }
}

}  // namespace

// The records are moved into a member because the table's cell callback reads them by index after
// the constructor has returned.
CompetitionMilitaryDialog::CompetitionMilitaryDialog(std::vector<QYCOMPETITIONRECORD> records)
    : m_records(std::move(records)) {
    initBg(kBigBg, {856, 552});
    competition::addRibbonTitle(titleNode(), bitmapLabel("我的战绩", "fonts/common_fnt_8.fnt"));
    initLabels();
    container()->setY(container()->getY() - 40 * WindowUtil::scaleFit);

    const Vec2 middle = containerSize().center();
    // Without records the hint replaces the table, and the return keeps the table from being built
    // at all.
    if (m_records.empty()) {
        container()->add(sprite("competition/icon_stare.png"), {.at = middle - Vec2{0, 20}});
        container()->add(label("呀！空的，快去参加比赛赢奖励吧！", 28, Palette::Brown), {.at = middle - Vec2{0, 120}});
        return;
    }
    // Subtracting half the table's size turns the wanted centre into a bottom left corner: 262 -
    // 185.5 puts it at y 76.5.
    auto* table = addWithSlideBar(container(), make<engine::TableView>(kTable, kRow),
                                  Vec2{middle.x, 262} - kTable.center(), {kTable.width + 40, kTable.height / 2 + 79});
    table->setCells(static_cast<int>(m_records.size()),
                    [this](int index) -> RefPtr<Node> { return make<MilitaryItem>(m_records[index], index); });
}

void CompetitionMilitaryDialog::initLabels() {
    const float middle = containerWidth() / 2;
    auto* frame =
        container()->add(nineSlice("competition/bg_brown_round_rect.png", Size{780, 424}), {.at = {middle, 287}});
    auto* header = frame->add(nineSlice("competition/bg_yellow_rectangle.png", Size{kRow.width, 50}),
                              {.at = frame->getSize().at(Anchor::Top), .anchor = Anchor::Top});
    addColumns(header, {"日期", "场次", "名次", "奖励"}, 26, Palette::DarkRed);
    container()->add(label("说明：个人战绩只保留最近20场的比赛数据", 22, Palette::LightBrown), {.at = {middle, 45}});
}

MilitaryItem::MilitaryItem(const QYCOMPETITIONRECORD& record, int index) : Node(kRow) {
    // Odd indexes get a darker strip, so neighbouring rows differ. It is added before the texts to
    // lie beneath them.
    if (index % 2 == 1) add(nineSlice("competition/bg_light_brown_rect.png", kRow), {.at = getCenter()});
    addColumns(this, {record.time, record.title, std::to_string(record.rank), record.awardText}, 28, Palette::Brown);
    if (record.otherAwards.empty()) return;

    auto* button =
        add(pictureButton("competition/btn_drop_down.png", {}), {.at = {kRow.width - 7, 30}, .anchor = Anchor::Right});
    // The button is created without a callback because the callback needs the icon position, which
    // is measured on the finished button.
    const Vec2 iconAt = button->getCenter();
    button->add(sprite("competition/icon_beyond_reward.png"), {.at = iconAt});
    // The prize texts are copied, so the callback does not depend on the record. The position is
    // converted at the click and not earlier, since scrolling moves the row.
    button->setCallback(withClick([this, iconAt, awards = record.otherAwards] {
        dispatchEvent(NTF_BEYOND_REWARD_SHOW,
                      QYBEYONDPANNELINFO{toWorldSpace(iconAt + Vec2{kRow.width - 55, 0}), awards});
    }));
}

// The labels are made first, because the widest one plus 20 sets the panel's width, with 100 as
// the least. Two texts give a height of 2 * 54 + 40 = 148, the title at 127 and the lines at 81
// and 27. The background is added before the lines so that they stay visible.
BeyondRewardPannel::BeyondRewardPannel(const std::vector<std::string>& texts) {
    constexpr float kLine = 54;
    Size size{100, kLine * static_cast<float>(texts.size()) + 40};
    std::vector<RefPtr<Label>> lines;
    for (const std::string& text : texts) {
        lines.push_back(label(text, 30));
        size.width = std::max(size.width, lines.back()->getWidth() + 20);
    }
    setSize(size);
    add(nineSlice("bg/bg_sign_progress_bg.png", size), {.at = getCenter()});

    const Vec2 titleAt{size.width / 2, size.height - 21};
    add(nineSlice("bg/bg_result_minus_bg.png", Size{size.width - 8, 34}), {.at = titleAt, .opacity = 76});
    add(label("其他奖励", 24, {255, 227, 199}), {.at = titleAt});
    float y = size.height - 67;
    for (const auto& line : lines) {
        add(line, {.at = {size.width / 2, y}});
        y -= kLine;
    }
    setTouchEnabled(true);
}

// Returning false leaves the touch unclaimed, so it still reaches what lies below. Removal may
// drop the last reference to the panel, so no member should be used after it.
bool BeyondRewardPannel::onTouchBegan(const Touch&) {
    removeFromParent();
    return false;
}
