/*
 * Drives the result screens and the share layer through the game's scene and checks both ends of a
 * share: the picture saved as screenshot.jpg and the calls that reach the host. The saved picture
 * is decoded again, its pixels are probed and its QR code is scanned with ZBar, so a test sees
 * what a receiver would get. The fixture gathers the reward events and the shots reported by the
 * share layer, and tests compare those lists whole, order included. The ShareLayer instance and
 * the file path are shared, so a test that takes two pictures has to tell them apart itself.
 */
#include <zbar.h>

#include <fstream>
#include <functional>
#include <thread>

#include "App/Config/Faces.h"
#include "App/Model/OnlineParams.h"
#include "App/Model/UserModel.h"
#include "App/Util/Base64.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Services/Files.h"
#include "Platform/Desktop/DesktopHost.h"
#include "Result/Brief/ResultBriefLayer.h"
#include "Result/ChangSha/CSResultLayer.h"
#include "Result/Share/ShareImageLayer.h"
#include "Result/Share/ShareLayer.h"
#include "Result/Share/ShareLinkLayer.h"
#include "Shared/Events/FreeMoneyEvents.h"
#include "Tests/Result/ResultFixture.h"
#include "Tests/Support/PictureShown.h"

namespace {

using enum ShareShot;
using enum SocialPlatform;

std::string screenshotPath() {
    return engine::Files::dataPath("screenshot.jpg");
}

// Gives an empty string when the file cannot be opened, since the iterator of a failed stream is
// at its end from the start.
std::string bytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// What a phone's scanner would read in the saved picture.
std::string scanScreenshot() {
    const auto picture = engine::Image::decode(bytesOf(screenshotPath()));
    // Failures come back as words instead of a link, so the comparison in the caller fails and
    // prints the reason.
    if (!picture) return "no picture";
    std::vector<std::uint8_t> gray;
    // Keeps the green byte alone as the brightness: 0xff00ff00 shifted by 8 ends in 0xff, which
    // gives 255. One channel is enough to tell the dark squares of a code from the light ones.
    for (const std::uint32_t pixel : picture->pixels) gray.push_back(pixel >> 8 & 0xff);

    // Y800 is one byte of gray per pixel. ZBar reads the buffer in place, so gray has to outlive
    // the scan.
    zbar::Image image(picture->width, picture->height, "Y800", gray.data(), gray.size());
    zbar::ImageScanner scanner;
    // The order matters: ZBAR_NONE addresses all kinds of code, so they are switched off first and
    // QR is switched on again after. The other way round nothing would be read.
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    // The scan gives the number of codes found, 0 for none and a negative number for an error, so
    // both of the latter end as "no code".
    return scanner.scan(image) > 0 ? image.symbol_begin()->get_data() : "no code";
}

struct Share : ResultFixture {
    // Asks for exactly one such call, so a share sent twice fails as surely as one never sent.
    bool hostGot(const std::string& call) const { return std::ranges::count(game.host().calls(), call) == 1; }
    bool isPictureUp() const { return !game.shown<ShareImageLayer>().empty(); }
    // The link ends in the time at which it was made.
    static void expectResultLinkInPicture() {
        // Cuts the link before "timestamp=". Without that text find gives npos and the string
        // stays whole, so "no code" still differs from a real link.
        const auto timeless = [](const std::string& link) { return link.substr(0, link.find("timestamp=")); };
        EXPECT_EQ(timeless(scanScreenshot()), timeless(app->onlineParams->getDynamicRedirectLink("resultshare")));
    }

    ShareLayer& share = *ShareLayer::getInstance();
    Heard<bool> outcomes{EVT_RESULT_SHARE_REWARD};
    std::vector<ShareShot> shots;
    const ShotCallback noteShot = [this](ShareShot shot) { shots.push_back(shot); };
};

TEST_F(Share, ChangShaPictureHasTheSloganAndACodeButNoButtons) {
    show(make<CSResultLayer>(true, samples::changShaWin()));
    // Noted while the button is still on the screen. The same coordinates are then looked up in
    // the saved picture, 90 to the left of the button's middle.
    const Vec2 onButton = game.find("再来一局")->getWorldBox().center() - Vec2{90, 0};
    game.tap("分享战绩");
    game.expect("screenshot.jpg");
    expectResultLinkInPicture();

    const auto picture = engine::Image::decode(bytesOf(screenshotPath()));
    // A dark pixel where the button stood shows that the button was left out of the picture.
    EXPECT_LT(picture->colorAt(onButton.x, onButton.y).r, 40);
    // Looks along a stretch of one row for the brightest pixel, as a single probe could fall
    // between two strokes of the slogan.
    int brightest = 0;
    for (int x = 50; x < 300; ++x) brightest = std::max<int>(brightest, picture->colorAt(x, 60).g);
    EXPECT_GT(brightest, 150);
    // The slogan belongs to the saved picture; the live scene does not show it.
    EXPECT_FALSE(game.sees("谁是下一个麻神"));

    game.tap("朋友圈");
    // The outcome arrives as an event some time after the tap, so the checks below have to wait
    // for it.
    game.waitUntil([&] { return !outcomes.all.empty(); }, "the host's report");
    EXPECT_TRUE(hostGot("countEvent click_sharerecord"));
    EXPECT_TRUE(hostGot("shareImage 1 " + screenshotPath()));
    EXPECT_EQ(outcomes.all, std::vector{true});
    EXPECT_FALSE(isPictureUp());
    EXPECT_TRUE(game.sees("再来一局"));
}

TEST_F(Share, PosterFlashesThenOffersThreePlatforms) {
    show(make<ResultBriefLayer>(samples::finish(samples::fourPlayerWin()), PLAY_TYPE::RoreDi, true, false));
    // Set before anything is shared, so that the host reports a failure for the platform tapped
    // below.
    game.host().setSharesSucceed(false);
    game.tap("分享战绩");
    // Straight after the tap the preview is not up yet; two seconds later it is, with its
    // platforms.
    EXPECT_FALSE(game.sees("screenshot.jpg"));
    game.wait(2);
    expectAll({"screenshot.jpg", "朋友圈", "QQ空间", "微博"});
    expectResultLinkInPicture();

    game.tap("微博");
    game.expect("哎呀，分享失败了，请您重新分享吧");
    EXPECT_EQ(outcomes.all, std::vector{false});
}

// The poster's pictures and the preview's are decoded off the game's thread, and the preview shows whole.
TEST_F(Share, PosterAndPreviewPicturesAreNotDecodedOnTheGamesThread) {
    show(make<ResultBriefLayer>(samples::finish(samples::fourPlayerWin()), PLAY_TYPE::RoreDi, true, false));
    // Gives the result layer time to load its own pictures, so that they do not fall into the
    // count.
    game.wait(0.5);
    // At a table the player's own face is kept already.
    auto& cache = *engine::ImageCache::getInstance();
    cache.find(config::getFaceInfoByAvatarName(model<UserModel>().getMyDisplayedInfo().avatar).filename);
    // The reference follows the cache's counts as they change, while decodedBefore is a copy from
    // before the tap.
    const auto& counts = cache.counts();
    const int decodedBefore = counts.decodedOnUse;
    game.tap("分享战绩");
    game.expect("screenshot.jpg");
    expectAll({"朋友圈", "QQ空间", "微博"});
    EXPECT_EQ(counts.decodedOnUse, decodedBefore) << counts.lastDecodedOnUse;
}

// Held down, a platform button of the preview greys and fades its name alone; one of the picker darkens whole.
TEST_F(Share, AHeldPlatformButtonOfThePreviewGreysItsNameAlone) {
    struct Held {
        bool iconDarkens;
        Color name;
        int nameOpacity;
    };
    // Presses the icon at its middle for one frame and compares that pixel before and during the
    // touch. The caption's colour and opacity are read while the touch is still down.
    const auto hold = [&](const std::string& icon, const std::string& name) {
        game.expect(icon);
        game.wait(1);
        const Vec2 middle = game.find(icon)->getWorldBox().center();
        const Color before = game.picture()->colorAt(middle.x, middle.y);
        auto& input = engine::Stage::getInstance()->input();
        input.touchBegan(middle);
        game.step();
        const Color during = game.picture()->colorAt(middle.x, middle.y);
        const auto* caption = game.find(name);
        const Held held{during != before, caption->getColor(), caption->getOpacity()};
        // Cancelled and not ended, so the press does not count as a tap that would start a share.
        input.touchCancelled();
        return held;
    };

    share.showScreenshotShare({QQ_ZONE}, ShareImage::DEFAULT_VIEW, nullptr, {});
    const Held previewed = hold("icon/share/qzone.png", "QQ空间");
    EXPECT_FALSE(previewed.iconDarkens);
    EXPECT_EQ(previewed.name, (Color{166, 166, 166}));
    EXPECT_EQ(previewed.nameOpacity, 153);
    game.back();

    share.showContentShare({QQ_FRIEND}, SocialPageCategory::Common, "title", "text", "link");
    const Held picked = hold("icon/share/qq.png", "QQ好友");
    EXPECT_TRUE(picked.iconDarkens);
    EXPECT_EQ(picked.name, Colors::Black);
    EXPECT_EQ(picked.nameOpacity, 153);
}

TEST_F(Share, TournamentAndTwoPlayerCodesAreReadableToo) {
    share.showScreenshotShare({QQ_ZONE}, ShareImage::COMPETE_RESULT_VIEW, make<Layer>(), {});
    game.expect("screenshot.jpg");
    expectResultLinkInPicture();
    game.back();
    // Both pictures go to the same path. With the first one removed, the second scan cannot pass
    // by reading what the first share left there.
    std::remove(screenshotPath().c_str());
    share.showShareGBER({QQ_ZONE}, nullptr, {});
    game.expect("screenshot.jpg");
    expectResultLinkInPicture();
}

TEST_F(Share, PageGoesToThePickedPlatformAndATapOutsideGivesUp) {
    const auto offer = [&] {
        share.showContentShare({WECHAT_SESSION, QQ_FRIEND}, SocialPageCategory::Common, "title", "text", "link");
    };
    offer();
    game.wait(0.5);
    // A tap at this point leaves the picker open, whereas the one at 640, 500 closes it.
    game.tap(Vec2{1200, 100});
    game.wait(0.5);
    EXPECT_TRUE(game.sees("分享到"));
    game.tap(Vec2{640, 500});
    game.expectGone("分享到");

    offer();
    game.tap("QQ好友");
    game.expectGone("分享到");
    EXPECT_TRUE(hostGot("sharePage 2 0 title|text|link"));
}

TEST_F(Share, TargetIsHeldUntilTheShareEndsOrIsGivenUp) {
    struct Target : Layer {
        // Only the target owns this value, so a weak pointer to it expires exactly when the target
        // is destroyed.
        std::shared_ptr<int> life = std::make_shared<int>();
    };
    const auto offer = [&] {
        const auto target = make<Target>();
        share.showCaptureViewShare({QQ_FRIEND}, ShareImage::INVITE_VIEW, target, noteShot);
        // The local pointer to the target ends with the lambda, so from then on the target lives
        // only as long as the sharing code holds it.
        return std::weak_ptr{target->life};
    };

    const auto givenUp = offer();
    game.back();
    game.wait(0.5);
    EXPECT_TRUE(givenUp.expired());

    const auto shared = offer();
    game.tap("QQ好友");
    game.wait(0.5);
    // Half a second after the tap the share still needs its target; a second later it has let go.
    EXPECT_FALSE(shared.expired());
    game.wait(1);
    EXPECT_TRUE(shared.expired());
    // The list covers both offers, yet holds one pair: the offer that was given up took no shot.
    EXPECT_EQ(shots, (std::vector{SHOT_BEFORE, SHOT_AFTER}));
    EXPECT_TRUE(hostGot("shareImage 2 " + screenshotPath()));
}

TEST_F(Share, CallerGetsItsButtonsBackOnEveryWayOut) {
    share.showScreenshotShare({QQ_ZONE}, ShareImage::DEFAULT_VIEW, nullptr, noteShot);
    game.back();
    // Long enough for a late picture to appear, which must not happen once the preview was closed.
    game.wait(2);
    EXPECT_FALSE(isPictureUp());

    // A target without a size gives no picture.
    share.showScreenshotShare({QQ_ZONE}, ShareImage::DEFAULT_VIEW, make<Node>(), noteShot);
    EXPECT_FALSE(isPictureUp());
    // One pair for the preview that was closed and one for the target without a size. A caller
    // that hides its buttons at SHOT_BEFORE relies on SHOT_AFTER coming in both cases.
    EXPECT_EQ(shots, (std::vector{SHOT_BEFORE, SHOT_AFTER, SHOT_BEFORE, SHOT_AFTER}));
}

TEST_F(Share, LinkPictureIsPreviewedUnlessBrokenOrClosed) {
    const std::string path = engine::Files::dataPath("red.png");
    ASSERT_TRUE(engine::renderToImage(*make<ColorLayer>(Colors::Red), {40, 40})->save(path));
    const std::string picture = util::base64::encode(bytesOf(path));
    // The returned reference keeps the layer alive after it leaves the scene, so isRunning can
    // still be asked.
    const auto open = [](const std::string& image) {
        return RefPtr{runningScene()->add(make<ShareLinkLayer>(QYSHAREITEM{.image = image}))};
    };

    // Removed in the same frame in which it was added, before its picture can be offered; the
    // check two seconds later covers this layer and the broken one together.
    open(picture)->removeFromParent();
    const auto broken = open("bm90IGEgcGljdHVyZQ==");
    game.wait(2);
    EXPECT_FALSE(isPictureUp());
    game.tap(Vec2{100, 100});
    EXPECT_FALSE(broken->isRunning());

    const auto layer = open(picture);
    game.wait(3);
    EXPECT_FALSE(layer->isRunning());
    expectAll({"微信朋友", "朋友圈", "QQ好友", "QQ空间", "微博"});
    // The threshold stays well below 255 because JPEG does not keep colours exactly.
    EXPECT_GT(engine::Image::decode(bytesOf(screenshotPath()))->colorAt(640, 360).r, 200);
}

// A link's picture larger than the window shows fitted within it, read whole within four screens of pixels.
TEST_F(Share, ALinkPictureLargerThanTheWindowShowsFittedWithinIt) {
    const Size window = windowSize();
    // Twice the window's width, so the fitting scale is one half and the height of 90 shows as 45.
    engine::Image wide(static_cast<int>(window.width) * 2, 90);
    engine::fillPixels(wide.pixels.data(), wide.pixels.size(), 0xff00ff00);
    const RefPtr layer{runningScene()->add(make<ShareLinkLayer>(
        QYSHAREITEM{.image = util::base64::encode(wide.encode(engine::Image::Format::Png).value())}))};
    game.waitUntil([&] { return pictureOf(*layer) != nullptr; }, "the picture");
    const engine::ImagePtr image = pictureOf(*layer);
    // Searches the tree depth first for the sprite that shows this very image, compared by
    // pointer. It is a std::function because a lambda cannot call itself by its own name.
    const std::function<const Node*(const Node&)> showing = [&](const Node& node) -> const Node* {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && sprite->getFrame().image == image) return sprite;
        for (const auto& child : node.getChildren()) {
            if (const Node* found = showing(*child)) return found;
        }
        return nullptr;
    };
    const Node* picture = showing(*layer);
    ASSERT_NE(picture, nullptr);
    // The image keeps its full width; the fitting is done by the sprite's scale.
    EXPECT_EQ(image->width, window.width * 2);
    EXPECT_FLOAT_EQ(picture->getWidth() * picture->getScaleX(), window.width);
    EXPECT_FLOAT_EQ(picture->getHeight() * picture->getScaleY(), 45);
}

// A link's picture came from outside: while every picture worker is held, the game's thread makes no pixel of it, and
// the layer shows its empty holder. Once the workers have decoded it, it shows and is offered for sharing.
TEST_F(Share, LinkPictureIsDecodedOffTheGamesThread) {
    const std::string path = engine::Files::dataPath("green.png");
    ASSERT_TRUE(engine::renderToImage(*make<ColorLayer>(Colors::Green), {40, 40})->save(path));
    auto& cache = *engine::ImageCache::getInstance();
    // This has to equal the number of workers that the cache runs: with fewer jobs a free worker
    // could decode the picture, with more the wait below would not end. For 12 hardware threads it
    // gives 4, and for an unknown count, reported as 0, it gives 1.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    std::atomic<unsigned> waiting = 0;
    std::atomic<bool> isReleased = false;
    for (unsigned i = 0; i < workers; ++i) {
        // The job holds references to the test's locals, so the workers must be released before
        // the test returns.
        cache.runOnWorker([&] {
            ++waiting;
            while (!isReleased) std::this_thread::yield();
        });
    }
    while (waiting < workers) std::this_thread::yield();

    const RefPtr layer{
        runningScene()->add(make<ShareLinkLayer>(QYSHAREITEM{.image = util::base64::encode(bytesOf(path))}))};
    // Steps the main queue and the cache by hand, which gives the game's thread three chances to
    // decode the picture itself.
    for (int frame = 0; frame < 3; ++frame) {
        engine::MainQueue::run();
        cache.decodeWaiting();
    }
    // An EXPECT and not an ASSERT, because a failure here must still reach the line that releases
    // the workers.
    EXPECT_EQ(pictureOf(*layer), nullptr);
    isReleased = true;
    game.wait(3);
    expectAll({"微信朋友", "朋友圈", "QQ好友", "QQ空间", "微博"});
    EXPECT_GT(engine::Image::decode(bytesOf(screenshotPath()))->colorAt(640, 360).g, 200);
}

}  // namespace
