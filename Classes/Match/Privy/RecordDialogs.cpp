/*
 * Shows past series in two steps, first a list of series and then the hands of one. A tap on a
 * RecordAbstractCell notes the report id in PrivyRecordModel and sends the request for its hands,
 * whose answer makes PrivyMenuMediator swap the list for the detail dialog. Leaving the detail
 * dialog asks for the list again. The dialogs do not remove themselves: they dispatch a
 * notification, and the mediator empties its slot.
 */
#include "Match/Privy/RecordDialogs.h"

#include "App/Framework/AppModel.h"
#include "Match/Model/PrivyRecordModel.h"
#include "Shared/Events/PrivyEvents.h"
#include "UI/Widgets/Nickname.h"
#include "UI/Widgets/SlideModule.h"

namespace {

constexpr auto kTitleFont = "fonts/common_fnt_8.fnt";

// A score of 0 takes the colour of a gain.
RefPtr<Label> scoreLabel(std::int64_t score, float fontSize) {
    return label(std::to_string(score), fontSize, score >= 0 ? Palette::Orange : Palette::Green);
}

RefPtr<Nickname> nickname(const std::string& name, float fontSize, int maxCharacters, Color color) {
    const auto nick = make<Nickname>(name, fontSize);
    nick->update(name, maxCharacters);
    nick->setNickColor(color);
    nick->setAnchor(Anchor::Center);
    return nick;
}

}  // namespace

RecordAbstractCell::RecordAbstractCell(const QYRECORDABSTRACT& record) : Button({}, kSize) {
    setAnchor(Anchor::BottomLeft);
    // The id is copied into the handler, since the record is only a reference that may be gone by
    // the time of the tap. It is stored in the model before the request is sent.
    setCallback(withClick([id = record.reportid] {
        model<PrivyRecordModel>().setCurRecordId(id);
        dispatchEvent(EVT_GET_PRIVY_RECORD_DETAIL, id);
    }));

    const auto players = model<PrivyRecordModel>().getRecordsSelfFirst(record).info;
    // The own entry comes first, so its score decides the outcome. A record without players counts
    // as 0.
    addOutcome(players.empty() ? 0 : players.front().score);
    add(label(record.tableid + "号房间", 24, Palette::LightBrown),
        {.at = {kSize.width - 30, kSize.height - 20}, .anchor = Anchor::TopRight});
    add(label(record.time, 24, Palette::LightBrown), {.at = {130, kSize.height - 20}, .anchor = Anchor::TopLeft});
    // A thin upright strip, turned by 90 degrees about its top end to make the line beneath the
    // room number and the time.
    add(nineSlice("bg/bg_roomid_line.png", Size{1, 955}),
        {.at = {kSize.width - 20, kSize.height - 55}, .anchor = Anchor::Top, .rotation = 90});

    // Columns are 240 apart, so four players stand at 240, 480, 720 and 960 within the width of
    // 1095.
    for (float x = 240; const QYRECORDUSERINFO& player : players) {
        add(label(std::to_string(player.userid), 26, Palette::Brown), {.at = {x, 95}});
        add(nickname(player.nick, 26, 8, Palette::Brown), {.at = {x, 64}});
        add(scoreLabel(player.score, 26), {.at = {x, 32}});
        x += 240;
    }
    setCascade(true);
}

// A score of 0 shares the background of a loss but has an icon of its own. The background is added
// before the icon so that it lies beneath it.
void RecordAbstractCell::addOutcome(std::int64_t ownScore) {
    add(nineSlice(ownScore > 0 ? "bg/bg_double_color_cloud_yellow.png" : "bg/bg_double_color_cloud.png",
                  Size{kSize.width, kSize.height - 10}, {125, 50, 42, 66}),
        {.at = getCenter()});
    const char* icon = ownScore > 0 ? "icon/icon_win.png" : ownScore < 0 ? "icon/icon_lose.png" : "icon/icon_ping.png";
    add(sprite(icon), {.at = {25, kSize.height - 3}, .anchor = Anchor::TopLeft});
}

RecordAbstractDialog::RecordAbstractDialog(const std::vector<QYRECORDABSTRACT>& records) {
    initWidgetBg({1150, 640});
    initWidgetTitle("战  绩", kTitleFont);
    setTouchBlankEnable(false);
    container()->add(label("战绩中可查看私人场最近20场战绩数据", 28, Palette::LightBrown),
                     {.at = {containerWidth() / 2, containerHeight() - 60}});

    if (records.empty()) {
        const Node* picture = container()->add(sprite("icon/icon_no_mail.png"), {.at = container()->getCenter()});
        Label* hint = container()->add(label("暂无战绩，快去邀请好友玩一局吧！", 28, Palette::Brown),
                                       {.at = {355, picture->getY() - 40}, .anchor = Anchor::BottomLeft});
        hint->setDimensions(230);
        hint->setAlignment(TextAlign::Left);
        // An empty list ends here with the picture and the hint, and no table is created.
        return;
    }
    constexpr Size kTable{1095, 535};
    addWithSlideBar(container(), make<engine::TableView>(kTable, RecordAbstractCell::kSize), {25, 25},
                    {containerWidth() - 15, kTable.height / 2 + 20})
        ->setCells(static_cast<int>(records.size()),
                   [records](int row) -> RefPtr<Node> { return make<RecordAbstractCell>(records[row]); });
}

void RecordAbstractDialog::onClose() {
    playClick();
    dispatchEvent(NTF_REMOVE_RECORD_ABSTRACT);
}

RecordDetailCell::RecordDetailCell(int index, const QYRECORDDETAIL& detail) : Node({1020, 65}) {
    const float y = getHeight() / 2;
    add(nineSlice("bg/bg_brown_light_border.png", Size{1010, 60}), {.at = getCenter()});
    add(label(std::to_string(index + 1), 28, Palette::Brown), {.at = {45, y}});
    add(label(detail.time, 28, Palette::Brown), {.at = {145, y}});
    // Scores stand at 300, 508, 716 and so on. The table starts at x 25 in RecordDetailDialog, so
    // its headings use the same offsets plus 25: 325 for the first name, 70 and 170 for the number
    // and the time. Change them together.
    for (float x = 300; const std::int64_t score : model<PrivyRecordModel>().getDetailScoreList(detail)) {
        add(scoreLabel(score, 28), {.at = {x, y}});
        x += 208;
    }
}

RecordDetailDialog::RecordDetailDialog(const std::vector<std::string>& names,
                                       const std::vector<QYRECORDDETAIL>& details) {
    initWidgetBg({1070, 590});
    initWidgetTitle("战绩详情", kTitleFont);
    setTouchBlankEnable(false);

    const Size frame{containerWidth() - 40, containerHeight() - 80};
    const float middle = containerWidth() / 2;
    container()->add(nineSlice("bg/bg_brown_white_round.png", frame), {.at = {middle, 25}, .anchor = Anchor::Bottom});
    container()->add(nineSlice("bg/bg_brown_half_circle.png", Size{frame.width, 55}),
                     {.at = {middle, 25 + frame.height}, .anchor = Anchor::Top});

    const float y = containerHeight() - 85;
    container()->add(label("局数", 28), {.at = {70, y}});
    container()->add(label("时间", 28), {.at = {170, y}});
    // Names and scores are matched by position alone, so getNameList and getDetailScoreList must
    // give the players in the same order.
    for (float x = 325; const std::string& name : names) {
        container()->add(nickname(name, 28, 7, Colors::White), {.at = {x, y}});
        x += 208;
    }

    container()
        ->add(make<engine::TableView>(Size{frame.width, containerHeight() - 155}, Size{frame.width, 65}),
              {.at = {25, 40}})
        ->setCells(static_cast<int>(details.size()),
                   [details](int row) -> RefPtr<Node> { return make<RecordDetailCell>(row, details[row]); });
}

// The close button takes the path of the back key, with a click sound added.
void RecordDetailDialog::onClose() {
    playClick();
    onPressKeyBack();
}

void RecordDetailDialog::onPressKeyBack() {
    // Showing the list does not remove this dialog, so both notifications are needed. The removal
    // comes last because it takes down the very dialog whose method is running.
    dispatchEvent(NTF_SHOW_RECORD_ABSTRACT);
    dispatchEvent(NTF_REMOVE_RECORD_DETAIL);
}
