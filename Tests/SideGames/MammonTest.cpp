/*
 * Plays the savings pot's dialog against the sandbox, from deposit and draw to the balance and the
 * prize shown. The pot is set in the sandbox's world before the dialog asks for its configuration,
 * and draws get a scripted prize. The cases then follow a draw with the dialog open, one that ends
 * after it was closed, and the dialog's first appearance.
 */
#include "Engine/Graphics/ImageCache.h"
#include "Shared/Events/MammonEvents.h"
#include "SideGames/Mammon/MammonDialog.h"
#include "SideGames/Model/MammonModel.h"
#include "Tests/SideGames/SideGameFixture.h"

namespace {

class Mammon : public SideGameTest {
protected:
    void open(int pot) {
        game.sandbox().world()->me().notes["pot"] = pot;
        enterTable();
        dispatchEvent(EVT_MAMMON_CONFIG, std::optional<RequestMode>());
        expectShown<MammonDialog>();
        game.wait(0.5f);
    }

    void drawWillGive(int seq) {
        web().always("/lobby/mammon/draw", Reply::json({{"code", 0}, {"awards", seq}, {"cost", 5000}}));
    }
};

TEST_F(Mammon, ADepositFillsThePotAndADrawTakesFromItOnce) {
    const Money before = beans();
    web().script("/lobby/mammon/deposit", {Reply::json({{"code", 0}, {"realsave", 3000}, {"savemoney", 8000}})});
    drawWillGive(2);
    open(0);
    game.tap("抽话费");
    dispatchEvent(EVT_MAMMON_DEPOSIT, {1, 3000});
    // The pot shows the answer's total of 8000, while the beans fall by the 3000 really saved.
    game.expect("8000/5000");
    EXPECT_EQ(beans(), before - 3000);
    EXPECT_EQ(web().count("/lobby/mammon/draw"), 0u);

    dispatchEvent(EVT_MAMMON_DRAW, MAMMON_TYPE::Primary);
    // Sent while the first draw is still running, and must be dropped: one request goes out and
    // the pot falls by 5000 once.
    dispatchEvent(EVT_MAMMON_DRAW, MAMMON_TYPE::Primary);
    game.expect("3000/5000");
    expectShown<GetAwardsAction>();
    EXPECT_EQ(web().count("/lobby/mammon/draw"), 1u);
    // 3000 saved and 5000 won.
    EXPECT_EQ(beans(), before + 2000);
    EXPECT_EQ(game.find("mammon/mammon_item_yellow.png")->getPosition(), Vec2(144, 108));
}

TEST_F(Mammon, ADrawThatEndsBehindAClosedDialogIsOnlyNamed) {
    const Heard bubbles(NTF_MAMMON_HIDE);
    drawWillGive(4);
    open(15000);
    // 15000 in the pot is enough for three draws at 5000; one leaves 10000.
    game.tap("抽话费 x3");
    game.expect("10000/5000");
    // Changing the grade and closing the dialog during the draw must not lose its prize.
    game.tap("高级场");
    game.back();
    game.wait(6.5f);
    EXPECT_EQ(bubbles, std::vector<std::string>{"表情包x1"});
    EXPECT_EQ(countShown<GetAwardsAction>() + countShown<MammonDialog>(), 0u);

    dispatchEvent(NTF_MAMMON_DIALOG_SHOW);
    game.expect("10000/5000");
    EXPECT_FALSE(model<MammonModel>().getMammonHide());
}

// The first opening builds the dialog with its pictures still on their way: it stays hidden until they are in, so that
// it never shows half drawn, and only then flies out of the button.
TEST_F(Mammon, FliesOutOnlyOnceItsPicturesAreIn) {
    enterTable();
    dispatchEvent(EVT_MAMMON_CONFIG, std::optional<RequestMode>());
    MammonDialog* dialog = nullptr;
    bool wasWaiting = false;
    game.waitUntil(
        [&] {
            for (const auto& node : appView->getLayer(LAYER::Dialogs)->getChildren()) {
                dialog = dynamic_cast<MammonDialog*>(node.get());
                if (!dialog) continue;
                // Read in the same pass that finds the dialog, before another frame can finish the
                // decoding.
                wasWaiting = engine::ImageCache::getInstance()->hasUndecoded();
                EXPECT_EQ(dialog->isVisible(), !wasWaiting);
                return true;
            }
            return false;
        },
        "the dialog");
    EXPECT_TRUE(wasWaiting) << "the dialog's pictures were decoded as it was built";

    game.wait(1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FLOAT_EQ(dialog->getChildren().front()->getScale(), WindowUtil::scaleFit);
    game.expect("初级场");
}

}  // namespace
