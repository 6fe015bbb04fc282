/*
 * Gathers the pages that GalleryPages objects list as they are constructed, and opens a chosen one
 * in a game of its own.
 */
#include "Tools/Drive/Gallery.h"

#include <algorithm>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"

namespace {

// Made on first use, so that lists in other files can add to it whatever order their globals are
// constructed in.
std::vector<GalleryPage>& listedPages() {
    static std::vector<GalleryPage> pages;
    return pages;
}

}  // namespace

GalleryPages::GalleryPages(std::initializer_list<GalleryPage> pages) {
    listedPages().insert(listedPages().end(), pages);
}

std::vector<GalleryPage> galleryPages() {
    auto pages = listedPages();
    std::ranges::sort(pages, {}, &GalleryPage::name);
    return pages;
}

std::unique_ptr<Driver> openPage(const GalleryPage& page, engine::Size size, float checkFramesAtScale) {
    // Clock and seed come before the Driver, which takes them up when it is made; this keeps pages
    // repeatable.
    engine::Clock::stepFrom(engine::Clock::kSampleWallTime);
    engine::Random::seed(1);
    const bool hasServer = page.start != GalleryPage::Start::NoServer;
    auto game = std::make_unique<Driver>(
        Driver::Options{size, hasServer ? Driver::Server::Sandbox : Driver::Server::None, checkFramesAtScale});
    page.start == GalleryPage::Start::Hall ? game->enterHall() : game->enterEmptyScene();
    page.open(*game);
    game->wait(1);
    return game;
}
