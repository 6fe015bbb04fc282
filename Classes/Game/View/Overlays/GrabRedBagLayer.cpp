/*
 * Rains waves of red bags from prepared spawn points down to the bottom edge. A bag ends in
 * dropBag when it is tapped or when it lands, and a tap first dispatches EVT_GRAB_TABLE_REDBAG
 * with the id that the whole wave shares. The tap also leaves its place in m_lastTap, from which
 * addMoneyAction lets the prize rise.
 */
#include "Game/View/Overlays/GrabRedBagLayer.h"

#include <algorithm>
#include "App/Framework/AppModel.h"

#include "App/Util/MusicUtil.h"
#include "Engine/Core/Random.h"
#include "Game/View/Screen.h"
#include "Match/Model/DuelMatchModel.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "UI/Widgets/PropItemBroken.h"

namespace {

using engine::Random;

constexpr int kSmallestWave = 10;
// This is also the number of spawn points. A larger wave than that would make resize append points
// that spawnPoint never chose.
constexpr int kLargestWave = 16;
constexpr float kSecondsPerScreen = 3;

// The points stand in eight columns, two to a column.
Vec2 spawnPoint(int index) {
    const bool isSecondPass = index > 7;
    // Indices 2 and 10 both give column 3 of 8.
    const float x = screen::width() / 9 * (isSecondPass ? index - 7 : index + 1);
    const float height = screen::height();
    // The random length is multiplied by the index, so later points scatter further: index 3 lies
    // 90 to 150 design units above half height, while index 0 has no scatter.
    const auto scatter = [index](int low, int high) { return screen::y(Random::between(low, high) * index); };
    if (index % 2 == 1) return {x, isSecondPass ? height + scatter(10, 30) : height / 2 + scatter(30, 50)};
    return {x, isSecondPass ? 0.8f * height - scatter(30, 50) : 0.9f * height - scatter(20, 40)};
}

}  // namespace

RedBagBtn::RedBagBtn(RedBagId id, const std::function<void(RedBagBtn*)>& onTap) : m_id(id) {
    const auto button =
        pictureButton("icon/icon_redpacket.png", withClick([this, onTap] { onTap(this); }), TouchSize::Enlarged);
    setSize(button->getSize());
    add(button, {.at = getCenter()});
}

GrabRedBagLayer::GrabRedBagLayer() {
    for (int i = 0; i < kLargestWave; ++i) m_spawnPoints.push_back(spawnPoint(i));
}

void GrabRedBagLayer::addNewRedBag(RedBagId id) {
    std::vector<Vec2> points = m_spawnPoints;
    std::ranges::shuffle(points, Random::generator());
    points.resize(Random::between(kSmallestWave, kLargestWave));

    for (const Vec2 point : points) {
        auto* bag = add(make<RedBagBtn>(id, [this](RedBagBtn* tapped) { onMenuClick(tapped); }),
                        {.at = point, .anchor = Anchor::Top, .scale = screen::fit(0.8f)});
        // The time follows the height, so bags fall equally fast: half a screen takes 1.5 seconds.
        // A point below the bottom edge would give a negative time, hence the lower bound.
        const float seconds = std::max(0.f, point.y / screen::height() * kSecondsPerScreen);
        bag->run(act::sequence(act::moveTo(seconds, {point.x, 0}), act::call([bag] { dropBag(bag); })));
    }
}

void GrabRedBagLayer::onMenuClick(RedBagBtn* bag) {
    m_lastTap = bag->getPosition();
    dispatchEvent(EVT_GRAB_TABLE_REDBAG, bag->getRedBagId());
    dropBag(bag);
}

void GrabRedBagLayer::dropBag(RedBagBtn* bag) {
    model<DuelMatchModel>().removeRedBagId(bag->getRedBagId());
    bag->removeFromParent();
}

void GrabRedBagLayer::addMoneyAction(const QYPROPINFO& prize) {
    util::MusicUtil::PlayEffectMusic("music/sfx_get_money.mp3");
    add(make<PropItemBroken>(prize, false),
        {.at = m_lastTap + Vec2{0, 10}, .anchor = Anchor::Top, .scale = screen::fit()})
        ->run(act::sequence(act::moveBy(0.5f, {0, 30}), act::removeSelf()));
}

void GrabRedBagLayer::initMenu() {
    const auto close = [this] {
        // Stopping the falls keeps bags from landing, and so from reaching dropBag, while the
        // layer waits for its removal.
        for (const auto& bag : getChildren()) bag->stopAllActions();
        dispatchEvent(NTF_GRAB_REDBAG_LAYER, REDBAG_LAYER::Remove);
    };
    add(pictureButton("button/btn_green_close.png", withClick(close)),
        {.at = {screen::width() - screen::x(50), screen::height() - screen::y(50)}, .scale = screen::fit()});
}
