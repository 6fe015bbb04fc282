/*
 * Opens the user centre's pages and a player card in the hall and checks them through what a
 * player sees and what the app sends. The helpers of UserCenter put data straight into the models
 * and open pages by event; the tests then tap captions and pictures, and a Heard or Counted
 * catches the events that follow. Models are filled before a page opens, or an event afterwards
 * tells the page to show the change. The positions checked are world boxes, so distances given in
 * the page's own units are multiplied by the window's scale.
 */
#include "Account/Model/RemoteModel.h"
#include "App/Config/Props.h"
#include "App/Model/UserModel.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/EditBox.h"
#include "Hall/PlayerCard/PlayerFacts.h"
#include "Hall/PlayerCard/UserInfoDialog.h"
#include "Hall/UserCenter/PropItem.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/ChatEvents.h"
#include "Shared/Events/PropEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Shared/Events/TableEvents.h"
#include "Shop/Model/PropModel.h"
#include "Tests/Hall/HallFixture.h"
#include "Tools/Sandbox/Sandbox.h"

namespace {

struct UserCenter : InHall {
    // Starts from the present user info and changes three fields, so the id and the rest stay as
    // they were. A test that leaves this call out plays as a guest.
    static void becomeRegistered(int gender = Gender::Male) {
        QYUSERINFO me = model<UserModel>().getMyUserInfo();
        me.accountName = "abc123";
        me.nickName = "老王";
        me.gender = gender;
        model<UserModel>().updateUserInfo(me);
        model<RemoteModel>().setIsGuest(false);
    }
    static void setScore(std::int64_t score) {
        model<UserModel>().updateGameInfo({.userId = model<UserModel>().getMyUserId(), .score = score});
    }
    void open(UserCenterPage page) {
        dispatchEvent(NTF_SHOW_USERCENTER, page);
        game.wait(0.5);
    }
    // The props go into the model once the page is open, and the event then makes the page show
    // them.
    void openBag(std::vector<QYPROPINFO> props) {
        open(UserCenterPage::Bag);
        model<PropModel>().setPropInfos(std::move(props));
        dispatchEvent(NTF_UPDATE_PROPS_INFO);
    }
    // The bag must be open and have a cell for the prop, owned or not.
    void choose(int propId) {
        const auto cells = game.shown<PropItem>();
        game.tap(*std::ranges::find(cells, propId, &PropItem::getPropItemId));
    }
};

TEST_F(UserCenter, AnEditIsSentEvenAfterTheReturnKeyAndNoEditIsNot) {
    becomeRegistered();
    open(UserCenterPage::Info);
    Heard changes(EVT_MODIFY_USERINFO);
    game.tap("修  改");
    // Saved with nothing changed: the form closes without sending an event.
    game.tap("保  存");
    EXPECT_TRUE(changes.all.empty());

    game.tap("修  改");
    game.tap(game.shown<engine::EditBox>().at(0));
    // Two backspaces delete the two characters of the old nickname. The return key ends the
    // typing, and the edit must still be there when the form is saved.
    game.type("\b\b麻友\n");
    // Lands 44 to the right of the caption's middle, and must still choose the option.
    game.tap(game.expect("女")->getWorldBox().center() + Vec2{44, 0});
    game.tap("保  存");
    ASSERT_EQ(changes.all.size(), 1u);
    EXPECT_EQ(changes.all[0].nickname, "麻友");
    EXPECT_EQ(changes.all[0].gender, Gender::Female);

    // 2592000 seconds are 30 days of 86400. The time is set before the event, so that the page
    // finds it when it hears that the change is done.
    model<UserModel>().updateModifyTime(2592000);
    dispatchEvent(NTF_MODIFY_USERINFO_FINISH);
    game.expect("30天后可修改");
    game.tap("修  改");
    EXPECT_FALSE(game.sees("保  存"));
}

TEST_F(UserCenter, TheAccountNameIsMaskedUntilRevealed) {
    becomeRegistered();
    open(UserCenterPage::Info);
    game.expect("账号：★★★★★");
    game.tap("button/btn_eye_close.png");
    // Opened again after the tap, so the revealed name has to outlast one opening of the page.
    open(UserCenterPage::Info);
    game.expect("账号：abc123");
}

TEST_F(UserCenter, AGuestIsLedToTheUpgrade) {
    open(UserCenterPage::Info);
    Heard dialogs(NTF_ACCOUNT_DIALOG_SHOW);
    game.tap("点击更换头像");
    EXPECT_EQ(dialogs.all, std::vector{AccountDialog::Upgrade});
    EXPECT_FALSE(game.sees("选择头像"));
}

TEST_F(UserCenter, ValuesOutOfRangeStayInsideThePage) {
    becomeRegistered(7);
    // A score of 750 fills 270 of the bar, and nine million stop at 360, its full width.
    for (const auto& [score, width] : {std::pair{750, 270}, {9'000'000, 360}}) {
        setScore(score);
        open(UserCenterPage::Info);
        EXPECT_EQ(game.expect("bg/bg_sign_progress_bar.png")->getWidth(), width) << score;
    }
    EXPECT_FALSE(game.sees("icon/icon_gender_"));
}

// The gender icons stand by their middles on the nickname's column (and 169 and 338 on in the form), each text 7 after
// its icon; the escape card stands 40 after the count, the score card 25 after the level.
TEST_F(UserCenter, TheGenderIconsAndTheResetCardsStandWhereThePageSays) {
    becomeRegistered(Gender::Female);
    model<UserModel>().updateGameInfo({.userId = model<UserModel>().getMyUserId(), .escapes = 2});
    open(UserCenterPage::Info);
    // The page's distances are in its own units, while world boxes are in the window's; this
    // factor takes one to the other.
    const float scale = WindowUtil::scaleFit;
    const auto box = [&](const std::string& caption) { return game.expect(caption)->getWorldBox(); };
    const float column = box("老王").x;
    const auto expectIconAt = [&](int gender, const std::string& text, float x) {
        const engine::Rect icon = box(genderIcon(gender));
        EXPECT_NEAR(icon.center().x, x, 0.5f) << text;
        EXPECT_NEAR(box(text).x - icon.right(), 7 * scale, 0.5f) << text;
    };
    expectIconAt(Gender::Female, "女", column);
    EXPECT_NEAR(box(config::getPropIcon(PropId::EscapeEraser)).x - box("2次").right(), 40 * scale, 0.5f);
    // The score card is looked for with a score below zero, and the page is opened again to show
    // it.
    setScore(-5);
    open(UserCenterPage::Info);
    EXPECT_NEAR(box(config::getPropIcon(PropId::ScoreEraser)).x - box("（1级）").right(), 25 * scale, 0.5f);

    game.tap("修  改");
    expectIconAt(Gender::Male, "男", column);
    expectIconAt(Gender::Female, "女", column + 169 * scale);
    expectIconAt(Gender::Undisclosed, "保密", column + 338 * scale);
}

TEST_F(UserCenter, OnlyAnotherFaceIsSentAndARefusalPutsTheMarkerBack) {
    becomeRegistered();
    open(UserCenterPage::Info);
    Heard faces(EVT_MODIFY_FACE);
    game.tap("点击更换头像");
    // The marker lies on the face in use, so this tap picks the same face again. It sends nothing:
    // the list of faces below holds just the one tapped later.
    game.tap("icon/icon_face_select.png");
    game.expect("头像没有改变哦");
    // Held by a RefPtr so that the same node can be compared before and after the refusal.
    const RefPtr<Node> marker(game.expect("icon/icon_face_select.png"));
    const Vec2 home = marker->getPosition();

    // One refusal is scripted, which the first tap on the new face uses up; the second tap gets
    // the usual answer.
    game.sandbox().web().script("/modify/avatar/internal", {sandbox::Reply::refusal(1, "请稍后再试")});
    game.tap("face/face3.png");
    EXPECT_EQ(faces.all, std::vector<std::string>{"002e86b47a906943dec286d26fe05891"});
    game.expect("请稍后再试");
    EXPECT_EQ(marker->getPosition(), home);

    game.tap("face/face3.png");
    // The marker moves at the tap, ahead of the server's answer, which is why a refusal has to put
    // it back.
    EXPECT_NE(marker->getPosition(), home);
    game.waitUntil([&] { return model<UserModel>().getMyUserInfo().avatar == faces.all.at(0); }, "the new face");
}

TEST_F(UserCenter, TheBagOffersWhatFitsEachProp) {
    openBag({{.id = PropId::Horn, .num = 2}, {.id = PropId::Rose, .num = 5}, {.id = PropId::ScoreEraser, .num = 1}});
    // Three props are owned, but ten cells show: props that the player lacks are listed too, with
    // a way to get them.
    EXPECT_EQ(game.shown<PropItem>().size(), 10u);
    for (const auto& [propId, action] : {std::pair{PropId::Horn, "使 用"},
                                         {PropId::Rose, "购 买"},
                                         {PropId::Ticket, "获 得"},
                                         {PropId::ResignCard, "购 买"},
                                         {PropId::ScoreEraser, "使 用"}}) {
        choose(propId);
        EXPECT_TRUE(game.sees(action)) << propId;
    }

    Heard prompts(NTF_PROP_USE_SHOW);
    // The eraser was chosen last in the loop, so the button acts on it. With a score that is not
    // negative it is refused, and no prompt is sent.
    game.tap("使 用");
    game.expect("您的积分为正分，无法使用该道具。");
    // Far beyond 32 bits, so the score must reach the prompt's text uncut.
    setScore(-1'500'000'000'000);
    game.tap("使 用");
    ASSERT_EQ(prompts.all.size(), 1u);
    EXPECT_EQ(prompts.all[0].propText, "您的积分： -1500000000000");
}

// The count or the time left stands above the panel's button, whichever look the button has.
TEST_F(UserCenter, WhatIsLeftOfAPropStandsClearOfTheButtonUnderIt) {
    openBag({{.id = PropId::Rose, .num = 5}, {.id = PropId::Horn, .type = PropType::Timed, .timeLeft = 7500}});
    for (const auto& [propId, remaining, button] :
         {std::tuple{PropId::Rose, "剩余数量：", "button/btn_border_yellow_m.png"},
          {PropId::Horn, "剩余时间：", "button/btn_border_green_m.png"}}) {
        choose(propId);
        const auto labels = game.shown<engine::Label>();
        const auto text =
            std::ranges::find_if(labels, [&](auto* label) { return label->getText().starts_with(remaining); });
        ASSERT_NE(text, labels.end()) << remaining;
        // The lower edge of the text against the upper edge of the button, as y grows upwards.
        EXPECT_GT((*text)->getWorldBox().y, game.expect(button)->getWorldBox().top()) << remaining;
    }
}

TEST_F(UserCenter, ATimedPropThatRunsOutIsOfferedForSale) {
    openBag({{.id = PropId::Horn, .type = PropType::Timed, .timeLeft = 3}});
    choose(PropId::Horn);
    game.expect("使 用");
    // One second longer than the prop has left. The open panel must change by itself, with no new
    // event or tap.
    game.wait(4);
    EXPECT_TRUE(game.sees("购 买"));
}

TEST_F(UserCenter, EachVisitToTheBagFetchesIt) {
    Counted fetches(EVT_GET_PROPS_INFO.name);
    open(UserCenterPage::Info);
    // The second tap falls on the tab already open and fetches nothing. The first and the last,
    // which comes back from the other tab, make the two fetches.
    for (const char* tab : {"我的背包", "我的背包", "我的信息", "我的背包"}) {
        game.tap(tab);
        game.wait(0.5);
    }
    EXPECT_EQ(fetches.times, 2);
}

TEST_F(InHall, ThePlayerCardThrowsAVolleyOnlyWithEnoughProps) {
    auto& bag = model<PropModel>();
    // One rose short of a volley of ten.
    bag.setPropInfos({{.id = PropId::Rose, .num = 9}});
    auto* card =
        appView->getLayer(LAYER::Dialogs)
            ->add(make<UserInfoDialog>(QYDISPLAYEDINFO{.userId = 42, .gender = 9}, true, bag.getInteractionFace()),
                  {.at = {640, 360}});
    Heard purchases(NTF_BUY_PROP);
    Heard throws(EVT_SEND_INTER_EXP);
    Counted removals(NTF_REMOVE_USER_INFO.name);
    game.tap("10连发");
    // A long drag to the left must not close the card.
    game.drag({640, 500}, {100, 500});
    EXPECT_EQ(removals.times, 0);

    const auto rose = config::getPropIcon(PropId::Rose);
    game.tap(rose);
    EXPECT_EQ(purchases.all, std::vector<int>{PropId::Rose});
    EXPECT_TRUE(throws.all.empty());

    dispatchEvent(NTF_BUY_PROP_REMOVE);
    // 9 and 91 make 100 in the bag. The card is told its number separately, and shows anything
    // past 99 as "99+".
    bag.increasePropNum(PropId::Rose, 91);
    card->updatePropNum(PropId::Rose, 100);
    game.expect("99+");
    game.tap(rose);
    ASSERT_EQ(throws.all.size(), 1u);
    EXPECT_EQ(throws.all[0].toUserId, 42u);
    // A single event carries the whole volley, and the card asks to be removed once it is thrown.
    EXPECT_EQ(throws.all[0].count, 10);
    EXPECT_EQ(removals.times, 1);
}

}  // namespace
