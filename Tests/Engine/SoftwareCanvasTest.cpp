#include <gmock/gmock.h>

#include <functional>

#include "Engine/Graphics/Cairo.h"
#include "Engine/Graphics/SoftwareCanvas.h"

using namespace engine;

namespace {

constexpr int kWidth = 48, kHeight = 40;

// Every alpha from clear to opaque, and colours that differ from pixel to pixel, so that any other blending shows.
ImagePtr translucent(int width, int height) {
    auto image = std::make_shared<Image>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t alpha = (x * 37 + y * 11) % 256;
            const std::uint32_t red = (x * 53 % 256) * alpha / 255, green = (y * 29 % 256) * alpha / 255;
            image->pixels[y * width + x] = alpha << 24 | red << 16 | green << 8 | (x + y) * 7 % 256 * alpha / 255;
        }
    }
    return image;
}

ImagePtr opaque(int width, int height) {
    auto image = std::make_shared<Image>(width, height);
    for (std::size_t i = 0; i < image->pixels.size(); ++i) image->pixels[i] = 0xff000000 | (i * 2654435761u >> 8);
    return image;
}

Image background() {
    Image image(kWidth, kHeight);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t alpha = i % 3 == 0 ? 0x90 : 0xff;
        const std::uint32_t gray = (i * 97 % 256) * alpha / 255;
        image.pixels[i] = alpha << 24 | gray << 16 | gray / 2 << 8 | gray / 3;
    }
    return image;
}

int pixelsApart(const Image& a, const Image& b) {
    int apart = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) apart += a.pixels[i] != b.pixels[i];
    return apart;
}

struct Case {
    const char* what;
    ImagePtr image;
    Rect area;
    Vec2 at;  // the frame's top left, in pixels from the picture's top left
    std::uint8_t alpha;
    Rect clip;
};

// Through the canvas, placed by a node's paint whose space has its origin at the bottom left.
Image drawnByCanvas(const Case& c) {
    Image image = background();
    SoftwareCanvas canvas(image);
    canvas.pushClip(c.clip);
    const Transform flipped{1, 0, 0, -1, 0, kHeight};
    const Rect target{c.at.x, kHeight - c.at.y - c.area.height, c.area.width, c.area.height};
    canvas.drawFrame(SpriteFrame(c.image, c.area), target, {flipped, Color{255, 255, 255, c.alpha}});
    canvas.popClip();
    return image;
}

// The drawing library's own drawing of the frame at whole pixels, through the clip.
Image drawnByLibrary(const Case& c) {
    Image image = background();
    const auto context = contextOn(image);
    cairo_rectangle(context.get(), c.clip.x, c.clip.y, c.clip.width, c.clip.height);
    cairo_clip(context.get());
    cairo_set_source_surface(context.get(), surfaceOf(*c.image, c.area).get(), c.at.x, c.at.y);
    cairo_paint_with_alpha(context.get(), c.alpha / 255.0);
    return image;
}

}  // namespace

// A picture that lands upright at its own size is composed without the library's drawing, and must leave every pixel
// as the library leaves it: blended, faded, clipped and cut from a larger image alike.
TEST(SoftwareCanvas, ComposesAPictureAtItsOwnSizeAsTheLibraryDrawsIt) {
    const Rect whole{0, 0, kWidth, kHeight};
    const std::vector<Case> cases{
        {"translucent", translucent(20, 16), {0, 0, 20, 16}, {5, 7}, 255, whole},
        {"translucent, faded", translucent(20, 16), {0, 0, 20, 16}, {5, 7}, 200, whole},
        {"translucent, nearly clear", translucent(20, 16), {0, 0, 20, 16}, {5, 7}, 3, whole},
        {"opaque", opaque(20, 16), {0, 0, 20, 16}, {9, 2}, 255, whole},
        {"opaque, faded", opaque(20, 16), {0, 0, 20, 16}, {9, 2}, 128, whole},
        {"a part of a larger image", translucent(40, 30), {7, 5, 15, 12}, {3, 20}, 255, whole},
        {"over the picture's edges", translucent(20, 16), {0, 0, 20, 16}, {-6, 30}, 255, whole},
        {"through a clip", opaque(20, 16), {0, 0, 20, 16}, {10, 10}, 255, {14, 12, 9, 30}},
        {"faded through a clip", translucent(20, 16), {0, 0, 20, 16}, {10, 10}, 90, {0, 15, 20, 4}},
        {"wholly clipped away", translucent(20, 16), {0, 0, 20, 16}, {10, 10}, 255, {40, 0, 8, 8}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drawnByCanvas(c).pixels, drawnByLibrary(c).pixels) << c.what;
    }
}

namespace {

// Where a frame's pixels go: its top left at whole pixels, stretched to a size of whole pixels.
struct Stretch {
    Rect area;
    Vec2 at;
    Size drawn;
};

Image stretchedByCanvas(const SpriteFrame& frame, const Stretch& s, std::uint8_t alpha) {
    // Wide enough for one placed far from the origin.
    Image image = s.at.x < kWidth ? background() : Image(static_cast<int>(s.at.x) + kWidth, kHeight);
    SoftwareCanvas canvas(image);
    const Transform unit{s.drawn.width, 0, 0, s.drawn.height, s.at.x, s.at.y};
    canvas.drawFrame(frame, {0, 0, 1, 1}, {unit * Transform{1, 0, 0, -1, 0, 1}, Color{255, 255, 255, alpha}});
    return image;
}

}  // namespace

// An enlarged picture drawn at the same size again is drawn from a copy kept at that size. The copy must land on the
// pixels that filtering the picture itself gives, wherever it is placed, far from the origin too: the slices of a
// stretched panel, a face grown twice or by a third, one side grown and the other shrunk.
TEST(SoftwareCanvas, DrawsAnEnlargedPictureFromItsKeptCopyAsFromThePictureItself) {
    // Some are kept as copies, and some, filtered differently at different places, drawn from the picture each time.
    const std::vector<Stretch> stretches{
        {{6, 6, 1, 1}, {}, {17, 23}},   {{0, 6, 6, 1}, {}, {6, 19}},    {{2, 3, 9, 7}, {}, {18, 14}},
        {{0, 0, 24, 20}, {}, {48, 40}}, {{0, 0, 24, 20}, {}, {36, 30}}, {{1, 1, 11, 13}, {}, {40, 9}},
        {{5, 2, 3, 3}, {}, {7, 8}},     {{3, 0, 8, 5}, {}, {16, 5}},    {{12, 0, 12, 8}, {}, {24, 4}},
        {{0, 4, 16, 4}, {}, {8, 8}},    {{0, 0, 24, 15}, {}, {32, 20}},
    };
    for (const Stretch& stretch : stretches) {
        for (const Vec2 at : {Vec2{0, 1}, Vec2{1, 1}, Vec2{3, 2}, Vec2{7, 4}, Vec2{11, 6}, Vec2{1167, 3}}) {
            for (const std::uint8_t alpha : {255, 170}) {
                // A new picture each time, so that its first drawing is of the picture itself.
                const SpriteFrame frame(translucent(24, 20), stretch.area);
                const Stretch placed{stretch.area, at, stretch.drawn};
                const Image first = stretchedByCanvas(frame, placed, alpha);
                EXPECT_EQ(pixelsApart(stretchedByCanvas(frame, placed, alpha), first), 0)
                    << "at " << at.x << ", " << stretch.drawn.width << "x" << stretch.drawn.height << ", alpha "
                    << +alpha;
            }
        }
    }
}

namespace {

// A drawing that reaches each way the canvas draws: a polygon, a picture enlarged by the library, one turned by the
// canvas itself and one composed straight onto the pixels, some of it through a clip.
void drawAll(Image& image) {
    static const ImagePtr picture = translucent(20, 16);
    SoftwareCanvas canvas(image);
    const std::vector<Vec2> corners{{3, 2}, {30, 5}, {12, 33}};
    canvas.fillPolygon(corners, {Transform{}, Color{200, 40, 90, 170}});
    canvas.pushClip({6, 4, 30, 30});
    canvas.drawFrame(SpriteFrame(picture), {2, 3, 33, 21}, {Transform{}, Colors::White});
    canvas.drawFrame(SpriteFrame(picture), {0, 0, 1, 1},
                     {Transform{17, 9, -8, 15, 20, 6} * Transform{1, 0, 0, -1, 0, 1}, Color{255, 255, 255, 210}});
    canvas.popClip();
    canvas.drawFrame(SpriteFrame(picture), {25, 20, 20, 16}, {Transform{}, Color{255, 255, 255, 140}});
}

// The same pixels in an image of their own, which no canvas has drawn on.
Image freshCopy(const Image& image) {
    Image fresh(image.width, image.height);
    fresh.pixels = image.pixels;
    return fresh;
}

// How many pixels lie apart after drawing `drawings` times on an image that canvases have drawn on twice, so that their
// drawing is kept with it, and that was then changed, and as often on a new image of the same pixels.
int apartFromANewImage(const std::function<void(Image&)>& change, int drawings) {
    Image image = background();
    drawAll(image);
    drawAll(image);
    change(image);
    Image fresh = freshCopy(image);
    for (int i = 0; i < drawings; ++i) {
        drawAll(image);
        drawAll(fresh);
    }
    return pixelsApart(image, fresh);
}

}  // namespace

// A canvas on an image that canvases have drawn on before draws as one on an image new to it would, whatever the
// canvas before it left open or unbalanced, and whatever was done to the pixels since.
TEST(SoftwareCanvas, DrawsOnAnImageDrawnOnBeforeAsOnANewOne) {
    const ImagePtr picture = opaque(10, 10);
    const std::vector<std::pair<const char*, std::function<void(Image&)>>> leftBehind{
        {"nothing", [](Image&) {}},
        {"a clip",
         [](Image& image) {
             SoftwareCanvas(image).pushClip({0, 0, 5, 5});
         }},
        {"a clip closed once too often",
         [](Image& image) {
             SoftwareCanvas canvas(image);
             canvas.pushClip({0, 0, 5, 5});
             canvas.popClip();
             canvas.popClip();
         }},
        {"a masked group",
         [&](Image& image) {
             SoftwareCanvas canvas(image);
             canvas.beginMasked();
             canvas.drawFrame(SpriteFrame(picture), {0, 0, 10, 10}, {Transform{}, Colors::White});
         }},
        {"a mask",
         [](Image& image) {
             SoftwareCanvas canvas(image);
             canvas.beginMasked();
             canvas.beginMask();
         }},
        {"a polygon's colour",
         [](Image& image) {
             const std::vector<Vec2> corners{{1, 1}, {4, 1}, {1, 4}};
             SoftwareCanvas(image).fillPolygon(corners, {Transform{}, Color{0, 255, 0, 255}});
         }},
        {"pixels changed without it", [](Image& image) { fillPixels(image.pixels.data(), 50, 0xff102030); }},
    };
    for (const auto& [what, leave] : leftBehind) {
        EXPECT_EQ(apartFromANewImage(leave, 1), 0) << what;
        EXPECT_EQ(apartFromANewImage(leave, 2), 0) << what << ", drawn again";
    }
}

// The drawing kept with an image is made again when the image's storage moves or changes its shape.
TEST(SoftwareCanvas, DrawsOnAnImageWhoseStorageChangedWhereItNowIs) {
    const std::vector<std::pair<const char*, std::function<void(Image&)>>> changes{
        {"new storage of the same size", [](Image& image) { image.pixels = std::vector(image.pixels); }},
        {"the same storage turned on its side", [](Image& image) { std::swap(image.width, image.height); }},
    };
    for (const auto& [what, change] : changes) EXPECT_EQ(apartFromANewImage(change, 1), 0) << what;
}

// A picture enlarged upright, on one side or both, is drawn without the library's setting up of a drawing, and must
// leave every pixel as the library's own drawing of the whole of it leaves it: filtered at each scale, placed anywhere
// and cut from a larger image. Clipped, it must leave within the clip the pixels of the whole drawing, as a window's
// picture is drawn again only where it changed: the library's own rounded map agrees with the exact one at the middle
// of the part drawn, so that its samples move with the clip.
TEST(SoftwareCanvas, ScalesAnUprightPictureAsTheLibraryDrawsIt) {
    const ImagePtr sheet = translucent(40, 30);
    const std::vector<Rect> areas{{0, 0, 40, 30}, {7, 5, 15, 12}, {3, 2, 1, 9}, {11, 0, 20, 3}};
    const std::vector<Size> sizes{{44, 33}, {99, 70}, {17, 23}, {13, 9}, {21, 40}, {40, 13}, {3, 3}};
    const std::vector<Rect> clips{{0, 0, kWidth, kHeight}, {5, 3, 30, 25}, {20, 0, 7, 40}, {0, 31, 48, 2}};
    int drawn = 0;
    for (const Rect& area : areas) {
        for (const Size drawnSize : sizes) {
            // One shrunk both ways is drawn from a copy filtered finely.
            if (drawnSize.width <= area.width && drawnSize.height <= area.height) continue;
            for (const Rect& clip : clips) {
                const Vec2 at{static_cast<float>(drawn * 7 % 23) - 9, static_cast<float>(drawn * 5 % 19) - 6};
                ++drawn;
                const SpriteFrame frame(sheet, area);
                Image byCanvas = background();
                {
                    SoftwareCanvas canvas(byCanvas);
                    canvas.pushClip(clip);
                    const Transform unit{drawnSize.width, 0, 0, drawnSize.height, at.x, at.y};
                    canvas.drawFrame(frame, {0, 0, 1, 1}, {unit * Transform{1, 0, 0, -1, 0, 1}, Colors::White});
                    canvas.popClip();
                }
                Image byLibrary = background();
                {
                    const auto context = contextOn(byLibrary);
                    const cairo_matrix_t matrix{double{drawnSize.width} / area.width,   0,    0,
                                                double{drawnSize.height} / area.height, at.x, at.y};
                    cairo_set_matrix(context.get(), &matrix);
                    cairo_set_source_surface(context.get(), surfaceOf(*sheet, area).get(), 0, 0);
                    cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_BILINEAR);
                    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
                    cairo_rectangle(context.get(), 0, 0, area.width, area.height);
                    cairo_clip(context.get());
                    cairo_paint(context.get());
                }
                const Image untouched = background();
                for (int y = 0; y < kHeight; ++y) {
                    for (int x = 0; x < kWidth; ++x) {
                        const bool isWithin = x >= clip.x && x < clip.right() && y >= clip.y && y < clip.top();
                        if (!isWithin) byLibrary.pixels[y * kWidth + x] = untouched.pixels[y * kWidth + x];
                    }
                }
                EXPECT_EQ(pixelsApart(byCanvas, byLibrary), 0)
                    << area.width << "x" << area.height << " at " << drawnSize.width << "x" << drawnSize.height
                    << " from " << at.x << ", " << at.y << " through " << clip.x << ", " << clip.y;
            }
        }
    }
}

// A picture turned a quarter, as the sides of a frame are, lands on whole pixels like an upright one: drawn again
// through the clip of a changed area, its pixels are those it has drawn whole, though its size or place at the window's
// scale falls within a pixel.
TEST(SoftwareCanvas, DrawsAQuarterTurnedPictureThroughAClipAsWithout) {
    constexpr int kSide = 64;
    const SpriteFrame frame(translucent(30, 11), {0, 0, 30, 11});
    for (const float scale : {1.0f, 0.5f}) {
        for (const float x : {20.0f, 20.25f, 20.5f, 20.75f}) {
            for (const float turn : {1.0f, -1.0f}) {
                const Paint paint{{0, turn * scale, turn * scale, 0, x, 32}, Colors::White};
                const auto draw = [&](const Rect& clip) {
                    Image image(kSide, kSide);
                    fillPixels(image.pixels.data(), image.pixels.size(), 0xff1c3438);
                    SoftwareCanvas canvas(image);
                    canvas.pushClip(clip);
                    canvas.drawFrame(frame, {0, 0, 30, 11}, paint);
                    canvas.popClip();
                    return image;
                };
                const Image whole = draw({0, 0, kSide, kSide});
                // Clips one and three pixels wide, as changed areas that end at each column of the picture.
                for (int left = 0; left < kSide; ++left) {
                    for (const int width : {1, 3}) {
                        const Image part = draw({left, 0, width, kSide});
                        int apart = 0;
                        for (int y = 0; y < kSide; ++y) {
                            for (int column = left; column < std::min(kSide, left + width); ++column)
                                apart += part.pixels[y * kSide + column] != whole.pixels[y * kSide + column];
                        }
                        EXPECT_EQ(apart, 0) << "at " << x << " by " << scale << ", turned " << turn << ", columns "
                                            << left << " to " << left + width - 1;
                    }
                }
            }
        }
    }
}
