#include "Net/Web/ImageLoader.h"

#include <filesystem>
#include <mutex>

#include "Engine/Core/Log.h"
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

// A picture larger than the window shows fitted within it, read whole within four screens of pixels; one that the
// window holds shows at its own size, as the others above do.
TEST_F(ImageLoaderTest, APictureLargerThanTheWindowShowsFittedWithinIt) {
    const engine::Size window = engine::windowSize();
    server().always("/wide.png", Reply::body(flatPng(static_cast<int>(window.width) * 2, 90)));
    load(first, "/wide.png");
    finishDownloads();
    const auto picture = pictureIn(first);
    const auto& frame = dynamic_cast<const engine::Sprite&>(*picture).getFrame();
    EXPECT_TRUE(frame.image->isDecoded());
    EXPECT_EQ(frame.image->width, window.width * 2);
    EXPECT_FLOAT_EQ(picture->getWidth() * picture->getScaleX(), window.width);
    EXPECT_FLOAT_EQ(picture->getHeight() * picture->getScaleY(), 45);
    EXPECT_EQ(shown, 1);
}

// While the downloaded pictures that show fill their budget, a further one leaves its placeholder and sends no finish
// event, and its file stays: once there is room it shows, from the cache.
TEST_F(ImageLoaderTest, APictureThatFindsNoRoomLeavesThePlaceholderUntilThereIsSome) {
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
    const std::string path = ImageLoader::getCachePath(server().url(kPoster));
    runUntil([&] { return Files::exists(path); });
    int frames = 0;
    runUntil([&] { return ++frames > 5; });
    EXPECT_EQ(pictureIn(first)->getCaption(), kPlaceholder);
    EXPECT_EQ(shown, 0);

    held.clear();
    load(first, kPoster);
    EXPECT_EQ(pictureIn(first)->getCaption(), path);
    EXPECT_EQ(pictureIn(first)->getWidth(), kPosterWidth);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(server().count(kPoster), 1u);
}

// The saver keeps a reply by the rule that the picture cache reads it by: a JPEG whose header lies past the first
// 256 KB, behind a camera's long segments, is not kept, and the log says why; a JPEG whose header comes within them is.
TEST_F(ImageLoaderTest, AReplyThatTheCacheWouldRefuseIsNotKept) {
    std::mutex guard;
    std::vector<std::string> lines;
    const auto before = engine::Log::setSink([&](std::string_view line) {
        const std::lock_guard lock(guard);
        lines.emplace_back(line);
    });
    const auto jpeg = *Files::read("bg/bg_offline.jpg");
    const std::string segment = std::string("\xff\xe1\xff\xff", 4) + std::string(0xffff - 2, 'x');
    const auto behind = [&](int segments) {
        std::string padded = jpeg.substr(0, 2);
        for (int i = 0; i < segments; ++i) padded += segment;
        return padded + jpeg.substr(2);
    };
    server().always("/late.jpg", Reply::body(behind(5)));
    server().always("/early.jpg", Reply::body(behind(3)));
    load(first, "/late.jpg");
    load(second, "/early.jpg");
    finishDownloads();
    engine::Log::setSink(before);

    EXPECT_EQ(pictureIn(first)->getCaption(), kPlaceholder);
    EXPECT_FALSE(Files::exists(ImageLoader::getCachePath(server().url("/late.jpg"))));
    EXPECT_EQ(pictureIn(second)->getWidth(), engine::Image::decode(jpeg)->width);
    EXPECT_EQ(shown, 1);
    EXPECT_THAT(lines, testing::Contains(testing::AllOf(testing::HasSubstr("refused picture"),
                                                        testing::HasSubstr(server().url("/late.jpg")),
                                                        testing::HasSubstr(engine::ImageCache::kNoHeader))));
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("no room"))));
}

// Each save keeps the downloaded pictures' files within their bound, removing the least recently shown first: a file
// shown from the cache counts as used then, however old it is.
TEST_F(ImageLoaderTest, TheDownloadedPicturesFilesStayWithinTheirBound) {
    namespace fs = std::filesystem;
    constexpr int kPlanted = 5;
    constexpr std::uintmax_t kEach = 15 << 20;
    static_assert(kPlanted * kEach > ImageLoader::kMostCachedBytes && 4 * kEach < ImageLoader::kMostCachedBytes);
    const auto poster = *Files::read("sandbox/hall_duel.png");
    std::vector<std::string> urls, paths;
    for (int index = 0; index < kPlanted; ++index) {
        urls.push_back("http://127.0.0.1:1/planted" + std::to_string(index) + ".png");
        paths.push_back(ImageLoader::getCachePath(urls.back()));
        ASSERT_TRUE(Files::write(paths.back(), poster));
        fs::resize_file(paths.back(), kEach);
        fs::last_write_time(paths.back(), fs::file_time_type::clock::now() - std::chrono::hours(kPlanted - index));
    }
    // The oldest is shown.
    loadUrl(first, urls[0]);
    ASSERT_EQ(pictureIn(first)->getCaption(), paths[0]);
    engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10));

    load(second, kPoster);
    finishDownloads();
    EXPECT_EQ(pictureIn(second)->getWidth(), kPosterWidth);
    std::vector<bool> left;
    for (const auto& path : paths) left.push_back(fs::exists(path));
    EXPECT_EQ(left, (std::vector<bool>{true, false, true, true, true}));
    EXPECT_TRUE(Files::exists(ImageLoader::getCachePath(server().url(kPoster))));
    std::uintmax_t total = 0;
    for (const auto& file : fs::directory_iterator(Files::dataPath("cache"))) total += file.file_size();
    EXPECT_LE(total, ImageLoader::kMostCachedBytes);
}

}  // namespace
