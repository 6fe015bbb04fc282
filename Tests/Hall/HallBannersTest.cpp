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

}  // namespace
