#include <gmock/gmock.h>

#include <filesystem>

#include "Engine/Core/MainQueue.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Services/Files.h"
#include "Engine/Text/Label.h"
#include "Tests/Support/PictureShown.h"

using namespace engine;

namespace {

// As a new game finds its resources: no font or picture of the one before is left.
void startAnewGame() {
    destroySingletons();
}

}  // namespace

// A table is built anew for every game, and with it its fonts; the pictures of their labels are found again as long
// as the fonts' files are the same.
TEST(FontLook, LabelsOfFontsMadeAnewFromTheSameFilesShareTheirPictures) {
    const auto resultDigits = [](Size cell) {
        return make<Label>("+36", characterMap("changsha/num/num_cs_result_win.png", cell, '+'));
    };
    const ImagePtr bitmap = pictureOf(*bitmapLabel("开始游戏", "fonts/common_fnt_2.fnt"));
    const ImagePtr digits = pictureOf(*resultDigits({38, 50}));
    ASSERT_NE(bitmap, nullptr);
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(pictureOf(*resultDigits({38, 50})), digits) << "a character map made again for the next result";
    EXPECT_NE(pictureOf(*resultDigits({38, 51})), digits) << "other cells cut other glyphs";

    startAnewGame();
    EXPECT_EQ(pictureOf(*bitmapLabel("开始游戏", "fonts/common_fnt_2.fnt")), bitmap);
    EXPECT_EQ(pictureOf(*resultDigits({38, 50})), digits);
    EXPECT_NE(pictureOf(*bitmapLabel("开始游戏", "fonts/common_fnt_7.fnt")), bitmap) << "another font";
}

// A resource update writes a font's files anew: the next game draws from what they say now, even where the description
// keeps its length, and where only a picture that it cuts from has changed.
TEST(FontLook, AFontWhoseFilesChangedIsDrawnAfresh) {
    const auto font = Files::dataPath("fonts/updated.fnt");
    const auto page = Files::dataPath("fonts/updated.png");
    const auto describe = [&](const char* top) {
        Files::write(font, std::string("common lineHeight=46 base=37 pages=1\n"
                                       "page id=0 file=\"updated.png\"\n"
                                       "char id=65 x=0 y=0 width=20 height=20 xadvance=20\n"
                                       "fallback face=\"Noto Sans CJK SC\" bold=1 size=30 top=") +
                               top + " bottom=" + top + "\n");
    };
    const auto cutFrom = [&](const char* picture) {
        std::filesystem::copy_file(Files::find(picture).value(), page,
                                   std::filesystem::copy_options::overwrite_existing);
    };
    const auto shown = [&](const char* text) {
        const ImagePtr drawn = pictureOf(*bitmapLabel(text, font));
        EXPECT_NE(drawn, nullptr) << text;
        return drawn ? drawn->pixels : Image::Pixels{};
    };
    const auto reddest = [](const Image::Pixels& pixels) {
        int reddest = -255;
        for (const auto pixel : pixels) {
            if (pixel >> 24 == 0xff) reddest = std::max(reddest, int(pixel >> 16 & 0xff) - int(pixel & 0xff));
        }
        return reddest;
    };

    describe("#ff0000");
    cutFrom("changsha/num/num_cs_result_win.png");
    const auto red = shown("田");
    const auto firstCut = shown("A");
    EXPECT_GT(reddest(red), 200);

    startAnewGame();
    describe("#0000ff");
    const auto blue = shown("田");
    EXPECT_LT(reddest(blue), -200) << "the same length, another colour";
    EXPECT_EQ(shown("A"), firstCut) << "the picture is as it was";

    startAnewGame();
    cutFrom("changsha/num/num_cs_result_lose.png");
    EXPECT_NE(shown("A"), firstCut) << "the picture changed";
    EXPECT_EQ(shown("田"), blue);
}
