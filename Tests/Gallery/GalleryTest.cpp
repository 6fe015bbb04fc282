#include <gtest/gtest.h>

#include "Engine/Scene/Stage.h"
#include "Engine/Services/Files.h"
#include "Tools/Drive/Gallery.h"

void PrintTo(const GalleryPage& page, std::ostream* out) {
    *out << page.name;
}

namespace {

using Gallery = testing::TestWithParam<GalleryPage>;

// A missing resource or an event of the wrong type is a fault, which fails any test.
TEST_P(Gallery, OpensAtEveryWindowShapeAndLeaksNothing) {
    const auto dataFolder = engine::Files::dataPath();
    for (const engine::Size size : {engine::Size{1280, 720}, {1024, 768}, {2340, 1080}}) {
        engine::Files::setDataDir(dataFolder + std::to_string(size.width));
        const auto alive = engine::Ref::liveCount();
        {
            const auto game = openPage(GetParam(), size);
            EXPECT_FALSE(game->dump().empty());
            engine::renderToImage(*engine::runningScene(), size);
        }
        EXPECT_EQ(engine::Ref::liveCount(), alive) << "at a width of " << size.width;
    }
}

std::string nameOf(const testing::TestParamInfo<GalleryPage>& page) {
    std::string name = page.param.name;
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Page, Gallery, testing::ValuesIn(galleryPages()), nameOf);

}  // namespace
