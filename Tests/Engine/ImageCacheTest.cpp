#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "Engine/Core/Faults.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Services/Files.h"
#include "Tests/Support/HeldWorkers.h"
#include "Tests/Support/ProgressiveJpeg.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

void finishBackgroundWork() {
    BackgroundWork::waitUntilIdle(10s);
    MainQueue::run();
}

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface surfaceOfFile(const std::string& bytes) {
    return {IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), true), SDL_FreeSurface};
}

// The pixels as the platform's own conversion and premultiplication give them.
Image::Pixels convertedBySdl(SDL_Surface* read) {
    const Surface argb(SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(argb->w) * argb->h);
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, pixels.data(), argb->w * 4);
    return {pixels.begin(), pixels.end()};
}

std::string savedPng(SDL_Surface* surface, const std::string& name) {
    const std::string path = Files::dataPath(name);
    EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    return Files::read(path).value_or("");
}

TEST(Image, DecodesEveryColourAndOpacityAsThePlatformConvertsThem) {
    // Every channel value at every opacity, the three channels told apart.
    const Surface grid(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    for (int alpha = 0; alpha < 256; ++alpha) {
        auto* row = reinterpret_cast<std::uint8_t*>(grid->pixels) + alpha * grid->pitch;
        for (int value = 0; value < 256; ++value) {
            const std::uint8_t rgba[]{static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value ^ 0x5a),
                                      static_cast<std::uint8_t>(255 - value), static_cast<std::uint8_t>(alpha)};
            std::memcpy(row + 4 * value, rgba, sizeof rgba);
        }
    }
    // With a photograph, which has no opacity of its own, and a font's sheet.
    for (const auto& bytes : {savedPng(grid.get(), "grid.png"), *Files::read("bg/bg_offline.jpg"),
                              *Files::read("fonts/common_fnt_9.png")}) {
        const ImagePtr image = Image::decode(bytes);
        ASSERT_NE(image, nullptr);
        const Surface read = surfaceOfFile(bytes);
        EXPECT_EQ(image->pixels, convertedBySdl(read.get())) << SDL_GetPixelFormatName(read->format->format);
    }
}

// A picture encoded in memory, as it is for sharing, holds the very bytes that the platform writes into a file.
TEST(Image, EncodesTheBytesThatThePlatformWritesToAFile) {
    const ImagePtr photo = Image::decode(*Files::read("bg/bg_offline.jpg"));
    ASSERT_NE(photo, nullptr);
    std::vector<std::uint8_t> rgba;
    for (const std::uint32_t pixel : photo->pixels) {
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                                 static_cast<std::uint8_t>(pixel), 255});
    }
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), photo->width, photo->height, 32,
                                                             photo->width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    const std::string png = Files::dataPath("by_platform.png"), jpeg = Files::dataPath("by_platform.jpg");
    ASSERT_EQ(IMG_SavePNG(surface.get(), png.c_str()), 0);
    ASSERT_EQ(IMG_SaveJPG(surface.get(), jpeg.c_str(), 92), 0);

    EXPECT_EQ(photo->encode(Image::Format::Png), Files::read(png));
    EXPECT_EQ(photo->encode(Image::Format::Jpeg), Files::read(jpeg));
    const std::string saved = Files::dataPath("saved/photo.jpeg");
    ASSERT_TRUE(photo->save(saved));
    EXPECT_EQ(Files::read(saved), Files::read(jpeg));
}

TEST(ImageCache, PicturesDecodedAheadAreTheSamePicturesAndAreNotDecodedAgainWhenShown) {
    auto& cache = *ImageCache::getInstance();
    const std::string kept = "logo/logo_big.png", photo = "bg/bg_offline.jpg", missing = "bg/no_such_picture.png";
    ASSERT_NE(cache.find(kept), nullptr);
    cache.decodeAhead(pictureList({kept, photo, missing, photo}));
    cache.decodeAhead(pictureList({photo}));
    finishBackgroundWork();
    EXPECT_EQ(cache.counts().decodedAhead, 0) << "the frame that orders them stores none";
    MainQueue::run();
    EXPECT_EQ(cache.counts().decodedAhead, 1) << "a picture kept or on its way is skipped";

    const ImagePtr ahead = cache.find(photo);
    const ImagePtr decoded = Image::decode(*Files::read(photo));
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->width, decoded->width);
    EXPECT_EQ(ahead->pixels, decoded->pixels);
    EXPECT_EQ(cache.counts().decodedOnUse, 1) << cache.counts().lastDecodedOnUse;

    // The missing one reports where it is shown, as if it had never been asked for ahead.
    EXPECT_FALSE(cache.require(missing).name.empty());
    EXPECT_THAT(Faults::take(), ElementsAre(HasSubstr("missing picture " + missing)));
    EXPECT_EQ(cache.counts().decodedOnUse, 1);
}

TEST(ImageCache, APictureShownBeforeItsDecodingAheadEndsIsKeptOnce) {
    auto& cache = *ImageCache::getInstance();
    const std::string photo = "bg/bg_offline.jpg";
    cache.decodeAhead(pictureList({photo}));
    const ImagePtr shown = cache.find(photo);
    finishBackgroundWork();
    EXPECT_EQ(cache.find(photo), shown);
}

// A screen's pictures that come back together are stored over several frames; one wanted before its turn is taken
// from those waiting, by a sprite as well as by a deferred one, and none is decoded a second time.
TEST(ImageCache, PicturesDecodedAheadAreStoredOverFramesAndOneWantedBeforeItsTurnIsNotDecodedAgain) {
    auto& cache = *ImageCache::getInstance();
    cache.removeUnused();
    std::vector<std::string> files;
    for (const std::filesystem::path folder : Files::getSearchPaths()) {
        for (const auto& file : std::filesystem::directory_iterator(folder / "icon")) {
            if (file.path().extension() == ".png") files.push_back(file.path().lexically_relative(folder).string());
        }
    }
    ASSERT_GE(files.size(), 80u);
    files.resize(80);
    const int ahead = cache.counts().decodedAhead, onUse = cache.counts().decodedOnUse;
    cache.decodeAhead(pictureList(files));
    finishBackgroundWork();
    EXPECT_EQ(cache.counts().decodedAhead, ahead) << "the frame that orders them stores none";
    MainQueue::run();
    const int storedInOneFrame = cache.counts().decodedAhead - ahead;
    EXPECT_GT(storedInOneFrame, 0);
    EXPECT_LT(storedInOneFrame, 80);

    const ImagePtr last = cache.find(files.back());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->pixels, Image::decode(*Files::read(files.back()))->pixels);
    {
        const ImageCache::Deferral deferral;
        EXPECT_TRUE(cache.requireToDraw(files[files.size() - 2]).image->isDecoded()) << "it has come already";
    }
    EXPECT_FALSE(cache.hasUndecoded());
    for (int frame = 0; frame < 80 && cache.counts().decodedAhead - ahead < 80; ++frame) MainQueue::run();
    EXPECT_EQ(cache.counts().decodedAhead - ahead, 80);
    EXPECT_EQ(cache.counts().decodedOnUse, onUse) << cache.counts().lastDecodedOnUse;
    EXPECT_EQ(cache.find(files.back()), last);
}

// A screen left and opened again orders the same list while its pictures are still on their way, and once more after
// they have come: each picture is decoded once.
TEST(ImageCache, AListOrderedAgainWhileOnItsWayOrAfterItCameIsDecodedOnce) {
    auto& cache = *ImageCache::getInstance();
    cache.removeUnused();
    const auto pictures =
        pictureList({"icon/icon_east_dark.png", "icon/icon_south_dark.png", "icon/icon_west_dark.png"});
    const int ahead = cache.counts().decodedAhead, onUse = cache.counts().decodedOnUse;
    cache.decodeAhead(pictures);
    cache.decodeAhead(pictures);
    for (int frame = 0; frame < 4; ++frame) finishBackgroundWork();
    EXPECT_EQ(cache.counts().decodedAhead - ahead, 3);
    cache.decodeAhead(pictures);
    for (int frame = 0; frame < 4; ++frame) finishBackgroundWork();
    EXPECT_EQ(cache.counts().decodedAhead - ahead, 3);
    for (const auto& file : pictures->files()) EXPECT_NE(cache.find(file), nullptr);
    EXPECT_EQ(cache.counts().decodedOnUse, onUse) << cache.counts().lastDecodedOnUse;
}

TEST(ImageCache, APictureAskedForOnTheWorkerThreadComesAtOnceWhenKeptAndStaysWhileHeld) {
    auto& cache = *ImageCache::getInstance();
    const std::string kept = "logo/logo_big.png", photo = "bg/bg_offline.jpg", missing = "bg/no_such_picture.png";
    const ImagePtr shown = cache.find(kept);
    std::map<std::string, ImagePtr> given;
    for (const auto& file : {kept, photo, missing}) {
        cache.findAsync(file, [&given, file](ImagePtr image) { given[file] = std::move(image); });
    }
    EXPECT_EQ(given.size(), 1u) << "only the kept one comes at once";
    EXPECT_EQ(given[kept], shown);
    finishBackgroundWork();
    ASSERT_EQ(given.size(), 3u);
    EXPECT_EQ(given[missing], nullptr);
    ASSERT_NE(given[photo], nullptr);

    const int decoded = cache.counts().decodedOnUse;
    cache.removeUnused();
    EXPECT_EQ(cache.find(photo), given[photo]) << "a held picture is not dropped";
    EXPECT_EQ(cache.counts().decodedOnUse, decoded);
}

// A thread of the cache lives for as long as the cache, so it holds nothing of the platform's between pictures, not
// even the error of one that did not decode; another thread holds that until it ends.
TEST(ImageCache, ItsThreadsKeepNothingOfThePlatformsBetweenPictures) {
    // The platform writes pictures; a picture of no pixels makes it keep an error.
    const auto encodeAndReadTheError = [] {
        EXPECT_EQ(Image(0, 0).encode(Image::Format::Png), std::nullopt);
        return std::string(SDL_GetError());
    };
    std::string onAThread;
    std::thread([&] {
        onAThread = encodeAndReadTheError();
        // A thread of the platform's own would free its storage as it ends; this one must do so itself.
        SDL_TLSCleanup();
    }).join();
    EXPECT_NE(onAThread, "");

    std::optional<std::string> onTheCachesThread;
    ImageCache::getInstance()->runOnWorker([&] {
        onTheCachesThread = encodeAndReadTheError();
        // Reading the error made the storage again.
        SDL_TLSCleanup();
    });
    finishBackgroundWork();
    EXPECT_EQ(onTheCachesThread, "");
}

// Tools find things on screen by the names that their frames carry, whichever way the picture came; the names are
// kept apart from the cache's entries, which come and go.
TEST(ImageCache, EveryFrameCarriesTheNameItWasAskedBy) {
    auto& cache = *ImageCache::getInstance();
    const std::string png = "logo/logo_big.png", photo = "bg/bg_offline.jpg", missing = "bg/no_such_picture.png";
    ASSERT_TRUE(cache.addSheet("action/dice/action_dice.plist"));
    const std::vector<std::pair<std::string, std::function<SpriteFrame()>>> ways{
        {photo, [&] { return ImageCache::Deferral(), cache.requireToDraw(photo); }},
        {png, [&] { return cache.require(png); }},
        {png, [&] { return cache.requireToDraw(png); }},
        {missing, [&] { return cache.requireToDraw(missing); }},
        {"sice3.png", [&] { return cache.findFrame("sice3.png"); }},
    };
    for (const auto& [file, frame] : ways) {
        const SpriteFrame made = frame();
        EXPECT_TRUE(made) << file;
        EXPECT_EQ(made.name.str(), file);
        EXPECT_EQ(made.name, PictureName(file)) << "the same name is one name";
    }
    EXPECT_THAT(Faults::take(), ElementsAre(HasSubstr(missing)));
    finishBackgroundWork();

    cache.removeUnused();
    EXPECT_EQ(cache.requireToDraw(png).name.str(), png) << "kept again after it was dropped";
    EXPECT_NE(PictureName(png), PictureName(photo));
    EXPECT_EQ(PictureName(""), PictureName());
    EXPECT_EQ(cache.requireToDraw("").name, PictureName());
}

// Every picture of the game is more than the cache keeps: the oldest that nothing shows goes first, a held one stays.
TEST(ImageCache, DropsTheLeastRecentlyUsedOfThePicturesNothingShows) {
    auto& cache = *ImageCache::getInstance();
    const std::string oldest = "logo/logo_big.png", held = "bg/bg_offline.jpg";
    ASSERT_NE(cache.find(oldest), nullptr);
    const ImagePtr holding = cache.find(held);
    for (const std::filesystem::path folder : Files::getSearchPaths()) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string name = file.path().lexically_relative(folder).string();
            if (file.path().extension() == ".png" && name != oldest) cache.find(name);
        }
    }
    const int decoded = cache.counts().decodedOnUse;
    EXPECT_EQ(cache.find(held), holding);
    EXPECT_EQ(cache.counts().decodedOnUse, decoded);
    ASSERT_NE(cache.find(oldest), nullptr);
    EXPECT_EQ(cache.counts().decodedOnUse, decoded + 1);
    cache.find(oldest);
    EXPECT_EQ(cache.counts().decodedOnUse, decoded + 1);
}

TEST(ImageCache, ASpritesPictureAskedForWhileDeferringComesWithItsSizeAndGetsItsPixelsOnTheWorkerThread) {
    auto& cache = *ImageCache::getInstance();
    const std::string png = "logo/logo_big.png", photo = "bg/bg_offline.jpg";
    const ImagePtr decoded = Image::decode(*Files::read(png));
    const int decodedOnUse = cache.counts().decodedOnUse;

    ImageCache::Deferral deferral;
    const SpriteFrame frame = cache.requireToDraw(png);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame.size(), decoded->size());
    EXPECT_FALSE(frame.image->isDecoded());
    EXPECT_EQ(cache.requireToDraw(png).image, frame.image) << "asked for twice, decoded once";
    EXPECT_FALSE(cache.requireToDraw(photo).image->isDecoded()) << "a JPEG's header gives its size too";
    EXPECT_TRUE(cache.require("fonts/common_fnt_9.png").image->isDecoded()) << "a font reads the pixels at once";
    deferral.end();

    bool isDone = false;
    cache.whenDecoded([&] { isDone = true; });
    EXPECT_FALSE(isDone);
    EXPECT_TRUE(cache.hasUndecoded());
    finishBackgroundWork();
    EXPECT_TRUE(isDone);
    EXPECT_FALSE(cache.hasUndecoded());
    EXPECT_EQ(frame.image->pixels, decoded->pixels);
    EXPECT_EQ(cache.find(png), frame.image) << "kept as the one picture";
    EXPECT_EQ(cache.counts().decodedOnUse, decodedOnUse + 1);
}

TEST(ImageCache, AnUndecodedPictureThatMustBeReadAtOnceIsDecodedThereAndStaysTheSamePicture) {
    auto& cache = *ImageCache::getInstance();
    const std::string png = "logo/logo_big.png";
    const ImageCache::Deferral deferral;
    const ImagePtr undecoded = cache.requireToDraw(png).image;
    ASSERT_FALSE(undecoded->isDecoded());
    EXPECT_EQ(cache.find(png), undecoded);
    EXPECT_TRUE(undecoded->isDecoded());
    EXPECT_FALSE(cache.hasUndecoded());
    finishBackgroundWork();
    EXPECT_EQ(cache.find(png), undecoded) << "the worker's late copy is not kept beside it";
    EXPECT_EQ(undecoded->pixels, Image::decode(*Files::read(png))->pixels);
}

TEST(ImageCache, ADeferralEndsWhenTheNextFrameBegins) {
    auto& cache = *ImageCache::getInstance();
    cache.remove("logo/logo_big.png");
    const ImageCache::Deferral deferral;
    MainQueue::run();
    const ImagePtr picture = cache.requireToDraw("logo/logo_big.png").image;
    EXPECT_FALSE(cache.hasUndecoded()) << "the next drawing waits for it";
    cache.decodeWanted();
    EXPECT_TRUE(picture->isDecoded());
}

TEST(Image, APngsOrAJpegsHeaderGivesItsSizeAndAnythingElseNone) {
    const auto png = *Files::read("logo/logo_big.png"), jpeg = *Files::read("bg/bg_offline.jpg");
    EXPECT_EQ(Image::sizeInHeader(png), Image::decode(png)->size());
    EXPECT_EQ(Image::sizeInHeader(jpeg), Image::decode(jpeg)->size());
    // A JPEG whose frame header comes after other segments and padding, as a camera's does.
    const std::string comment("\xff\xfe\x00\x06note", 8);
    const auto padded = jpeg.substr(0, 2) + comment + "\xff" + jpeg.substr(2);
    EXPECT_EQ(Image::sizeInHeader(padded), Image::decode(jpeg)->size());
    const std::pair<std::string, std::string> nothing[]{
        {png.substr(0, 23), "a PNG cut short"},
        {jpeg.substr(0, jpeg.find("\xff\xc0") + 6), "a JPEG cut inside its frame header"},
        {std::string("\xff\xd8\xff\xda\x00\x02", 6), "a JPEG whose scan comes before any frame"},
        {std::string("\xff\xd8\xff\xe0\xff\xff", 6), "a segment longer than the file"},
        {*Files::read("fonts/common_fnt_9.fnt"), "no picture"},
        {"", "nothing"},
    };
    for (const auto& [bytes, what] : nothing) EXPECT_EQ(Image::sizeInHeader(bytes), std::nullopt) << what;
}

// The workers finish in any order: each picture must still reach the one that asked for it.
TEST(ImageCache, ManyPicturesDecodedAtOnceEachComeUnderTheirOwnName) {
    auto& cache = *ImageCache::getInstance();
    cache.removeUnused();
    std::vector<std::string> files;
    for (const std::filesystem::path folder : Files::getSearchPaths()) {
        for (const auto& file : std::filesystem::directory_iterator(folder / "icon")) {
            if (file.path().extension() == ".png" && files.size() < 40)
                files.push_back(file.path().lexically_relative(folder).string());
        }
    }
    ASSERT_GE(files.size(), 20u);
    std::map<std::string, ImagePtr> given;
    for (const auto& file : files) {
        cache.findAsync(file, [&given, file](ImagePtr image) { given[file] = std::move(image); });
    }
    finishBackgroundWork();
    ASSERT_EQ(given.size(), files.size());
    for (const auto& file : files) {
        const ImagePtr decoded = Image::decode(*Files::read(file));
        ASSERT_NE(given[file], nullptr) << file;
        EXPECT_EQ(given[file]->size(), decoded->size()) << file;
        EXPECT_EQ(given[file]->pixels, decoded->pixels) << file;
    }
}

std::vector<std::string> iconFiles(std::size_t most) {
    std::vector<std::string> files;
    for (const std::filesystem::path folder : Files::getSearchPaths()) {
        for (const auto& file : std::filesystem::directory_iterator(folder / "icon")) {
            if (file.path().extension() == ".png" && files.size() < most)
                files.push_back(file.path().lexically_relative(folder).string());
        }
    }
    return files;
}

// A scene built in one frame hands its pictures out undecoded; the drawing, or a picture taken of it, decodes them all
// at once, each the same as when decoded alone.
TEST(ImageCache, PicturesHandedOutUndecodedAreDecodedTogetherWhenTheyMustBeRead) {
    auto& cache = *ImageCache::getInstance();
    for (const bool isDeferring : {false, true}) {
        SCOPED_TRACE(isDeferring ? "while deferring, read at once" : "drawn next");
        finishBackgroundWork();
        cache.removeUnused();
        const auto files = iconFiles(40);
        ASSERT_GE(files.size(), 20u);
        std::optional<ImageCache::Deferral> deferral;
        if (isDeferring) deferral.emplace();
        const int decodedOnUse = cache.counts().decodedOnUse;
        std::vector<ImagePtr> given;
        for (const auto& file : files) given.push_back(cache.requireToDraw(file).image);
        ASSERT_FALSE(given.front()->isDecoded());
        EXPECT_EQ(cache.hasUndecoded(), isDeferring) << "the pictures drawn next keep no screen waiting";
        bool isDone = false;
        cache.whenDecoded([&] { isDone = true; });
        EXPECT_EQ(isDone, !isDeferring);
        isDeferring ? cache.decodeWaiting() : cache.decodeWanted();
        EXPECT_TRUE(isDone);
        EXPECT_FALSE(cache.hasUndecoded());
        for (std::size_t i = 0; i < files.size(); ++i) {
            const ImagePtr decoded = Image::decode(*Files::read(files[i]));
            EXPECT_EQ(given[i]->pixels, decoded->pixels) << files[i];
            EXPECT_EQ(cache.find(files[i]), given[i]) << "kept as the one picture";
        }
        if (!isDeferring) {
            EXPECT_EQ(cache.counts().decodedOnUse, decodedOnUse + static_cast<int>(files.size()));
        }
        finishBackgroundWork();
        for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(cache.find(files[i]), given[i]) << "no late copy";
    }
}

// A picture whose header reads but whose pixels do not fails as one read at once does when it is drawn next, and as one
// decoded while deferring otherwise.
TEST(ImageCache, APictureHandedOutUndecodedThatCannotBeDecodedFailsAsItWasAskedFor) {
    auto& cache = *ImageCache::getInstance();
    const auto png = *Files::read("logo/logo_big.png");
    const std::string broken = Files::dataPath("broken.png");
    std::ofstream(broken, std::ios::binary) << png.substr(0, 33) << std::string(200, '\x5a');
    for (const bool isDeferring : {false, true}) {
        SCOPED_TRACE(isDeferring ? "while deferring" : "drawn next");
        cache.remove(broken);
        std::optional<ImageCache::Deferral> deferral;
        if (isDeferring) deferral.emplace();
        const ImagePtr picture = cache.requireToDraw(broken).image;
        ASSERT_EQ(picture->size(), Image::decode(png)->size());
        ASSERT_FALSE(picture->isDecoded());
        deferral.reset();
        isDeferring ? cache.decodeWaiting() : cache.decodeWanted();
        ASSERT_TRUE(picture->isDecoded());
        EXPECT_THAT(Faults::take(),
                    ElementsAre(HasSubstr((isDeferring ? "unreadable picture " : "missing picture ") + broken)));
        // The placeholder's squares, or nothing.
        EXPECT_EQ(picture->pixels.front(), isDeferring ? 0u : 0xff202020u);
        EXPECT_EQ(picture->pixels[12], isDeferring ? 0u : 0xffff00ffu);
    }
    finishBackgroundWork();
}

}  // namespace

namespace {

std::string encoded(int width, int height, Image::Format format) {
    Image image(width, height);
    fillPixels(image.pixels.data(), image.pixels.size(), 0xff336699);
    return image.encode(format).value_or("");
}

// The signature and the header chunk of a square PNG of that side, and nothing of its pixels.
std::string headerOnlyPng(std::uint32_t side) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (int twice = 0; twice < 2; ++twice) {
        for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(side >> shift);
    }
    return bytes + std::string("\x08\x06\0\0\0", 5) + std::string(16, '\x5a');
}

std::string bmp() {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    std::string bytes(1024, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(SDL_SaveBMP_RW(surface.get(), stream, 0), 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return bytes;
}

// The downloaded pictures' budget filled with pictures of 1000 a side on a screen of 1024 a side, each of them held,
// and one more file of the same beside them, which does not fit.
class FilledBudget {
public:
    static constexpr int kSide = 1000;
    static constexpr std::size_t kFitting = ImageCache::kDownloadedBudget / (kSide * kSide * sizeof(std::uint32_t));

    explicit FilledBudget(std::string name) : m_name(std::move(name)) {
        auto& cache = *ImageCache::getInstance();
        ImageCache::setScreen({1024, 1024});
        cache.removeUnused();
        const std::string png = encoded(kSide, kSide, Image::Format::Png);
        for (std::size_t index = 0; index <= kFitting; ++index)
            isWritten = Files::write(fileOf(index), png) && isWritten;
        for (std::size_t index = 0; index < kFitting; ++index) held.push_back(cache.find(fileOf(index)));
    }
    // Lets go of them all, and of their files, and gives the screen back its usual size.
    ~FilledBudget() {
        held.clear();
        for (std::size_t index = 0; index <= kFitting; ++index) ImageCache::getInstance()->remove(fileOf(index));
        ImageCache::setScreen({1280, 720});
    }
    FilledBudget(const FilledBudget&) = delete;
    FilledBudget& operator=(const FilledBudget&) = delete;

    std::string fileOf(std::size_t index) const {
        return Files::dataPath("cache/" + m_name + std::to_string(index) + ".png");
    }

    std::vector<ImagePtr> held;
    bool isWritten = true;

private:
    std::string m_name;
};

}  // namespace

// Only the two formats that the game uses are read, each by its signature, and a picture larger than the game shows is
// refused at its header.
TEST(Image, ReadsOnlyPngAndJpegOfAtMostTheLargestSide) {
    constexpr int kSide = static_cast<int>(Image::kLargestSide);
    const auto png = Image::Format::Png, jpeg = Image::Format::Jpeg;
    const std::vector<std::pair<std::string, std::optional<Size>>> cases{
        {encoded(kSide, 2, png), Size(kSide, 2)},
        {encoded(3, kSide, jpeg), Size(3, kSide)},
        {encoded(kSide + 1, 2, png), std::nullopt},
        {encoded(2, kSide + 1, png), std::nullopt},
        {encoded(kSide + 1, 8, jpeg), std::nullopt},
        {encoded(8, kSide + 1, jpeg), std::nullopt},
        {bmp(), std::nullopt},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="16385" height="16385"><rect width="9" height="9"/></svg>)",
         std::nullopt},
        {encoded(4, 4, png).substr(0, 60), std::nullopt},
    };
    for (const auto& [bytes, size] : cases) {
        SCOPED_TRACE(bytes.substr(0, 4));
        ASSERT_FALSE(bytes.empty());
        const auto decoded = Image::decode(bytes);
        EXPECT_EQ(decoded ? std::optional(decoded->size()) : std::nullopt, size);
        if (bytes.starts_with("\x89PNG") && bytes.size() > 60) {
            EXPECT_EQ(Image::sizeInHeader(bytes), size);
        }
    }
}

// A picture in the downloaded pictures' cache came from outside: no drawing waits for it and the game's thread never
// decodes it, and one that does not decode is nobody's fault, shows nothing and is not kept.
TEST(ImageCache, APictureFromOutsideIsDecodedOnTheWorkersAlone) {
    auto& cache = *ImageCache::getInstance();
    // As the stage has it, so that a downloaded picture of the largest side fits the downloaded pictures' budget.
    ImageCache::setScreen({1280, 720});
    const auto png = *Files::read("logo/logo_big.png");
    const std::string outside = Files::dataPath("cache/outside.png"), broken = Files::dataPath("cache/broken.png"),
                      oversized = Files::dataPath("cache/oversized.png");
    ASSERT_TRUE(Files::write(outside, png));
    ASSERT_TRUE(Files::write(broken, headerOnlyPng(Image::kLargestSide)));
    ASSERT_TRUE(Files::write(oversized, encoded(Image::kLargestSide + 1, 1, Image::Format::Png)));

    // Every worker waits, so that whatever is decoded meanwhile is decoded here.
    {
        HeldWorkers held;
        const ImagePtr picture = cache.requireToDraw(outside).image;
        EXPECT_EQ(cache.find(outside), picture);
        cache.decodeWanted();
        EXPECT_FALSE(picture->isDecoded());
        EXPECT_TRUE(cache.hasUndecoded());
        held.release();
        finishBackgroundWork();
        EXPECT_EQ(picture->pixels, Image::decode(png)->pixels);
    }

    // Nor where it must be read at once, as when a scene is drawn into a picture, and the game's thread does not wait
    // for a worker either, since such a picture may take seconds to decode: the drawing leaves it out. Who must have it
    // in the drawing waits for it, and for one asked for meanwhile, in turns of their own.
    cache.remove(outside);
    const std::string other = Files::dataPath("cache/other.png");
    ASSERT_TRUE(Files::write(other, png));
    {
        HeldWorkers held;
        const auto deferred = [&](const std::string& file) {
            const ImageCache::Deferral opened;
            return cache.requireToDraw(file).image;
        };
        const ImagePtr late = deferred(outside);
        ASSERT_FALSE(late->isDecoded());
        ImagePtr askedMeanwhile;
        cache.whenDecoded([&] { askedMeanwhile = deferred(other); });
        std::optional<bool> isAllThere;
        cache.whenNoneOnItsWay(
            [&] { isAllThere = late->isDecoded() && askedMeanwhile && askedMeanwhile->isDecoded(); });
        // Released at the latest long after, so that a wait for the workers ends too, and is seen.
        const std::jthread releaser([&](const std::stop_token& stop) {
            for (int tick = 0; tick < 500 && !stop.stop_requested(); ++tick) std::this_thread::sleep_for(10ms);
            held.release();
        });
        cache.decodeWaiting();
        EXPECT_FALSE(held.isReleased()) << "the game's thread waited for a worker";
        EXPECT_FALSE(late->isDecoded());
        MainQueue::run();
        EXPECT_EQ(isAllThere, std::nullopt);
        held.release();
        for (int turn = 0; turn < 5 && !isAllThere; ++turn) finishBackgroundWork();
        EXPECT_EQ(isAllThere, true);
    }
    finishBackgroundWork();
    cache.remove(other);

    // One whose header passes and whose pixels do not decode gets none: it shows nothing, costs nothing, and keeps no
    // screen waiting for it.
    std::optional<ImagePtr> arrived;
    ImageCache::Deferral deferral;
    const ImagePtr unreadable = cache.requireToDraw(broken).image;
    ASSERT_NE(unreadable, nullptr);
    ASSERT_TRUE(cache.isWaitingFor(deferral));
    deferral.end();
    cache.whenArrived(broken, [&](ImagePtr image) { arrived = std::move(image); });
    finishBackgroundWork();
    EXPECT_EQ(arrived, ImagePtr());
    EXPECT_EQ(unreadable->pixels.capacity(), 0u);
    EXPECT_FALSE(cache.isWaitingFor(deferral));
    EXPECT_NE(cache.find(broken), unreadable);
    EXPECT_EQ(cache.find(oversized), nullptr);
    finishBackgroundWork();
    EXPECT_THAT(Faults::take(), testing::IsEmpty());
}

// A picture file from outside larger than any that the game takes is refused and removed, however well its picture
// reads (here it is followed by zeros); one of the largest size that the game takes is shown.
TEST(ImageCache, APictureFileFromOutsideLargerThanAnyReplyIsRemovedUnread) {
    auto& cache = *ImageCache::getInstance();
    const auto png = *Files::read("logo/logo_big.png");
    for (const char* folder : {"cache/", "package/game/res/"}) {
        for (const std::uintmax_t size :
             {ImageCache::kLargestFileFromOutside, ImageCache::kLargestFileFromOutside + 1}) {
            const std::string file = Files::dataPath(folder + std::to_string(size) + ".png");
            SCOPED_TRACE(file);
            ASSERT_TRUE(Files::write(file, png));
            std::filesystem::resize_file(file, size);
            const bool isTaken = size <= ImageCache::kLargestFileFromOutside;
            const ImagePtr picture = cache.requireToDraw(file).image;
            finishBackgroundWork();
            EXPECT_EQ(picture->isDecoded() && picture->pixels == Image::decode(png)->pixels, isTaken);
            EXPECT_EQ(cache.find(file) != nullptr, isTaken);
            finishBackgroundWork();
            // Nor is it left under another name.
            std::vector<std::string> left;
            for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(file).parent_path())) {
                if (entry.path().string().starts_with(file)) left.push_back(entry.path().string());
            }
            EXPECT_EQ(left, isTaken ? std::vector{file} : std::vector<std::string>{});
            cache.remove(file);
        }
    }
    EXPECT_THAT(Faults::take(), testing::IsEmpty());
}

// A JPEG's header is looked for past the segments that come before it, as far as a camera writes them and no further.
TEST(ImageCache, APicturesHeaderIsReadFromTheFirstBytesOfItsFile) {
    const auto jpeg = *Files::read("bg/bg_offline.jpg");
    const std::string segment = std::string("\xff\xe1\xff\xff", 4) + std::string(0xffff - 2, 'x');
    for (const int segments : {3, 64}) {
        SCOPED_TRACE(segments);
        std::string padded = jpeg.substr(0, 2);
        for (int i = 0; i < segments; ++i) padded += segment;
        padded += jpeg.substr(2);
        const std::string file = Files::dataPath("segments.jpg");
        ASSERT_TRUE(Files::write(file, padded));
        ASSERT_EQ(Image::sizeInHeader(padded), Image::decode(jpeg)->size());
        EXPECT_EQ(ImageCache::sizeInHeaderOf(file), segments == 3 ? Image::sizeInHeader(padded) : std::nullopt);
    }
    const auto png = *Files::read("logo/logo_big.png");
    ASSERT_TRUE(Files::write(Files::dataPath("header.png"), png.substr(0, 24)));
    EXPECT_EQ(ImageCache::sizeInHeaderOf(Files::dataPath("header.png")), Image::decode(png)->size());
    EXPECT_EQ(ImageCache::sizeInHeaderOf(Files::dataPath("none.png")), std::nullopt);
}

// A downloaded picture comes whole up to four times the screen's pixels, one just over the window's size too, and a
// larger one smaller, to that many, with the size that its header then gives; an attached game's picture comes whole,
// however large. A progressive JPEG as a phone writes it reads too.
TEST(ImageCache, ADownloadedPictureOfMoreThanFourScreensOfPixelsComesSmaller) {
    auto& cache = *ImageCache::getInstance();
    ImageCache::setScreen({100, 80});
    const std::string large = encoded(300, 200, Image::Format::Png);
    struct Case {
        std::string file;
        std::string bytes;
        Size size;
    };
    const Case cases[] = {{Files::dataPath("cache/large.png"), large, {219, 146}},
                          {Files::dataPath("cache/within.png"), encoded(160, 200, Image::Format::Png), {160, 200}},
                          {Files::dataPath("cache/large.jpg"), encoded(300, 200, Image::Format::Jpeg), {219, 146}},
                          {Files::dataPath("cache/narrow.png"), encoded(120, 600, Image::Format::Png), {100, 500}},
                          {Files::dataPath("package/game/res/large.png"), large, {300, 200}}};
    std::vector<ImagePtr> shown;
    for (const Case& wanted : cases) {
        ASSERT_TRUE(Files::write(wanted.file, wanted.bytes));
        shown.push_back(cache.requireToDraw(wanted.file).image);
        EXPECT_EQ(shown.back()->size(), wanted.size) << wanted.file;
    }
    finishBackgroundWork();
    for (const auto& image : shown) EXPECT_TRUE(image->isDecoded()) << image->width;
    for (const Case& wanted : cases) cache.remove(wanted.file);

    // As the stage has it.
    ImageCache::setScreen({1280, 720});
    const std::string poster = Files::dataPath("cache/poster.png"), photo = Files::dataPath("cache/photo.jpg");
    ASSERT_TRUE(Files::write(poster, encoded(1300, 700, Image::Format::Png)));
    ASSERT_TRUE(Files::write(photo, progressiveJpeg(2900, 2900)));
    const ImagePtr posterShown = cache.requireToDraw(poster).image, photoShown = cache.requireToDraw(photo).image;
    finishBackgroundWork();
    EXPECT_EQ(posterShown->size(), Size(1300, 700));
    EXPECT_EQ(photoShown->size(), Size(1920, 1920));
    EXPECT_TRUE(posterShown->isDecoded());
    EXPECT_TRUE(photoShown->isDecoded());
    cache.remove(poster);
    cache.remove(photo);
    EXPECT_THAT(Faults::take(), testing::IsEmpty());
}

// The downloaded pictures share a budget, shown or not. Past it, the oldest of those that nothing holds are let go to
// make room, and a new one that still finds none is refused until some is free. The game's own pictures do not count.
TEST(ImageCache, TheDownloadedPicturesStayWithinTheirBudget) {
    auto& cache = *ImageCache::getInstance();
    FilledBudget budget("held");
    constexpr std::size_t kFitting = FilledBudget::kFitting;
    std::vector<ImagePtr>& held = budget.held;
    ASSERT_TRUE(budget.isWritten);
    ASSERT_THAT(held, testing::Not(testing::Contains(nullptr)));
    finishBackgroundWork();
    EXPECT_EQ(cache.find(budget.fileOf(kFitting)), nullptr);
    EXPECT_NE(cache.requireToDraw("bg/bg_offline.jpg").image, nullptr);

    // Two are let go by those who showed them, the first of them used earlier.
    const std::weak_ptr<const Image> older = held[3], newer = held[7];
    cache.find(budget.fileOf(3));
    cache.find(budget.fileOf(7));
    held[3].reset();
    held[7].reset();
    const ImagePtr last = cache.find(budget.fileOf(kFitting));
    ASSERT_NE(last, nullptr);
    finishBackgroundWork();
    EXPECT_TRUE(last->isDecoded());
    EXPECT_TRUE(older.expired());
    EXPECT_FALSE(newer.expired());
    EXPECT_THAT(Faults::take(), testing::IsEmpty());
}

// A downloaded picture is decoded at the width that it shows at, its height as its shape gives, and never larger than
// it is. Shown wider, it is decoded again, and the one kept is handed out until the new one has come and takes its
// place; shown narrower, the wider one kept does.
TEST(ImageCache, ADownloadedPictureIsDecodedAtTheWidthThatItShowsAt) {
    auto& cache = *ImageCache::getInstance();
    ImageCache::setScreen({1280, 720});
    const std::string file = Files::dataPath("cache/shown.png");
    ASSERT_TRUE(Files::write(file, encoded(1000, 500, Image::Format::Png)));
    const ImagePtr narrow = cache.find(file, 200);
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(narrow->size(), Size(200, 100));
    finishBackgroundWork();
    EXPECT_TRUE(narrow->isDecoded());
    EXPECT_EQ(cache.find(file, 150), narrow);

    const ImagePtr wide = cache.find(file, 600);
    EXPECT_EQ(wide->size(), Size(600, 300));
    EXPECT_EQ(cache.require(file).image, narrow);
    finishBackgroundWork();
    EXPECT_TRUE(wide->isDecoded());
    EXPECT_EQ(cache.require(file).image, wide);
    const ImagePtr whole = cache.find(file, 5000);
    EXPECT_EQ(whole->size(), Size(1000, 500));
    finishBackgroundWork();
    EXPECT_EQ(cache.find(file, 700), whole);
    cache.remove(file);
    EXPECT_THAT(Faults::take(), testing::IsEmpty());
}

// A part of a downloaded picture is kept as a picture of its own: at its own pixels where it shows at their size or
// larger, as those pixels of the whole; shown smaller, as the whole pixels of the picture decoded at that scale that
// hold it, which are known to lie about it. Kept wider, it is handed out where it shows narrower. A part that does not
// lie within the picture is refused, and a file's parts go with it.
TEST(ImageCache, APartOfADownloadedPictureIsKeptAsAPictureOfItsOwn) {
    auto& cache = *ImageCache::getInstance();
    ImageCache::setScreen({1280, 720});
    const std::string file = Files::dataPath("cache/parted.png");
    Image picture(1000, 500);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            picture.pixels[static_cast<std::size_t>(y) * picture.width + x] = 0xff000000u | x << 12 | y;
        }
    }
    ASSERT_TRUE(Files::write(file, picture.encode(Image::Format::Png).value_or("")));
    const std::string name = ImageCache::partName(file, {600, 100, 200, 300});
    const ImagePtr part = cache.find(name, 200);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->size(), Size(200, 300));
    finishBackgroundWork();
    ASSERT_TRUE(part->isDecoded());
    EXPECT_EQ(part->pixels[0], picture.pixels[100 * 1000 + 600]);
    EXPECT_EQ(part->pixels.back(), picture.pixels[399 * 1000 + 799]);
    EXPECT_EQ(cache.placeOf(name, *part), Rect(600, 100, 200, 300));
    EXPECT_EQ(cache.find(name, 120), part);

    // At a third of its pixels, less a little: the decoded pixels that hold the part lie about it, a pixel at most.
    const std::string small = ImageCache::partName(file, {301, 77, 330, 203});
    const ImagePtr smaller = cache.find(small, 100);
    ASSERT_NE(smaller, nullptr);
    const auto place = cache.placeOf(small, *smaller);
    ASSERT_TRUE(place);
    EXPECT_LE(place->x, 301);
    EXPECT_LE(place->y, 77);
    EXPECT_GE(place->x + place->width, 631);
    EXPECT_GE(place->y + place->height, 280);
    const float pixel = 1000.0f / 303;
    EXPECT_LE(place->width, 330 + 2 * pixel);
    EXPECT_LE(place->height, 203 + 2 * pixel);
    EXPECT_NEAR(smaller->width, 100, 2);
    finishBackgroundWork();
    EXPECT_TRUE(smaller->isDecoded());

    EXPECT_EQ(cache.find(ImageCache::partName(file, {900, 0, 101, 10}), 101), nullptr);
    EXPECT_EQ(cache.find(ImageCache::partName(file, {0, 0, 0, 10}), 1), nullptr);

    // Another picture in the file's place: none of the old one's parts is handed out.
    Image other(1000, 500);
    fillPixels(other.pixels.data(), other.pixels.size(), 0xff00ff00);
    ASSERT_TRUE(Files::write(file, other.encode(Image::Format::Png).value_or("")));
    cache.remove(file);
    const ImagePtr anew = cache.find(name, 200);
    ASSERT_NE(anew, nullptr);
    EXPECT_NE(anew, part);
    finishBackgroundWork();
    ASSERT_TRUE(anew->isDecoded());
    EXPECT_EQ(anew->pixels[0], 0xff00ff00u);
    cache.remove(file);
    EXPECT_THAT(Faults::take(), testing::IsEmpty());
}

// A downloaded picture decoded smaller for want of room is known to be so: once there is room, it is decoded again at
// the size that it shows at, while it is shown and when it is asked for anew.
TEST(ImageCache, APictureDecodedSmallerForWantOfRoomIsDecodedAgainOnceThereIsRoom) {
    auto& cache = *ImageCache::getInstance();
    FilledBudget budget("room");
    constexpr std::size_t kFitting = FilledBudget::kFitting;
    std::vector<ImagePtr>& held = budget.held;
    ASSERT_TRUE(budget.isWritten);
    const std::string file = Files::dataPath("cache/short.png");
    ASSERT_TRUE(Files::write(file, encoded(1600, 800, Image::Format::Png)));
    ImagePtr shown = cache.find(file, 1600);
    ASSERT_NE(shown, nullptr);
    EXPECT_GE(shown->width, 1024);
    EXPECT_LT(shown->width, 1600);
    finishBackgroundWork();
    EXPECT_EQ(cache.find(file, 1600), shown);

    held.resize(kFitting - 2);
    const ImagePtr again = cache.find(file, 1600);
    EXPECT_EQ(again->size(), Size(1600, 800));
    finishBackgroundWork();
    EXPECT_TRUE(again->isDecoded());

    // Let go of and asked for anew, as a page that opens again asks.
    shown = nullptr;
    const std::weak_ptr<const Image> whole = again;
    cache.remove(file);
    held.resize(kFitting);
    for (std::size_t index = kFitting - 2; index < kFitting; ++index) held[index] = cache.find(budget.fileOf(index));
    finishBackgroundWork();
    const ImagePtr small = cache.find(file);
    ASSERT_NE(small, nullptr);
    EXPECT_LT(small->width, 1600);
    finishBackgroundWork();
    held.resize(kFitting - 2);
    const ImagePtr anew = cache.find(file);
    EXPECT_EQ(anew->size(), Size(1600, 800));
    finishBackgroundWork();

    cache.remove(file);
    EXPECT_THAT(Faults::take(), testing::IsEmpty());
}

// Waits for room are served in rounds, a frame apart: one that comes while a round is served, as from one served that
// waits again, waits for the next round, and is not lost.
TEST(ImageCache, AWaitForRoomThatComesWhileWaitsAreServedWaitsForTheNextRound) {
    auto& cache = *ImageCache::getInstance();
    ImageCache::setScreen({1280, 720});
    const std::string file = Files::dataPath("cache/waiting.png");
    ASSERT_TRUE(Files::write(file, encoded(10, 10, Image::Format::Png)));
    const auto waiter = std::make_shared<int>();
    int served = 0;
    std::function<void()> waitAgain = [&] {
        if (++served < 3) cache.whenRoomFor(file, waiter, waitAgain);
    };
    cache.whenRoomFor(file, waiter, waitAgain);
    std::vector<int> rounds;
    for (int frame = 0; frame < 4; ++frame) {
        advanceFrame();
        rounds.push_back(served);
    }
    EXPECT_THAT(rounds, ElementsAre(1, 2, 3, 3));
    EXPECT_THAT(Faults::take(), testing::IsEmpty());
}

// A picture is kept for the file that its name leads to. Once the folders searched lead the name to another file, as
// an attached game's do while it runs, that file's picture comes, and the first one again once they lead back; whoever
// shows a picture keeps it meanwhile.
TEST(ImageCache, APictureIsKeptForTheFileThatItsNameLeadsTo) {
    auto& cache = *ImageCache::getInstance();
    const auto searched = Files::getSearchPaths();
    const std::string client = Files::dataPath("client"), game = Files::dataPath("game");
    ASSERT_TRUE(Files::write(client + "/probe/same.png", encoded(3, 2, Image::Format::Png)));
    ASSERT_TRUE(Files::write(game + "/probe/same.png", encoded(5, 4, Image::Format::Png)));
    std::vector<std::string> withTheGame{game, client};
    std::ranges::copy(searched, std::back_inserter(withTheGame));
    std::vector<std::string> withTheClient{client};
    std::ranges::copy(searched, std::back_inserter(withTheClient));

    Files::setSearchPaths(withTheClient);
    const ImagePtr shown = cache.find("probe/same.png");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->size(), Size(3, 2));
    Files::setSearchPaths(withTheGame);
    const auto theGames = [&] {
        const ImagePtr image = cache.requireToDraw("probe/same.png").image;
        finishBackgroundWork();
        return image;
    }();
    EXPECT_EQ(theGames->size(), Size(5, 4));
    EXPECT_TRUE(theGames->isDecoded());
    EXPECT_EQ(shown->size(), Size(3, 2));
    Files::setSearchPaths(withTheClient);
    EXPECT_EQ(cache.find("probe/same.png")->size(), Size(3, 2));
    cache.remove("probe/same.png");
    Files::setSearchPaths(searched);
    EXPECT_THAT(Faults::take(), testing::IsEmpty());
}

// The folders may change while a picture is on its way, as when an attached game ends: the picture is read from the
// file that its name led to when it was asked for, which gave its size, and is not kept for a name that now leads
// elsewhere.
TEST(ImageCache, APictureOnItsWayIsReadFromTheFoldersItWasAskedIn) {
    auto& cache = *ImageCache::getInstance();
    const auto searched = Files::getSearchPaths();
    const std::string client = Files::dataPath("client"), game = Files::dataPath("game");
    const std::string theClients = encoded(3, 2, Image::Format::Png), theGames = encoded(5, 4, Image::Format::Png);
    ASSERT_TRUE(Files::write(client + "/probe/flight.png", theClients));
    ASSERT_TRUE(Files::write(game + "/probe/flight.png", theGames));
    ASSERT_TRUE(Files::write(client + "/probe/other.png", theClients));
    std::vector<std::string> withTheGame{game, client};
    std::ranges::copy(searched, std::back_inserter(withTheGame));
    std::vector<std::string> withTheClient{client};
    std::ranges::copy(searched, std::back_inserter(withTheClient));

    for (const bool isAhead : {false, true}) {
        SCOPED_TRACE(isAhead ? "decoded ahead" : "asked to be drawn");
        Files::setSearchPaths(withTheGame);
        ImagePtr asked;
        {
            HeldWorkers held;
            if (isAhead) {
                cache.decodeAhead(pictureList({"probe/flight.png"}));
            } else {
                asked = cache.requireToDraw("probe/flight.png").image;
                ASSERT_EQ(asked->size(), Size(5, 4));
            }
            Files::setSearchPaths(withTheClient);
            // A lookup meanwhile follows the change before the picture arrives.
            EXPECT_NE(cache.find("probe/other.png"), nullptr);
            held.release();
        }
        finishBackgroundWork();
        if (asked) {
            EXPECT_EQ(asked->pixels, Image::decode(theGames)->pixels);
        }
        const ImagePtr now = cache.find("probe/flight.png");
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->pixels, Image::decode(theClients)->pixels);
        cache.remove("probe/flight.png");
        cache.remove("probe/other.png");
    }
    Files::setSearchPaths(searched);
    EXPECT_THAT(Faults::take(), testing::IsEmpty());
}
