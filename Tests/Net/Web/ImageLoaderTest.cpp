#include "Net/Web/ImageLoader.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Services/Files.h"
#include "Engine/Widgets/ScrollView.h"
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

std::string flatPng(int width, int height) {
    engine::Image flat(width, height);
    engine::fillPixels(flat.pixels.data(), flat.pixels.size(), 0xff336699);
    return flat.encode(engine::Image::Format::Png).value_or("");
}

std::string flatPng(engine::Size size) {
    return flatPng(static_cast<int>(size.width), static_cast<int>(size.height));
}

// The pixels of each picture that holdTheBudget() holds.
constexpr std::size_t kHeldPixels = 300 * 300;

// Downloaded pictures, shown, that fill their budget: what room they leave is too little for another of them.
std::vector<engine::ImagePtr> holdTheBudget() {
    auto* cache = engine::ImageCache::getInstance();
    const std::string png = flatPng(300, 300);
    std::vector<engine::ImagePtr> held;
    for (int index = 0; index < 200; ++index) {
        const std::string file = Files::dataPath("cache/held" + std::to_string(index) + ".png");
        EXPECT_TRUE(Files::write(file, png));
        auto image = cache->find(file);
        if (!image) break;
        held.push_back(std::move(image));
    }
    EXPECT_LT(held.size(), 200u);
    return held;
}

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

// A picture shows at its own size, however few of its pixels the screen needs decoded: one of more than four screens
// of pixels, wider and higher than the window, is as large as it is, and so are its drawn pixels, stretched over it.
TEST_F(ImageLoaderTest, APictureShowsAtItsOwnSizeHoweverFewPixelsAreDecoded) {
    const engine::Size window = engine::windowSize();
    const engine::Size own{window.width * 3, window.height * 2};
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
        for (const float y : {2.0f, own.height - 3}) {
            EXPECT_EQ(drawn->colorAt(static_cast<int>(x), static_cast<int>(y)), flat) << x << ", " << y;
        }
    }
    EXPECT_EQ(shown, 1);
}

// While the downloaded pictures that show fill their budget, a further one leaves its placeholder and sends no finish
// event, and its file stays. As soon as those that show let go of theirs, it shows, from the cache, in the container
// that still waits for it, and not in one that has asked for another picture since.
TEST_F(ImageLoaderTest, APictureThatFindsNoRoomShowsOnceThereIsSome) {
    // Smaller than the poster, so that what room they leave is too little for it.
    auto held = holdTheBudget();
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

// What a folder's files took at the most at any moment while it was watched, as the kernel tells of each change in
// order: a file counts at its final size from the moment it is made, and a file moved over another replaces it.
class FolderPeak {
public:
    explicit FolderPeak(const std::string& folder) : m_folder(folder), m_watch(inotify_init1(IN_NONBLOCK)) {
        EXPECT_GE(m_watch, 0);
        EXPECT_GE(inotify_add_watch(m_watch, folder.c_str(), IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO), 0);
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            m_sizes[file.path().filename().string()] = file.file_size();
        }
    }
    ~FolderPeak() { close(m_watch); }

    std::uintmax_t bytes() {
        struct Change {
            std::uint32_t mask, cookie;
            std::string name;
        };
        std::vector<Change> changes;
        alignas(inotify_event) char buffer[1 << 16];
        for (ssize_t length; (length = read(m_watch, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                EXPECT_FALSE(event->mask & IN_Q_OVERFLOW);
                changes.push_back({event->mask, event->cookie, event->len ? event->name : ""});
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        // Where each file made goes in the end, following its moves.
        const auto finalSize = [&](std::size_t made) {
            std::string name = changes[made].name;
            for (std::size_t later = made + 1; later < changes.size(); ++later) {
                const Change& change = changes[later];
                if (change.name != name || !(change.mask & (IN_MOVED_FROM | IN_DELETE))) continue;
                if (change.mask & IN_DELETE) return std::uintmax_t{0};
                const auto to = std::find_if(
                    changes.begin() + static_cast<std::ptrdiff_t>(later), changes.end(),
                    [&](const Change& next) { return next.mask & IN_MOVED_TO && next.cookie == change.cookie; });
                if (to == changes.end()) return std::uintmax_t{0};
                name = to->name;
                later = static_cast<std::size_t>(to - changes.begin());
            }
            std::error_code gone;
            const auto size = std::filesystem::file_size(m_folder + "/" + name, gone);
            return gone ? std::uintmax_t{0} : size;
        };
        std::map<std::uint32_t, std::uintmax_t> moving;
        const auto total = [this] {
            std::uintmax_t sum = 0;
            for (const auto& [name, size] : m_sizes) sum += size;
            return sum;
        };
        std::uintmax_t most = total();
        for (std::size_t at = 0; at < changes.size(); ++at) {
            const Change& change = changes[at];
            if (change.mask & IN_CREATE) m_sizes[change.name] = finalSize(at);
            if (change.mask & IN_MOVED_FROM) moving[change.cookie] = m_sizes[change.name];
            if (change.mask & (IN_MOVED_FROM | IN_DELETE)) m_sizes.erase(change.name);
            if (change.mask & IN_MOVED_TO) m_sizes[change.name] = moving[change.cookie];
            most = std::max(most, total());
        }
        return most;
    }

private:
    std::string m_folder;
    int m_watch;
    std::map<std::string, std::uintmax_t> m_sizes;
};

// A download into a full folder makes room for its file before it writes it, so that the folder is never past its
// bound, not even while the file is being written.
TEST_F(ImageLoaderTest, TheDownloadedPicturesFilesStayWithinTheirBoundWhileOneIsSaved) {
    namespace fs = std::filesystem;
    constexpr int kPlanted = 4;
    constexpr std::uintmax_t kEach = ImageLoader::kMostCachedBytes / kPlanted;
    const auto poster = *Files::read("sandbox/hall_duel.png");
    for (int index = 0; index < kPlanted; ++index) {
        const std::string path = ImageLoader::getCachePath("http://127.0.0.1:1/full" + std::to_string(index) + ".png");
        ASSERT_TRUE(Files::write(path, poster));
        fs::resize_file(path, kEach);
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(kPlanted - index));
    }
    FolderPeak peak(Files::dataPath("cache"));
    load(second, kPoster);
    finishDownloads();
    EXPECT_EQ(pictureIn(second)->getWidth(), kPosterWidth);
    EXPECT_LE(peak.bytes(), ImageLoader::kMostCachedBytes);
}

// Several containers that wait for room are served in the order they came: room for one picture shows the first one's.
TEST_F(ImageLoaderTest, WaitsForRoomAreServedInTheOrderTheyCame) {
    const engine::Size side{400, 400};
    // Two held pictures let go of make room for one of them, and not for both.
    static_assert(2 * kHeldPixels >= 400 * 400 && 3 * kHeldPixels <= 2 * 400 * 400);
    server().always("/a.png", Reply::body(flatPng(side)));
    server().always("/b.png", Reply::body(flatPng(side)));
    auto held = holdTheBudget();
    load(first, "/a.png");
    load(second, "/b.png");
    const std::string a = ImageLoader::getCachePath(server().url("/a.png"));
    const std::string b = ImageLoader::getCachePath(server().url("/b.png"));
    runUntil([&] { return Files::exists(a) && Files::exists(b); });
    int frames = 0;
    runUntil([&] { return ++frames > 5; });
    ASSERT_EQ(pictureIn(second)->getCaption(), kPlaceholder);

    held.resize(held.size() - 2);
    runUntil([&] { return pictureIn(first)->getCaption() == a; });
    frames = 0;
    runUntil([&] { return ++frames > 3; });
    EXPECT_EQ(pictureIn(second)->getCaption(), kPlaceholder);
    held.clear();
    runUntil([&] { return pictureIn(second)->getCaption() == b; });
    EXPECT_EQ(shown, 2);
}

// A picture wider than the window, in a container of no size of its own, is decoded at the size that it is drawn at,
// as sharp as its own pixels where they are drawn one to one: the window bounds how much of it is seen, not how
// sharply. Where the room left is too little for that, it comes smaller, to that room, and shows at its own size all
// the same.
TEST_F(ImageLoaderTest, APictureWiderThanTheWindowIsDecodedAtTheSizeItIsDrawnAt) {
    const engine::Size window = engine::windowSize();
    const engine::Size own{window.width * 2, window.height};
    server().always("/wide.png", Reply::body(flatPng(own)));
    server().always("/short.png", Reply::body(flatPng(own)));
    const auto imageIn = [](const Node* container) {
        return dynamic_cast<const engine::Sprite&>(*pictureIn(container)).getFrame().image;
    };
    load(first, "/wide.png");
    runUntil([&] { return shown == 1 && imageIn(first)->isDecoded(); });
    EXPECT_EQ(imageIn(first)->size(), own);
    EXPECT_EQ(pictureIn(first)->getSize(), own);

    const auto least = static_cast<std::size_t>(window.width * window.height / 2);
    const std::size_t freed = (least + kHeldPixels - 1) / kHeldPixels;
    auto held = holdTheBudget();
    held.resize(held.size() - freed);
    load(second, "/short.png");
    runUntil([&] { return shown == 2 && imageIn(second)->isDecoded(); });
    EXPECT_GE(imageIn(second)->width, window.width);
    EXPECT_LT(imageIn(second)->width, own.width);
    EXPECT_EQ(pictureIn(second)->getSize(), own);
}

// A downloaded picture is decoded for what of it shows, at the scale that it is drawn at in the window's pixels, never
// above its own pixels: the part that a container's box holds where the picture covers that box, or the width of a view
// that it scrolls in with the whole height, whatever its own size; a picture that overruns a box that it does not cover
// is decoded whole. It is laid out at its own size all the same, the part at its place. Shown larger later, it is
// decoded again for that, and what shows stays until the larger one has come.
TEST_F(ImageLoaderTest, APictureIsDecodedForWhatOfItShows) {
    const engine::Size own{1000, 2000};
    server().always("/large.png", Reply::body(flatPng(own)));
    server().always("/scrolled.png", Reply::body(flatPng(own)));
    server().always("/overrun.png", Reply::body(flatPng(own)));
    const auto box = make<Node>(engine::Size{100, 150});
    engine::runningScene()->add(box, {.scale = 0.5f});
    const auto view = make<engine::ScrollView>(engine::Size{300, 200});
    engine::runningScene()->add(view);
    Node* scrolled = view->content()->add(make<Node>());
    const auto overrun = make<Node>(engine::Size{100, 150});
    engine::runningScene()->add(overrun);
    ImageLoader::getInstance()->loadImage(box, server().url("/large.png"), engine::Anchor::BottomLeft, kPlaceholder,
                                          std::string(kShown.name));
    load(scrolled, "/scrolled.png");
    load(overrun, "/overrun.png");
    const auto spriteIn = [](const Node* container) -> const engine::Sprite& {
        return dynamic_cast<const engine::Sprite&>(*pictureIn(container));
    };
    const auto isDecoded = [&](const Node* container) { return spriteIn(container).getFrame().image->isDecoded(); };
    runUntil([&] { return shown == 3 && isDecoded(box) && isDecoded(scrolled) && isDecoded(overrun); });
    EXPECT_EQ(spriteIn(box).getFrame().image->size(), engine::Size(50, 75));
    EXPECT_EQ(spriteIn(scrolled).getFrame().image->size(), engine::Size(300, 2000));
    EXPECT_EQ(spriteIn(overrun).getFrame().image->size(), own);
    EXPECT_EQ(pictureIn(box)->getSize(), own);
    EXPECT_EQ(pictureIn(scrolled)->getSize(), own);
    // The part shows where it lies in the picture: the box's, at the bottom left.
    const engine::Rect drawn = pictureIn(box)->getWorldBox();
    const engine::Rect frame = box->getWorldBox();
    EXPECT_EQ(engine::Vec2(drawn.x, drawn.y), engine::Vec2(frame.x, frame.y));

    box->setScale(2);
    bool isEverEmpty = false;
    runUntil([&] {
        isEverEmpty = isEverEmpty || !isDecoded(box);
        return spriteIn(box).getFrame().image->width == 100;
    });
    EXPECT_FALSE(isEverEmpty);
    EXPECT_EQ(spriteIn(box).getFrame().image->size(), engine::Size(100, 150));
    EXPECT_EQ(pictureIn(box)->getSize(), own);
    box->removeFromParent();
    view->removeFromParent();
    overrun->removeFromParent();
}

// A downloaded picture that a page above hides whole gives its pixels back when the page's own picture finds no room,
// and shows its placeholder meanwhile, and the page's picture shows; one that the page leaves partly seen keeps them.
// Once the page has gone, the picture below takes its pixels again, decoded anew, at the size it showed at.
TEST_F(ImageLoaderTest, APictureThatAPageHidesGivesItsPixelsBackToThePagesPicture) {
    const engine::Size window = engine::windowSize();
    server().always("/hall.png", Reply::body(flatPng(window)));
    server().always("/page.png", Reply::body(flatPng(300, 300)));
    engine::runningScene()->add(first, {.at = {0, window.height}});
    load(first, "/hall.png");
    const auto hallPicture = [&]() -> const engine::SpriteFrame& {
        return dynamic_cast<const engine::Sprite&>(*pictureIn(first)).getFrame();
    };
    runUntil([&] { return shown == 1 && hallPicture().image->isDecoded(); });
    auto held = holdTheBudget();

    const auto page = make<Node>(engine::Size{window.width / 2, window.height});
    page->setHidesWhatLiesBelow(Node::Hides::ItsBox);
    engine::runningScene()->add(page);
    page->add(second);
    load(second, "/page.png");
    const std::string path = ImageLoader::getCachePath(server().url("/page.png"));
    runUntil([&] { return Files::exists(path); });
    int frames = 0;
    runUntil([&] { return ++frames > 5; });
    EXPECT_EQ(pictureIn(second)->getCaption(), kPlaceholder);
    EXPECT_TRUE(hallPicture());

    page->setSize(window);
    runUntil([&] { return pictureIn(second)->getCaption() == path; });
    EXPECT_EQ(pictureIn(first)->getCaption(), kPlaceholder);
    EXPECT_EQ(shown, 2);

    // The box below is never empty: its placeholder shows until the picture, decoded anew, has come.
    page->removeFromParent();
    held.clear();
    const std::string hall = ImageLoader::getCachePath(server().url("/hall.png"));
    bool isEverEmpty = false;
    runUntil([&] {
        isEverEmpty = isEverEmpty || !hallPicture() || !hallPicture().image->isDecoded();
        return pictureIn(first)->getCaption() == hall;
    });
    EXPECT_FALSE(isEverEmpty);
    EXPECT_EQ(pictureIn(first)->getSize(), window);
    first->removeFromParent();
}

// A downloaded picture is decoded once, by what shows it, which also tells whether it makes a picture: a reply whose
// header reads but whose rest does not decode leaves its placeholder, is removed from the folder, and is fetched again
// the next time.
TEST_F(ImageLoaderTest, ADownloadedPictureIsDecodedOnceByWhatShowsIt) {
    const auto poster = *Files::read("sandbox/hall_duel.png");
    server().always("/broken.png", Reply::body(poster.substr(0, poster.size() / 2)));
    const std::string broken = ImageLoader::getCachePath(server().url("/broken.png"));
    const engine::ImagePtr placeholder = engine::ImageCache::getInstance()->find(kPlaceholder);
    engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10));
    const std::uint64_t before = engine::Image::decodesSoFar();
    load(first, kPoster);
    load(second, "/broken.png");
    finishDownloads();
    // The poster's, the broken one's and the last one's that finishDownloads() waits for.
    EXPECT_EQ(engine::Image::decodesSoFar() - before, 3u);
    EXPECT_EQ(pictureIn(first)->getWidth(), kPosterWidth);
    EXPECT_EQ(pictureIn(second)->getCaption(), kPlaceholder);
    EXPECT_FALSE(Files::exists(broken));
    EXPECT_EQ(shown, 1);

    load(second, "/broken.png");
    finishDownloads();
    EXPECT_EQ(server().count("/broken.png"), 2u);
}

// The pictures of a game that has ended are not kept when their download ends after it.
TEST_F(ImageLoaderTest, ADownloadWhoseAskersHaveAllGoneIsNotKept) {
    {
        ImageLoads loads;
        ASSERT_TRUE(loads.loadImage(first, server().url(kPoster), {}, kPlaceholder, std::string(kShown.name)));
    }
    finishDownloads();
    EXPECT_EQ(server().count(kPoster), 1u);
    EXPECT_FALSE(Files::exists(ImageLoader::getCachePath(server().url(kPoster))));
    EXPECT_EQ(pictureIn(first)->getCaption(), kPlaceholder);
    EXPECT_EQ(shown, 0);
}

}  // namespace
