#include <gmock/gmock.h>

#include "Engine/Core/Faults.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Services/Files.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

void finishBackgroundWork() {
    BackgroundWork::waitUntilIdle(10s);
    MainQueue::run();
}

TEST(ImageCache, PicturesDecodedAheadAreTheSamePicturesAndAreNotDecodedAgainWhenShown) {
    auto& cache = *ImageCache::getInstance();
    const std::string kept = "logo/logo_big.png", photo = "bg/bg_offline.jpg", missing = "bg/no_such_picture.png";
    ASSERT_NE(cache.find(kept), nullptr);
    cache.decodeAhead({kept, photo, missing, photo});
    cache.decodeAhead({photo});
    finishBackgroundWork();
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
    cache.decodeAhead({photo});
    const ImagePtr shown = cache.find(photo);
    finishBackgroundWork();
    EXPECT_EQ(cache.find(photo), shown);
}

}  // namespace
