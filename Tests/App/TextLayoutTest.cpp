#include <gmock/gmock.h>

#include "App/Util/TextLayout.h"
#include "Engine/Text/Label.h"

namespace {

constexpr float kSize = 30;

float widthOf(const std::string& text) {
    return engine::label(text, kSize)->getWidth();
}

// A name that fits stays whole; a longer one keeps the most characters that fit, cut between characters.
TEST(TextLayout, OmitsOnlyWhatDoesNotFitTheWidthOfSomeCharacters) {
    const struct {
        std::string text;
        int count;
        std::string expected;
    } cases[] = {
        {"", 4, ""},
        {"雀友", 4, "雀友"},
        {"长沙麻将", 4, "长沙麻将"},
        {"长沙麻将高手", 4, "长沙麻将..."},
        {"长沙麻将高手", 1, "长..."},
    };
    for (const auto& [text, count, expected] : cases) {
        EXPECT_EQ(getCertainWidthOmitText(text, kSize, count), expected) << text << " in " << count;
    }

    // However wide the system font's glyphs are, what is kept fits and one more character would not.
    const std::string name = "player_with_a_long_name";
    const std::string cut = getCertainWidthOmitText(name, kSize, 3);
    ASSERT_TRUE(cut.ends_with("...")) << cut;
    const std::string kept = cut.substr(0, cut.size() - 3);
    EXPECT_LE(widthOf(kept), kSize * 3);
    EXPECT_GT(widthOf(name.substr(0, kept.size() + 1)), kSize * 3);
}

}  // namespace
