#include <algorithm>
#include <set>

#include "Engine/Graphics/Image.h"
#include "Engine/Scene/Sprite.h"
#include "Net/Web/ImageLoader.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Sandbox/Sandbox.h"

namespace {

const std::vector<std::string> kBanners{"/res/sandbox/hall_private.png", "/res/sandbox/hall_tournament.png",
                                        "/res/sandbox/hall_duel.png"};

std::string largestFlatPng() {
    const auto side = static_cast<int>(engine::Image::kLargestSide);
    engine::Image flat(side, side);
    engine::fillPixels(flat.pixels.data(), flat.pixels.size(), 0xff2040c0);
    return flat.encode(engine::Image::Format::Png).value_or("");
}

// The hall's three banners, served as large as pictures come, each show in the carousel at every window size: each is
// decoded for the box in which it shows, so that the three fit the downloaded pictures' budget together.
TEST(HallBanners, EachOfTheLargestShowsAtEveryWindowSize) {
    const std::string png = largestFlatPng();
    for (const engine::Size window : {engine::Size{1024, 768}, {1280, 720}, {1920, 1080}, {2560, 1440}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(window.width)) + "x" +
                     std::to_string(static_cast<int>(window.height)));
        Driver game{{.size = window, .server = Driver::Server::Sandbox}};
        auto& web = game.sandbox().web();
        for (const auto& banner : kBanners) web.always(banner, sandbox::Reply::body(png));
        game.enterHall();
        std::set<std::string> seen;
        const auto areAllSeen = [&] {
            for (const auto& banner : kBanners) {
                const auto* sprite =
                    dynamic_cast<const engine::Sprite*>(game.find(ImageLoader::getCachePath(web.url(banner))));
                if (sprite && sprite->getFrame() && sprite->getFrame().image->isDecoded()) seen.insert(banner);
            }
            return seen.size() == kBanners.size();
        };
        game.waitUntil(areAllSeen, "every banner", 30);
    }
}

// A banner larger than its box shows the part of it that the box holds, laid out at the size its header gives: that
// part is drawn from the picture's own pixels, as sharp as a banner of the box's size, however little of the picture
// shows. Checks of eight pixels a side, drawn one to one at 1280 x 720, come through with most of their pixels pure.
TEST(HallBanners, ABannerLargerThanItsBoxShowsItsPartAsSharpAsItsOwnPixels) {
    constexpr std::uint32_t kLight = 0xffe0e0e0, kDark = 0xff2040c0;
    const auto side = static_cast<int>(engine::Image::kLargestSide);
    engine::Image checks(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            checks.pixels[static_cast<std::size_t>(y) * side + x] = (x / 8 + y / 8) % 2 ? kLight : kDark;
        }
    }
    const std::string png = checks.encode(engine::Image::Format::Png).value_or("");
    Driver game{{.size = engine::Size{1280, 720}, .server = Driver::Server::Sandbox}};
    auto& web = game.sandbox().web();
    for (const auto& banner : kBanners) web.always(banner, sandbox::Reply::body(png));
    game.enterHall();
    const auto* shown = [&]() -> const engine::Sprite* {
        const engine::Sprite* found = nullptr;
        game.waitUntil(
            [&] {
                found = dynamic_cast<const engine::Sprite*>(game.find(ImageLoader::getCachePath(web.url(kBanners[0]))));
                return found && found->getFrame() && found->getFrame().image->isDecoded();
            },
            "the first banner", 30);
        return found;
    }();
    game.wait(1);
    // Where the banner shows: its box, and within it the picture.
    const engine::Rect container = shown->getParent()->getWorldBox(), picture = shown->getWorldBox();
    const float left = std::max(container.x, picture.x), top = std::max(container.y, picture.y);
    const engine::Rect box{left, top, std::min(container.x + container.width, picture.x + picture.width) - left,
                           std::min(container.y + container.height, picture.y + picture.height) - top};
    const auto window = game.picture();
    int pure = 0, all = 0;
    for (int y = static_cast<int>(box.y) + 8; y < static_cast<int>(box.y + box.height) - 8; ++y) {
        for (int x = static_cast<int>(box.x) + 8; x < static_cast<int>(box.x + box.width) - 8; ++x) {
            const engine::Color colour = window->colorAt(x, y);
            const std::uint32_t argb = 0xff000000u | colour.r << 16 | colour.g << 8 | colour.b;
            pure += argb == kLight || argb == kDark;
            ++all;
        }
    }
    ASSERT_GT(all, 0);
    EXPECT_GT(pure * 10, all * 9) << pure << " of " << all << " pixels pure";

    // The carousel moves each banner with its box: what shows of each stays as it was decoded, once.
    game.waitUntil(
        [&] {
            return std::ranges::all_of(kBanners, [&](const std::string& banner) {
                const auto* sprite =
                    dynamic_cast<const engine::Sprite*>(game.find(ImageLoader::getCachePath(web.url(banner))));
                return sprite && sprite->getFrame() && sprite->getFrame().image->isDecoded();
            });
        },
        "every banner", 30);
    const std::uint64_t decodes = engine::Image::decodesSoFar();
    game.wait(17);
    EXPECT_EQ(engine::Image::decodesSoFar(), decodes);
}

}  // namespace
