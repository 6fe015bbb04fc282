#include <gmock/gmock.h>

#include "Engine/Graphics/DrawingList.h"
#include "Engine/Graphics/SoftwareCanvas.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Shapes.h"
#include "Engine/Scene/Sprite.h"

using namespace engine;

namespace {

constexpr Size kPicture{96, 64};

// Half transparent at the edges, so that filtering and blending both show.
ImagePtr pattern() {
    auto image = std::make_shared<Image>(12, 9);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const std::uint32_t alpha = x == 0 || y == 0 ? 0x80 : 0xff;
            const std::uint32_t red = (x * 20) * alpha / 255, blue = (y * 25) * alpha / 255;
            image->pixels[y * image->width + x] = alpha << 24 | red << 16 | 0x40u * alpha / 255 << 8 | blue;
        }
    }
    return image;
}

void render(const Node& scene, Canvas& canvas) {
    scene.render(canvas, {{1, 0, 0, -1, 0, kPicture.height}});
}

Image drawnWhole(const Node& scene) {
    Image image(kPicture.width, kPicture.height);
    std::ranges::fill(image.pixels, 0xff000000);
    SoftwareCanvas canvas(image);
    render(scene, canvas);
    return image;
}

TEST(KeptPicture, RedrawsOnlyWhatChangedAndMatchesAWholeDrawing) {
    const auto scene = make<Node>(kPicture);
    scene->add(make<ColorLayer>(Color{20, 90, 40, 255}, kPicture));
    auto* still = scene->add(make<Sprite>(SpriteFrame(pattern())), {.at = {70, 40}, .scale = 1.5f});
    auto* moving = scene->add(make<Sprite>(SpriteFrame(pattern())), {.at = {10, 10}});
    const auto stencil = make<DrawNode>();
    stencil->fillCircle({8, 8}, 7, Colors::White);
    auto* masked = scene->add(make<ClipStencil>(stencil), {.at = {40, 30}});
    masked->add(make<ColorLayer>(Colors::Red, Size{16, 16}));

    KeptPicture picture;
    const auto update = [&] { return picture.update(kPicture, [&](Canvas& canvas) { render(*scene, canvas); }); };
    ASSERT_EQ(update(), Rect({}, kPicture));
    EXPECT_EQ(update(), std::nullopt);

    const std::vector<std::function<void()>> changes{
        [&] {
            moving->setPosition({13.4f, 11.7f});
        },
        [&] { moving->setRotation(33); },
        [&] { moving->setOpacity(100); },
        [&] {
            masked->setPosition({44, 28});
        },
        [&] { still->setVisible(false); },
        [&] {
            scene->add(make<ColorLayer>(Colors::Yellow, Size{5, 5}), {.at = {1, 50}});
        },
        [&] { moving->removeFromParent(); },
    };
    for (const auto& change : changes) {
        change();
        const auto changed = update();
        ASSERT_TRUE(changed);
        EXPECT_LT(changed->width * changed->height, kPicture.width * kPicture.height / 2);
        EXPECT_EQ(picture.image().pixels, drawnWhole(*scene).pixels);
    }
    picture.forget();
    EXPECT_EQ(update(), Rect({}, kPicture));
}

}  // namespace
