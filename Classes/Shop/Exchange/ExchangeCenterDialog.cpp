/*
 * Shows the goods or the order records of the exchange centre, with the balances and a ticker
 * around them. Choosing a tab only sends a request; the view changes when one of the display
 * methods is called with the data. Those methods build the new view first, and once its pictures
 * are decoded they clear the content area and place it. The ticker runs apart from the tabs and
 * steps through its own list of lines.
 */
#include "Shop/Exchange/ExchangeCenterDialog.h"

#include <cstdio>

#include "App/Model/Profile.h"
#include "Engine/Graphics/ImageCache.h"
#include "Shared/Events/ExchangeEvents.h"
#include "Shop/Exchange/ExchangeInfoNode.h"
#include "Shop/Exchange/ExchangeRecordNode.h"
#include "Shop/TabRow.h"
#include "UI/Widgets/HornBar.h"
#include "UI/Widgets/MoneyBar.h"

namespace {

constexpr Size kDialogSize{1135, 645};
constexpr float kSecondsPerLine = 4;

// A tab's view is built with its pictures decoded off the game's thread, and is placed once they are in: until then the
// content area keeps what it showed, so that the frame that builds the view stays short and no half-drawn view shows.
template <class Build, class Place>
void whenBuilt(const Node& owner, const Build& build, Place place) {
    // Declared outside the block so that the view outlives the deferral, which covers the building
    // alone.
    decltype(build()) view;
    {
        const engine::ImageCache::Deferral pictures;
        view = build();
    }
    // The callback holds a counted reference, which keeps the view alive while it has no parent
    // yet.
    engine::ImageCache::getInstance()->whenDecoded(owner.guarded([view, place = std::move(place)] { place(view); }));
}

}  // namespace

ExchangeCenterDialog::ExchangeCenterDialog(ExchangeTab tab, Money beans, int tickets) {
    initFrame();
    initTicker();
    m_beans = container()->add(make<MoneyInfo>(CurrencyKind::Beans, beans),
                               {.at = {kDialogSize.width - 492, 56}, .anchor = Anchor::Left});
    m_tickets = container()->add(make<MoneyInfo>(CurrencyKind::Prop, tickets, PropId::Ticket),
                                 {.at = m_beans->getPosition() + Vec2{240, 0}, .anchor = Anchor::Left});
    // The index of a caption is turned straight into an ExchangeTab, so the captions must stand in
    // the order of that enum's values.
    const std::vector<std::string> captions{"奖券兑换", "兑换记录"};
    m_tabs =
        container()->add(make<TabRow>(captions, [](int index) { switchTag(ExchangeTab{index}); }), {.at = {0, 581}});
    m_content = container()->add(make<Node>(), {.at = kDialogSize.center() - Vec2{0, 19}});
    // The first request goes out last, because the view that answers it needs the tabs, the
    // balances and the content area.
    switchTag(tab);
}

void ExchangeCenterDialog::initFrame() {
    setTouchBlankEnable(false);
    initBg(kBigBg, kDialogSize);
    container()->setY(container()->getY() - 10 * WindowUtil::scaleFit);

    const auto [width, height] = kDialogSize;
    bgNode()->add(sprite("bg/bg_vertical_ribbon.png"), {.at = {-5, height - 35}, .anchor = Anchor::Top});
    bgNode()
        ->add(sprite("bg/bg_vertical_ribbon.png"), {.at = {width + 5, height - 35}, .anchor = Anchor::Top})
        ->setFlippedX(true);
    bgNode()->add(sprite("bg/bg_ribbon_roof.png"), {.at = {width / 2, height + 50}, .anchor = Anchor::Top});
    bgNode()->add(sprite("txt/txt_title_exchange.png"), {.at = {width / 2 - 3, height - 15}});
    bgNode()->add(sprite("bg/bg_decorate_chests.png"), {.at = {-5, -12}, .anchor = Anchor::Bottom});
}

void ExchangeCenterDialog::initTicker() {
    // Not the event of the loudspeaker bar, whose line would be cut short by it.
    constexpr Event<> kTickerEnd{"NTF_EXCHANGE_TICKER_END"};
    // The bar is created even when it is to stay hidden, so `m_ticker` can be used without a
    // check.
    m_ticker = container()->add(
        HornBar::create({740, 50}, "bg/bg_horn_line_exchange.png", "icon/icon_horn_yellow.png", 28, kTickerEnd),
        {.at = {kDialogSize.width / 2 + 170, 550}, .visible = profile::isMobileFeeEnabled()});
    m_ticker->setTouchEnable(false);
}

void ExchangeCenterDialog::onClose() {
    playClick();
    dispatchEvent(NTF_EXCHANGE_CENTER_REMOVE);
}

// Touches no view, so the old tab stays on show until its successor is ready. Records start again
// at page 1 each time.
void ExchangeCenterDialog::switchTag(ExchangeTab tab) {
    if (tab == ExchangeTab::Goods) dispatchEvent(EVT_EXCHANGE, {.type = ExchangeRequestType::GoodsList});
    if (tab == ExchangeTab::Records) dispatchEvent(EVT_EXCHANGE, {.type = ExchangeRequestType::Records, .page = 1});
}

// Leaves the content area empty for the tab's view.
void ExchangeCenterDialog::switchMenuItem(ExchangeTab tab) {
    m_tabs->setCurrent(static_cast<int>(tab));
    // `m_goods` points to a child of the content area, so it is cleared along with the children
    // and never left dangling.
    m_goods = nullptr;
    m_content->removeAllChildren();
}

void ExchangeCenterDialog::displayExchangeConfig(const std::vector<QYEXCHANGETICKETCONFIG>& goods, Money beans,
                                                 int tickets) {
    // Capturing by reference is enough here, since the build runs before this method returns. The
    // placing may run later and therefore takes copies of the amounts.
    const auto build = [&] { return make<ExchangeInfoNode>(goods, tickets, beans); };
    whenBuilt(*this, build, [this, beans, tickets](const RefPtr<ExchangeInfoNode>& view) {
        // The offset has to be read before switchMenuItem, which clears `m_goods` and drops the
        // old view. Coming from the records there is no old list, and the new one starts at zero.
        const Vec2 offset = m_goods ? m_goods->getOffset() : Vec2{};
        switchMenuItem(ExchangeTab::Goods);
        showBalances(beans, tickets);
        m_goods = m_content->add(view, {.anchor = Anchor::Center});
        m_goods->setOffset(offset);
    });
}

void ExchangeCenterDialog::showBalances(Money beans, int tickets) {
    m_beans->updateMoney(beans);
    m_tickets->updateMoney(tickets);
}

// Placing the records also forgets the goods view, so a later goods list opens at its start.
void ExchangeCenterDialog::displayExchangeRecord(int totalPages, int currentPage,
                                                 const std::vector<QYEXCHANGERECORD>& records) {
    const auto build = [&] { return make<ExchangeRecordNode>(totalPages, currentPage, records); };
    whenBuilt(*this, build, [this](const RefPtr<ExchangeRecordNode>& view) {
        switchMenuItem(ExchangeTab::Records);
        m_content->add(view, {.anchor = Anchor::Center});
    });
}

void ExchangeCenterDialog::displayExchangeDisplayInfo(std::vector<QYEXCHANGEDISPLAYINFO> lines) {
    m_lines = std::move(lines);
    m_line = 0;
    // The timer is stopped before the check for an empty list, because showNextLine takes a
    // remainder by the number of lines and would divide by zero.
    unTick(&ExchangeCenterDialog::showNextLine);
    if (m_lines.empty()) return;
    m_ticker->showText(getRichText());
    tick(&ExchangeCenterDialog::showNextLine, kSecondsPerLine);
}

void ExchangeCenterDialog::showNextLine() {
    // Wraps around: with three lines the index runs 0, 1, 2, 0.
    m_line = (m_line + 1) % m_lines.size();
    m_ticker->showText(getRichText());
}

// Needs at least one line, which displayExchangeDisplayInfo checks before its first call.
std::vector<QYRICHTEXT> ExchangeCenterDialog::getRichText() const {
    const QYEXCHANGEDISPLAYINFO& line = m_lines[m_line];
    // The year is read only to get to the month and day. Parts 03 and 08 come out as 3月8日, and
    // parts that can't be read stay 0.
    int year = 0, month = 0, day = 0;
    std::sscanf(line.freshTime.c_str(), "%4d-%2d-%2d", &year, &month, &day);
    return {{Colors::White, engine::format("%d月%d日", month, day)},
            {Palette::Gold, line.nick},
            {Colors::White, "成功兑换了"},
            {{54, 237, 112}, line.name}};
}
