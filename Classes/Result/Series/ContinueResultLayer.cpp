/*
 * Builds the closing screen of a series in one go, from the constructor: a card for each item of
 * the report, the start time, the number of games and the buttons. Everything hangs from one
 * container in the middle of the device, scaled by scaleFit. Places inside it therefore come from
 * fromDesign(), or from stretchedY() for a height that must follow the window. The play type
 * settles the spacing, while the report settles how many cards are drawn. Both ways out by button,
 * and the Back key, end in leave().
 */
#include "Result/Series/ContinueResultLayer.h"

#include "App/Model/Profile.h"
#include "App/Util/Lists.h"
#include "App/Util/TimeUtil.h"
#include "Result/Common/ResultParts.h"
#include "Shared/Events/ResultEvents.h"
#include "UI/Widgets/Avatar.h"
#include "UI/Widgets/Nickname.h"

namespace {

constexpr auto kFirstCard = "bg/bg_stand_bg_yellow.png";
constexpr auto kOtherCard = "bg/bg_stand_bg_brown.png";

// One player's totals on a standing card. Anchored at (0, 0).
class ContinueResultPannel : public Node {
public:
    ContinueResultPannel(const QYCONTINUERESULTITEM& item, const QYDISPLAYEDINFO& player, int index) {
        // The card takes the size of its background. This comes first because the middle and the
        // right-hand column are measured from that width.
        setSize(add(sprite(index == 0 ? kFirstCard : kOtherCard), {.anchor = Anchor::BottomLeft})->getSize());
        const float middle = getWidth() / 2;
        add(make<Head>(), {.at = {middle, 380}})->updateAvatar(player.avatar, player.faceUrl);
        add(make<Nickname>(player.nickName, 24), {.at = {middle, 315}, .anchor = Anchor::Center})
            ->setNickColor(Palette::Brown);
        add(label(std::to_string(player.userId), 24, Palette::Brown), {.at = {middle, 285}});
        addScore("胡分：", item.win_score, 235);
        addScore("豆分：", item.point_score, 190);
        addScore("鸡分：", item.chick_score, 145);
        add(bitmapLabel(result::signedText(item.total_score), result::signFont(item.total_score)),
            {.at = {middle, 60}});
    }

private:
    // The number is anchored on its right, so scores of different lengths end in one column, 60
    // from the card's edge.
    void addScore(const std::string& caption, int score, float y) {
        add(label(caption, 30, Palette::DarkRed), {.at = {60, y}, .anchor = Anchor::Left});
        add(label(std::to_string(score), 30, Palette::Brown), {.at = {getWidth() - 60, y}, .anchor = Anchor::Right});
    }
};

struct SeriesLayout {
    int cards;
    float gap;
    float leftTextX;
    float rightTextX;
};

// `cards` is the number of cards the row is centred for. It does not limit how many are drawn.
constexpr SeriesLayout layoutOf(PLAY_TYPE playType) {
    if (playType == PLAY_TYPE::SanDingGuai) return {3, 40, 217, 1080};
    return playType == PLAY_TYPE::ErDingGuai ? SeriesLayout{2, 60, 350, 935} : SeriesLayout{4, 10, 135, 1140};
}

// The container's origin is the middle of the screen.
Vec2 fromDesign(float x, float y) {
    return Vec2{x, y} - WindowUtil::sizeDesign.center();
}

// A height in the container that keeps its distance from the window's edge.
float stretchedY(float y) {
    // The container multiplies by scaleFit, so dividing by it here cancels that. With scaleFit 0.8
    // and scaleY 1, 250 becomes 312.5 in the container and 250 on the device.
    return y / WindowUtil::scaleFit * WindowUtil::scaleY;
}

// std::tm counts years from 1900 and months from 0, hence the two additions.
std::string beijingTime(int seconds) {
    const std::tm time = util::TimeUtil::GetBeiJingTMFromData(seconds);
    return engine::format("%04d-%02d-%02d %02d:%02d:%02d", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                          time.tm_hour, time.tm_min, time.tm_sec);
}

}  // namespace

ContinueResultLayer::ContinueResultLayer(const QYCONTINUERESULT& report, const std::vector<QYDISPLAYEDINFO>& players,
                                         PLAY_TYPE playType, bool shareOffered) {
    auto* container = add(make<Node>(), {.at = WindowUtil::sizeDevice.center(), .scale = WindowUtil::scaleFit});
    container->setCascade(true);
    container->add(sprite("bg/bg_stand_logo.png"), {.at = {-5, stretchedY(250)}, .anchor = Anchor::Bottom});

    const SeriesLayout layout = layoutOf(playType);
    const float step = imageSize(kFirstCard).width + layout.gap;
    // Each step includes a gap, and the last card has none after it, so one gap is given back.
    // Three cards of 200 with gaps of 40 take 3 * 240 - 40 = 680, and half of the remaining width
    // is the left margin.
    const float firstX = (WindowUtil::sizeDesign.width - layout.cards * step + layout.gap) / 2;
    for (int i = 0; i < std::ssize(report.items); ++i) {
        // An item whose player is not in the list still gets its card and scores. Name, picture
        // and id then come from an empty record.
        const auto* player = util::findBy(players, &QYDISPLAYEDINFO::userId, report.items[i].user_id);
        container->add(make<ContinueResultPannel>(report.items[i], player ? *player : QYDISPLAYEDINFO{}, i),
                       {.at = fromDesign(firstX + i * step, 150)});
    }

    container->add(label(beijingTime(report.start_time), 28, Palette::Sand),
                   {.at = fromDesign(layout.rightTextX, 615), .anchor = Anchor::Right});
    container->add(label(engine::format("共 %d 局", report.total_games), 28, Palette::Sand),
                   {.at = fromDesign(layout.leftTextX, 615), .anchor = Anchor::Left});
    initMenu(container, shareOffered);
}

void ContinueResultLayer::initMenu(Node* container, bool shareOffered) {
    const bool canShare = shareOffered && profile::isShareEnabled();
    const float y = stretchedY(-268);
    // The poster is always that of the tables for four.
    if (canShare)
        container->add(createShareButton([] { result::shareHandPoster(PLAY_TYPE::RoreDi); }), {.at = {-187, y}});
    // Without a share button beside it, this one moves to the middle.
    container->add(createPlayAgainButton([this] { leave(); }), {.at = {canShare ? 187 : 0, y}});
    container->add(pictureButton("button/btn_result_close.png", withClick([this] { leave(); })),
                   {.at = {635, stretchedY(355)}, .anchor = Anchor::TopRight, .scale = 1.5f});
}

void ContinueResultLayer::leave() {
    dispatchEvent(NTF_SHOW_FUNCSET_MENU);
    removeFromParent();
}
