#include <gmock/gmock.h>

#include <functional>

#include "Engine/Scene/Stage.h"

using namespace engine;

namespace {

// A node whose hooks count their calls and may change the scene around it.
struct Hooked : Node {
    std::function<void()> whenEntering;
    std::function<void()> whenLeaving;
    int entered = 0;
    int left = 0;

    void onEnter() override {
        ++entered;
        if (whenEntering) whenEntering();
    }
    void onExit() override {
        ++left;
        if (whenLeaving) whenLeaving();
    }
};

struct Family {
    RefPtr<Node> parent = make<Node>();
    std::vector<Hooked*> children;

    explicit Family(int count) {
        for (int i = 0; i < count; ++i) children.push_back(parent->add(make<Hooked>(), {.z = i}));
    }
};

// Every child that is there when the parent has entered (or left) has done so once, whatever the hooks changed.
TEST(Node, EntersAndLeavesEachChildOnceWhileHooksChangeTheChildren) {
    Family family(4);
    auto& kids = family.children;
    RefPtr<Hooked> added;
    kids[0]->whenEntering = [&] { kids[2]->removeFromParent(); };
    kids[1]->whenEntering = [&] {
        added = make<Hooked>();
        family.parent->add(added, {.z = -1});
        kids[3]->setZ(-2);
    };
    runningScene()->add(family.parent);

    EXPECT_EQ(kids[0]->entered, 1);
    EXPECT_EQ(kids[1]->entered, 1);
    EXPECT_EQ(kids[2]->entered, 0);
    EXPECT_EQ(kids[3]->entered, 1);
    EXPECT_EQ(added->entered, 1);

    kids[3]->whenLeaving = [&] { kids[0]->removeFromParent(); };
    added->whenLeaving = [&] { family.parent->add(make<Hooked>(), {.z = -3}); };
    family.parent->removeFromParent();
    EXPECT_EQ(kids[1]->left, 1);
    EXPECT_EQ(kids[3]->left, 1);
    EXPECT_EQ(added->left, 1);
    EXPECT_EQ(kids[0]->left, 1);  // Left with its parent before the hook removed it, or on its removal.
    EXPECT_EQ(family.parent->getChildCount(), 4);
}

// A hook that takes its own parent off the scene stops the entering of the siblings after it.
TEST(Node, StopsEnteringWhenAHookTakesTheParentAwayAgain) {
    Family family(3);
    auto& kids = family.children;
    kids[1]->whenEntering = [&] { family.parent->removeFromParent(); };
    runningScene()->add(family.parent);
    EXPECT_EQ(kids[0]->entered, 1);
    EXPECT_EQ(kids[1]->entered, 1);
    EXPECT_EQ(kids[2]->entered, 0);
    EXPECT_EQ(kids[0]->left, 1);
}

// Emptying a node takes every child off the scene once; a child that a hook moves meanwhile is where the hook put it,
// on the scene or off it as its new parent is, and a child that a hook adds stays.
TEST(Node, EmptiesItsChildrenOnceWhileHooksMoveThemAndAddOthers) {
    Family family(4);
    auto& kids = family.children;
    runningScene()->add(family.parent);
    const auto shown = runningScene()->add(make<Node>());
    const auto hidden = make<Node>();
    RefPtr<Hooked> added;
    kids[0]->whenLeaving = [&] {
        shown->add(kids[1]);
        hidden->add(kids[2]);
    };
    kids[3]->whenLeaving = [&] { added = family.parent->add(make<Hooked>()); };
    const std::vector<RefPtr<Hooked>> held(kids.begin(), kids.end());
    family.parent->removeAllChildren();

    for (const Hooked* kid : {kids[0], kids[3]}) {
        EXPECT_EQ(kid->left, 1);
        EXPECT_FALSE(kid->isRunning());
        EXPECT_EQ(kid->getParent(), nullptr);
    }
    EXPECT_TRUE(kids[1]->isRunning());
    EXPECT_EQ(kids[1]->getParent(), shown);
    EXPECT_FALSE(kids[2]->isRunning());
    EXPECT_EQ(kids[2]->left, 1);
    EXPECT_EQ(kids[2]->getParent(), hidden.get());
    EXPECT_EQ(family.parent->getChildCount(), 1);
    EXPECT_TRUE(added->isRunning());
}

}  // namespace
