/*
 * Checks the order in which mediators are registered, hear events and are removed, and what a
 * change of scene does to them and to the layers. The factories set in the fixture turn names into
 * Witness objects and scenes into lists of names. Each Witness writes to the shared story, so the
 * tests can compare whole sequences.
 */
#include <gmock/gmock.h>

#include "App/Framework/Mediator.h"
#include "Engine/Core/Frame.h"

using testing::ElementsAre;

namespace {

constexpr Event<> kPing{"PING"};
constexpr Event<> kLeave{"LEAVE"};

// Writes down what happens to the mediators, in order: "Hall+" registered, "Hall!" heard, "Hall-" removed.
std::vector<std::string> story;

class Witness : public Mediator {
public:
    explicit Witness(const std::string& name) : Mediator(name) {
        // Subscribed in the constructor, so a Witness can hear an event as soon as it is built,
        // even before onRegister.
        on(kPing, [this] { story.push_back(getName() + "!"); });
        // The change of scene then runs inside the Leaver's own registration, while the list of
        // its scene is still being worked through.
        if (name == "Leaver") on(kLeave, [] { changeScene(SCENE::Room); });
    }

    void onRegister() override {
        story.push_back(getName() + "+");
        // The answer to a request made here comes at once, and is heard.
        dispatchEvent(kPing);
        if (getName() == "Leaver") dispatchEvent(kLeave);
    }
    void onRemove() override {
        story.push_back(getName() + "-");
        // Others that are still registered hear this and write it down; the one being removed must
        // not.
        dispatchEvent(kPing);
    }
};

struct Framework : testing::Test {
    Framework() {
        story.clear();
        AppView::getInstance()->setMediatorFactory([](const std::string& name) { return make<Witness>(name); });
        SceneStage::getInstance()->setSceneFactory([](SCENE scene) -> RefPtr<SceneCommon> {
            switch (scene) {
                case SCENE::Hall:
                    return make<SceneCommon>(std::vector<std::string>{"Hall", "Shared", "Leaver", "Late"});
                case SCENE::Room: return make<SceneCommon>(std::vector<std::string>{"Shared", "Room"});
                // No scene is built for any other number, which the test with SCENE{12} relies on.
                default: return nullptr;
            }
        });
    }
    // Removes the mediators of the last scene, which would otherwise still be registered in the
    // next test.
    ~Framework() override { SceneStage::getInstance()->clearScene(); }
};

TEST_F(Framework, AMediatorHearsFromBeforeItsRegistrationUntilBeforeItsRemovalAndANameIsTakenOnce) {
    auto& view = *AppView::getInstance();
    view.registerMediator(make<Witness>("A"));
    // The name is taken, so this one is dropped without a second "A+", and being destroyed it does
    // not hear the ping below.
    view.registerMediator(make<Witness>("A"));
    dispatchEvent(kPing);
    view.removeMediator("A");
    view.removeMediator("A");
    view.removeMediator("never registered");
    EXPECT_THAT(story, ElementsAre("A+", "A!", "A!", "A-"));
    EXPECT_EQ(view.getMediator("A"), nullptr);
}

TEST_F(Framework, AChangeOfSceneEmptiesTheLayersAndBuildsSharedMediatorsAnew) {
    EXPECT_EQ(currentScene(), SCENE::None);
    auto& view = *AppView::getInstance();
    // Held here as well, so that the node outlives its layer's reference and can be asked for its
    // parent.
    const auto dropped = make<engine::Node>();
    view.addTo(LAYER::Main, dropped);

    SceneStage::getInstance()->changeScene(SCENE::Room);
    EXPECT_FALSE(dropped->getParent());
    const Mediator* firstShared = view.getMediator("Shared");
    story.clear();
    // The same scene again is still a full change. On the way out Room hears the ping of Shared,
    // and nobody is left to hear Room's. On the way in only Shared hears the first ping, so Room
    // is not built until Shared is registered; the second ping reaches both.
    SceneStage::getInstance()->changeScene(SCENE::Room);
    // The old scene's mediators go in their order, each deaf before it goes; then the new ones come.
    EXPECT_THAT(story, ElementsAre("Shared-", "Room!", "Room-", "Shared+", "Shared!", "Room+", "Shared!", "Room!"));
    EXPECT_NE(view.getMediator("Shared"), firstShared);

    story.clear();
    // With no scene to build, the old mediators still go and the number still becomes the current
    // scene.
    SceneStage::getInstance()->changeScene(SCENE{12});
    EXPECT_THAT(story, ElementsAre("Shared-", "Room!", "Room-"));
    EXPECT_EQ(currentScene(), SCENE{12});
    EXPECT_EQ(view.getMediator("Shared"), nullptr);
}

TEST_F(Framework, AMediatorThatLeavesItsSceneWhileRegisteringCutsTheRestOfTheListShort) {
    // Hall, Shared and Leaver are registered in turn; the Leaver then moves to Room. Hall is
    // removed with its scene, and Late, which was next in the list, must not be registered into
    // Room.
    SceneStage::getInstance()->changeScene(SCENE::Hall);
    EXPECT_EQ(currentScene(), SCENE::Room);
    EXPECT_EQ(AppView::getInstance()->getMediator("Late"), nullptr);
    EXPECT_EQ(AppView::getInstance()->getMediator("Hall"), nullptr);
    EXPECT_NE(AppView::getInstance()->getMediator("Room"), nullptr);
}

TEST_F(Framework, LayersStackByTheirNumber) {
    auto& view = *AppView::getInstance();
    const auto* parent = view.getLayer(LAYER::Main)->getParent();
    const auto children = parent->getChildren();
    const auto indexOf = [&children](const engine::Node* node) {
        return std::ranges::find(children, node, [](const auto& child) { return child.get(); }) - children.begin();
    };
    EXPECT_LT(indexOf(view.getLayer(LAYER::TableParts)), indexOf(view.getLayer(LAYER{3})));
    EXPECT_LT(indexOf(view.getLayer(LAYER{3})), indexOf(view.getLayer(LAYER{4})));
    EXPECT_EQ(view.getLayer(LAYER{15}), nullptr);
    // Nothing is checked afterwards: the call only has to return although there is no such layer.
    view.addTo(LAYER{15}, make<engine::Node>());
}

}  // namespace
