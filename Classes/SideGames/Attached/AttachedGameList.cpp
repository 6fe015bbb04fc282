/*
 * Lays the attached games out as a row of icon buttons and turns clicks into events. initView
 * builds a button and a hidden progress ring for each game and files both by game id, which is how
 * later calls find them. A click disables its icon and then asks either for the update dialog or
 * for the download or start. Enabling it again is left to the caller of setMenuItemEnable.
 */
#include "SideGames/Attached/AttachedGameList.h"

#include <algorithm>

#include "App/Framework/AppModel.h"
#include "Engine/Widgets/ScrollView.h"
#include "Net/Web/ImageLoader.h"
#include "Shared/Events/AttachedGameEvents.h"
#include "SideGames/Attached/DownloadProgress.h"
#include "SideGames/Model/AttachedGameModel.h"
#include "UI/Kit.h"

namespace {

constexpr auto kPlaceholder = "button/btn_attached_game.png";
constexpr float kFadeSeconds = 0.5f;

// The game's icon as it arrives, in a frame as large as the placeholder.
RefPtr<Node> iconOf(const QYATTACHEDGAMEINFO& game) {
    const auto look = make<Node>(imageSize(kPlaceholder));
    auto* holder = look->add(make<Node>(), {.at = look->getCenter()});
    ImageLoader::getInstance()->loadImage(holder, game.iconUrl, Anchor::Center, kPlaceholder);
    return look;
}

}  // namespace

AttachedGameList::AttachedGameList(std::vector<QYATTACHEDGAMEINFO> games) : Node(kSize), m_games(std::move(games)) {
    initView();
}

void AttachedGameList::initView() {
    // Keeps the buttons alive until the row takes them over, as m_items holds bare pointers. The
    // row can be made only after this loop, when the total width is known.
    std::vector<std::pair<RefPtr<Button>, float>> placed;
    float x = 0;
    for (const QYATTACHEDGAMEINFO& game : m_games) {
        // The gap goes between icons, not before the first. Three icons 200 wide start at 0, 280
        // and 560 and make a width of 760. That is less than 1060, so the view shrinks to 760 and
        // does not bounce; five would need 1320 and scroll.
        if (x > 0) x += kGap;
        const auto item = createItem(game);
        m_items[game.id] = item;
        m_progress[game.id] =
            item->add(make<DownloadProgress>(), {.at = item->getCenter(), .anchor = Anchor::Center, .visible = false});
        placed.emplace_back(item, x);
        x += item->getWidth();
    }
    m_contentWidth = x;

    // A row narrower than the view stands still in the middle.
    const bool scrolls = x > kSize.width;
    const auto row = make<engine::ScrollView>(Size{std::min(kSize.width, x), kSize.height}, engine::Axis::Horizontal);
    row->setContentSize({x, kSize.height});
    row->setBounces(scrolls);
    for (const auto& [item, left] : placed) {
        row->content()->add(item, {.at = {left, kSize.height / 2}, .anchor = Anchor::Left});
    }
    add(row, {.at = getCenter(), .anchor = Anchor::Center});
}

RefPtr<Button> AttachedGameList::createItem(const QYATTACHEDGAMEINFO& game) {
    // The click handler copies the id and the active flag, so it does not depend on the record.
    const auto item =
        lookButton([&] { return iconOf(game); }, [this, id = game.id, active = game.active] { onClick(id, active); });
    item->setEnabled(game.active);
    return item;
}

void AttachedGameList::onClick(int id, bool active) {
    if (!active) return;
    playClick();
    setMenuItemEnable(id, false);
    auto& games = model<AttachedGameModel>();
    // Only an installed but outdated game needs the question. One that was never downloaded goes
    // straight on, as does one that is up to date.
    if (games.isHaveDownloaded(id) && games.isNeedUpdate(id)) return dispatchEvent(NTF_NEW_VERSION_TIP, id);
    updatePercent(id, 0);
    dispatchEvent(EVT_ATTACHED_GAME_DOWNLOAD, id);
}

void AttachedGameList::setMenuItemEnable(int id, bool enabled) {
    if (const auto item = m_items.find(id); item != m_items.end()) item->second->setEnabled(enabled);
}

void AttachedGameList::setProcessVisible(int id, bool visible) {
    if (const auto progress = m_progress.find(id); progress != m_progress.end()) progress->second->setVisible(visible);
}

void AttachedGameList::updatePercent(int id, int percent) {
    if (const auto progress = m_progress.find(id); progress != m_progress.end()) {
        progress->second->setPercent(percent);
        progress->second->setVisible(true);
    }
}

void AttachedGameList::onExitAnimation() {
    // The fade runs on this node alone, so opacity has to cascade for the icons inside to fade
    // with it.
    EffectUtil::setEnableRecursiveCascading(this, true);
    run(act::fadeOut(kFadeSeconds));
    for (const auto& [id, progress] : m_progress) progress->hideProcessTimer();
}
