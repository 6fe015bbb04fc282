/*
 * Builds the whole screen in the constructor, in one of two forms. Without a winner it shows a
 * logo and perhaps a button for the next hand, then returns. Otherwise it makes the menu, sorts
 * the hand's items into opponents' panels and the player's own, and last listens for the share
 * event. That event swaps the menu buttons for a slogan and back, so the listener depends on the
 * menu having been made.
 */
#include "Result/ChangSha/CSResultLayer.h"

#include "App/Model/Profile.h"
#include "Game/Model/OnlineModel.h"
#include "Game/Model/TableModel.h"
#include "Result/ChangSha/CSResultOtherPanel.h"
#include "Result/ChangSha/CSResultPanel.h"
#include "Result/Common/ResultParts.h"
#include "Shared/Events/ResultEvents.h"

namespace {

constexpr Size kFrame{1280, 525};

// So many design points right of the window's middle and above its bottom edge.
Vec2 fromBottomMiddle(float x, float y) {
    // Only the offset is scaled: in a window 1920 wide with a scaleX of 1.5, an x of -180 gives
    // 960 - 270 = 690.
    return {WindowUtil::sizeDevice.width / 2 + x * WindowUtil::scaleX, y * WindowUtil::scaleY};
}

// The middle panel is wider than its neighbours.
float otherPanelX(int index) {
    // Indexes 0 and 1 give 20 and 395; the even step would put index 2 at 770, too close to the
    // wider middle panel.
    return index == 2 ? 800 : index * 375 + 20;
}

// A tournament deals its next hand by itself, so the player is offered none.
bool offersNextHand(bool online) {
    return !online || model<OnlineModel>().getRoomType() != RoomType::Competition;
}

}  // namespace

CSResultLayer::CSResultLayer(bool online, const QYCSRESULTDATA& hand) : ResultScreen(kDark) {
    auto* container = add(make<Node>(kFrame),
                          {.at = fromBottomMiddle(0, 320), .anchor = Anchor::Center, .scale = WindowUtil::scaleFit});
    container->setCascade(true);
    addCloseButton();

    if (hand.result_type == RESULT_TYPE::NoWinner) {
        initNoWinner(container, offersNextHand(online));
        return;
    }
    initMenu(offersNextHand(online));
    initPanels(container, online, hand);
    // Registered only on this path, since the handler uses m_buttons, which stays null in a hand
    // without a winner.
    addEventListener(NTF_SHARE_UPDATA_RESULT_INFO, &CSResultLayer::shareUpdateReusltInfo);
}

void CSResultLayer::initPanels(Node* container, bool online, const QYCSRESULTDATA& hand) {
    auto* green = container->add(sprite("changsha/bg/bg_cs_reslut_green_back.png"),
                                 {.at = {55, 650}, .anchor = Anchor::TopLeft, .z = 99});
    // Hangs 5 points below the green back, whose height must be known by now: if that is 200, this
    // one starts at 650 - 200 - 5 = 445.
    auto* yellow = container->add(sprite("changsha/bg/bg_cs_reslut_yellow_back.png"),
                                  {.at = {55, green->getY() - green->getHeight() - 5}, .anchor = Anchor::TopLeft});

    int others = 0;
    for (int i = 0; i < std::min<int>(std::ssize(hand.items), kMaxSeats); ++i) {
        const QYCSRESULTITEM& item = hand.items[i];
        if (item.user_id != model<TableModel>().getMyTableUserId()) {
            green->add(make<CSResultOtherPanel>(online, others, item, hand), {.at = {otherPanelX(others), 0}});
            // Counts opponents, not items, so the player's own item leaves no gap: if it is the
            // second of four, the others still get places 0, 1 and 2.
            ++others;
            continue;
        }
        yellow->add(make<CSResultPanel>(online, item, hand), {.at = {0, 10}});
        if (item.money_state == result::kWonLess) {
            // One factor is widened before the multiplication, as a product such as 100000 * 50000
            // does not fit 32 bits.
            result::showWonLessDialog(item.money_change, std::int64_t{item.win_multiple} * hand.base_score);
        }
    }
}

void CSResultLayer::initMenu(bool offersNextHand) {
    const auto backToTable = [] { dispatchEvent(NTF_REMOVE_RESULT_DETAIL); };
    add(pictureButton("changsha/button/btn_cs_result_table.png", withClick(backToTable)),
        {.at = {WindowUtil::sizeDevice.width - 100 * WindowUtil::scaleX, 80 * WindowUtil::scaleY},
         .scale = WindowUtil::scaleFit});

    const bool canShare = profile::isShareEnabled();
    m_buttons = add(make<Node>());
    // Both buttons are always made, and each takes the middle when the other is not offered;
    // together they stand 180 to either side.
    m_buttons->add(createShareButton(result::shareChangShaScreen),
                   {.at = fromBottomMiddle(offersNextHand ? -180 : 0, 60), .visible = canShare});
    m_buttons->add(createPlayAgainButton(result::askForNextHand),
                   {.at = fromBottomMiddle(canShare ? 180 : 0, 60), .visible = offersNextHand});
}

void CSResultLayer::initNoWinner(Node* container, bool offersNextHand) {
    // With keys off the back key does not close this form of the screen; the close button, added
    // before, still does.
    setKeyEnabled(false);
    container->add(sprite("bg/bg_result_nowin_logo_small.png"), {.at = kFrame.center() + Vec2{0, 100}});
    if (offersNextHand) add(createPlayAgainButton(result::askForNextHand), {.at = fromBottomMiddle(0, 100)});
}

void CSResultLayer::addCloseButton() {
    add(result::cornerButton("button/btn_result_close.png", [this] { close(); }),
        {.at = WindowUtil::sizeDevice.at(Anchor::TopRight) - Vec2{41 * WindowUtil::scaleX, 31 * WindowUtil::scaleY}});
}

void CSResultLayer::close() {
    // Detached before the event goes out, so its listeners find this layer already gone from its
    // parent.
    removeFromParent();
    dispatchEvent(NTF_RESULT_CLOSED);
}

// The slogan is made when a picture is first shared: most results are never shared, and its font is read only here.
void CSResultLayer::shareUpdateReusltInfo(bool areButtonsShown) {
    m_buttons->setVisible(areButtonsShown);
    if (!m_slogan && !areButtonsShown) {
        m_slogan = add(bitmapLabel("蓝橙zozi，谁是下一个麻神！", "changsha/fonts/fnt_7.fnt"),
                       {.at = {50 * WindowUtil::scaleX, 60 * WindowUtil::scaleY}, .anchor = Anchor::Left});
    }
    // Still null if the buttons have not been hidden before, as a call with true makes no slogan.
    if (m_slogan) m_slogan->setVisible(!areButtonsShown);
}
