/*
 * Checks nodes, actions, widgets, labels, fonts and outlines by using them as a game would and
 * looking at what comes out. Nodes go into the stage's running scene, stepFor and stepFrame move
 * time on, and touches and keys are handed straight to the input router. Drawing is judged by the
 * pixels of a rendered picture, or by whether two labels get the very same picture object. The
 * scene, the image cache, the kept label pictures and the recorded faults are shared state, so
 * several tests clear or take what is there before they measure.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "Engine/Core/Faults.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Scene/Armature.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Services/Files.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/RichText.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/EditBox.h"
#include "Engine/Widgets/ScrollView.h"
#include "Tests/Support/PictureShown.h"

using namespace engine;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

InputRouter& input() {
    return Stage::getInstance()->input();
}

// Begins and ends the touch at one point with no move between, so it can count as a press but not
// as a drag.
void tap(Vec2 point) {
    input().touchBegan(point);
    input().touchEnded(point);
}

RefPtr<Node> square(Color color, float side = 10) {
    return make<ColorLayer>(color, Size{side, side});
}

// Draws the node afresh into a 40 by 40 picture on each call, so a change made between two calls
// shows in the second.
Color colorAt(const Node& node, int x, int y) {
    return renderToImage(node, {40, 40})->colorAt(x, y);
}

// At (5, 5) all the squares overlap and the top z wins. At (12, 12), past the red square, blue
// covers green because it was added later at the same z. At (17, 17) the parent covers its child
// of z -1, which shows alone at (25, 25), outside the parent.
TEST(Node, DrawsByZThenByOrderAndTurnsClockwiseAboutItsAnchor) {
    const auto parent = square(Colors::White, 20);
    parent->add(square(Colors::Red), {.z = kTopZ});
    parent->add(square(Colors::Green, 15));
    parent->add(square(Colors::Blue, 15));
    parent->add(square(Colors::Yellow, 30), {.z = -1});
    EXPECT_EQ(colorAt(*parent, 5, 5), Colors::Red);
    EXPECT_EQ(colorAt(*parent, 12, 12), Colors::Blue);
    EXPECT_EQ(colorAt(*parent, 17, 17), Colors::White);
    EXPECT_EQ(colorAt(*parent, 25, 25), Colors::Yellow);

    // Scaled, the bar is 20 by 4. A clockwise quarter turn about the anchor at (100, 100) points
    // its length down and its thickness to the right, so it spans y from 80 to 100 and x from 100
    // to 104.
    const auto bar = make<Node>(Size{10, 2});
    bar->place({.at = {100, 100}, .scale = 2, .rotation = 90});
    EXPECT_EQ(bar->getBoundingBox(), Rect(100, 80, 4, 20));
    // At scale 0 the node's map has no inverse, so a world point cannot be taken back into the
    // node. The answer has to be no, even for the anchor itself.
    bar->setScale(0);
    EXPECT_FALSE(bar->containsWorldPoint({100, 100}));
}

TEST(Node, OpacityCascadesOnlyWhenAskedAndClippingWorksOffScreen) {
    const auto stencil = make<DrawNode>();
    stencil->fillCircle({20, 20}, 10, Colors::White);
    const auto clip = make<ClipStencil>(stencil);
    clip->add(square(Colors::Red, 40));
    clip->setOpacity(0);
    EXPECT_EQ(colorAt(*clip, 20, 20), Colors::Red);
    EXPECT_EQ(colorAt(*clip, 11, 11).a, 0);
    clip->setGray(true);
    EXPECT_EQ(colorAt(*clip, 20, 20), (Color{76, 76, 76}));
    clip->setCascadeOpacity(true);
    EXPECT_EQ(colorAt(*clip, 20, 20).a, 0);
}

// The first 5 seconds pass off the scene and count for nothing. Half a second on it then carries
// the one-second move to 30 of 60 and fires the timer at 0.25. Removal drops the rest of the move
// and the timer at 0.75, so adding the node again resumes neither.
TEST(Node, WaitsOffTheSceneAndStopsWhenRemoved) {
    const auto node = make<Node>();
    int calls = 0;
    node->run(act::moveTo(1, {60, 0}));
    node->after(0.25f, [&] { ++calls; });
    node->after(0.75f, [&] { ++calls; });
    stepFor(5);
    runningScene()->add(node);
    stepFor(0.5f);
    node->removeFromParent();
    runningScene()->add(node);
    stepFor(5);
    EXPECT_NEAR(node->getX(), 30, 0.01);
    EXPECT_EQ(calls, 1);
}

// Emptying a node lets go of its children's actions and timers, and their children's, as taking each away does: a
// child held elsewhere and shown again does not move or call back, and what the callbacks held is let go of.
TEST(Node, EmptiedLetsGoOfTheChildrensActionsAndTimers) {
    const auto parent = runningScene()->add(make<Node>());
    // These references keep both nodes alive after the parent is emptied, so that they can still
    // be asked about and shown again.
    const RefPtr<Node> child = parent->add(make<Node>());
    const RefPtr<Node> grandchild = child->add(make<Node>());
    int calls = 0;
    const auto held = std::make_shared<int>();
    for (Node* node : {child.get(), grandchild.get()}) {
        node->run(act::moveTo(1, {60, 0}));
        node->after(0.5f, [&calls, held] { ++calls; });
    }
    const std::weak_ptr<int> heldByTimers = held;
    // A quarter of the one-second move to 60 leaves both nodes at 15, and the timers, due at 0.5,
    // have not fired. Any later movement or call would come from something that outlived the
    // emptying.
    stepFor(0.25f);
    parent->removeAllChildren();
    EXPECT_FALSE(child->hasActions());
    EXPECT_FALSE(grandchild->hasActions());
    runningScene()->add(child);
    stepFor(2);
    EXPECT_NEAR(child->getX(), 15, 0.01);
    EXPECT_NEAR(grandchild->getX(), 15, 0.01);
    EXPECT_EQ(calls, 0);
    // One owner is left, the test's own pointer. A callback still stored anywhere would hold its
    // captured copy and raise the count.
    EXPECT_EQ(held.use_count(), 1) << "the timers' callbacks are let go of";
    child->removeFromParent();
    parent->removeFromParent();
}

// A node added below itself would make a loop of parents that every change walks for ever.
TEST(Node, IsNeverAddedBelowItself) {
    const auto top = make<Node>();
    Node* middle = top->add(make<Node>());
    Node* bottom = middle->add(make<Node>());
    // The first round adds the top node to itself, the others to its child and grandchild. Each
    // add must leave the tree as it was, as must the add of the middle node to its own child.
    for (Node* below : {top.get(), middle, bottom}) below->add(top);
    bottom->add(middle);
    EXPECT_EQ(top->getParent(), nullptr);
    EXPECT_EQ(middle->getParent(), top.get());
    EXPECT_THAT(bottom->getChildren(), SizeIs(0));
    EXPECT_TRUE(bottom->isWithin(*top));
    EXPECT_FALSE(top->isWithin(*bottom));
    // Nothing is compared after this; the test is that the call returns.
    bottom->setX(5);
}

// A node marked to hide what lies below it hides nothing once it has gone, neither through itself nor through another
// node made after it, maybe in its place, that hides nothing.
TEST(Node, ANodeThatHidesWhatLiesBelowHidesNothingOnceItHasGone) {
    const Size window = windowSize();
    Node* below = runningScene()->add(make<Node>(Size{100, 100}), {.at = {10, 10}});
    std::weak_ptr<const void> gone;
    {
        const auto page = make<Node>(window);
        page->setHidesWhatLiesBelow(Node::Hides::ItsBox);
        runningScene()->add(page);
        // The weak pointer tells when the page is really gone without keeping it alive. The inner
        // scope ends the test's own reference to the page.
        gone = page->lifetime();
        EXPECT_TRUE(below->isHiddenBelow());
        page->removeFromParent();
    }
    // The page must be destroyed before the next node is made, or that node could not come to lie
    // at the page's old address, which is the case wanted here.
    Ref::collect();
    ASSERT_TRUE(gone.expired());
    Node* after = runningScene()->add(make<Node>(window));
    EXPECT_FALSE(below->isHiddenBelow());
    after->removeFromParent();
    below->removeFromParent();
}

TEST(Node, OnlyAVisibleChangeAsksForAFrame) {
    Node* node = runningScene()->add(square(Colors::Red), {.visible = false});
    // Taking the mark also clears it, so this drops the change made by adding the node. Each later
    // check then sees only what came since the one before.
    Stage::takeChanged();
    node->setX(5);
    EXPECT_FALSE(Stage::takeChanged());
    node->setVisible(true);
    EXPECT_TRUE(Stage::takeChanged());
    // The node is already at 5, so setting the same value again is no change, though the node is
    // visible now.
    node->setX(5);
    EXPECT_FALSE(Stage::takeChanged());
}

TEST(Action, StepsRunInOrderEndExactlyAndMayRemoveTheirNode) {
    // The comma makes the running scene exist before the objects are counted; made later, it would
    // itself add to the count compared at the end.
    const auto alive = (runningScene(), Ref::liveCount());
    Node* node = runningScene()->add(make<Node>());
    std::vector<float> seen;
    const auto look = act::call([&] { seen.push_back(node->getX()); });
    // The looks see 1 after the instant move, then 3 and 5 after the two repeats. The backOut
    // easing overshoots on its way, yet must end at exactly 7. The last look runs after removeSelf
    // and still reads the node, so the node has to outlive its removal until the sequence is over.
    node->run(act::sequence(
        act::moveTo(0, {1, 0}), look, act::repeat(act::sequence(act::moveBy(0.001f, {2, 0}), look), 2),
        act::spawn(act::moveTo(0.3f, {7, 0}), act::fadeOut(0.1f)).eased(ease::backOut), act::removeSelf(), look));
    stepFor(1);
    EXPECT_THAT(seen, ElementsAre(1, 3, 5, 7));
    EXPECT_EQ(Ref::liveCount(), alive);
}

// After the delay of 1 second, 10 seconds are left for laps of 0.5, which gives 20 with no time
// lost between laps. The second action takes no time at all, so it must run once a frame instead
// of looping within one: 11 seconds at 60 frames make 660.
TEST(Action, ForeverKeepsTimeAndNeverHangs) {
    Node* node = runningScene()->add(make<Node>());
    int laps = 0, frames = 0;
    node->run(act::sequence(act::delay(1), act::forever(act::sequence(act::delay(0.5f), act::call([&] { ++laps; })))));
    node->run(act::forever(act::call([&] { ++frames; })));
    stepFor(11);
    EXPECT_EQ(laps, 20);
    EXPECT_EQ(frames, 660);
}

// Four buttons lie on one spot. The hidden d and the disabled c on top let the tap through to b,
// and a below gets nothing. The second touch starts on b but is released 190 points away, so it
// adds no letter.
TEST(Button, TheTopmostUsableOneTakesTheTap) {
    std::string clicked;
    const auto button = [&](char name) {
        return runningScene()->add(make<Button>([&clicked, name] { clicked += name; }, Size{50, 50}),
                                   {.at = {100, 100}});
    };
    button('a');
    button('b');
    button('c')->setEnabled(false);
    button('d')->setVisible(false);
    tap({110, 110});
    input().touchBegan({110, 110});
    input().touchMoved({300, 110});
    input().touchEnded({300, 110});
    EXPECT_EQ(clicked, "b");
}

// Five buttons of 60 make 300 points of content in a view of 100, so the offset runs from -200,
// which shows the first button, to 0, which shows the last.
TEST(ScrollView, ADragCancelsTheTapAndComesToRestInBounds) {
    auto* list = runningScene()->add(make<ListView>(Size{100, 100}), {.at = {0, 200}});
    int clicks = 0;
    for (int i = 0; i < 5; ++i) list->append(make<Button>([&] { ++clicks; }, Size{100, 60}));
    EXPECT_EQ(list->getOffset().y, -200);
    // This point lies below the list, which spans y from 200 to 300. Content reaches there but is
    // out of view, so only the second tap clicks.
    tap({50, 150});
    tap({50, 250});
    EXPECT_EQ(clicks, 1);

    input().touchBegan({50, 250});
    input().touchMoved({50, 700});
    input().touchEnded({50, 700});
    // The drag goes 450 points where 200 are free, and the steps give the list time to settle back
    // at its bound. The wheel is checked without a step, so it must stop at the bound at once.
    stepFor(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->getOffset().y, 0);
    input().wheel({50, 250}, 100);
    EXPECT_EQ(list->getOffset().y, -200);
}

// A finger that wanders more than 10 points, across the list or along it, presses nothing, even when it comes back.
TEST(ScrollView, AFingerThatWandersPressesNothing) {
    struct Case {
        Axis axis;
        std::vector<Vec2> path;
        int clicks;
    };
    // The limit holds for each axis on its own: a move of (10, -10) is about 14 points long and
    // still presses. The path that goes to -11 and back to 0 shows that the farthest point counts,
    // not the last one.
    const Case cases[] = {
        {Axis::Vertical, {{10, 0}}, 1},   {Axis::Vertical, {{0, 10}}, 1},          {Axis::Vertical, {{10, -10}}, 1},
        {Axis::Vertical, {{11, 0}}, 0},   {Axis::Vertical, {{-11, 0}, {0, 0}}, 0}, {Axis::Horizontal, {{0, 11}}, 0},
        {Axis::Horizontal, {{10, 0}}, 1},
    };
    for (const auto& [axis, path, expected] : cases) {
        auto* list = runningScene()->add(make<ListView>(Size{100, 100}, axis), {.at = {0, 200}});
        int clicks = 0, taps = 0;
        for (int i = 0; i < 3; ++i) list->append(make<Button>([&] { ++clicks; }, Size{100, 100}));
        auto* table = runningScene()->add(make<TableView>(Size{100, 100}, Size{100, 100}, axis), {.at = {200, 200}});
        table->setCells(3, [](int) { return make<Node>(); });
        table->onCellTapped = [&](int) { ++taps; };

        for (const Vec2 start : {Vec2{50, 250}, Vec2{250, 250}}) {
            input().touchBegan(start);
            // Each step is measured from the start, not from the step before it. The two starts
            // are the middles of the list and of the table.
            for (const Vec2 step : path) input().touchMoved(start + step);
            input().touchEnded(start + path.back());
        }
        EXPECT_EQ(clicks, expected) << "a button under " << path.back().x << ", " << path.back().y;
        EXPECT_EQ(taps, expected) << "a cell under " << path.back().x << ", " << path.back().y;
        // The callbacks refer to counters that end with this round, and the next round puts its
        // views on the same spots, so both views must leave the scene first.
        list->removeFromParent();
        table->removeFromParent();
    }
}

TEST(TableView, BuildsOnlyWhatIsInViewAndReusesIt) {
    auto* table = runningScene()->add(make<TableView>(Size{100, 100}, Size{100, 50}));
    int built = 0, tapped = -1;
    // A cell is made, and counted, only when no spare is handed in. Two rows of 50 fill the view
    // of 100, and the jump to the end turns those two into rows 998 and 999, so the count stays at
    // 2.
    table->setCells(1000, [&](int, RefPtr<Node> spare) { return spare ? spare : (++built, make<Node>()); });
    table->onCellTapped = [&](int index) { tapped = index; };
    table->scrollToEnd();
    tap({50, 10});
    EXPECT_EQ(built, 2);
    EXPECT_EQ(tapped, 999);
}

// The line break is dropped and the fourth letter refused, which leaves 麻将馆. Left puts the caret
// before 馆, Backspace removes 将, and of "ab" only the a fits. Counted in bytes, even the second
// letter would be past the limit of 3.
TEST(EditBox, CountsCharactersAndEditsAtTheCaret) {
    auto* box = runningScene()->add(make<EditBox>(Size{200, 50}), {.at = {100, 100}});
    box->setMaxLength(3);
    tap({100, 100});
    input().getFocus()->onText("麻\n将馆子");
    input().keyPressed(Key::Left);
    input().keyPressed(Key::Backspace);
    input().getFocus()->onText("ab");
    EXPECT_EQ(box->getText(), "麻a馆");
    box->removeFromParent();
    // The router must let go of a focused box that leaves the scene, or the next key would go to a
    // node that is no longer there.
    EXPECT_EQ(input().getFocus(), nullptr);
}

TEST(Label, MeasuresWrapsAndSurvivesBrokenText) {
    const auto text = label("长沙麻将", 30);
    EXPECT_EQ(text->getWidth(), 120);
    // Three letters of 30 fit into 95, so the text takes two lines of 36 and is 90 wide, the width
    // of its longest line rather than the limit.
    text->setMaxLineWidth(95);
    EXPECT_EQ(text->getSize(), Size(90, 72));
    // The first byte can never occur in UTF-8, and the two after it begin a three-byte letter
    // whose end is cut off.
    text->setText("\xff\xe4\xb8");
    EXPECT_NE(renderToImage(*text, {40, 40}), nullptr);

    const auto outlinedLater = label("麻", 30), outlined = label("麻", 30);
    renderToImage(*outlinedLater, {40, 40});
    outlinedLater->setOutline(Colors::Red, 2);
    outlined->setOutline(Colors::Red, 2);
    EXPECT_EQ(outlinedLater->getSize(), Size(30, 36)) << "an outline keeps the size";
    EXPECT_EQ(renderToImage(*outlinedLater, {40, 40})->pixels, renderToImage(*outlined, {40, 40})->pixels)
        << "an outline set after drawing is drawn";

    // The first line holds three letters, 90 wide; a fourth would make 120. The other two take 60
    // of the second line, so the node of 60 needs a third, whose height is the node's own 50.
    const auto rich = make<RichText>(100);
    rich->addText("一二", 30);
    rich->addText("三四五", 30, Colors::Red);
    rich->addNode(make<Node>(Size{60, 50}));
    EXPECT_EQ(rich->getLineCount(), 3);
    EXPECT_EQ(rich->getSize(), Size(100, 36 + 36 + 50));
}

// A screen built while its pictures are decoded elsewhere may read a font first; a label drawn before they are in keeps
// what it drew, so it must still get its glyphs.
TEST(Label, DrawsItsGlyphsWhenItsFontsPicturesAreStillOnTheirWay) {
    auto& cache = *ImageCache::getInstance();
    ImageCache::Deferral deferral;
    const auto digits = bitmapLabel("2048", "fonts/common_fnt_19.fnt");
    deferral.end();
    ASSERT_TRUE(cache.hasUndecoded()) << "the font's picture is asked for while deferring";
    const ImagePtr drawn = pictureOf(*digits);
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(std::ranges::any_of(drawn->pixels, [](std::uint32_t pixel) { return pixel >> 24 != 0; }));
    // The background work has to finish before the queue runs, so that what it hands to the main
    // thread is taken in and no picture is left undecoded for later tests.
    BackgroundWork::waitUntilIdle(std::chrono::seconds(10));
    MainQueue::run();
    EXPECT_FALSE(cache.hasUndecoded());
}

TEST(Stage, DrawsIntoAPictureThePicturesStillOnTheirWay) {
    auto& cache = *ImageCache::getInstance();
    // An earlier test may have left the logo decoded in the cache, and then there would be nothing
    // on its way to test.
    cache.removeUnused();
    ImageCache::Deferral deferral;
    const auto logo = sprite("logo/logo_app.png");
    ASSERT_FALSE(logo->getFrame().image->isDecoded());
    // The deferral is still in force here, so the drawing itself must get the picture decoded,
    // without waiting for a later frame.
    const ImagePtr drawn = renderToImage(*logo, logo->getSize());
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(std::ranges::any_of(drawn->pixels, [](std::uint32_t pixel) { return pixel >> 24 != 0; }));
    EXPECT_FALSE(cache.hasUndecoded());
}

TEST(Label, SharesAPictureOnlyWithTheSameLetters) {
    const auto leftAligned = [](Color color) {
        auto made = label("长沙", 30, color);
        made->setAlignment(TextAlign::Left);
        return made;
    };
    // The pictures are compared by address. Holding this one keeps its address taken, so a
    // different picture cannot pass for it by chance.
    const auto shown = pictureOf(*leftAligned(Colors::White));
    EXPECT_EQ(pictureOf(*leftAligned(Colors::White)), shown) << "the same text again";
    EXPECT_NE(pictureOf(*leftAligned(Colors::Red)), shown);

    const auto wider = leftAligned(Colors::White);
    wider->setDimensions(200);
    EXPECT_GT(pictureOf(*wider)->width, shown->width) << "the same letters in a wider box";
    const auto outlined = leftAligned(Colors::White);
    outlined->setOutline(Colors::Black, 2);
    EXPECT_NE(pictureOf(*outlined), shown);
    EXPECT_NE(pictureOf(*label("长沙", 31)), shown);
}

// Pictures are kept up to a budget of pixels; the one unused for longest goes first, and is drawn again when it is
// next shown.
TEST(Label, LetsTheLeastLatelyShownPictureGoFirst) {
    const auto big = [](int number) { return label(std::to_string(number), 300); };
    const ImagePtr first = pictureOf(*big(0));
    const ImagePtr second = pictureOf(*big(1));
    // Picture 1 is shown again in every round and so stays among the latest, while picture 0 is
    // never shown after the start and becomes the oldest. Each new picture must also survive its
    // own arrival, or the second request would draw it again.
    for (int number = 2; number < 40; ++number) {
        const ImagePtr drawn = pictureOf(*big(number));
        ASSERT_EQ(pictureOf(*big(number)), drawn) << number;
        ASSERT_EQ(pictureOf(*big(1)), second) << "shown again at " << number;
    }
    EXPECT_NE(pictureOf(*big(0)), first) << "let go long ago";
    EXPECT_EQ(pictureOf(*big(39)), pictureOf(*big(39)));
}

// A picture larger than all that is kept is drawn but not kept, and those kept stay.
TEST(Label, KeepsNoPictureLargerThanAllThatIsKept) {
    const auto small = [] { return label("长沙", 30); };
    const ImagePtr kept = pictureOf(*small());
    const std::size_t keptBytes = keptLabelPictureBytes();
    ASSERT_GT(keptBytes, 0U);
    const auto huge = [] { return label("长沙长沙长沙\n长沙长沙长沙\n长沙长沙长沙\n长沙长沙长沙", 300); };
    const ImagePtr drawn = pictureOf(*huge());
    ASSERT_TRUE(drawn);
    // Makes sure the label is as big as the test needs. Six letters by four lines at size 300 come
    // to about 1800 by 1440 pixels, some 10.4 million bytes at four a pixel.
    ASSERT_GT(drawn->pixels.size() * sizeof(std::uint32_t), std::size_t{9'000'000});
    EXPECT_NE(pictureOf(*huge()), drawn) << "drawn again";
    EXPECT_EQ(keptLabelPictureBytes(), keptBytes);
    EXPECT_EQ(pictureOf(*small()), kept);
}

TEST(Label, DrawsSizesBelowAPointAndNoNumberAtOnePoint) {
    // Comparisons such as size < 1 are false for a value that is not a number, so it needs
    // handling of its own to end up at one point like the rest.
    for (const float size : {0.0f, -3.0f, 0.5f, std::nanf("")}) {
        EXPECT_EQ(systemFont(size), systemFont(1)) << size;
    }
}

// A font file as the art tools write it, with the liberties that a hand-edited one takes: tabs, carriage returns,
// a repeated key, a missing one, and a quoted value that holds blanks, an escaped quote and what looks like a pair.
// It reads the same when it is read ahead, and then needs the file no more.
TEST(Label, ReadsAFontFileAsWrittenAndAhead) {
    for (const bool isReadAhead : {false, true}) {
        // Each round has its own file name, so the second cannot be answered from the font that
        // the first has loaded.
        const auto file = Files::dataPath(isReadAhead ? "fonts/ahead.fnt" : "fonts/reader.fnt");
        Files::write(
            file,
            "info face=\"Noto Sans CJK SC\" size=38\r\n"
            "common lineHeight=46\tbase=37 pages=0\r\n"
            "fallback face=\"Noto Sans CJK SC\" bold=1 size=20 note=\"a \\\" size=99 \\\"\" outlineWidth=1.5\r\n"
            "char id=65 x=2 y=2 width=21 height=40 xoffset=-6 yoffset=-6 xadvance=20\n"
            "char\tid=66 xadvance=5 xadvance=12.5\n"
            "char id=67\n"
            "kerning first=65 second=66 amount=-3\n");
        if (isReadAhead) {
            // The file is read in the background and the frame step lets the main thread take the
            // result in. Only then is the file removed, so the labels below can come from nothing
            // but what was read ahead.
            readFontsAhead({file});
            BackgroundWork::waitUntilIdle(std::chrono::seconds(5));
            stepFrame();
            std::filesystem::remove(file);
        }
        const auto sizeOf = [&](const char* text) { return bitmapLabel(text, file)->getSize(); };
        EXPECT_EQ(sizeOf("A"), Size(20, 46)) << isReadAhead;
        // The sum is 29.5, rounded up to 30; with the first xadvance of 66 it would be 22. The
        // other way round 12.5 + 20 gives 32.5, so 33. The fallback letter is 20 wide because the
        // size=99 inside the quoted note is not read as a key.
        EXPECT_EQ(sizeOf("AB"), Size(30, 46)) << "the last of a repeated key, and the kerning: 20 - 3 + 12.5";
        EXPECT_EQ(sizeOf("BA"), Size(33, 46)) << "no kerning the other way round";
        EXPECT_EQ(sizeOf("AC"), Size(20, 46)) << "a missing advance is none";
        EXPECT_EQ(sizeOf("长"), Size(20, 46)) << "a lacking glyph comes from the fallback, at its size";
        EXPECT_THAT(Faults::take(), SizeIs(0));
    }

    readFontsAhead({"fonts/none.fnt"});
    BackgroundWork::waitUntilIdle(std::chrono::seconds(5));
    stepFrame();
    EXPECT_THAT(Faults::take(), SizeIs(0)) << "a missing font is a fault where it is shown";
    bitmapLabel("1", "fonts/none.fnt");
    EXPECT_THAT(Faults::take(), SizeIs(1));
}

// Letters that a bitmap font lacks are shaded from the top of their own line to its bottom.
TEST(Label, ShadesEachLineOfFallbackLettersOnItsOwn) {
    const auto file = Files::dataPath("fonts/shaded.fnt");
    Files::write(file,
                 "common lineHeight=46 base=37 pages=0\n"
                 "fallback face=\"Noto Sans CJK SC\" bold=1 size=30 top=#ff0000 bottom=#0000ff outline=#00ff00 "
                 "outlineWidth=1.5\n");
    const ImagePtr drawn = pictureOf(*bitmapLabel("田田\n田", file));
    ASSERT_NE(drawn, nullptr);
    const auto pixel = [&](int x, int y) { return drawn->pixels[y * drawn->width + x]; };
    // A row counts as inked when any of its pixels is not fully clear, the outline included.
    const auto isInked = [&](int y) {
        for (int x = 0; x < drawn->width; ++x) {
            if (pixel(x, y) >> 24 != 0) return true;
        }
        return false;
    };
    // The first inked row of each line, and the reddest and bluest letter pixel a few rows into it.
    std::vector<int> lineTops;
    for (int y = 0; y < drawn->height; ++y) {
        // A line begins at an inked row with a clear one above it. This needs a letter without
        // clear rows inside, and the upright strokes of 田 see to that.
        if (isInked(y) && (y == 0 || !isInked(y - 1))) lineTops.push_back(y);
    }
    ASSERT_THAT(lineTops, SizeIs(2));
    for (const int top : lineTops) {
        int reddest = 0;
        for (int x = 0; x < drawn->width; ++x) {
            // Four rows down is past the outline of 1.5 and still near the red end of the shading.
            // Green outline pixels have neither red nor blue and count as 0. Were the text shaded
            // as one block, the second line would start near the middle, where red and blue are
            // about equal.
            const std::uint32_t near = pixel(x, top + 4);
            reddest = std::max(reddest, static_cast<int>(near >> 16 & 0xff) - static_cast<int>(near & 0xff));
        }
        EXPECT_GT(reddest, 100) << "the top of the line at " << top << " is shaded red, as its first line's is";
    }
}

// A square drawn at twice the size: its outline reaches the outline's width in points, rounded at the corners.
TEST(Outline, CoversTheShapesAndTheirSurroundingsUpToItsWidth) {
    // Doubled, the square covers pixels 20 to 40 and the width of 2.75 becomes 5.5, so the outline
    // begins at 14.5: row 15 is full, row 14 half covered and row 13 clear. At the corner, the
    // middle of pixel (15, 15) is about 6.4 from the square's corner, too far, and that of (17,
    // 17) about 3.5.
    Image picture(60, 60);
    const auto context = contextOn(picture);
    cairo_scale(context.get(), 2, 2);
    drawOutline(context.get(), {Colors::Red, 2.75f}, [](cairo_t* shapes) {
        cairo_rectangle(shapes, 10, 10, 10, 10);
        cairo_fill(shapes);
    });
    // Cairo counts rows from the top and colorAt from the bottom, so the row is turned round to
    // let the checks use Cairo's coordinates.
    const auto alphaAt = [&](int x, int y) { return picture.colorAt(x, picture.height - 1 - y).a; };
    EXPECT_EQ(picture.colorAt(30, 30), Colors::Red) << "inside";
    EXPECT_EQ(alphaAt(30, 15), 255) << "within the width beside an edge";
    EXPECT_EQ(alphaAt(30, 13), 0) << "past the width";
    EXPECT_EQ(alphaAt(15, 15), 0) << "past a rounded corner";
    EXPECT_EQ(alphaAt(17, 17), 255) << "within a rounded corner";
    EXPECT_NEAR(alphaAt(30, 14), 128, 2) << "half a pixel within the width";

    Image edge(60, 60);
    drawOutline(contextOn(edge).get(), {Colors::Red, 3}, [](cairo_t* shapes) {
        cairo_rectangle(shapes, 58, 0, 2, 60);
        cairo_fill(shapes);
    });
    EXPECT_EQ(edge.colorAt(56, 30).a, 255) << "beside a shape at the edge";
    EXPECT_EQ(edge.colorAt(0, 30).a, 0) << "nothing comes round from the other edge";

    Image untouched(20, 20);
    // The shape would fill the whole picture, so a clear pixel shows that with no width not even
    // the shape itself is painted.
    drawOutline(contextOn(untouched).get(), {Colors::Red, 0}, [](cairo_t* shapes) { cairo_paint(shapes); });
    EXPECT_EQ(untouched.colorAt(10, 10).a, 0) << "no width, no outline";
}

TEST(Resources, WhatIsMissingIsAFaultAndStillCompletes) {
    // Asking with tryCreate, or for a sprite with no name, is a way to say that a picture may be
    // lacking, so neither records a fault.
    EXPECT_EQ(Sprite::tryCreate("no/such.png"), nullptr);
    EXPECT_EQ(sprite("")->getSize(), Size());
    EXPECT_THAT(Faults::take(), SizeIs(0));

    EXPECT_GT(sprite("no/such.png")->getWidth(), 0);
    auto* armature = runningScene()->add(make<Armature>("nobody"));
    // The armature has nothing to play, but a game may wait for its end, so the callback must
    // still come. It removes the very node that is calling it.
    armature->onComplete = [armature] { armature->removeFromParent(); };
    armature->play();
    stepFrame();
    EXPECT_EQ(runningScene()->getChildCount(), 0);
    // One fault is for the missing picture, whose sprite still has a size, and one for the
    // armature.
    EXPECT_THAT(Faults::take(), SizeIs(2));
}

}  // namespace
