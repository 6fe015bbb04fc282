/*
 * Runs a queue of reward batches through one shared layer. runGetAwardAction appends a batch and
 * starts it if the queue was empty; showAwardAction builds the front batch out of sight and
 * reveals it once its pictures are decoded. The timer or a tap then leads to onCurActionComplete,
 * which sends the close event, clears the layer and starts the next batch. A batch stays at the
 * front of the queue for as long as it is on screen.
 */
#include "Welfare/Rewards/GetAwardsAction.h"

#include <span>

#include "App/Model/ShopLookups.h"
#include "App/Util/MusicUtil.h"
#include "App/Util/NumberText.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Scene/Armature.h"
#include "UI/Widgets/PropIcon.h"

namespace {

constexpr float kShowTime = 2.5f;
constexpr int kItemsPerRow = 5;
constexpr float kRowHeight = 130;
constexpr float kGridWidth = 800;

// Beans get an icon chosen by their amount, other props their own. The wider of icon and amount
// sets the item's width, so neighbours in a row don't overlap.
RefPtr<Node> awardItem(const QYPROPINFO& prop) {
    const auto amount = bitmapLabel("x" + util::getCalculateMoney(prop.num), "fonts/common_fnt_7.fnt", 1);
    const auto icon =
        prop.id == PropId::Beans ? make<PropIcon>(config::getMoneyIcon(prop.num, false)) : make<PropIcon>(prop);
    const float width = std::max(amount->getWidth(), icon->getWidth());

    const auto item = make<Node>(Size{width, kRowHeight});
    item->add(icon, {.at = {width / 2, 18}, .anchor = Anchor::Bottom});
    item->add(amount, {.at = {width / 2, 0}, .anchor = Anchor::Bottom});
    return item;
}

RefPtr<Node> awardRow(std::span<const QYPROPINFO> props) {
    const auto row = make<Node>();
    float width = 0;
    // The width so far is the left edge of the next item: widths of 100 and 120 put the items at 0
    // and 100 and make the row 220 wide.
    for (const QYPROPINFO& prop : props) width += row->add(awardItem(prop), {.at = {width, 0}})->getWidth();
    row->setSize({width, kRowHeight});
    return row;
}

// Fills rows of five from the top. Seven items give a row of five at y 130 and a row of two at y
// 0, each centred by its bottom anchor.
RefPtr<Node> awardGrid(std::span<const QYPROPINFO> props, int rows) {
    const auto grid = make<Node>(Size{kGridWidth, rows * kRowHeight});
    for (int row = 0; row < rows; ++row) {
        const auto rest = props.subspan(row * kItemsPerRow);
        grid->add(awardRow(rest.first(std::min<std::size_t>(rest.size(), kItemsPerRow))),
                  {.at = {kGridWidth / 2, (rows - row - 1) * kRowHeight}, .anchor = Anchor::Bottom});
    }
    return grid;
}

// One row is 620 wide for up to two items and 220 per item beyond that, so 660 for three and 1100
// for five, which is also the width for several rows.
Size bandSize(int count, int rows) {
    if (rows > 1) return {1100, rows * 160};
    return {count > 2 ? count * 220 : 620, 200};
}

RefPtr<Node> yellowBand(Size size) {
    return nineSlice("bg/bg_yellow_border_line.png", size, {300, 2, 10, 1});
}

}  // namespace

GetAwardsAction* GetAwardsAction::getInstance() {
    return Singleton<GetAwardsAction>::getInstance();
}

GetAwardsAction::GetAwardsAction()
    : m_content(add(make<Node>(Size{730, 730}),
                    {.at = getCenter(), .anchor = Anchor::Center, .scale = WindowUtil::scaleFit})) {}

void GetAwardsAction::runGetAwardAction(std::vector<QYPROPINFO> props, std::string title, float delay,
                                        Event<> closeEvent) {
    m_queue.push_back({std::move(props), std::move(title), delay, std::string(closeEvent.name)});
    // A size of 1 means that nothing was showing before this batch. Otherwise onCurActionComplete
    // gets to it.
    if (m_queue.size() == 1) showAwardAction();
}

// The batch is built with its pictures decoded off the game's thread, and is shown, heard and timed once they are in,
// so that the frame that builds it stays short.
void GetAwardsAction::showAwardAction() {
    // Also called after the last batch has closed, when there is nothing left to show.
    if (m_queue.empty()) return;
    const RewardActionInfo& batch = m_queue.front();
    runningScene()->add(this, {.z = engine::kTopZ - 1});
    engine::Armature* celebration = nullptr;
    {
        // Lives only while the batch's nodes are built, and ends before whenDecoded is called
        // below.
        const engine::ImageCache::Deferral pictures;
        celebration = m_content->add(make<engine::Armature>("huodedaoju"), {.at = m_content->getCenter()});
        showPropInfo(batch.props, batch.title);
    }
    // Hidden until the pictures are in, which also makes onTouchEnded ignore taps, so a batch
    // can't be dismissed unseen.
    setVisible(false);
    const int shown = ++m_batchesShown;
    engine::ImageCache::getInstance()->whenDecoded(guarded([this, shown, celebration, delay = batch.delay] {
        // The number was taken when this batch was built. If another has been put up since,
        // celebration belongs to content already removed, so the callback must not touch it.
        if (shown != m_batchesShown) return;
        setVisible(true);
        util::MusicUtil::PlayEffectMusic("music/sfx_get_money.mp3");
        showSuccessAction(*celebration, delay);
    }));
}

void GetAwardsAction::showSuccessAction(engine::Armature& celebration, float delay) {
    celebration.setSpeed(0.3f);
    celebration.play(0, false);
    // The batch's delay adds to the usual 2.5 seconds: a delay of 1 closes it after 3.5.
    run(act::sequence(act::delay(delay + kShowTime), act::call([this] { onCurActionComplete(); })));
}

void GetAwardsAction::showPropInfo(const std::vector<QYPROPINFO>& props, const std::string& title) {
    const int count = static_cast<int>(props.size());
    // Rounds up: 5 items give 9 / 5 = 1 row, 6 give 10 / 5 = 2.
    const int rows = (count + kItemsPerRow - 1) / kItemsPerRow;
    const Vec2 center = m_content->getCenter();
    // The band is created even for a single item, but shown only for two or more.
    Node* band = m_content->add(yellowBand(bandSize(count, rows)), {.at = center, .visible = count > 1});
    const Node* grid = m_content->add(awardGrid(props, rows), {.at = center, .anchor = Anchor::Center});
    if (title.empty()) return;

    // Above several items the title stands 35 over the grid's top edge, so for one row of 130 it
    // is 100 above the centre. A single item has it at 160.
    const Vec2 titleAt = center + Vec2{0, count > 1 ? grid->getHeight() / 2 + 35 : 160};
    if (count > 1) {
        // Makes the band 30 higher and moves it up by 30 to reach behind the title.
        band->setSize(band->getSize() + Size{0, 30});
        band->setY(center.y + 30);
    } else {
        // The main band is hidden for a single item, so the title gets a strip of its own.
        m_content->add(yellowBand({620, 60}), {.at = titleAt});
    }
    m_content->add(label(title, 36, Palette::Gold), {.at = titleAt});
}

void GetAwardsAction::onTouchEnded(const Touch&) {
    if (!isVisible()) return;
    playClick();
    onCurActionComplete();
}

// The batch stays in the queue while its event goes out, so that a listener's own reward waits its turn.
void GetAwardsAction::onCurActionComplete() {
    if (m_queue.empty()) return;
    if (const std::string closeEvent = m_queue.front().closeEvent; !closeEvent.empty()) {
        dispatchEvent(Event<>{closeEvent});
    }
    // The batch must be gone before showAwardAction runs, or it would be shown again.
    m_queue.pop_front();
    m_content->removeAllChildren();
    // Takes the layer out of its scene before showAwardAction adds it to the running one, which
    // may have changed meanwhile.
    onClose();
    showAwardAction();
}
