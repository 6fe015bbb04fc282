/*
 * Opens the gallery's pages through the game itself and checks them by their nodes: the
 * parameterized test goes through every page at three window sizes and compares the counts of live
 * objects, while the plain tests look up single pages by name and check caption colours and text
 * positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "Engine/Scene/Stage.h"
#include "Engine/Services/Files.h"
#include "Tools/Drive/Gallery.h"

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// GalleryPage and not in the unnamed one below.
void PrintTo(const GalleryPage& page, std::ostream* out) {
    *out << page.name;
}

namespace {

using Gallery = testing::TestWithParam<GalleryPage>;

// A missing resource or an event of the wrong type is a fault, which fails any test.
TEST_P(Gallery, OpensAtEveryWindowShapeAndLeaksNothing) {
    // Read once before the loop changes the folder, so each width is appended to the same base and
    // not to the previous width's folder.
    const auto dataFolder = engine::Files::dataPath();
    for (const engine::Size size : {engine::Size{1280, 720}, {1024, 768}, {2340, 1080}}) {
        engine::Files::setDataDir(dataFolder + std::to_string(size.width));
        // Counted before the page opens. The inner block destroys the game before the second
        // count, so the two agree only if opening, dumping and drawing leave no extra object
        // alive.
        const auto alive = engine::Ref::liveCount();
        {
            const auto game = openPage(GetParam(), size);
            EXPECT_FALSE(game->dump().empty());
            engine::renderToImage(*engine::runningScene(), size);
        }
        EXPECT_EQ(engine::Ref::liveCount(), alive) << "at a width of " << size.width;
    }
}

// The captions that stand on the brown header band of a card or a table are white.
TEST(Gallery, TheCaptionsOnTheBrownHeaderBandsAreWhite) {
    const std::map<std::string, std::vector<std::string>> captions{
        {"social-invite-activated", {"被邀请玩家累计充值", "被邀请玩家累计局数", "升级目标", "当前进度"}},
        {"shop-exchange-records", {"兑换时间", "商 品", "状 态"}},
        {"privy-records-detail", {"局数", "时间", "湘江夜雨"}},
    };
    const auto pages = galleryPages();
    for (const auto& [name, texts] : captions) {
        const auto page = std::ranges::find(pages, name, &GalleryPage::name);
        ASSERT_NE(page, pages.end()) << name;
        const auto game = openPage(*page, {1280, 720});
        for (const std::string& text : texts) {
            // A caption that is not shown would skip the colour check and pass unnoticed, so the
            // matches are counted and at least one is required.
            int seen = 0;
            for (const engine::Node* node : game->shownNodes()) {
                if (node->getCaption() != text) continue;
                ++seen;
                EXPECT_EQ(node->getColor(), engine::Colors::White) << name << ": " << text;
            }
            EXPECT_GT(seen, 0) << name << ": " << text;
        }
    }
}

// The empty mail box, task list and record list share one picture and write their text at one place of it.
TEST(Gallery, TheEmptyListsWriteTheirTextAtOnePlaceOfTheirPicture) {
    const std::map<std::string, std::string> texts{
        {"social-mail-empty", "矮油，您今天没有新邮件了耶！"},
        {"welfare-tasks-empty", "当前没有任务"},
        {"privy-records-empty", "暂无战绩，快去邀请好友玩一局吧！"},
    };
    const auto pages = galleryPages();
    // The map is sorted by name, so privy-records-empty sets the reference and the other two pages
    // are compared with it.
    std::optional<float> left;
    for (const auto& [name, text] : texts) {
        const auto page = std::ranges::find(pages, name, &GalleryPage::name);
        ASSERT_NE(page, pages.end()) << name;
        const auto game = openPage(*page, {1280, 720});
        const engine::Rect picture = game->expect("icon/icon_no_mail.png")->getWorldBox();
        const engine::Rect words = game->expect(text)->getWorldBox();
        EXPECT_TRUE(picture.contains(words.origin()) && picture.contains({words.right(), words.top()})) << name;
        // A share of the picture's width, so the picture's own place and scale drop out: words
        // that start 60 into a picture 300 wide give 0.2, and 0.18 to 0.22 would pass.
        const float leftInPicture = (words.x - picture.x) / picture.width;
        if (!left) left = leftInPicture;
        EXPECT_NEAR(leftInPicture, *left, 0.02) << name;
    }
}

// GoogleTest accepts only letters, digits and underscores here, so social-mail-empty becomes
// social_mail_empty.
std::string nameOf(const testing::TestParamInfo<GalleryPage>& page) {
    std::string name = page.param.name;
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Page, Gallery, testing::ValuesIn(galleryPages()), nameOf);

}  // namespace
