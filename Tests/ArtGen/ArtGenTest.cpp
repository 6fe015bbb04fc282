/*
 * Checks recipes by what comes out of them: statements, pixels, error messages and files. The text
 * goes through parseRecipe and expandRecipes in expand, and the statements are then fingerprinted,
 * painted, rendered or handed to a Package. Expected values come from a second, plainer recipe or
 * from single pixels, so no stored pictures are needed.
 */
#include "Tools/ArtGen/Drawing/Painter.h"
#include "Tools/ArtGen/Output/Resource.h"
#include "Tools/ArtGen/Package.h"
#include "Tools/ArtGen/Recipe/Expander.h"
#include "Tools/ArtGen/Recipe/Parser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace artgen;
using testing::HasSubstr;

namespace {

std::vector<Statement> expand(const std::string& recipe) {
    return expandRecipes(parseRecipe(recipe, "Test.art"));
}

// A fault may appear in expanding or only in rendering, so both run inside the try. Exceptions of
// other types pass through and fail the test.
std::string errorOf(const std::string& recipe) {
    try {
        for (const auto& resource : expand(recipe)) render(resource);
    } catch (const RecipeError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Recipes, StylesLoopsAndFormulasExpandToPlainCommands) {
    const auto resources = expand(R"(
style half fill inset=w/10:
  area 0 0 w/2 h: rect inset fill=fill; content
set red=#f00
for id width in 07 20  08 40:
  picture p{id}.png width 10:
    half red,#000: if index: circle w/4 fill=red
)");
    // The inset is taken from the whole picture, 40/10 = 4 for p08, while the content measures its
    // own area: w is 20 there, so w/4 gives circle 5. The first row has index 0 and gets no
    // circle.
    const auto plain = expand(R"(
picture p07.png 20 10: area 0 0 10 10: rect 2 fill=#f00,#000
picture p08.png 40 10: area 0 0 20 10: rect 4 fill=#f00,#000; circle 5 fill=#f00
)");
    ASSERT_EQ(resources.size(), 2u);
    EXPECT_EQ(resources[0].fingerprint(), plain[0].fingerprint());
    EXPECT_EQ(resources[1].fingerprint(), plain[1].fingerprint());
}

TEST(Recipes, AFaultIsReportedWithItsPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"picture a.png 9 9:\n  rect w/q fill=#000", "Test.art:2: rect: 'w/q' is not a number"},
        {"picture a.png 9 9: rect fil=#000", "no option 'fil'"},
        {"picture a.png 9 9: rectangle", "neither a drawing command nor a style"},
        {"style s c: rect fill=c\npicture a.png 9 9: s red", "Test.art:2 > Test.art:1: rect: 'red' is not a colour"},
        {"picture a.png 9 9\npicture a.png 9 9", "'a.png' is already made at Test.art:1"},
        {"picture a.png 9 9: use a.png", "uses itself"},
        {"style s: s\ns", "calls itself without end"},
        {"for a b in 1 2 3: picture {a}.png 9 9", "whole rows of 2"},
        {"picture a.png 9 9\n  rect", "Test.art:2: indented"},
        {"animation a 9 9: movement m 1: track gone: key 0", "there is no frame 'gone'"},
    };
    for (const auto& [recipe, message] : cases) EXPECT_THAT(errorOf(recipe), HasSubstr(message));
}

TEST(Painter, AModeStaysInsideItsLayerAndAShadowFallsBehind) {
    const Image image = paintPicture(expand(R"(
picture a.png 30 10:
  rect 20 0 10 10 fill=#00f
  layer shadow=0,10,0,#000: rect 0 0 10 10 fill=#f00; rect fill=#0f0 mode=atop
)")[0]);
    // Column 5 shows the green over the red; column 15 the shadow, moved 10 to the right, which
    // the green spares because the layer held nothing there; column 25 the blue beneath the layer.
    EXPECT_EQ(image.row(5)[5], 0xff00ff00);
    EXPECT_EQ(image.row(5)[15], 0xff000000);
    EXPECT_EQ(image.row(5)[25], 0xff0000ff);
}

TEST(Painter, ALongLineIsDrawnToItsEnd) {
    const Image image =
        paintPicture(expand(R"(picture a.png 200 10: text "一一一一一一一一一一一一一一一一一一一一" 10)")[0]);
    EXPECT_NE(image.row(4)[195] | image.row(5)[195], 0u);
}

TEST(Package, RendersOnlyWhatIsMissingOrChanged) {
    const auto folder = std::filesystem::temp_directory_path() / ("zozi-art-" + std::to_string(getpid()));
    // Each call makes a new Package, so what it knows of earlier renders has to come from the
    // folder.
    const auto update = [&](const std::string& colour) {
        const std::string others = "\npicture user.png 4 4: use base.png\nsound beep .1: note 0 .1 sine 440";
        const auto outcome = Package(folder).update(expand("picture base.png 4 4: rect fill=" + colour + others));
        EXPECT_THAT(outcome.errors, testing::IsEmpty());
        return outcome.rendered;
    };
    // Three resources at first, none when unchanged, then base.png and user.png, which uses it,
    // and last the sound whose file is gone.
    EXPECT_EQ(update("#f00"), 3u);
    EXPECT_EQ(update("#f00"), 0u);
    EXPECT_EQ(update("#0f0"), 2u);
    EXPECT_TRUE(std::filesystem::remove(folder / "beep.mp3"));
    EXPECT_EQ(update("#0f0"), 1u);
    std::filesystem::remove_all(folder);
}

}  // namespace
