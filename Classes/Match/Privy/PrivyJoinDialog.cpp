/*
 * Shows a looked-up room's terms and its rule options as marks that can't be changed. The options
 * are sorted into two groups before anything is drawn, because their number decides the height of
 * the dialog. The rule with id `kChoiceRuleId` fills a single row, and all other rules share a
 * grid of three columns below it.
 */
#include "Match/Privy/PrivyJoinDialog.h"

#include "App/Config/PlayTypes.h"
#include "App/Framework/AppModel.h"
#include "Match/Model/PrivyModel.h"
#include "Shared/Events/PrivyEvents.h"
#include "UI/Widgets/LabelRow.h"

namespace {

constexpr int kGridColumns = 3;
constexpr int kHiddenOptionId = -1;

}  // namespace

CheckItem::CheckItem(const std::string& text, bool checked) {
    add(sprite(checked ? "bg/bg_brown_light_round.png" : "bg/bg_gray_round_check.png"));
    add(sprite("icon/icon_cur_select.png"), {.scale = 0.8f, .visible = checked});
    add(label(text, 28, checked ? Palette::Brown : Palette::DarkGray), {.at = {32, 0}, .anchor = Anchor::Left});
}

PrivyJoinDialog::PrivyJoinDialog(const QYROOM& room, const std::vector<QYCUSTOMRULEDATA>& rules) {
    calculateContent(rules);
    // A fourth grid option starts a second line, for which the dialog grows by 30 and `addTerms`
    // moves its lower rows down.
    const bool isTall = m_gridOptions.size() > kGridColumns;
    initBg(kBigBg, {650, isTall ? 530 : 500});

    const Vec2 title{containerWidth() / 2, containerHeight() - 65};
    constexpr auto kRail = "bg/bg_rail_orange.png";
    container()->add(nineSlice(kRail, Size{615, imageSize(kRail).height}), {.at = title});
    container()->add(label("【" + room.roomname + "】的房间", 32, Palette::Brown), {.at = title - Vec2{10, 0}});
    addTerms(room, isTall);
    addOptions();

    // The id is read from the model when the button is pressed, not when the dialog is built, so
    // the model must still hold this room by then.
    const auto join = [] { dispatchEvent(EVT_PRIVY_JOIN_TABLE, model<PrivyModel>().getPrivyId()); };
    container()->add(labelButton(LabelButtonStyle::BorderYellowM, "加入", 200, withClick(join)), {.at = {title.x, 77}});
}

void PrivyJoinDialog::calculateContent(const std::vector<QYCUSTOMRULEDATA>& rules) {
    for (const QYCUSTOMRULEDATA& rule : rules) {
        for (const QYRULEDESC& option : rule.options) {
            if (rule.ruleid != kChoiceRuleId) {
                // Here the rule is a switch: a value of 1 ticks its options. Options are keyed by
                // name, so the first of two equal names wins, and they are shown sorted by name
                // and not in the rule's order.
                m_gridOptions.try_emplace(option.name, rule.value == 1);
            } else if (option.id != kHiddenOptionId) {
                // Here the value names the chosen option: value 2 among ids 1, 2, 3 ticks only the
                // second.
                m_rowOptions.try_emplace(option.name, option.id == rule.value);
            }
        }
    }
}

void PrivyJoinDialog::addTerms(const QYROOM& room, bool isTall) {
    const auto row = [this](float drop) {
        // `drop` is the distance from the top edge, so a larger value puts the row lower.
        return LabelRow(container(), {containerWidth() / 2 - 234, containerHeight() - drop});
    };
    const auto caption = [](const char* text) { return label(text, 28, Palette::DarkRed); };
    const auto value = [](const std::string& text) { return label(text, 28, Palette::Brown); };

    row(150).add(caption("游戏玩法：")).add(value(config::getPlayTypeName(room.playtype)));
    row(isTall ? 340 : 294)
        .add(caption("游戏底分："))
        .add(value(engine::format("%d    ", room.base_point)))
        .add(caption("房间费："))
        .add(value(std::to_string(room.cost)));
    row(isTall ? 375 : 342).add(caption("游戏局数：")).add(value(std::to_string(room.totalgames)));
}

void PrivyJoinDialog::addOptions() {
    const float left = containerWidth() / 2 - 214;
    for (int k = 0; const auto& [name, checked] : m_rowOptions) {
        // This row doesn't wrap; each further option goes 190 to the right.
        container()->add(make<CheckItem>(name, checked), {.at = {left + 190 * k++, containerHeight() - 195}});
    }
    for (int k = 0; const auto& [name, checked] : m_gridOptions) {
        container()->add(make<CheckItem>(name, checked),
                         {.at = {left + 190 * (k % kGridColumns), containerHeight() - 243 - 50 * (k / kGridColumns)}});
        ++k;
    }
}
