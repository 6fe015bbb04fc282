/*
 * Checks that a DrawingList built upon the one before it, which may copy steps from it, records
 * just what a full walk of the scene records. Frames draws each frame twice, once into a list that
 * follows the last and once through FullWalk into a list that follows none, then compares steps
 * and changed areas. RandomScene supplies scenes altered at random from a seed, and the table of
 * Hole supplies single changes tried one by one. Both tests also look at how many steps were
 * copied, since a list that copied nothing would pass every comparison.
 */
#include <gmock/gmock.h>

#include <functional>
#include <random>

#include "Engine/Graphics/DrawingList.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Shapes.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"

using namespace engine;

namespace {

constexpr Size kPicture{320, 240};

// Forwards every step to a list, but never lets it put again what was drawn before: a full walk of the scene.
class FullWalk final : public Canvas {
public:
    // The list is borrowed and must outlive this canvas. Whatever Canvas offers beyond the steps
    // below stays as the base class has it and never reaches the list, so a new kind of step has
    // to be forwarded here too.
    explicit FullWalk(DrawingList& list) : m_list(list) {}

    void drawFrame(const SpriteFrame& frame, const Rect& target, const Paint& paint) override {
        m_list.drawFrame(frame, target, paint);
    }
    void fillPolygon(std::span<const Vec2> corners, const Paint& paint) override { m_list.fillPolygon(corners, paint); }
    void pushClip(const Rect& pixels) override { m_list.pushClip(pixels); }
    void popClip() override { m_list.popClip(); }
    void beginMasked() override { m_list.beginMasked(); }
    void beginMask() override { m_list.beginMask(); }
    void endMasked() override { m_list.endMasked(); }

private:
    DrawingList& m_list;
};

// Turns the scene's upward y into the canvas's downward one: y = 0 lands on row 240 and y = 240 on
// row 0. The clip is pushed outside the scene's own walk, so it is recorded anew in each frame.
void render(const Node& scene, Canvas& canvas) {
    canvas.pushClip({{}, kPicture});
    scene.render(canvas, {{1, 0, 0, -1, 0, kPicture.height}});
    canvas.popClip();
}

// Draws a scene frame after frame as a window does, each list following the last, and holds each against a full walk:
// its steps, and what it finds changed since the last.
class Frames {
public:
    explicit Frames(const Node& scene) : m_scene(scene) {}

    // The new list reads the last one while the scene is drawn into it. In the first frame there
    // is none, so nothing can be copied.
    testing::AssertionResult next() {
        auto list = std::make_unique<DrawingList>(kPicture, m_last.get());
        render(m_scene, *list);
        DrawingList whole(kPicture);
        FullWalk walk(whole);
        render(m_scene, walk);
        // Steps are compared in each frame, but changed areas only from the second on, when there
        // is a last list to differ from.
        bool same = list->hasSameStepsAs(whole);
        // The steps known to be copied are passed over in the comparison, which must find the same areas.
        if (m_last) same = same && list->differenceFrom(*m_last) == whole.differenceFrom(*m_last);
        copied += list->copiedSteps();
        steps += list->stepCount();
        // Comes after the comparisons, because it frees the older list that they read.
        m_last = std::move(list);
        if (same) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "the list differs from a full walk's, of " << whole.stepCount() << " steps";
    }

    // Totals over all frames so far; for a single frame, a caller takes the difference between
    // before and after.
    std::size_t copied = 0, steps = 0;

private:
    const Node& m_scene;
    std::unique_ptr<DrawingList> m_last;
};

ImagePtr solid(int width, int height, std::uint32_t pixel) {
    auto image = std::make_shared<Image>(width, height);
    std::ranges::fill(image->pixels, pixel);
    return image;
}

// A scene made of every kind of node that draws, changed at random through its setters, with subtrees hidden, shown,
// taken out, changed outside and put back, and pictures that arrive after they were first drawn.
class RandomScene {
public:
    // The same seed gives the same scene and changes, so a failure can be repeated from the seed
    // in its message. The pictures come before the nodes, since a new sprite picks from them.
    // Their pixel values wrap at 32 bits: the second is 0xfe204060 and the third 0xfd306090, so
    // those two are not quite opaque.
    explicit RandomScene(unsigned seed) : m_chance(seed) {
        for (int i = 0; i < 3; ++i) m_pictures.push_back(solid(6 + 5 * i, 9 + 3 * i, 0xff102030u * (i + 1)));
        m_root = runningScene()->add(make<Node>(kPicture));
        for (int i = 0; i < 30; ++i) addSomewhere();
    }
    // The running scene outlives this object and would otherwise keep the nodes of one seed while
    // the next is tested.
    ~RandomScene() { m_root->removeFromParent(); }

    const Node& root() const { return *m_root; }

    void changeSomething() {
        // Of 14 equal chances, three add a node and five set something on a node in the scene; the
        // other six have one each. Several find nothing to do at times, so a call may leave the
        // scene as it was.
        switch (pick(14)) {
            case 0:
            case 1:
            case 2: addSomewhere(); break;
            case 3:
                if (Node* node = anyBelowRoot()) node->removeFromParent();
                break;
            case 4:
                if (Node* node = anyBelowRoot()) {
                    node->detach();
                    // This reference keeps the detached node, with all below it, until it is put
                    // back.
                    m_outside.emplace_back(node);
                }
                break;
            case 5:
                if (!m_outside.empty()) {
                    // A copy rather than a reference into the list, because the next line erases
                    // the entry before the node has a new parent.
                    const auto node = m_outside[pick(m_outside.size())];
                    std::erase(m_outside, node);
                    anyOf(m_root)->add(node);
                }
                break;
            case 6: moveSomewhere(); break;
            case 7: decodeAWaitingPicture(); break;
            case 8:
                // What is off the scene changes too, and is put back later.
                if (!m_outside.empty()) set(*anyOf(m_outside[pick(m_outside.size())]));
                break;
            default: set(*anyOf(m_root)); break;
        }
    }

private:
    // The count must be at least 1: with 0, count - 1 would wrap to the largest size.
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_chance); }
    float between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(m_chance); }
    Vec2 anywhere() { return {between(-20, kPicture.width / 2), between(-20, kPicture.height / 2)}; }
    Rect someRect() { return {between(-20, 60), between(-20, 60), between(0, 80), between(0, 80)}; }
    Color someColor() {
        // One of 0, 85, 170 and 255, so few that a node is sometimes given the colour it already
        // has.
        const auto channel = [&] { return static_cast<std::uint8_t>(pick(4) * 85); };
        return {channel(), channel(), channel()};
    }

    SpriteFrame somePicture() {
        // Three times in four a ready picture, otherwise a new one without pixels.
        if (pick(4) > 0) return SpriteFrame(m_pictures[pick(m_pictures.size())]);
        // Handed out before its pixels have come.
        auto waiting = std::make_shared<Image>(Size{8, 8}, Image::Undecoded{});
        m_waiting.push_back(waiting);
        return SpriteFrame(waiting);
    }

    // Fills the pixels of the very image that sprites may already hold. No setter of a node is
    // called, so the list has to notice the arrival by itself. Each picture leaves the waiting
    // list as it is filled, and so is filled once.
    void decodeAWaitingPicture() {
        if (m_waiting.empty()) return;
        const auto picture = m_waiting[pick(m_waiting.size())];
        std::erase(m_waiting, picture);
        picture->pixels.assign(static_cast<std::size_t>(picture->width) * picture->height, 0xff808000u);
    }

    RefPtr<Node> made() {
        switch (pick(7)) {
            case 0: return make<Node>(Size{between(0, 100), between(0, 100)});
            case 1: return make<Sprite>(somePicture());
            case 2: return label(pick(2) ? "长沙" : "ab", 12 + pick(3) * 4);
            case 3: {
                auto shape = make<DrawNode>();
                shape->fillRect(someRect(), someColor());
                return shape;
            }
            case 4: return make<ColorLayer>(Color{40, 90, 60, 200}, Size{between(10, 90), between(10, 90)});
            case 5: return make<ClipRect>(Size{between(10, 120), between(10, 120)});
            default: {
                auto stencil = make<DrawNode>();
                stencil->fillCircle({30, 30}, between(5, 40), Colors::White);
                m_stencils.push_back(stencil);
                return make<ClipStencil>(stencil);
            }
        }
    }

    void addSomewhere() {
        // Counts the root and all below it, but not the nodes held outside, so putting those back
        // may take the scene past the limit.
        if (count(m_root) > 80) return;
        auto node = made();
        anyOf(m_root)->add(node, {.at = anywhere(), .z = static_cast<int>(pick(5)) - 2});
    }

    // Moves a node with all below it to a random parent, without taking it out first. The walk up
    // from that parent gives up if it meets the node itself, which would otherwise end up below
    // itself, in a loop that collect would never leave.
    void moveSomewhere() {
        Node* node = anyBelowRoot();
        if (!node) return;
        Node* parent = anyOf(m_root);
        for (const Node* above = parent; above; above = above->getParent()) {
            if (above == node) return;
        }
        parent->add(node);
    }

    void set(Node& node) {
        switch (pick(12)) {
            case 0: node.setPosition(anywhere()); break;
            // One time in eight the scale is 0, at which the node and its children shrink to
            // nothing.
            case 1: node.setScale(pick(8) == 0 ? 0 : between(0.5f, 2)); break;
            case 2: node.setRotation(between(-180, 180)); break;
            case 3: node.setColor(someColor()); break;
            case 4: node.setOpacity(static_cast<int>(pick(3) * 127)); break;
            case 5: node.setVisible(!node.isVisible()); break;
            case 6: node.setZ(static_cast<int>(pick(5)) - 2); break;
            case 7: node.setCascade(pick(2) == 0); break;
            case 8: node.setGray(!node.isGray()); break;
            case 9: node.setSize({between(0, 120), between(0, 120)}); break;
            default: setWhatItShows(node); break;
        }
    }

    // Changes the content that is particular to each kind of node; one of none of these kinds is
    // left as it is.
    void setWhatItShows(Node& node) {
        if (auto* text = dynamic_cast<Label*>(&node)) {
            text->setText(std::string(pick(3) + 1, "xyz"[pick(3)]));
        } else if (auto* picture = dynamic_cast<Sprite*>(&node)) {
            if (pick(2))
                picture->setFrame(somePicture());
            else
                picture->setFlippedX(pick(2) == 0);
        } else if (auto* clip = dynamic_cast<ClipRect*>(&node)) {
            if (pick(3))
                clip->setClipRegion(someRect());
            else
                clip->setClippingEnabled(pick(2) == 0);
        } else if (auto* stencilled = dynamic_cast<ClipStencil*>(&node)) {
            // The stencil is no child of its clip, so collect does not find it and it is changed
            // only from here. The cast holds because made gives each ClipStencil a DrawNode.
            auto& stencil = static_cast<DrawNode&>(*stencilled->getStencil());
            if (pick(2))
                stencil.fillRect(someRect(), Colors::White);
            else
                stencil.setPosition({between(-20, 20), between(-20, 20)});
        } else if (auto* shape = dynamic_cast<DrawNode*>(&node)) {
            if (pick(3))
                shape->fillRect(someRect(), someColor());
            else
                shape->clear();
        }
    }

    // Puts a node before its children, so the result starts with the top and is never empty, as
    // pick requires.
    static void collect(Node* node, std::vector<Node*>& into) {
        into.push_back(node);
        for (const auto& child : node->getChildren()) collect(child.get(), into);
    }
    static std::size_t count(Node* top) {
        std::vector<Node*> all;
        collect(top, all);
        return all.size();
    }
    Node* anyOf(Node* top) {
        std::vector<Node*> all;
        collect(top, all);
        return all[pick(all.size())];
    }
    // Gives null when the root itself is drawn, so that callers never remove or move it: m_root
    // and Frames both go on using it without owning it.
    Node* anyBelowRoot() {
        Node* node = anyOf(m_root);
        return node == m_root ? nullptr : node;
    }

    std::mt19937 m_chance;
    std::vector<ImagePtr> m_pictures;
    std::vector<std::shared_ptr<Image>> m_waiting;
    std::vector<RefPtr<DrawNode>> m_stencils;
    std::vector<RefPtr<Node>> m_outside;
    // Owned by the running scene, not from here.
    Node* m_root;
};

// The steps put again from the last frame are those a full walk of the scene would make, step for step, whatever
// changed in between, and most of a frame in which little changed is put again.
TEST(DrawingList, PutsAgainWhatIsDrawnAsBeforeExactlyAsAFullWalkWould) {
    std::size_t stillCopied = 0, stillSteps = 0;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        RandomScene scene(seed);
        // Declared after the scene, so it goes first; it refers to the scene's root.
        Frames frames(scene.root());
        for (int frame = 0; frame < 120; ++frame) {
            // Every third frame has no changes, nor has every fifth; others have one to four.
            // Frame 7 makes 2, frame 9 none, frame 14 makes 4.
            const int changes = frame % 3 == 0 ? 0 : static_cast<int>(frame % 5);
            for (int i = 0; i < changes; ++i) scene.changeSomething();
            const std::size_t copied = frames.copied, steps = frames.steps;
            ASSERT_TRUE(frames.next()) << "seed " << seed << ", frame " << frame;
            // The first frame is left out of the share, for it has no last list to copy from.
            if (changes == 0 && frame > 0) {
                stillCopied += frames.copied - copied;
                stillSteps += frames.steps - steps;
            }
        }
    }
    // What is left is what waits for its pictures, and the clip around the scene.
    EXPECT_GT(stillCopied, stillSteps * 9 / 10);
}

// One way for a drawing to change: build makes a new node, and change is given that same node once
// it has been drawn twice, so it may cast it to the type that build made.
struct Hole {
    const char* what;
    std::function<RefPtr<Node>()> build;
    std::function<void(Node&)> change;
};

// The ways a node's drawing can change besides its own setters on the scene: each is drawn anew the frame after.
TEST(DrawingList, DrawsAnewWhatChangedOutOfSightOrOutsideTheScene) {
    // Static, so that the lambdas of the first case can share it without capturing: one hands the
    // image to a sprite, the other fills its 4 by 4 pixels.
    static std::shared_ptr<Image> late;
    const Hole holes[] = {
        {"a picture decoded after it was first drawn",
         [] {
             late = std::make_shared<Image>(Size{4, 4}, Image::Undecoded{});
             return make<Sprite>(SpriteFrame(late));
         },
         [](Node&) { late->pixels.assign(16, 0xffffffffu); }},
        {"a label's text changed while it was hidden, then shown", [] { return label("一", 16); },
         [](Node& text) {
             // The node ends as visible as it began, so comparing visibility between the two
             // frames would not reveal the new text.
             text.setVisible(false);
             static_cast<Label&>(text).setText("二");
             text.setVisible(true);
         }},
        {"a label's outline", [] { return label("一", 16); },
         [](Node& text) { static_cast<Label&>(text).setOutline(Colors::Red, 2); }},
        {"the stencil of a clip, which is no child of it",
         [] {
             auto stencil = make<DrawNode>();
             stencil->fillRect({0, 0, 10, 10}, Colors::White);
             auto clip = make<ClipStencil>(stencil);
             clip->add(make<ColorLayer>(Colors::Red, Size{40, 40}));
             return clip;
         },
         [](Node& clip) { static_cast<DrawNode*>(static_cast<ClipStencil&>(clip).getStencil())->setScale(2); }},
        {"a subtree taken out, changed and put back",
         [] {
             auto top = make<Node>(Size{50, 50});
             // The inner add returns the node added, so the label ends up two levels below the
             // top.
             top->add(make<Node>())->add(label("一", 16));
             return top;
         },
         [](Node& top) {
             // Holds the node through the time it has no parent. The label changes while its
             // branch is cut off, so word of it cannot travel up to the top.
             const RefPtr<Node> middle = top.getChildren().front();
             middle->detach();
             static_cast<Label&>(*middle->getChildren().front()).setText("二");
             top.add(middle);
         }},
        {"a size worked out lazily", [] { return label("一", 16); },
         [](Node& text) { static_cast<Label&>(text).setMaxLineWidth(5); }},
    };
    for (const auto& [what, build, change] : holes) {
        const auto top = runningScene()->add(make<Node>(kPicture));
        top->add(make<ColorLayer>(Colors::Blue, Size{20, 20}));
        const auto node = top->add(build(), {.at = {60, 60}});
        Frames frames(*top);
        EXPECT_TRUE(frames.next()) << what;
        // Nothing changed since the frame before, so this one must copy steps; otherwise the check
        // after the change would prove nothing about stale copies.
        EXPECT_TRUE(frames.next()) << what;
        EXPECT_GT(frames.copied, 0u) << what << ": the still frame is put again";
        change(*node);
        EXPECT_TRUE(frames.next()) << what;
        // The running scene is shared by all cases. The checks above are EXPECT and not ASSERT, so
        // a failing case still gets here and the next starts without its nodes.
        top->removeFromParent();
    }
}

}  // namespace
