#include "Net/Web/ImageLoader.h"

#include <filesystem>

#include "Engine/Graphics/ImageCache.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Services/Files.h"
#include "Tests/Net/Web/WebFixture.h"

using engine::Files;
using engine::Node;

namespace {

constexpr Event<> kShown{"NTF_TEST_PICTURE_SHOWN"};
constexpr auto kPlaceholder = "face/face0.png";
constexpr auto kPoster = "/res/sandbox/hall_duel.png";
constexpr auto kIcon = "/res/sandbox/goods_gift.png";
constexpr float kPosterWidth = 260;
constexpr float kIconWidth = 130;

class ImageLoaderTest : public WebFixture, public EventWrapper {
protected:
    ImageLoaderTest() {
        addEventListener(kShown, [this] { ++shown; });
    }

    void loadUrl(Node* container, const std::string& url) {
        ImageLoader::getInstance()->loadImage(container, url, {0, 1}, kPlaceholder, std::string(kShown.name));
    }
    void load(Node* container, const std::string& path) { loadUrl(container, server().url(path)); }

    // Downloads run in order, so all earlier ones have ended once a further picture shows.
    void finishDownloads() {
        const auto last = make<Node>();
        const std::string url = server().url("/res/face/face1.png?n=" + std::to_string(++m_lastMarker));
        ImageLoader::getInstance()->loadImage(last, url, {});
        runUntil([&] { return last->getChildCount() == 1; });
    }

    static RefPtr<Node> pictureIn(const Node* container) {
        EXPECT_EQ(container->getChildCount(), 1);
        return container->getChildren().at(0);
    }

    RefPtr<Node> first = make<Node>();
    RefPtr<Node> second = make<Node>();
    int shown = 0;

private:
    int m_lastMarker = 0;
};

TEST_F(ImageLoaderTest, OneDownloadServesEverybodyAndThenTheCacheDoes) {
    load(first, kPoster);
    load(second, kPoster);
    EXPECT_EQ(pictureIn(first)->getCaption(), kPlaceholder);
    const auto& counts = engine::ImageCache::getInstance()->counts();
    const int decodedOnUse = counts.decodedOnUse;
    finishDownloads();
    EXPECT_EQ(counts.decodedOnUse, decodedOnUse) << counts.lastDecodedOnUse;
    EXPECT_EQ(pictureIn(first)->getWidth(), kPosterWidth);
    EXPECT_EQ(pictureIn(second)->getAnchor(), engine::Vec2(0, 1));
    EXPECT_EQ(shown, 2);

    engine::ImageCache::getInstance()->remove(ImageLoader::getCachePath(server().url(kPoster)));
    const auto later = make<Node>();
    load(later, kPoster);
    EXPECT_EQ(pictureIn(later)->getWidth(), kPosterWidth);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(server().count(kPoster), 1u);
    EXPECT_EQ(std::filesystem::status(Files::dataPath("cache")).permissions(), std::filesystem::perms::owner_all);
    EXPECT_EQ(ImageLoader::getCachePath("http://127.0.0.1/a.png"),
              Files::dataPath("cache/8d7be944aec2c03b8b0616fecfb90ac4.png"));
}

TEST_F(ImageLoaderTest, AContainerGetsOnlyItsLatestPicture) {
    load(second, kIcon);
    finishDownloads();
    load(first, kPoster);
    load(first, kIcon);
    load(second, kPoster);
    loadUrl(second, "");
    finishDownloads();
    EXPECT_EQ(pictureIn(first)->getWidth(), kIconWidth);
    EXPECT_EQ(pictureIn(second)->getCaption(), kPlaceholder);
}

TEST_F(ImageLoaderTest, ThePictureIsKnownByItsContentAndABadCacheFileIsReplaced) {
    server().always("/face.php", Reply::body(*Files::read("sandbox/goods_gift.png")));
    Files::write(ImageLoader::getCachePath(server().url("/face.php")), "half a picture");
    load(first, "/face.php");
    finishDownloads();
    EXPECT_EQ(pictureIn(first)->getWidth(), kIconWidth);
}

// A cached file larger than any reply that may bring a picture was put there by someone else: it is removed unread,
// however well it begins, and the picture is downloaded again.
TEST_F(ImageLoaderTest, ACachedFileLargerThanAnyReplyIsReplaced) {
    const std::string path = ImageLoader::getCachePath(server().url(kPoster));
    const auto poster = *Files::read("sandbox/hall_duel.png");
    ASSERT_TRUE(Files::write(path, poster));
    std::filesystem::resize_file(path, engine::ImageCache::kLargestFileFromOutside + 1);
    load(first, kPoster);
    EXPECT_EQ(pictureIn(first)->getCaption(), kPlaceholder);
    finishDownloads();
    EXPECT_EQ(pictureIn(first)->getWidth(), kPosterWidth);
    EXPECT_EQ(server().count(kPoster), 1u);
    EXPECT_EQ(Files::read(path), poster);
}

TEST_F(ImageLoaderTest, AFailureLeavesThePlaceholderAndIsTriedAgainNextTime) {
    const std::string localFile = "file://" + *Files::find("sandbox/goods_gift.png");
    for (const Reply& reply : {Reply::status(404), Reply::body("<html>"), Reply::redirect(localFile)}) {
        server().script(kPoster, {reply});
        load(first, kPoster);
        finishDownloads();
        EXPECT_EQ(pictureIn(first)->getCaption(), kPlaceholder);
    }
    EXPECT_EQ(server().count(kPoster), 3u);

    Files::makeFolders(ImageLoader::getCachePath(server().url(kIcon)) + "/in the way");
    for (const std::string& url : {server().url(kIcon), localFile, server().url("/no-extension")}) {
        loadUrl(first, url);
        finishDownloads();
        EXPECT_EQ(pictureIn(first)->getCaption(), kPlaceholder) << url;
    }
    EXPECT_EQ(server().count("/no-extension"), 0u);
    EXPECT_EQ(shown, 0);
}

std::string flatPng(int width, int height) {
    engine::Image flat(width, height);
    engine::fillPixels(flat.pixels.data(), flat.pixels.size(), 0xff336699);
    return flat.encode(engine::Image::Format::Png).value_or("");
}

// A picture shows at its own size, however few of its pixels the screen needs decoded: one wider than the window is
// as wide as it is, and so are its drawn pixels, stretched over it.
TEST_F(ImageLoaderTest, APictureShowsAtItsOwnSizeHoweverFewPixelsAreDecoded) {
    const engine::Size window = engine::windowSize();
    const engine::Size own{window.width * 3, 90};
    server().always("/wide.png", Reply::body(flatPng(static_cast<int>(own.width), static_cast<int>(own.height))));
    load(first, "/wide.png");
    finishDownloads();
    const auto picture = pictureIn(first);
    const auto& frame = dynamic_cast<const engine::Sprite&>(*picture).getFrame();
    ASSERT_TRUE(frame.image->isDecoded());
    EXPECT_LT(frame.image->width, own.width);
    EXPECT_EQ(picture->getSize(), own);
    EXPECT_EQ(picture->getScaleX(), 1);
    picture->setAnchor({0, 0});
    const auto drawn = engine::renderToImage(*first, own);
    const engine::Color flat = engine::Image::decode(flatPng(1, 1))->colorAt(0, 0);
    for (const float x : {2.0f, own.width / 2, own.width - 3}) {
        EXPECT_EQ(drawn->colorAt(static_cast<int>(x), 45), flat) << x;
    }
    EXPECT_EQ(shown, 1);
}

// While the downloaded pictures that show fill their budget, a further one leaves its placeholder and sends no finish
// event, and its file stays. As soon as those that show let go of theirs, it shows, from the cache, in the container
// that still waits for it, and not in one that has asked for another picture since.
TEST_F(ImageLoaderTest, APictureThatFindsNoRoomShowsOnceThereIsSome) {
    auto* cache = engine::ImageCache::getInstance();
    // Smaller than the poster, so that what room they leave is too little for it.
    const std::string png = flatPng(300, 300);
    std::vector<engine::ImagePtr> held;
    for (int index = 0; index < 200; ++index) {
        const std::string file = Files::dataPath("cache/held" + std::to_string(index) + ".png");
        ASSERT_TRUE(Files::write(file, png));
        auto image = cache->find(file);
        if (!image) break;
        held.push_back(std::move(image));
    }
    ASSERT_LT(held.size(), 200u);
    load(first, kPoster);
    load(second, kPoster);
    const std::string path = ImageLoader::getCachePath(server().url(kPoster));
    runUntil([&] { return Files::exists(path); });
    int frames = 0;
    runUntil([&] { return ++frames > 5; });
    EXPECT_EQ(pictureIn(first)->getCaption(), kPlaceholder);
    EXPECT_EQ(shown, 0);

    loadUrl(second, "");
    held.clear();
    runUntil([&] { return pictureIn(first)->getCaption() == path; });
    EXPECT_EQ(pictureIn(first)->getWidth(), kPosterWidth);
    EXPECT_EQ(shown, 1);
    frames = 0;
    runUntil([&] { return ++frames > 3; });
    EXPECT_EQ(pictureIn(second)->getCaption(), kPlaceholder);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(server().count(kPoster), 1u);
}

}  // namespace
