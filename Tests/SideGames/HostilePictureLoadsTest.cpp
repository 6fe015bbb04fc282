#include <cstdio>

#include "App/Framework/AppView.h"
#include "Engine/Graphics/Image.h"
#include "Net/Web/ImageLoader.h"
#include "Tests/SideGames/HostileScripts.h"

namespace {

constexpr auto kHeldPicture = "/res/held.png";

std::string smallPng() {
    engine::Image image(8, 8);
    engine::fillPixels(image.pixels.data(), image.pixels.size(), 0xff336699);
    return image.encode(engine::Image::Format::Png).value_or("");
}

// The game asks for pictures whose downloads wait, the first of them kept back by the server until the test lets it
// go, and the others behind it in the queue.
class PicturesOnTheirWay : public HostileScripts {
protected:
    PicturesOnTheirWay() { web().always(kHeldPicture, Reply::body(smallPng()).held()); }

    // The game's script, with `held` and `behind` set to the addresses of its pictures.
    void serveWithAddresses(const std::string& main) {
        serve("local held, behind = '" + web().url(kHeldPicture) + "', '" + web().url("/res/behind") + "'\n" + main);
    }

    // Downloads run in order, so all earlier ones have ended once a later one of the client's shows.
    void finishDownloads() {
        const auto last = make<engine::Node>();
        ImageLoader::getInstance()->loadImage(last, web().url("/res/face/face1.png?after=held"), {});
        game.waitUntil([&] { return last->getChildCount() == 1; }, "the client's own picture");
    }
};

// A game that leaves while its pictures are on their way takes them with it: what it made is let go of at once, and the
// picture that arrives later shows nowhere, not on the list of games in the game's own layer either.
TEST_F(PicturesOnTheirWay, EndWithTheirGame) {
    serveWithAddresses(R"(
        local container = getAttachedGameContainer()
        local frame = container:add(engine.label(string.rep('框', 2000), 24))
        qy.ImageLoader.loadImage(container, held)
        qy.ImageLoader.loadImage(frame, behind .. '.png')
        container:add(engine.node()):after(0.2, function() leaveAttachedGame(0, false) end)
    )");
    start();
    game.waitUntil([] { return currentScene() == SCENE::Attached && !model<AttachedGameModel>().isGameRunning(); },
                   "the game's own way out");
    EXPECT_EQ(scripts().nativeInUse(), 0U) << "what the game made is let go of";

    web().release();
    finishDownloads();
    EXPECT_FALSE(game.sees(ImageLoader::getCachePath(web().url(kHeldPicture))));
    EXPECT_EQ(AppView::getInstance()->getLayer(LAYER::TableParts)->getChildCount(), 0);
    playTheSampleGame();
}

// A game has only so many pictures on its way, and only so many bytes of addresses: past either, loadImage fails.
class BoundedPicturesOnTheirWay : public PicturesOnTheirWay, public testing::WithParamInterface<int> {};

TEST_P(BoundedPicturesOnTheirWay, AreBoundedForAGame) {
    serveWithAddresses("local tail = string.rep('x', " + std::to_string(GetParam()) + ")\n" + R"(
        qy.ImageLoader.loadImage(engine.node(), held)
        local asked, url = 0, ''
        while asked < 2000 do
            url = behind .. tail .. asked .. '.png'
            if not pcall(qy.ImageLoader.loadImage, engine.node(), url) then break end
            asked = asked + 1
        end
        getAttachedGameContainer():add(engine.label('在路上：' .. asked .. ',' .. #url, 24))
    )");
    start();
    const std::string shown = game.expect("在路上：")->getCaption();
    std::size_t asked = 0;
    std::size_t length = 0;
    ASSERT_EQ(std::sscanf(shown.c_str(), "在路上：%zu,%zu", &asked, &length), 2) << shown;
    const std::size_t held = web().url(kHeldPicture).size();
    if (GetParam() == 0) {
        EXPECT_EQ(asked + 1, ImageLoads::kMostOnTheirWay);
    } else {
        EXPECT_LE(held + asked * length, ImageLoads::kMostBytesOnTheirWay);
        EXPECT_GT(held + (asked + 1) * length, ImageLoads::kMostBytesOnTheirWay);
    }
    EXPECT_TRUE(model<AttachedGameModel>().isGameRunning());
}

// Short addresses meet the bound of their count, long ones that of their bytes.
INSTANTIATE_TEST_SUITE_P(Addresses, BoundedPicturesOnTheirWay, testing::Values(0, 16 * 1024),
                         [](const auto& info) { return info.param == 0 ? "Short" : "Long"; });

}  // namespace
