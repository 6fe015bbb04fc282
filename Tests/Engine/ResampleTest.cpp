#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "Engine/Graphics/Cairo.h"
#include "Engine/Graphics/Resample.h"
#include "Engine/Graphics/SoftwareCanvas.h"

using namespace engine;

namespace {

constexpr int kSide = 160;

// Opaque in the middle with hard steps of colour, half clear at its rim and clear in one corner, so that weights,
// blending and the fading edges all show.
ImagePtr steps(int width, int height) {
    auto image = std::make_shared<Image>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t alpha = x + y < 4 ? 0 : x == 0 || y == 0 || x == width - 1 ? 0x70 : 0xff;
            const std::uint32_t red = (x % 3 == 0 ? 0xff : 0x20) * alpha / 255, green = (y * 37 % 256) * alpha / 255;
            image->pixels[y * width + x] = alpha << 24 | red << 16 | green << 8 | (x * 9 % 256) * alpha / 255;
        }
    }
    return image;
}

Image background() {
    Image image(kSide, kSide);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = 0xff000000 | (i * 2654435761u >> 8 & 0x5f5f5f);
    return image;
}

// Where the frame's pixels go: its top left at `at`, turned by `degrees` and scaled.
struct Placement {
    float degrees, scale;
    Vec2 at;
    std::uint8_t alpha;
};

Transform pixelMap(const Placement& placement) {
    const float radians = placement.degrees * 3.14159265f / 180;
    const float cosine = std::cos(radians) * placement.scale, sine = std::sin(radians) * placement.scale;
    return {cosine, sine, -sine, cosine, placement.at.x, placement.at.y};
}

// Through the canvas, with a node's paint that leads from the unit square as `placedOnPixels` has it.
Image drawnByCanvas(const SpriteFrame& frame, const Transform& map, std::uint8_t alpha, const Rect& clip) {
    Image image = background();
    SoftwareCanvas canvas(image);
    canvas.pushClip(clip);
    const Transform unit{map.xx * frame.area.width,
                         map.yx * frame.area.width,
                         map.xy * frame.area.height,
                         map.yy * frame.area.height,
                         map.dx,
                         map.dy};
    canvas.drawFrame(frame, {0, 0, 1, 1}, {unit * Transform{1, 0, 0, -1, 0, 1}, Color{255, 255, 255, alpha}});
    canvas.popClip();
    return image;
}

// The drawing library's own bilinear drawing of the turned frame.
Image drawnByLibrary(const SpriteFrame& frame, const Transform& map, std::uint8_t alpha) {
    Image image = background();
    const auto context = contextOn(image);
    const cairo_matrix_t matrix{map.xx, map.yx, map.xy, map.yy, map.dx, map.dy};
    cairo_set_matrix(context.get(), &matrix);
    cairo_set_source_surface(context.get(), surfaceOf(*frame.image, frame.area).get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(context.get(), alpha / 255.0);
    return image;
}

struct Apart {
    int most = 0;
    int pixels = 0;
};

Apart apart(const Image& a, const Image& b, const Rect& within = {0, 0, kSide, kSide}) {
    Apart result;
    for (int y = static_cast<int>(within.y); y < within.top(); ++y) {
        for (int x = static_cast<int>(within.x); x < within.right(); ++x) {
            const std::uint32_t mine = a.pixels[y * kSide + x], theirs = b.pixels[y * kSide + x];
            int most = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                most = std::max(most, std::abs(int(mine >> shift & 0xff) - int(theirs >> shift & 0xff)));
            }
            result.most = std::max(result.most, most);
            result.pixels += most > 0;
        }
    }
    return result;
}

}  // namespace

// Turned pictures are drawn by the canvas's own sampler with the library's weights and rounding. Where a position falls
// on the other side of a weight's step than the library's, which fixes its rounded map at a point that depends on its
// clip, a pixel may be a level or two off at a hard step of colour; no more, and at few pixels. The edges fade out as
// the library's do.
TEST(TurnedPicture, IsDrawnAsTheLibraryDrawsItButForItsLastUnits) {
    const auto sheet = steps(70, 50);
    // A frame within a larger image, as on a sheet.
    const SpriteFrame whole(sheet), part(sheet, {10, 6, 41, 29});
    const Placement placements[] = {
        {7, 1.1f, {40.3f, 20.7f}, 255},    {33.3f, 1, {70, 10}, 255},         {-50, 1.45f, {30.6f, 90.2f}, 180},
        {118, 1.9f, {120.4f, 40.1f}, 255}, {181, 1.3f, {130.2f, 120.5f}, 77}, {271.5f, 1.05f, {20.5f, 150.9f}, 255},
        {359.6f, 1.2f, {5.1f, 3.9f}, 255}, {45, 1.5f, {75, 25}, 230},
    };
    long differing = 0, drawn = 0;
    for (const SpriteFrame& frame : {whole, part}) {
        for (const Placement& placement : placements) {
            const Transform map = pixelMap(placement);
            const Image mine = drawnByCanvas(frame, map, placement.alpha, {0, 0, kSide, kSide});
            const Image theirs = drawnByLibrary(frame, map, placement.alpha);
            const Apart result = apart(mine, theirs);
            EXPECT_LE(result.most, 2) << placement.degrees << " " << placement.scale;
            differing += result.pixels;
            drawn += static_cast<long>(frame.area.width * frame.area.height * placement.scale * placement.scale);
            // Something was drawn, where the library draws.
            EXPECT_NE(mine.pixels, background().pixels);
        }
    }
    EXPECT_LT(differing * 100, drawn) << differing << " of " << drawn;
}

// A clip cuts a turned picture without changing a pixel within it, so that a picture drawn again in part matches one
// drawn whole.
TEST(TurnedPicture, ThroughAClipIsThatPartOfItDrawnWhole) {
    const SpriteFrame frame(steps(60, 44));
    const Transform map = pixelMap({23.7f, 1.35f, {50.4f, 15.3f}, 200});
    const Image whole = drawnByCanvas(frame, map, 200, {0, 0, kSide, kSide});
    for (const Rect clip : {Rect{60, 30, 40, 37}, Rect{0, 0, 71, 160}, Rect{90, 70, 70, 90}}) {
        const Image part = drawnByCanvas(frame, map, 200, clip);
        EXPECT_EQ(apart(part, whole, clip).pixels, 0) << clip.x << " " << clip.y;
        // Nothing outside the clip is touched.
        Image outside = part;
        for (int y = static_cast<int>(clip.y); y < clip.top(); ++y) {
            for (int x = static_cast<int>(clip.x); x < clip.right(); ++x) outside.pixels[y * kSide + x] = 0;
        }
        Image expected = background();
        for (int y = static_cast<int>(clip.y); y < clip.top(); ++y) {
            for (int x = static_cast<int>(clip.x); x < clip.right(); ++x) expected.pixels[y * kSide + x] = 0;
        }
        EXPECT_EQ(outside.pixels, expected.pixels);
    }
}

namespace {

// The map from the frame's pixels to the canvas's where the canvas places the frame that `map` leads to: a quarter turn
// on whole pixels, as an upright picture, and any other turn where it falls.
Transform placedMap(const SpriteFrame& frame, const Transform& map) {
    const float width = frame.area.width, height = frame.area.height;
    const Transform unit{map.xx * width, map.yx * width, map.xy * height, map.yy * height, map.dx, map.dy};
    const Transform placed = placedOnPixels({0, 0, 1, 1}, unit * Transform{1, 0, 0, -1, 0, 1});
    return {placed.xx / width, placed.yx / width, placed.xy / height, placed.yy / height, placed.dx, placed.dy};
}

}  // namespace

// Quarter turns, as of a frame's sides, and pictures enlarged far, whose edges fade over many pixels, stay the
// library's to the last unit, where the canvas places them.
TEST(TurnedPicture, TurnedAQuarterOrEnlargedFarIsTheLibrarysOwn) {
    const SpriteFrame thin(steps(3, 22));
    const SpriteFrame frame(steps(20, 14));
    const struct {
        SpriteFrame frame;
        Transform map;
    } cases[] = {
        {thin, {0, 35, -1.0f, 0, 100.5f, 20.5f}},
        {thin, {0, -4, -3.4f, 0, 90.5f, 120.5f}},
        {frame, pixelMap({30, 4.5f, {60.2f, 10.7f}, 255})},
    };
    for (const auto& [picture, map] : cases) {
        EXPECT_EQ(apart(drawnByCanvas(picture, map, 120, {0, 0, kSide, kSide}),
                        drawnByLibrary(picture, placedMap(picture, map), 120))
                      .pixels,
                  0)
            << map.xx << " " << map.yx;
    }
}

namespace {

// Rays about the middle of a square, fading out before its clear corners, with clear gaps between them.
ImagePtr glow(int side) {
    auto image = std::make_shared<Image>(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float dx = x + 0.5f - side / 2.0f, dy = y + 0.5f - side / 2.0f;
            const float reach = 1 - std::hypot(dx, dy) / (side * 0.45f);
            const bool inRay = std::fmod(std::atan2(dy, dx) + 4, 0.5f) < 0.2f;
            const auto alpha = static_cast<std::uint32_t>(reach > 0 && inRay ? 40 + 215 * reach : 0);
            image->pixels[y * side + x] = alpha << 24 | (alpha * 200 / 255) << 16 | (alpha * 150 / 255) << 8;
        }
    }
    return image;
}

ImagePtr onePixel(int width, int height, int x, int y) {
    auto image = std::make_shared<Image>(width, height);
    image->pixels[y * width + x] = 0xc0a05030;
    return image;
}

}  // namespace

// Rows of a turned picture are sampled only where its outline of pixels that are not clear reaches, and that leaves
// every pixel as sampling them whole does: the outline holds each sample that weighs a pixel that shows.
TEST(TurnedPicture, LeavesItsClearCornersUnsampledWithoutChangingAPixel) {
    const struct {
        const char* what;
        ImagePtr picture;
    } pictures[] = {
        {"glow", glow(64)},
        {"a pixel at a corner", onePixel(30, 20, 29, 0)},
        {"a pixel inside", onePixel(17, 23, 6, 11)},
        {"a picture that shows whole", steps(40, 31)},
    };
    const Placement placements[] = {
        {13, 1.17f, {70.4f, 5.2f}, 255}, {-71, 0.8f, {20.5f, 100.3f}, 255}, {135, 1.9f, {150.1f, 70.7f}, 140},
        {200.5f, 1, {90, 120}, 255},     {3, 1.02f, {30.9f, 30.1f}, 255},   {89.2f, 1.4f, {100.3f, 10.6f}, 60},
    };
    for (const auto& [what, picture] : pictures) {
        const auto bordered = withClearBorder(SpriteFrame(picture));
        ASSERT_FALSE(bordered->outline.empty()) << what;
        BorderedPicture whole = *bordered;
        whole.outline.clear();
        for (const Placement& placement : placements) {
            const Transform map = pixelMap(placement);
            Image bounded = background(), sampledWhole = background();
            drawTurned(*bordered, map, placement.alpha, bounded, {0, 0, kSide, kSide});
            drawTurned(whole, map, placement.alpha, sampledWhole, {0, 0, kSide, kSide});
            EXPECT_NE(sampledWhole.pixels, background().pixels) << what << " at " << placement.degrees;
            EXPECT_EQ(apart(bounded, sampledWhole).pixels, 0) << what << " at " << placement.degrees;
        }
    }
    // Nothing shows of a clear picture, and nothing is worked out for it.
    EXPECT_TRUE(withClearBorder(SpriteFrame(std::make_shared<Image>(9, 9)))->outline.empty());
}

// The sampler weighs two, four or eight pixels at a time by what the processor offers; every width leaves the same
// pixels, at every placement, with the edges of a row that the wider vectors leave to narrower ones, pictures turned
// over the target's edges and clips that cut rows short.
TEST(TurnedPicture, IsTheSameWhateverWidthOfVectorDrawsIt) {
    const auto widths = samplerWidthsOffered();
    if (widths.size() < 2) GTEST_SKIP() << "this processor offers one width only";
    std::vector<std::shared_ptr<BorderedPicture>> pictures{withClearBorder(SpriteFrame(glow(64))),
                                                           withClearBorder(SpriteFrame(steps(45, 33))),
                                                           withClearBorder(SpriteFrame(steps(3, 22)))};
    // Sampled whole, so that the rows run into the border's clear pixels and beyond.
    auto whole = std::make_shared<BorderedPicture>(*pictures[1]);
    whole->outline.clear();
    pictures.push_back(whole);
    std::mt19937 random(17);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    int differing = 0;
    for (int placement = 0; placement < 400; ++placement) {
        const auto& picture = *pictures[placement % pictures.size()];
        const Placement where{between(-360, 360),
                              between(0.4f, 2),
                              {between(-40, 190), between(-40, 190)},
                              static_cast<std::uint8_t>(placement % 3 == 0 ? 255 : random() % 256)};
        const float left = between(-10, 120), top = between(-10, 120);
        const Rect clip{left, top, between(1, 170), between(1, 170)};
        const Transform map = pixelMap(where);
        Image narrowest = background();
        drawTurned(picture, map, where.alpha, narrowest, clip, widths.front());
        for (const SamplerWidth width : widths.subspan(1)) {
            Image wider = background();
            drawTurned(picture, map, where.alpha, wider, clip, width);
            if (wider.pixels != narrowest.pixels) {
                ++differing;
                ADD_FAILURE() << "width " << static_cast<int>(width) << " at " << where.degrees << " degrees, scale "
                              << where.scale << ", at " << where.at.x << "," << where.at.y << ": "
                              << apart(wider, narrowest).pixels << " pixels apart";
            }
        }
        if (differing > 5) break;
    }
}
