/*
 * Runs the activity centre inside the whole game against canned web replies: the list with its
 * posters, the web pages it opens, the links followed from them and the record of what was seen. A
 * case first sets the replies, then dispatches the event that requests the list or a page, and
 * then taps by caption and waits for the result. Replies must be in place before the event, since
 * the event starts the request. Events are recorded from before the taps, so that early or doubled
 * ones are noticed.
 */
#include <filesystem>

#include "App/Framework/SceneStage.h"
#include "App/Util/Base64.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Services/Files.h"
#include "Engine/Widgets/ScrollView.h"
#include "LocalStorage/ReaderWriter.h"
#include "Net/Web/ImageLoader.h"
#include "Shared/Events/ActivityEvents.h"
#include "Shared/Events/ExchangeEvents.h"
#include "Tests/Welfare/WelfareFixture.h"
#include "UI/Overlays/Waiting.h"
#include "UI/Overlays/WaitingLayer.h"
#include "Welfare/Activity/ActivityLayer.h"
#include "Welfare/Activity/ActivityWebView.h"
#include "Welfare/Model/ActivityModel.h"

namespace {

// Holds the replies for a list of two activities and the steps that lead to the list and to its
// page. openPage needs openList to have run, as it taps in the list that is then showing.
class Activities : public WelfareTest {
protected:
    static constexpr Vec2 kOnPicture{750, 350};
    static constexpr auto kFailed = "页面没能打开，请稍后再试";

    // Activity 7 links to something unknown, and activity 3 to a page with these two links.
    void openList(const std::string& firstLink = "", const std::string& secondLink = "") {
        const Json page{{"id", 3}, {"title", "网页"}, {"contenttype", 1}, {"content", web().url("/site/page.html")}};
        const Json link{{"id", 7}, {"title", "未来"}, {"contenttype", 2}, {"content", "29"}};
        // The popupid makes the list open on activity 7, which therefore counts as seen without a
        // tap and is the one whose picture lies under kOnPicture at first.
        web().always(
            "/activitycenter/info",
            Reply::json({{"code", 0}, {"popup", 1}, {"popupid", 7}, {"activityinfo", Json::array({page, link})}}));
        web().always("/site/page.html",
                     Reply::body("<a href='" + firstLink + "'>甲</a><a href='" + secondLink + "'>乙</a>"));
        dispatchEvent(EVT_GET_ACTIVITY_INFO, ActivityRequest::ByPlayer);
        expectShown<ActivityLayer>();
    }
    void openPage() {
        game.tap("网页");
        game.tap(kOnPicture);
        game.expect("甲");
    }
};

TEST_F(Activities, SeenOnesStaySeenAfterARestart) {
    openList();
    // Opening the list has shown only activity 7, so activity 3 still keeps the mark on.
    EXPECT_TRUE(model<ActivityModel>().isShowStatus());
    game.tap("网页");
    EXPECT_EQ(util::ReaderWriter::LoadStringFromXML("RecordActivityId"), "\x0A\x02\x08\x07\x0A\x02\x08\x03");

    game.restart();
    game.enterHall();
    // The list has been fetched again, so the missing mark comes from the stored record and not
    // from an empty list.
    EXPECT_EQ(model<ActivityModel>().getActivityInfo().size(), 2u);
    EXPECT_FALSE(model<ActivityModel>().isShowStatus());
}

TEST_F(Activities, AnUnknownTargetLeavesTheListOpenAndALinkChoosesItsActivityOnce) {
    openList();
    game.wait(0.5f);
    game.tap(kOnPicture);
    EXPECT_TRUE(game.sees("您的游戏版本过低"));
    EXPECT_EQ(countShown<ActivityLayer>(), 1u);

    // Id 3 opens that activity, while 0 names none and falls back on the popupid of the reply,
    // which is 7.
    for (const auto& [linked, opened] : {std::pair{3, 3}, std::pair{0, 7}}) {
        dispatchEvent(EVT_INNER_LINK, {InnerLinkType::Activity, linked});
        // The link closes the open list at once, and the new one appears only after its own reply.
        // A count of one here would mean two lists on top of each other later.
        EXPECT_EQ(countShown<ActivityLayer>(), 0u);
        expectShown<ActivityLayer>();
        EXPECT_EQ(model<ActivityModel>().getPopUpId(), opened);
    }
}

TEST_F(Activities, ThePagesFirstLinkIsFollowedOnceAfterItHasSlidAway) {
    const Heard links(EVT_INNER_LINK);
    const Heard exchangeTabs(NTF_EXCHANGE_CENTER_CREATE);
    openList("tarvo://x?eyJ0eXBlIjoyMywiZnN0X2xldmVsIjoxfQ==", "tarvo://x");
    openPage();
    // No time passes between these three inputs. The first link already claims the page, so the
    // second link and the back key must do nothing, and the event is held back until the page has
    // slid away.
    game.tap(game.find("甲"));
    game.tap(game.find("乙"));
    game.back();
    EXPECT_TRUE(links.empty());

    game.wait(0.3f);
    // Following a link takes the list away together with the page.
    EXPECT_EQ(countShown<ActivityWebView>() + countShown<ActivityLayer>(), 0u);
    game.wait(1);
    EXPECT_EQ(links.size(), 1u);
    EXPECT_EQ(exchangeTabs, std::vector{ExchangeTab::Records});
}

TEST_F(Activities, APageMayChangeTheSceneUnderItself) {
    // The link's target replaces the very scene on which the page stands, while the page is still
    // busy leaving.
    openList("tarvo://x?" + util::base64::encode(R"({"type": 22})"));
    openPage();
    game.tap("甲");
    game.wait(1);
    EXPECT_EQ(currentScene(), SCENE::Offline);
}

// A page that cannot be read says so in place of the blank page, and its button leads back as the back key does.
TEST_F(Activities, APageThatFailsSaysSoLeavesNoSpinnerAndEitherWayBackLeavesOnlyThePage) {
    const Heard links(EVT_INNER_LINK);
    openList();
    for (const bool byKey : {true, false}) {
        // Opened directly by its event, the page lies over the list without having been chosen in
        // it.
        dispatchEvent(NTF_WEBVIEW_SHOW, WebPage{web().url("/site/missing.html"), ""});
        game.expect(kFailed);
        EXPECT_EQ(countShown<engine::WebView>(), 0u) << byKey;
        EXPECT_EQ(countShown<LoadingLayer>(), 0u) << byKey;
        if (byKey) {
            game.back();
            // The second press comes while the page is still leaving and must not go through to
            // close the list beneath, which is counted below.
            game.back();
        } else {
            game.tap("返 回");
        }
        game.wait(0.5f);
        EXPECT_EQ(countShown<ActivityWebView>(), 0u) << byKey;
        EXPECT_EQ(countShown<ActivityLayer>(), 1u) << byKey;
    }
    EXPECT_TRUE(links.empty());
}

// A link of the page that leads nowhere ends on the same notice, which takes the place of the page it left.
TEST_F(Activities, ALinkOfThePageThatFailsLeavesTheNoticeInPlaceOfThePage) {
    const std::string missing = web().url("/site/missing.html");
    openList(missing, missing);
    // The page itself loads; only the target of its links is missing.
    openPage();
    game.tap("甲");
    game.expect(kFailed);
    EXPECT_EQ(countShown<engine::WebView>(), 0u);
    // This caption belonged to the page that was left, so finding it would mean that the old page
    // still shows behind the notice.
    EXPECT_FALSE(game.sees("乙"));
    EXPECT_EQ(countShown<LoadingLayer>(), 0u);
}

// A poster taller than its frame shows at its own size, however few of its pixels the screen needs decoded, and its
// frame scrolls down to its foot.
TEST_F(Activities, APosterTallerThanItsFrameShowsAtItsOwnSizeAndScrolls) {
    constexpr Size kPoster{1000, 2400};
    engine::Image poster(static_cast<int>(kPoster.width), static_cast<int>(kPoster.height));
    // Row 0 is the foot of the picture, so the first half of the pixels colours its lower half.
    // Two colours are needed to tell whether the view really reached the foot.
    const std::size_t half = poster.pixels.size() / 2;
    engine::fillPixels(poster.pixels.data(), half, 0xff2040c0);
    engine::fillPixels(poster.pixels.data() + half, poster.pixels.size() - half, 0xffc04020);
    const std::string url = web().url("/res/activity/tall_poster.png");
    web().always("/res/activity/tall_poster.png", Reply::body(poster.encode(engine::Image::Format::Png).value()));
    const Json tall{{"id", 4}, {"title", "长图"}, {"contenttype", 0}, {"url", url}};
    web().always("/activitycenter/info",
                 Reply::json({{"code", 0}, {"popup", 1}, {"popupid", 4}, {"activityinfo", Json::array({tall})}}));
    dispatchEvent(EVT_GET_ACTIVITY_INFO, ActivityRequest::ByPlayer);
    expectShown<ActivityLayer>();
    // A downloaded picture carries its cache path as caption, so seeing that path means the poster
    // has taken its place.
    const std::string path = ImageLoader::getCachePath(url);
    game.waitUntil([&] { return game.sees(path); }, "the poster");

    const Node* picture = game.find(path);
    EXPECT_EQ(picture->getSize(), kPoster);
    EXPECT_EQ(picture->getScaleX(), 1);
    engine::ScrollView* view = nullptr;
    for (Node* above = picture->getParent(); above && !view; above = above->getParent()) {
        view = dynamic_cast<engine::ScrollView*>(above);
    }
    ASSERT_NE(view, nullptr);
    // The poster keeps a scale of 1, yet the content is 2400 * 0.85 = 2040 high, so the reduction
    // is applied above the picture and not to it.
    EXPECT_FLOAT_EQ(view->content()->getHeight(), kPoster.height * 0.85f);
    game.wait(1);
    view->scrollToEnd();
    const engine::Rect frame = view->getWorldBox();
    // Sampled 20 pixels above the lower edge, clear of the frame's border.
    const engine::Color seen =
        game.picture()->colorAt(static_cast<int>(frame.center().x), static_cast<int>(frame.y) + 20);
    const engine::Color foot = poster.colorAt(0, 0);
    // The two halves swap red and blue, 32 against 192, and share their green, so green would tell
    // nothing. The tolerance of 8 absorbs rounding from scaling and is far below the difference of
    // 160.
    EXPECT_NEAR(seen.r, foot.r, 8);
    EXPECT_NEAR(seen.b, foot.b, 8);
}

// The hall's banners and the list's posters, served as large as pictures come, are each decoded for the box in which
// they show, and all fit the budget of downloaded pictures: each tab's poster shows over the banners, and once the
// list has gone, the banners show again.
TEST_F(Activities, TheListsPostersShowOverTheHallsLargestBanners) {
    const std::vector<std::string> banners{"/res/sandbox/hall_private.png", "/res/sandbox/hall_tournament.png",
                                           "/res/sandbox/hall_duel.png"};
    const std::vector<std::string> posters{"/res/sandbox/activity_private.png", "/res/sandbox/activity_tournament.png"};
    const auto side = static_cast<int>(engine::Image::kLargestSide);
    engine::Image largest(side, side);
    engine::fillPixels(largest.pixels.data(), largest.pixels.size(), 0xff2040c0);
    // One encoded picture serves all five addresses, but the cache path is derived from the
    // address, so each is stored and decoded as a picture of its own.
    const std::string png = largest.encode(engine::Image::Format::Png).value();
    for (const auto& picture : banners) web().always(picture, Reply::body(png));
    for (const auto& picture : posters) web().always(picture, Reply::body(png));
    std::error_code ignored;
    // Copies cached by earlier runs would be shown in place of the large pictures. The restart
    // then makes the hall load its banners anew.
    std::filesystem::remove_all(engine::Files::dataPath("cache"), ignored);
    game.restart();
    game.enterHall();
    // A node that is no sprite, or a sprite that has no frame yet, counts as not decoded, so that
    // the waits below go on polling while a download is under way.
    const auto isDecoded = [&](const std::string& picture) {
        const auto* sprite =
            dynamic_cast<const engine::Sprite*>(game.find(ImageLoader::getCachePath(web().url(picture))));
        return sprite && sprite->getFrame() && sprite->getFrame().image->isDecoded();
    };
    const auto areBannersShown = [&] { return std::ranges::all_of(banners, isDecoded); };
    game.waitUntil(areBannersShown, "the banners");

    dispatchEvent(EVT_GET_ACTIVITY_INFO, ActivityRequest::ByPlayer);
    expectShown<ActivityLayer>();
    game.tap("好友约局");
    game.waitUntil([&] { return isDecoded(posters[0]); }, "the first poster");
    game.tap("天天比赛");
    game.waitUntil([&] { return isDecoded(posters[1]); }, "the second poster");

    game.tap(kCloseButton);
    game.waitUntil([&] { return countShown<ActivityLayer>() == 0; }, "the list gone");
    // Waited for and not checked at once, since banners that gave up their pixels to the posters
    // have to be decoded again.
    game.waitUntil(areBannersShown, "the banners again");
}

// The start-up request shows no waiting indicator; its reply, good or bad, leaves another request's one up.
TEST_F(Activities, TheStartUpReplyLeavesAnotherRequestsWaitingIndicatorUp) {
    for (const int code : {0, 7}) {
        web().always("/activitycenter/info", Reply::json({{"code", code}, {"reason", "忙"}}));
        showWaiting();
        dispatchEvent(EVT_GET_ACTIVITY_INFO, ActivityRequest::PopUp);
        game.wait(0.5f);
        EXPECT_TRUE(isWaiting()) << code;
        // The indicator is shared, so it is taken down by hand before the next code is tried.
        hideWaiting();
    }
    // The server still answers with code 7, so this shows that a request by the player ends its
    // own waiting even when it fails.
    dispatchEvent(EVT_GET_ACTIVITY_INFO, ActivityRequest::ByPlayer);
    game.wait(0.5f);
    EXPECT_FALSE(isWaiting());
}

}  // namespace
