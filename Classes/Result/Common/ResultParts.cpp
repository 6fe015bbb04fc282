/*
 * Holds the helpers that the result screens are put together from: signed numbers, row placement,
 * small nodes, and the calls that ask for the next hand or share the result. They keep no state of
 * their own; actions leave through events, dialogs or the share layers.
 */
#include "Result/Common/ResultParts.h"

#include "App/Util/PlatformFunction.h"
#include "Result/Share/CSShareLayer.h"
#include "Result/Share/ShareLayer.h"
#include "Shared/Events/FreeMoneyEvents.h"
#include "Shared/Events/MenuEvents.h"
#include "UI/Dialogs/NoticeDialogs.h"
#include "UI/Widgets/CommonYellowTip.h"

namespace result {

namespace {
using enum SocialPlatform;
constexpr auto kShareClick = "click_sharerecord";
}  // namespace

std::string signedText(int number) {
    return (number < 0 ? "" : "+") + std::to_string(number);
}

// Expects a left anchor, since it takes the position as the left edge. A node at x 10, 40 wide at
// scale 0.5, with a gap of 5 gives x 35.
Vec2 rightOf(const Node* node, float gap) {
    return node->getPosition() + Vec2{node->getWidth() * node->getScaleX() + gap, 0};
}

RefPtr<Sprite> brokeStamp(const Stamp& stamp) {
    const auto mark = sprite("icon/icon_result_broke.png");
    mark->setScale(stamp.scale);
    // After the delay the slide and the shrinking to scale 1 run together for a tenth of a second.
    mark->run(act::sequence(act::delay(stamp.delay), act::spawn(act::moveBy(0.1, stamp.slide), act::scaleTo(0.1, 1))));
    return mark;
}

// Taken by value, so sorting leaves the caller's list in its order.
RefPtr<TileSet> playedTiles(std::vector<int> tiles) {
    std::ranges::sort(tiles);
    const auto row = make<TileSet>();
    row->setTileDistance(playedTileDistance(SEAT::Self));
    row->refreshTiles({SEAT::Self, std::move(tiles)}, TILE_FACE_RES_TYPE::Played);
    return row;
}

CommonYellowTip* addHint(Node* button, const std::string& text) {
    return button->add(make<CommonYellowTip>(text),
                       {.at = button->getSize().at(Anchor::Top) + Vec2{22, -11}, .anchor = Anchor::Bottom});
}

RefPtr<Button> cornerButton(const std::string& image, Button::Callback onClick) {
    const auto button = pictureButton(image, withClick(std::move(onClick)));
    button->setScale(1.1f * WindowUtil::scaleFit);
    // The extra 10 each way gives the finger more room than the picture.
    button->setSize(button->getSize() + Size{10, 10});
    return button;
}

void askForNextHand() {
    dispatchEvent(NTF_MENU_CLICK, MENU::NextHand);
}

void showWonLessDialog(int won, std::int64_t worth) {
    const auto text =
        engine::format("由于您身上的豆不足，这局最多只赢了 %d 游戏豆，您少赢了 %d 豆，好可惜啊！", won, worth - won);
    appView->addTo(LAYER::Dialogs, make<MoneyLimitDialog>(text));
}

void shareHandPoster(PLAY_TYPE playType) {
    countEvent(kShareClick);
    auto* share = ShareLayer::getInstance();
    // Two-player hands have a poster of their own; the other play types share a screenshot, which
    // can also go to Weibo.
    if (playType == PLAY_TYPE::TwoPlayer)
        return share->showShareGBER({WECHAT_TIMELINE, QQ_ZONE}, nullptr, {}, EVT_RESULT_SHARE_REWARD);
    share->showScreenshotShare({WECHAT_TIMELINE, QQ_ZONE, SINA_WEIBO}, ShareImage::GAME_RESULT_VIEW, nullptr, {},
                               EVT_RESULT_SHARE_REWARD);
}

void shareChangShaScreen() {
    countEvent(kShareClick);
    CSShareLayer::showScreenshotShare({WECHAT_TIMELINE, QQ_ZONE}, nullptr, {}, EVT_RESULT_SHARE_REWARD);
}

}  // namespace result
