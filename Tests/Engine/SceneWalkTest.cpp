#include <gmock/gmock.h>

#include <functional>

#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/Label.h"

using namespace engine;

namespace {

// The system font at one size, counting how often a glyph is measured.
class CountingFont final : public Font {
public:
    mutable int measured = 0;

    float lineHeight() const override { return m_font->lineHeight(); }
    float advance(char32_t code) const override {
        ++measured;
        return m_font->advance(code);
    }
    bool hasOwnColors() const override { return false; }
    void draw(cairo_t* context, const std::vector<PlacedGlyph>& glyphs, Color color, Outline outline) const override {
        m_font->draw(context, glyphs, color, outline);
    }
    const void* look() const override { return m_font->look(); }

private:
    std::shared_ptr<const Font> m_font = systemFont(30);
};

// A label's size, its place and its picture follow its last setter at once, however many came before, and a run of
// setters lays the text out once, when it is next measured or drawn.
TEST(Label, IsRightAtOnceAfterEverySetterAndLaysOutOnceForARun) {
    const auto font = std::make_shared<CountingFont>();
    const auto once = make<Label>("长沙麻将 mahjong", font);
    ASSERT_EQ(once->getWidth(), label("长沙麻将 mahjong", 30)->getWidth());
    const int perLayout = std::exchange(font->measured, 0);
    ASSERT_GT(perLayout, 0);

    const auto text = make<Label>("一", font);
    text->setText("二二");
    text->setAlignment(TextAlign::Left);
    text->setLineHeight(36);
    text->setText("长沙麻将 mahjong");
    EXPECT_EQ(text->getSize(), once->getSize());
    EXPECT_EQ(font->measured, perLayout) << "made and four setters, one layout";
    font->measured = 0;
    EXPECT_EQ(text->getSize(), once->getSize());
    EXPECT_EQ(font->measured, 0) << "a label read again is not laid out again";

    // Each setter is read at once: the size, the box that the anchor places, and the lines.
    const auto wrapped = label("长沙麻将", 30);
    wrapped->setPosition({100, 100});
    const struct {
        const char* what;
        std::function<void(Label&)> change;
        Size size;
        int lines;
    } cases[] = {
        {"text", [](Label& l) { l.setText("长沙"); }, {60, 36}, 1},
        {"text and wrapping",
         [](Label& l) {
             l.setText("长沙麻将");
             l.setMaxLineWidth(95);
         },
         {90, 72},
         2},
        {"dimensions", [](Label& l) { l.setDimensions(50, 100); }, {50, 100}, 4},
        {"font", [](Label& l) { l.setFontSize(20); }, {50, 100}, 2},
        {"unwrapped", [](Label& l) { l.setDimensions(0); }, {80, 24}, 1},
        {"a size set",
         [](Label& l) {
             l.setSize({7, 9});
         },
         {7, 9},
         1},
    };
    for (const auto& [what, change, size, lines] : cases) {
        change(*wrapped);
        EXPECT_EQ(wrapped->getSize(), size) << what;
        EXPECT_EQ(wrapped->getBoundingBox(), Rect(Vec2{100, 100} - size.center(), size)) << what;
        EXPECT_EQ(wrapped->getLineCount(), lines) << what;
    }

    // Drawn without being measured first, a label is laid out for its picture.
    const auto unread = label("麻", 30), read = label("麻", 30);
    unread->setText("将");
    read->setText("将");
    read->getSize();
    ASSERT_NE(renderToImage(*unread, {40, 40}), nullptr);
    EXPECT_EQ(renderToImage(*unread, {40, 40})->pixels, renderToImage(*read, {40, 40})->pixels);
}

TEST(Label, WidthWithoutALabelIsTheLabelsWidth) {
    for (const std::string text : {"", "雀", "长沙麻将", "player_1", "一二\n三四五六", "，。"}) {
        EXPECT_EQ(labelWidth(text, 26), label(text, 26)->getWidth()) << text;
    }
}

// The map into the parent's space is kept between walks, so every change that moves the node must be seen in it.
TEST(Node, ItsMapIntoTheParentFollowsEveryChangeThatMovesIt) {
    const auto kept = make<Node>(Size{10, 20});
    const struct {
        const char* what;
        std::function<void(Node&)> change;
    } cases[] = {
        {"position",
         [](Node& n) {
             n.setPosition({30, 40});
         }},
        {"anchor",
         [](Node& n) {
             n.setAnchor({0.5f, 1});
         }},
        {"size",
         [](Node& n) {
             n.setSize({16, 8});
         }},
        {"scale", [](Node& n) { n.setScale(2, 3); }},
        {"rotation", [](Node& n) { n.setRotation(30); }},
        {"skew", [](Node& n) { n.setSkew(10, 5); }},
        {"anchor ignored", [](Node& n) { n.setIgnoresAnchorForPosition(true); }},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        kept->toParent();
        cases[i].change(*kept);
        // A node made anew with the same changes, which has never had its map worked out.
        const auto fresh = make<Node>(Size{10, 20});
        for (std::size_t j = 0; j <= i; ++j) cases[j].change(*fresh);
        EXPECT_EQ(kept->toParent(), fresh->toParent()) << cases[i].what;
    }
    EXPECT_EQ(kept->toParent().boundsOf({{}, kept->getSize()}), kept->getBoundingBox());

    // A parent that moves moves the world of its children, whose own maps stay.
    const auto parent = make<Node>();
    Node* child = parent->add(make<Node>(Size{4, 4}), {.at = {5, 5}});
    EXPECT_EQ(child->getWorldBox(), Rect(5, 5, 4, 4));
    parent->setPosition({100, 0});
    EXPECT_EQ(child->getWorldBox(), Rect(105, 5, 4, 4));
    EXPECT_TRUE(child->containsWorldPoint({107, 7}));
}

// The slices of a stretched picture are cut once and kept; whatever they were cut for that changes cuts them anew.
TEST(NineSlice, DrawsAsANewOneAfterItsSizeInsetsOrPictureChange) {
    const auto drawn = [](const Node& node) { return renderToImage(node, {120, 90})->pixels; };
    const auto kept = nineSlice("bg/bg_deep_green_slide.png", Size{100, 40});
    const auto before = drawn(*kept);
    const struct {
        const char* what;
        std::function<void(NineSlice&)> change;
    } cases[] = {
        {"size",
         [](NineSlice& n) {
             n.setSize({60, 80});
         }},
        {"insets",
         [](NineSlice& n) {
             n.setCapInsets({4, 4, 2, 2});
         }},
        {"picture", [](NineSlice& n) { n.setImage("bg/bg_brown_light.png"); }},
        {"size after the picture",
         [](NineSlice& n) {
             n.setSize({110, 30});
         }},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        cases[i].change(*kept);
        const auto fresh = nineSlice("bg/bg_deep_green_slide.png", Size{100, 40});
        for (std::size_t j = 0; j <= i; ++j) cases[j].change(*fresh);
        EXPECT_EQ(drawn(*kept), drawn(*fresh)) << cases[i].what;
    }
    EXPECT_NE(drawn(*kept), before);
}

}  // namespace
