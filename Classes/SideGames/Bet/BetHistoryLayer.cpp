/*
 * Builds both pages of the lottery history in the constructor and afterwards just switches which
 * one is visible. The lists go through listPage, whose table view asks a row builder for the cell
 * at an index. BetModel supplies the records and prop ids, PropModel the names, icons and ticket
 * count. The pages are not rebuilt later, so the records have to be in the model before the dialog
 * is made; BetController stores them before it sends the show event.
 */
#include "SideGames/Bet/BetHistoryLayer.h"

#include "App/Framework/AppModel.h"
#include "App/Util/PlatformFunction.h"
#include "App/Util/TimeUtil.h"
#include "Shared/Events/BetEvents.h"
#include "Shared/Events/ExchangeEvents.h"
#include "Shop/Model/PropModel.h"
#include "SideGames/Model/BetModel.h"
#include "UI/Flow/TableScene.h"
#include "UI/Widgets/PropIcon.h"
#include "UI/Widgets/SlideModule.h"

namespace {

constexpr Size kRow{775, 85};
constexpr float kRowMiddle = kRow.height / 2;

RefPtr<Node> emptyRow() {
    const auto row = make<Node>(kRow);
    // The strip is 2 wide and 745 tall until the rotation turns it into a horizontal line.
    row->add(nineSlice("bg/bg_septal_line.png", Size{2, kRow.width - 30}),
             {.at = {kRow.width / 2, -5}, .rotation = 90});
    return row;
}

std::string timeText(std::time_t time) {
    using util::TimeUtil;
    const std::tm clock = TimeUtil::GetLocalTM(time);
    return engine::format("%04d-%02d-%02d %02d:%02d", TimeUtil::GetYearBySecond(time), TimeUtil::GetMonthBySecond(time),
                          TimeUtil::GetDayBySecond(time), clock.tm_hour, clock.tm_min);
}

RefPtr<Node> recordRow(const QYBETRECORD& record) {
    const auto row = emptyRow();
    const auto* caption =
        row->add(label("消耗", 26, Palette::Brown), {.at = {50, kRowMiddle + 20}, .anchor = Anchor::Left});
    // The cost starts 20 past the caption's measured right edge, so a caption of another width
    // needs no new position.
    row->add(label(record.cost, 26, Palette::Orange),
             {.at = {caption->getBoundingBox().right() + 20, kRowMiddle + 17}, .anchor = Anchor::Left});
    row->add(label(timeText(record.time), 22, Palette::LightBrown),
             {.at = {50, kRowMiddle - 17}, .anchor = Anchor::Left});
    row->add(label(record.awards, 26, Palette::Orange), {.at = {kRow.width - 20, kRowMiddle}, .anchor = Anchor::Right});
    return row;
}

RefPtr<Node> prizeRow(int propId) {
    const QYPROPINFO prop = model<PropModel>().getPropInfo(propId);
    const auto row = emptyRow();
    row->add(make<PropIcon>(prop), {.at = {82, kRowMiddle}, .anchor = Anchor::Center, .scale = 0.82f});
    row->add(label(prop.name, 26, Palette::Brown), {.at = {170, kRowMiddle + 5}, .anchor = Anchor::BottomLeft});
    row->add(label(prop.content, 22, Palette::LightBrown), {.at = {170, kRowMiddle - 5}, .anchor = Anchor::TopLeft});
    return row;
}

template <class Entry, class MakeRow>
RefPtr<Node> listPage(float height, float rowPitch, const std::vector<Entry>& entries, MakeRow makeRow) {
    const auto page = make<Node>(Size{kRow.width, height});
    const auto table = make<engine::TableView>(page->getSize(), Size{kRow.width, rowPitch});
    // The entries are captured by copy, so cells can still be built after the caller's vector has
    // changed or gone.
    table->setCells(static_cast<int>(entries.size()),
                    [entries, makeRow](int index) { return makeRow(entries[index]); });
    addWithSlideBar(page, table, {0, 0}, {770, height / 2});
    return page;
}

void closeHistory() {
    dispatchEvent(NTF_BETHISTORY_CLOSE);
}

// The board and this dialog close in either case; at a table the player gets a toast in place of
// the exchange centre.
void onExchange() {
    if (isTableScene()) {
        toast("游戏中不能进行兑换，请前往兑换中心兑换");
    } else {
        dispatchEvent(NTF_EXCHANGE_CENTER_CREATE, ExchangeTab::Goods);
    }
    dispatchEvent(NTF_BETLAYER_COLSE);
    closeHistory();
}

RefPtr<Node> exchangeLook() {
    const auto look = nineSlice("button/btn_yellow_s.png", Size{192, 70}, {40, 0, 1, 70});
    look->add(bitmapLabel("立即兑换", "fonts/common_fnt_7.fnt"), {.at = look->getCenter()});
    return look;
}

// Takes the place of the list when there are no records; its button just closes the dialog.
RefPtr<Node> noRecordsPage() {
    const auto page = make<Node>();
    page->add(label("您当前的获奖记录为空，去啪一下吧！", 32, Palette::Brown), {.at = {kRow.width / 2, 245}});
    page->add(labelButton(LabelButtonStyle::BorderYellow, "继续rez", 220, withClick(closeHistory)),
              {.at = {kRow.width / 2, 0}});
    return page;
}

RefPtr<Node> recordsPage() {
    const auto& records = model<BetModel>().getRecords();
    if (records.empty()) return noRecordsPage();

    const auto page = listPage(450, kRow.height, records, recordRow);
    // The footer hangs 25 below the page's origin, which is why the constructor places this page
    // higher than the other. At 80 and 450 high its top is at 530, against 529 for the prize page,
    // which is 504 high and placed at 25.
    page->add(nineSlice("bg/bg_green_bottom.png", Size{783, 75}), {.at = {388.5, -25}});
    // Without tickets there is nothing to exchange, so both the count and the button are left out.
    if (const int tickets = model<PropModel>().getPropNum(PropId::Ticket); tickets > 0) {
        page->add(label(engine::format("剩余奖券：%d张", tickets), 28, Palette::Gold),
                  {.at = {50, -25}, .anchor = Anchor::Left});
        page->add(lookButton(exchangeLook, withClick(onExchange)), {.at = {725, -25}, .anchor = Anchor::Right});
    }
    return page;
}

RefPtr<Node> tabLook(const std::string& title, bool isLit) {
    const auto look = sprite(isLit ? "button/btn_chat_tag_green.png" : "button/btn_chat_tag_brown.png");
    // An unlit title sits 10 lower than a lit one.
    look->add(bitmapLabel(title, isLit ? "fonts/common_fnt_11.fnt" : "fonts/common_fnt_5.fnt"),
              {.at = look->getCenter() - Vec2{0, isLit ? 0 : 10}, .scale = 0.735f});
    return look;
}

}  // namespace

BetHistoryLayer::BetHistoryLayer() {
    setTouchBlankEnable(false);
    initBg("bg/bg_clarity_blue.png", {820, 615});
    bgNode()->add(nineSlice(kSmallBg, Size{790, 527}), {.at = {410, 277}});
    addTab("获奖记录", 135, recordsPage(), {22, 80});
    addTab("奖品说明", 325, listPage(504, 93, model<BetModel>().getPropIds(), prizeRow), {22, 25});
    // Called once both tabs are in, since until then neither page has been hidden and the two
    // would overlap.
    showTag(0);

    // Copied into the click handler, which then does not depend on the model. Without a URL the
    // button is made but hidden.
    const std::string url = model<BetModel>().getProbabilityUrl();
    container()->add(pictureButton("bet/btn_probability.png", withClick([url] { PlatformFunction::openURL(url); })),
                     {.at = {676, 564}, .visible = !url.empty()});
}

void BetHistoryLayer::addTab(const std::string& title, float buttonX, const RefPtr<Node>& page, Vec2 pageAt) {
    const auto pressed = tabLook(title, true);
    pressed->setColor(Palette::Pressed);
    // The index is the size before the push below, so the first tab gets 0 and the second 1.
    const auto onClickTag = withClick([this, index = m_tabs.size()] { showTag(index); });
    // The last look is for the disabled state: showTag disables the open tab's button, which
    // therefore stays lit and cannot be clicked again.
    const auto button = make<ImageButton>(tabLook(title, false), pressed, onClickTag, tabLook(title, true));
    m_tabs.push_back({container()->add(button, {.at = {buttonX, 564}}), container()->add(page, {.at = pageAt})});
}

void BetHistoryLayer::showTag(std::size_t index) {
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        m_tabs[i].button->setEnabled(i != index);
        m_tabs[i].page->setVisible(i == index);
    }
}
