#include <gmock/gmock.h>

#include <array>
#include <cmath>

#include "Engine/Graphics/DrawingList.h"
#include "Engine/Graphics/ImageCache.h"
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

// Clear outside a circle, with spokes of light and a soft rim, like a turning glow behind a button.
ImagePtr spokes(int side) {
    auto image = std::make_shared<Image>(side, side);
    const float middle = side / 2.0f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float dx = x + 0.5f - middle, dy = y + 0.5f - middle, distance = std::hypot(dx, dy);
            const bool isSpoke = static_cast<int>((std::atan2(dy, dx) + 4) * 7 / 3.1416f) % 2 == 0;
            const std::uint32_t alpha = distance > middle - 1   ? 0
                                        : distance > middle - 3 ? 0x60
                                        : isSpoke               ? 0xff
                                                                : 0x30;
            image->pixels[y * side + x] = alpha << 24 | alpha << 16 | (alpha * 0xd0 / 255) << 8 | alpha / 3;
        }
    }
    return image;
}

void render(const Node& scene, Canvas& canvas) {
    scene.render(canvas, {{1, 0, 0, -1, 0, scene.getSize().height}});
}

Image drawnWhole(const Node& scene) {
    Image image(std::lround(scene.getWidth()), std::lround(scene.getHeight()));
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
    ASSERT_EQ(update(), std::vector{Rect({}, kPicture)});
    EXPECT_THAT(update(), testing::IsEmpty());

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
        ASSERT_THAT(changed, testing::SizeIs(1));
        EXPECT_LT(changed[0].width * changed[0].height, kPicture.width * kPicture.height / 2);
        EXPECT_EQ(picture.image().pixels, drawnWhole(*scene).pixels);
    }
    picture.forget();
    EXPECT_EQ(update(), std::vector{Rect({}, kPicture)});
}

// A node that finds its picture only as it is drawn, as an animation finds its frames, asks for one that is not kept.
// The window's picture shows it at once, as a whole drawing does, rather than once something else changes.
TEST(KeptPicture, ShowsAPictureAskedForWhileTheSceneIsDrawn) {
    struct FoundAsDrawn : Node {
        FoundAsDrawn() : Node(kPicture) {}
        void draw(Canvas& canvas, const Paint& paint) const override {
            const SpriteFrame frame = ImageCache::getInstance()->requireToDraw("logo/logo_big.png");
            canvas.drawFrame(frame, {{}, kPicture}, paint);
        }
    };
    ImageCache::getInstance()->remove("logo/logo_big.png");
    const auto scene = make<Node>(kPicture);
    scene->add(make<FoundAsDrawn>());
    KeptPicture picture;
    picture.update(kPicture, [&](Canvas& canvas) { render(*scene, canvas); });
    const Image whole = drawnWhole(*scene);
    ASSERT_NE(whole.pixels, Image(whole.width, whole.height).pixels) << "the picture shows";
    EXPECT_EQ(picture.image().pixels, whole.pixels);
}

// Pictures close to a change are drawn again where their filtered edges reach into it, though they themselves stand
// still.
TEST(KeptPicture, RedrawsTheEdgesOfStillNeighboursThatReachIntoAChange) {
    const auto scene = make<Node>(kPicture);
    scene->add(make<ColorLayer>(Color{20, 90, 40, 255}, kPicture));
    const Vec2 middle{42, 28};
    for (const float gap : {0.0f, 0.6f, 1.5f, 2.5f, 4.0f}) {
        scene->add(make<Sprite>(SpriteFrame(pattern())), {.at = middle + Vec2{12 + gap, gap}});
        scene->add(make<Sprite>(SpriteFrame(pattern())), {.at = middle - Vec2{12 + gap, gap * 2}});
        scene->add(make<Sprite>(SpriteFrame(pattern())), {.at = middle + Vec2{gap * 3, 9 + gap}, .rotation = 7});
    }
    auto* moving = scene->add(make<Sprite>(SpriteFrame(pattern())), {.at = middle});

    KeptPicture picture;
    const auto update = [&] { return picture.update(kPicture, [&](Canvas& canvas) { render(*scene, canvas); }); };
    update();
    for (const Vec2 step : {Vec2{1, 0}, Vec2{0, -1}, Vec2{0.5f, 0.5f}}) {
        moving->setPosition(moving->getPosition() + step);
        ASSERT_THAT(update(), testing::Not(testing::IsEmpty()));
        EXPECT_EQ(picture.image().pixels, drawnWhole(*scene).pixels) << step.x << ", " << step.y;
    }
}

// Where the first picture drawn again replaces every pixel under it, the area is not cleared first; a picture with a
// clear row, one that lands between pixels and the area beyond its edge are.
TEST(KeptPicture, DrawsOverWhatWasThereOnlyWhereAnOpaquePictureCoversItWhole) {
    const auto opaque = std::make_shared<Image>(40, 30);
    std::ranges::fill(opaque->pixels, 0xff336699u);
    const auto clearRow = std::make_shared<Image>(*opaque);
    std::fill_n(clearRow->pixels.begin() + 15 * 40, 40, 0u);
    const struct {
        const char* what;
        ImagePtr ground;
        Vec2 at;
    } cases[] = {
        {"opaque", opaque, {30, 25}},
        {"with a clear row", clearRow, {30, 25}},
        {"between pixels", opaque, {30.5f, 25}},
    };
    for (const auto& [what, ground, at] : cases) {
        const auto scene = make<Node>(kPicture);
        scene->add(make<Sprite>(SpriteFrame(ground)), {.at = at});
        auto* moving = scene->add(make<Sprite>(SpriteFrame(pattern())), {.at = {20, 24}});
        KeptPicture picture;
        const auto update = [&] { return picture.update(kPicture, [&](Canvas& canvas) { render(*scene, canvas); }); };
        update();
        for (int step = 0; step < 8; ++step) {
            moving->setPosition(moving->getPosition() + Vec2{5, 1});
            ASSERT_THAT(update(), testing::Not(testing::IsEmpty()));
            EXPECT_EQ(picture.image().pixels, drawnWhole(*scene).pixels) << what << ", step " << step;
        }
    }
}

TEST(KeptPicture, APictureThatLandsOnTheSamePixelsIsNotDrawnAgain) {
    const auto scene = make<Node>(kPicture);
    scene->add(make<ColorLayer>(Color{20, 90, 40, 255}, kPicture));
    auto* drifting = scene->add(make<Sprite>(SpriteFrame(pattern())), {.at = {40.2f, 30.2f}, .scale = 1.5f});
    KeptPicture picture;
    const auto update = [&] { return picture.update(kPicture, [&](Canvas& canvas) { render(*scene, canvas); }); };
    update();

    drifting->setPosition({40.3f, 30.1f});
    EXPECT_THAT(update(), testing::IsEmpty());
    drifting->setPosition({40.9f, 30.1f});
    EXPECT_THAT(update(), testing::SizeIs(1));
    EXPECT_EQ(picture.image().pixels, drawnWhole(*scene).pixels);
    // Turned, it lands elsewhere at any distance.
    drifting->setRotation(10);
    update();
    drifting->setPosition({40.95f, 30.1f});
    EXPECT_THAT(update(), testing::SizeIs(1));
}

// Filtering steps along a row from where the drawing begins, so that a picture drawn again in part may be a shade off a
// whole drawing. Counts the pixels that are further apart.
int pixelsApart(const Image& a, const Image& b) {
    constexpr int kShade = 2;
    int apart = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            const int mine = a.pixels[i] >> shift & 0xff, theirs = b.pixels[i] >> shift & 0xff;
            if (std::abs(mine - theirs) > kShade) {
                ++apart;
                break;
            }
        }
    }
    return apart;
}

// A turning glow is drawn again only where it shows, not over its clear corners, and apart from a change far off.
TEST(KeptPicture, DrawsTurningPicturesAgainOnlyWhereTheyShowAndFarChangesApart) {
    constexpr Size size{200, 100};
    constexpr int kSide = 40;
    const auto scene = make<Node>(size);
    scene->add(make<ColorLayer>(Color{20, 90, 40, 255}, size));
    scene->add(make<Sprite>(SpriteFrame(pattern())), {.at = {50, 50}, .scale = 4});
    auto* glow = scene->add(make<Sprite>(SpriteFrame(spokes(kSide))), {.at = {50.3f, 49.6f}});
    auto* blinking = scene->add(make<Sprite>(SpriteFrame(pattern())), {.at = {180, 20}});

    KeptPicture picture;
    const auto update = [&] { return picture.update(size, [&](Canvas& canvas) { render(*scene, canvas); }); };
    update();
    int step = 0;
    // Shrunk pictures are drawn from a smoothed copy, which spreads furthest.
    for (const float scale : {0.55f, 1.0f, 1.6f}) {
        for (float degrees = 0.3f; degrees < 90; degrees += 5.1f, ++step) {
            glow->place({.scale = scale, .rotation = degrees});
            blinking->setOpacity(step % 2 ? 255 : 150);
            const auto changed = update();
            ASSERT_THAT(changed, testing::SizeIs(2)) << scale << " " << degrees;
            const Rect& around = changed[0].contains(glow->getPosition()) ? changed[0] : changed[1];
            const float turnedBox = kSide * scale * (std::abs(std::cos(degrees / 57.3f)) + std::sin(degrees / 57.3f));
            if (scale >= 1 && degrees > 30 && degrees < 60) {
                EXPECT_LT(around.width, turnedBox) << scale << " " << degrees;
            }
            ASSERT_EQ(pixelsApart(picture.image(), drawnWhole(*scene)), 0) << scale << " " << degrees;
        }
    }
}

// A picture turned a quarter and enlarged far, as the side of a bar drawn from a strip of a few pixels, fades out over
// half a pixel of its own beyond its outline: many pixels of the canvas, which a change there draws again too.
TEST(KeptPicture, RedrawsTheFarFadingEdgeOfATurnedEnlargedPictureBesideAChange) {
    auto strip = std::make_shared<Image>(2, 6);
    for (std::size_t i = 0; i < strip->pixels.size(); ++i) strip->pixels[i] = 0xff000000u | (0x20 + 0x10 * i) << 16;
    const auto scene = make<Node>(kPicture);
    scene->add(make<ColorLayer>(Color{220, 230, 200, 255}, kPicture));
    scene->add(make<Sprite>(SpriteFrame(strip)), {.at = {48, 16}, .scale = 12, .rotation = 90});
    auto* moving = scene->add(make<Sprite>(SpriteFrame(pattern())), {.at = {40, 38}});

    KeptPicture picture;
    const auto update = [&] { return picture.update(kPicture, [&](Canvas& canvas) { render(*scene, canvas); }); };
    update();
    for (int step = 0; step < 3; ++step) {
        moving->setPosition(moving->getPosition() + Vec2{6, 0});
        ASSERT_THAT(update(), testing::Not(testing::IsEmpty()));
        EXPECT_EQ(pixelsApart(picture.image(), drawnWhole(*scene)), 0) << "step " << step;
    }
}

// A picture that pulses in place, over pictures and a masked group that stand still and under one above it. Its
// area is drawn again each frame from the pixels kept under it, until something under it changes.
TEST(KeptPicture, DrawsAPulsingPictureOverWhatWasKeptUnderItAsAWholeDrawingWould) {
    constexpr Size size{160, 100};
    const auto scene = make<Node>(size);
    scene->add(make<ColorLayer>(Color{20, 90, 40, 255}, size));
    auto* under = scene->add(make<Sprite>(SpriteFrame(pattern())), {.at = {60, 50}, .scale = 2});
    const auto stencil = make<DrawNode>();
    stencil->fillCircle({8, 8}, 7, Colors::White);
    auto* masked = scene->add(make<ClipStencil>(stencil), {.at = {52, 44}});
    auto* inMask = masked->add(make<ColorLayer>(Colors::Red, Size{16, 16}));
    auto* pulsing = scene->add(make<Sprite>(SpriteFrame(spokes(30))), {.at = {60, 50}});
    auto* above = scene->add(make<Sprite>(SpriteFrame(pattern())), {.at = {62, 52}});
    auto* far = scene->add(make<Sprite>(SpriteFrame(pattern())), {.at = {140, 20}});

    KeptPicture picture;
    const auto update = [&] { return picture.update(size, [&](Canvas& canvas) { render(*scene, canvas); }); };
    update();
    // Changes under the pulsing picture, within its area, between pulses that are kept.
    const std::vector<std::function<void()>> changes{
        [&] { under->setOpacity(120); },
        [&] { inMask->setColor(Colors::Blue); },
        [&] {
            masked->setPosition({54, 45});
        },
        [&] {
            under->add(make<ColorLayer>(Colors::Yellow, Size{2, 2}), {.at = {5, 4}});
        },
        [&] { under->setVisible(false); },
        [&] { above->setRotation(20); },
        [&] { far->setOpacity(90); },
        [&] { pulsing->setScale(1.2f); },
    };
    int pulse = 0;
    const auto pulses = [&](int times) {
        for (int i = 0; i < times; ++i) {
            pulsing->setOpacity(++pulse % 2 ? 140 : 230);
            ASSERT_THAT(update(), testing::Not(testing::IsEmpty()));
            ASSERT_EQ(picture.image().pixels, drawnWhole(*scene).pixels) << "pulse " << pulse;
        }
    };
    pulses(3);
    for (const auto& change : changes) {
        change();
        pulses(3);
    }
}

// A picture that pulses through the same few opacities over and over: an area that comes back as it was is copied
// from the time before, but only while everything within it is as it was then, under the picture too.
TEST(KeptPicture, CopiesAnAreaThatComesBackOnlyWhileAllWithinItIsAsBefore) {
    constexpr Size size{120, 100};
    const auto scene = make<Node>(size);
    scene->add(make<ColorLayer>(Color{20, 90, 40, 255}, size));
    auto* under = scene->add(make<Sprite>(SpriteFrame(pattern())), {.at = {60, 50}, .scale = 2});
    auto* pulsing = scene->add(make<Sprite>(SpriteFrame(spokes(30))), {.at = {60, 50}});
    auto* above = scene->add(make<Sprite>(SpriteFrame(pattern())), {.at = {62, 52}});

    KeptPicture picture;
    const auto update = [&] { return picture.update(size, [&](Canvas& canvas) { render(*scene, canvas); }); };
    update();
    const std::vector<std::function<void()>> changes{
        [&] { under->setOpacity(120); }, [&] { above->setColor(Colors::Red); }, [&] { under->setOpacity(255); },
        [&] { above->setColor(Colors::White); },
        [&] {
            under->setPosition({61, 50});
        }};
    for (std::size_t change = 0; change <= changes.size(); ++change) {
        for (int pulse = 0; pulse < 12; ++pulse) {
            pulsing->setOpacity(std::array{140, 200, 230}[pulse % 3]);
            ASSERT_THAT(update(), testing::SizeIs(1));
            ASSERT_EQ(picture.image().pixels, drawnWhole(*scene).pixels) << "change " << change << " pulse " << pulse;
        }
        if (change < changes.size()) changes[change]();
    }
}

// Turning, the picture is drawn again over the kept pixels only while its area stays the same; a change under it
// shows at once.
TEST(KeptPicture, TurnsAPictureOverWhatWasKeptUnderIt) {
    constexpr Size size{120, 100};
    const auto scene = make<Node>(size);
    scene->add(make<ColorLayer>(Color{20, 90, 40, 255}, size));
    auto* under = scene->add(make<Sprite>(SpriteFrame(pattern())), {.at = {60, 50}, .scale = 2});
    auto* glow = scene->add(make<Sprite>(SpriteFrame(spokes(40))), {.at = {60.3f, 49.6f}});
    scene->add(make<Sprite>(SpriteFrame(pattern())), {.at = {60, 50}, .scale = 1.5f});

    KeptPicture picture;
    const auto update = [&] { return picture.update(size, [&](Canvas& canvas) { render(*scene, canvas); }); };
    update();
    for (int step = 1; step < 40; ++step) {
        glow->setRotation(30 + step * 0.7f);
        if (step == 12) under->setOpacity(100);
        if (step == 25) under->setColor(Colors::Red);
        ASSERT_THAT(update(), testing::SizeIs(1));
        ASSERT_EQ(pixelsApart(picture.image(), drawnWhole(*scene)), 0) << step;
    }
}

}  // namespace

// A picture turned a quarter and enlarged far, as the faded end of a bar stretched from a sliver, fades out over half a
// pixel of its own beyond its edges: many pixels of the canvas, which a change beside it draws again.
TEST(KeptPicture, RedrawsTheFadeOfAnEnlargedTurnedPictureBeyondItsEdges) {
    const auto sliver = std::make_shared<Image>(1, 3);
    std::ranges::fill(sliver->pixels, 0xc0c0a060u);
    const auto scene = make<Node>(kPicture);
    scene->add(make<ColorLayer>(Color{20, 90, 40, 255}, kPicture));
    scene->add(make<Sprite>(SpriteFrame(sliver)), {.at = {48, 20}, .scale = 16, .rotation = 90, .opacity = 0x4c});
    // Within the sliver's fade, which reaches eight pixels past its edge, and moving along it.
    auto* moving = scene->add(make<Sprite>(SpriteFrame(pattern())), {.at = {30, 38}});

    KeptPicture picture;
    const auto update = [&] { return picture.update(kPicture, [&](Canvas& canvas) { render(*scene, canvas); }); };
    update();
    for (int step = 0; step < 6; ++step) {
        moving->setPosition(moving->getPosition() + Vec2{5, 0});
        ASSERT_THAT(update(), testing::Not(testing::IsEmpty()));
        EXPECT_EQ(picture.image().pixels, drawnWhole(*scene).pixels) << "step " << step;
    }
}
