#include <gmock/gmock.h>

#include <chrono>

#include "App/Framework/Mediator.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Core/TimeTick.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Graphics/SoftwareCanvas.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/Stage.h"

namespace {

using engine::ImageCache;
using engine::runningScene;

// Each scene shows one picture: the hall one that is kept, the others two that are not.
constexpr auto kKept = "logo/logo_big.png";
constexpr auto kRoomPicture = "bg/bg_offline.jpg";
constexpr auto kTablePicture = "bg/bg_head_default.png";

// Puts its picture on the main layer; "Leaver" goes on to the table while it registers.
class Painter : public Mediator {
public:
    Painter(const std::string& name, std::string picture) : Mediator(name), m_picture(std::move(picture)) {}

    void onRegister() override {
        appView->addTo(LAYER::Main, make<engine::Sprite>(m_picture));
        if (getName() == "Leaver") changeScene(SCENE::Competition);
    }

private:
    std::string m_picture;
};

struct SceneStageTest : testing::Test {
    SceneStageTest() {
        for (const auto* file : {kRoomPicture, kTablePicture}) ImageCache::getInstance()->remove(file);
        ImageCache::getInstance()->find(kKept);
        AppView::getInstance()->setMediatorFactory([](const std::string& name) -> RefPtr<Mediator> {
            if (name == "Hall") return make<Painter>(name, kKept);
            if (name == "Table") return make<Painter>(name, kTablePicture);
            return make<Painter>(name, kRoomPicture);
        });
        SceneStage::getInstance()->setSceneFactory([](SCENE scene) -> RefPtr<SceneCommon> {
            switch (scene) {
                case SCENE::Hall: return make<SceneCommon>(std::vector<std::string>{"Hall"});
                case SCENE::Room: return make<SceneCommon>(std::vector<std::string>{"Room"});
                case SCENE::Privy: return make<SceneCommon>(std::vector<std::string>{"Leaver"});
                case SCENE::Competition: return make<SceneCommon>(std::vector<std::string>{"Table"});
                case SCENE::Game: return make<SceneCommon>(std::vector<std::string>{"Table"});
                default: return nullptr;
            }
        });
    }
    ~SceneStageTest() override { SceneStage::getInstance()->clearScene(); }

    static engine::Node& mainLayer() { return *AppView::getInstance()->getLayer(LAYER::Main); }

    // What the window shows, drawn as the window draws it, without reading pictures still on their way.
    static engine::Image::Pixels window() {
        engine::Image image(1280, 720);
        engine::SoftwareCanvas canvas(image);
        engine::Stage::getInstance()->render(canvas, {{}, image.size()});
        return image.pixels;
    }

    static void letPicturesIn() {
        engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10));
        engine::MainQueue::run();
    }

    // Game time passes for the timers while the decoded pictures, which come through the posted work, stay away.
    static void timePassesWithoutPictures(float seconds) {
        engine::Clock::advance(seconds);
        engine::TimeTick::runTimers(seconds);
    }
};

TEST_F(SceneStageTest, ASceneWaitsHiddenForItsPicturesWhileTheOldOneStandsAndThenShowsWhole) {
    const auto emptyWindow = window();
    changeScene(SCENE::Hall);
    EXPECT_TRUE(mainLayer().isShown()) << "its pictures were all in";
    const auto hall = window();
    EXPECT_NE(hall, emptyWindow);
    const auto sceneParts = runningScene()->getChildren().size();

    changeScene(SCENE::Room);
    EXPECT_EQ(currentScene(), SCENE::Room);
    EXPECT_FALSE(mainLayer().isShown());
    EXPECT_EQ(window(), hall) << "the hall's picture stands";
    letPicturesIn();
    EXPECT_TRUE(mainLayer().isShown());
    EXPECT_EQ(runningScene()->getChildren().size(), sceneParts) << "the old picture is gone";
    const auto room = window();
    EXPECT_NE(room, hall);
    EXPECT_EQ(mainLayer().getChildren().size(), 1u);

    // The picture is now kept, so coming back shows the room at once.
    changeScene(SCENE::Room);
    EXPECT_TRUE(mainLayer().isShown());
    EXPECT_EQ(window(), room);

    // A table is left to build its own way.
    changeScene(SCENE::Game);
    EXPECT_TRUE(mainLayer().isShown());
    EXPECT_EQ(runningScene()->getChildren().size(), sceneParts);
}

TEST_F(SceneStageTest, TheFirstSceneShowsAtOnceAndFromAnEmptySceneNothingStands) {
    const auto emptyWindow = window();
    changeScene(SCENE::Room);
    EXPECT_TRUE(mainLayer().isShown()) << "the window had nothing to show meanwhile";
    SceneStage::getInstance()->clearScene();
    ImageCache::getInstance()->remove(kRoomPicture);

    const auto sceneParts = runningScene()->getChildren().size();
    // By way of a scene left while it is built, whose half is no picture to stand either.
    changeScene(SCENE::Privy);
    EXPECT_FALSE(mainLayer().isShown());
    EXPECT_EQ(runningScene()->getChildren().size(), sceneParts);
    // Cleared before its pictures are in, the stage shows empty at once.
    SceneStage::getInstance()->clearScene();
    EXPECT_TRUE(mainLayer().isShown());
    EXPECT_TRUE(mainLayer().getChildren().empty());
    letPicturesIn();
    EXPECT_EQ(window(), emptyWindow);
}

TEST_F(SceneStageTest, AChangeBeforeTheNewSceneShowsKeepsThePictureOfTheLastOneShown) {
    changeScene(SCENE::Hall);
    const auto hall = window();
    changeScene(SCENE::Room);
    changeScene(SCENE::Privy);
    EXPECT_EQ(currentScene(), SCENE::Competition);
    EXPECT_EQ(window(), hall);
    letPicturesIn();
    EXPECT_TRUE(mainLayer().isShown());
    ASSERT_EQ(mainLayer().getChildren().size(), 1u);
    EXPECT_EQ(mainLayer().getChildren().front()->getCaption(), kTablePicture);
}

// A picture of another screen on its way keeps no scene hidden, and a picture of its own only for a moment: past it the
// scene shows with what has come, as it would with a missing picture.
TEST_F(SceneStageTest, ASceneWaitsOnlyForItsOwnPicturesAndHalfASecondAtTheMost) {
    auto& cache = *ImageCache::getInstance();
    changeScene(SCENE::Hall);
    const auto sceneParts = runningScene()->getChildren().size();
    {
        const ImageCache::Deferral elsewhere;
        ASSERT_FALSE(cache.requireToDraw(kTablePicture).image->isDecoded());
    }
    changeScene(SCENE::Room);
    ASSERT_FALSE(mainLayer().isShown());
    cache.find(kRoomPicture);
    EXPECT_TRUE(mainLayer().isShown()) << "its own picture is in, though another is still on its way";
    EXPECT_TRUE(cache.hasUndecoded());
    EXPECT_EQ(runningScene()->getChildren().size(), sceneParts) << "the old picture is gone";
    letPicturesIn();

    changeScene(SCENE::Hall);
    cache.remove(kRoomPicture);
    changeScene(SCENE::Room);
    ASSERT_FALSE(mainLayer().isShown());
    timePassesWithoutPictures(0.4f);
    EXPECT_FALSE(mainLayer().isShown());
    timePassesWithoutPictures(0.2f);
    EXPECT_TRUE(mainLayer().isShown()) << "it no longer waits for a picture that is late";
    EXPECT_EQ(runningScene()->getChildren().size(), sceneParts);
    letPicturesIn();
    EXPECT_TRUE(mainLayer().isShown());
}

}  // namespace
