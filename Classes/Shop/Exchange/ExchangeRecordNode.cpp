/*
 * Shows one page of orders as a scrolling table, or a hint with a way to the goods if there are
 * none. Scrolling drives setVisibleItem, which shows a page button when the list reaches the
 * matching end. A page button only sends a request for the other page and empties the table. The
 * rows report clicks on their small buttons to popTipInfo, which moves one of two shared bubbles
 * there.
 */
#include "Shop/Exchange/ExchangeRecordNode.h"

#include "Shared/Events/ExchangeEvents.h"
#include "Shop/Exchange/ExchangeBubbles.h"
#include "UI/Widgets/SlideModule.h"

namespace {

constexpr Size kSize{1090, 420};
constexpr auto kPageImage = "button/btn_down.png";
constexpr float kFadeTime = 0.1f;

void reveal(Node* button, bool isWanted, bool fades) {
    // Scrolling calls this again and again; without the early return each call would restart the
    // fade.
    if (button->isVisible() == isWanted) return;
    // A fade still running would go on changing the opacity set below.
    button->stopAllActions();
    button->place({.opacity = fades ? 0 : 255, .visible = isWanted});
    if (isWanted && fades) button->run(act::fadeIn(kFadeTime));
}

}  // namespace

ExchangeRecordNode::ExchangeRecordNode(int totalPages, int currentPage, const std::vector<QYEXCHANGERECORD>& records)
    : Node(kSize), m_totalPages(totalPages), m_page(currentPage) {
    add(nineSlice("bg/bg_brown_white_round.png", kSize), {.at = getCenter()});
    if (records.empty()) {
        initEmptyView();
    } else {
        initHeader();
        initTableView(records);
        // Needs m_table, so the table has to be made first. On an empty page the table and both
        // page buttons stay null, and no callback that uses them is set up.
        initItemMenu();
    }
    m_warning = add(make<ExchangeRecordTips>());
    m_help = add(make<ExchangeHelpTips>());
    EffectUtil::setEnableRecursiveCascading(this, true);
}

void ExchangeRecordNode::initEmptyView() {
    add(label("这里会显示你的兑换记录，目前没有兑换记录。", 30, Palette::Brown), {.at = getCenter() + Vec2{0, 10}});
    const auto showGoods = withClick([] { dispatchEvent(EVT_EXCHANGE, {.type = ExchangeRequestType::GoodsList}); });
    add(labelButton(LabelButtonStyle::BorderGreenM, "我要兑换", 240, showGoods), {.at = {kSize.width / 2, 100}});
}

void ExchangeRecordNode::initHeader() {
    const float y = kSize.height - 30;
    add(nineSlice("bg/bg_brown_half_circle.png", Size{kSize.width, 55}),
        {.at = kSize.at(Anchor::Top), .anchor = Anchor::Top});
    for (const float x : {325.0f, kSize.width - 325})
        add(nineSlice("bg/bg_palm_line.png", Size{2, 40}), {.at = {x, y}});
    add(label("兑换时间", 30), {.at = {kSize.width / 6, y}});
    add(label("商 品", 30), {.at = {kSize.width / 2, y}});
    add(label("状 态", 30), {.at = {kSize.width * 5 / 6, y}});
}

void ExchangeRecordNode::initTableView(const std::vector<QYEXCHANGERECORD>& records) {
    constexpr Size kTableSize{kSize.width, kSize.height - 65};
    const auto table = make<engine::TableView>(kTableSize, ExchangeRecordViewCell::kSize);
    // The records are captured by copy, because the table asks for cells after the constructor's
    // argument may be gone.
    table->setCells(records.size(), [this, records](int index) -> RefPtr<Node> {
        return make<ExchangeRecordViewCell>(records[index], std::bind_front(&ExchangeRecordNode::popTipInfo, this));
    });
    m_table = addWithSlideBar(this, table, {0, 10}, {kSize.width - 10, kTableSize.height / 2 + 5});
}

void ExchangeRecordNode::initItemMenu() {
    m_previous = add(pictureButton(kPageImage, withClick([this] { turnPage(-1, m_previous); })), {.visible = false});
    m_next = add(pictureButton(kPageImage, withClick([this] { turnPage(1, m_next); })), {.visible = false});
    const Vec2 half = m_next->getCenter();
    m_previous->setPosition({kSize.width - 20 - half.x, kSize.height - 60 - half.y});
    // Both buttons use the same picture, here turned upside down.
    m_previous->setScaleY(-1);
    m_next->setPosition({kSize.width - 20 - half.x, half.y + 10});
    m_table->onScroll = [this] { setVisibleItem(); };
    setVisibleItem();
}

void ExchangeRecordNode::setVisibleItem() {
    constexpr float kSlack = 1;
    // The offset runs from this negative value at the top of the list to 0 at its end. Ten rows of
    // 85 in a view of 355 give -495, so the previous button shows up to -494 and the next one from
    // -1. A list that fits the view has both ends in sight, and only the page numbers decide.
    const float top = m_table->getMinOffset().y;
    const float offset = m_table->getOffset().y;
    const bool scrolls = top < 0;
    reveal(m_previous, m_page > 1 && (!scrolls || offset <= top + kSlack), scrolls);
    reveal(m_next, m_page < m_totalPages && (!scrolls || offset >= -kSlack), scrolls);
}

// The table stays empty until the new page replaces this view.
void ExchangeRecordNode::turnPage(int step, Node* button) {
    // Cleared before the reload, so that a scroll callback from the emptied table cannot bring the
    // buttons back during the wait.
    m_table->onScroll = nullptr;
    m_table->reload(0);
    dispatchEvent(EVT_EXCHANGE, {.type = ExchangeRequestType::Records, .page = m_page + step});
    button->run(act::sequence(act::fadeOut(kFadeTime), act::hide()));
}

void ExchangeRecordNode::popTipInfo(Vec2 worldPosition, RecordBubble which) {
    const bool isWarning = which == RecordBubble::Warning;
    ExchangeBubble* bubble = isWarning ? m_warning : m_help;
    // The row gives a world position, since it does not know this node; the bubble is a child here
    // and needs local coordinates.
    bubble->setPosition(toNodeSpace(worldPosition) + (isWarning ? Vec2{-50, 30} : Vec2{-45, 15}));
    bubble->toggle();
}
