/*
 * Checks the shared dialogs: how they close, which events their buttons send, how input is
 * validated and when they appear while their pictures are still being decoded. A test shows a
 * dialog in the fixture's scene, taps it by caption or position and reads the events heard since
 * the last look. A button either closes its dialog or only sends an event and leaves the dialog
 * standing. The last three tests control the order in which decoding, frames and timers advance,
 * so their waits and steps cannot be swapped freely.
 */
#include "Account/Model/RemoteModel.h"
#include "App/Framework/AppModel.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/TimeTick.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/MailEvents.h"
#include "Shared/Events/OfflineGameEvents.h"
#include "Shared/Events/OnlineGameEvents.h"
#include "Shared/Events/ShopEvents.h"
#include "Social/Model/MailModel.h"
#include "Tests/UI/KitFixture.h"
#include "UI/Dialogs/BaseEditDialog.h"
#include "UI/Dialogs/ConfirmDialog.h"
#include "UI/Dialogs/ErrorDialogs.h"
#include "UI/Dialogs/LeaveDialogs.h"
#include "UI/Dialogs/NoticeDialogs.h"
#include "UI/Dialogs/ServerNoticeDialogs.h"

using DialogTest = KitTest;

TEST_F(DialogTest, OnlyATapThatBeginsAndEndsOutsideClosesAndNothingBelowFeelsIt) {
    int clicks = 0;
    // Fills the window below the dialog, so a touch that gets through anywhere is counted.
    show(make<Button>([&] { ++clicks; }, windowSize()), {.anchor = Anchor::BottomLeft});
    const auto dialog = show(make<ExitConfirmDialog>());
    const Vec2 inside = windowSize().center();
    EXPECT_EQ(dialog->getTipButton(0)->getX(), 182);
    EXPECT_EQ(dialog->getTipButton(1)->getX(), 477);

    // Each drag has one end outside the panel, and neither may close the dialog: a press and its
    // release must both be outside.
    drag(inside, kCorner);
    drag(kCorner, inside);
    dialog->setTouchBlankEnable(false);
    tap(kCorner);
    EXPECT_TRUE(dialog->isRunning());

    dialog->setTouchBlankEnable(true);
    tap(kCorner);
    EXPECT_FALSE(dialog->isRunning());
    // Holds for the closing tap too, which is not passed on to the button.
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(engine::Stage::getInstance()->wantsToQuit());

    show(make<ExitConfirmDialog>());
    tap("狠心离开");
    EXPECT_TRUE(engine::Stage::getInstance()->wantsToQuit());
}

// A dialog that dims the screen hides what its panel covers whole from the pictures below, and not what shows through
// the dimming beside it.
TEST_F(DialogTest, ADimmingDialogHidesWhatItsPanelCoversAndNothingBeside) {
    const Vec2 middle = windowSize().center();
    const auto covered = show(make<Node>(Size{40, 40}), {.at = middle, .anchor = Anchor::Center});
    const auto beside = show(make<Node>(Size{40, 40}), {.at = kCorner});
    EXPECT_FALSE(covered->isHiddenBelow());
    const auto dialog = show(make<ExitConfirmDialog>());
    EXPECT_TRUE(covered->isHiddenBelow());
    EXPECT_FALSE(beside->isHiddenBelow());
    // Hiding lasts only as long as the dialog stands; no frame has to pass before the node counts
    // as uncovered.
    dialog->removeFromParent();
    EXPECT_FALSE(covered->isHiddenBelow());
}

// The error dialog on top does not listen for the key, so the key goes on to the next one. That
// one uses it up, and the lowest stays open.
TEST_F(DialogTest, TheBackKeyClosesTheTopmostDialogThatListens) {
    const auto lowest = show(make<EscapeDialog>());
    const auto middle = show(make<EscapeDialog>());
    const auto deaf = show(make<CommonErrorDialog>(-10, "网络太差"));
    back();
    EXPECT_TRUE(deaf->isRunning());
    EXPECT_FALSE(middle->isRunning());
    EXPECT_TRUE(lowest->isRunning());
}

TEST_F(DialogTest, EachButtonSendsItsEventAndClosesOrStays) {
    using Table = EscapeConfirmDialog::Table;
    constexpr bool kStays = true;
    // A row names the button to tap, the events expected from that tap and whether the dialog
    // still runs afterwards. No events and no `stays` means that the button only closes. The
    // references keep closed dialogs alive, so they can still be asked whether they run.
    const struct {
        RefPtr<BaseDialog> dialog;
        std::string button;
        Names events;
        bool stays = false;
    } cases[] = {
        {make<CommonErrorDialog>(-101, ""), "重新登录", {"EVT_ENTER_HALL"}, kStays},
        {make<CommonErrorDialog>(-100, ""), "切换账号", {"NTF_ACCOUNT_DIALOG_SHOW"}},
        {make<CommonErrorDialog>(-11, ""), "确 定", {"NTF_CHANGE_HALL"}, kStays},
        {make<CommonErrorDialog>(-1, "a code of no table"), "确 定", {}},
        {make<TableErrorDialog>(TableError::MoneyTooMuch, ""), "高场次>>", {"EVT_QUICK_ENTER"}, kStays},
        {make<TableErrorDialog>(TableError::MoneyNotEnough, ""), "前往商店", {"NTF_SHOP_SHOW"}},
        {make<TableErrorDialog>(TableError{7}, ""), "确 定", {}},
        {make<LoginFeedBackDialog>(LoginFeedback::NotLoggedIn), "暂时不", {}},
        {make<LoginFeedBackDialog>(LoginFeedback::LoginFailed), "再试一次", {"EVT_ENTER_HALL"}, kStays},
        {make<GameErrorDialog>("", false), "确 定", {"EVT_GAME_EXIT_ERR"}, kStays},
        {make<GameErrorDialog>("", true), "确 定", {}},
        {make<GameMultipleLoginDialog>(), "确 认", {}},
        {make<GameKickStartDialog>(), "确 定", {"EVT_GAME_EXIT_ERR"}, kStays},
        {make<GameNotSupportedDialog>(), "确 定", {"NTF_CHANGE_HALL"}, kStays},
        {make<EscapeDialog>(), "逃 跑", {"NTF_SHOW_ESCAPE_CONFIRM"}},
        {make<EscapeConfirmDialog>(Table::Online), "确认逃跑", {"EVT_ESCAPE"}},
        {make<EscapeConfirmDialog>(Table::Offline), "确认", {"EVT_OFFLINE_ESCAPE"}, kStays},
        {make<MoneyLimitDialog>("少赢了"), "前往得豆", {"NTF_CURRENCY_LACK_BUY"}},
        {make<MatchTimeOutDialog>(), "button/btn_x.png", {"NTF_MATCH_TABLE_TIP"}, kStays},
    };
    // Only events listed here are heard, so a row that expects another event needs it added to the
    // list.
    listenTo(EVT_ENTER_HALL, NTF_ACCOUNT_DIALOG_SHOW, NTF_CHANGE_HALL, EVT_QUICK_ENTER, NTF_SHOP_SHOW,
             EVT_GAME_EXIT_ERR, NTF_SHOW_ESCAPE_CONFIRM, EVT_ESCAPE, EVT_OFFLINE_ESCAPE, NTF_CURRENCY_LACK_BUY,
             NTF_MATCH_TABLE_TIP);
    for (const auto& each : cases) {
        // The row's index, which tells in a failure message which case it was.
        SCOPED_TRACE(&each - cases);
        show(each.dialog);
        tap(each.button);
        // Reading also empties the record, so a row sees its own events only.
        EXPECT_EQ(heard(), each.events);
        EXPECT_EQ(each.dialog->isRunning(), each.stays);
        // Takes away the dialogs that stay, which would otherwise lie under the next row's taps.
        each.dialog->removeFromParent();
    }
}

TEST_F(DialogTest, AGameErrorShowsTheCodeToReport) {
    // 65546 is 65536 + 10, and the code shows 010 for it; the 3 appears in 053. The wording before
    // the code is left open.
    EXPECT_THAT(GameErrorDialog::generateErrorMessage(65546, 3), testing::EndsWith("[010-053]"));
}

TEST_F(DialogTest, AConfirmationActsByItsKindAndLeavesItsRemovalToTheMediator) {
    std::vector<std::string> deleted;
    std::vector<AccountDialog> opened;
    keep(EVT_MAIL_DELETE, deleted);
    keep(NTF_ACCOUNT_DIALOG_SHOW, opened);
    listenTo(NTF_REMOVE_CONFIRM);

    const auto dialog = show(make<ConfirmDialog>(QYCONFIRMINFO{"删除？", "删 除", "取 消"}));
    // No mail is chosen yet, so this tap sends nothing. The list below holds just the "7" of the
    // second tap.
    tap("删 除");
    model<MailModel>().setCurDelId("7");
    tap("删 除");
    EXPECT_EQ(deleted, Names{"7"});
    // Confirming does not ask for the dialog's removal; only the cancel button does.
    EXPECT_EQ(heard(), Names{});
    tap("取 消");
    EXPECT_EQ(heard(), Names{"NTF_REMOVE_CONFIRM"});
    // Cancelling sends the request and nothing more. The dialog runs until a listener takes it
    // away, and there is none here.
    EXPECT_TRUE(dialog->isRunning());

    show(make<ConfirmDialog>(QYCONFIRMINFO{"切换？", "切 换", "取 消", "", ConfirmKind::SwitchAccount}));
    tap("切 换");
    // The same button opens the login for a guest and the account switch for others, decided at
    // the tap and not when the dialog is made.
    model<RemoteModel>().setIsGuest(true);
    tap("切 换");
    EXPECT_EQ(opened, (std::vector{AccountDialog::SwitchAccount, AccountDialog::Login}));
}

// From 2 the count reaches 0 after two seconds and stays readable for one more; the dialog is gone
// after three.
TEST_F(DialogTest, TheCountdownGoesASecondAfterZero) {
    const auto dialog = show(make<TimeStillDialog>(2));
    engine::stepFor(2);
    EXPECT_TRUE(find("0"));
    engine::stepFor(1);
    EXPECT_FALSE(dialog->isRunning());
}

TEST_F(DialogTest, AStripeTitleWidensItsRibbonOnlyPastFourCharactersAndAHiddenCloseButtonStaysHidden) {
    struct Titled : BaseDialog {
        Titled(const std::string& title, bool hidesClose) {
            // Set before the background is made, and it must still hold afterwards.
            if (hidesClose) setCloseMenuEnable(false);
            initBg(kSmallBg, {660, 390});
            initStripeTitle(title, 50, 30, Colors::Black);
        }
        // The ribbon is the newest child of the background, as the title is made last in the
        // constructor.
        float ribbonWidth() const { return bgNode()->getChildren().back()->getWidth(); }
        bool showsClose() const { return closeButton() && closeButton()->isVisible(); }
    };
    // The width of two characters at size 30, by which a title of six exceeds one of four.
    const float excess = label("正正正正正正", 30)->getWidth() - label("正正正正", 30)->getWidth();
    EXPECT_EQ(make<Titled>("提示", false)->ribbonWidth(), 255);
    EXPECT_EQ(make<Titled>("正正正正", false)->ribbonWidth(), 255);
    EXPECT_FLOAT_EQ(make<Titled>("正正正正正正", false)->ribbonWidth(), 255 + excess);
    EXPECT_TRUE(make<Titled>("提示", false)->showsClose());
    EXPECT_FALSE(make<Titled>("提示", true)->showsClose());
}

TEST_F(DialogTest, AnEditDialogReportsItsFieldsByTagAndIgnoresBlankTaps) {
    struct Form : BaseEditDialog {
        Form() {
            initBg(kSmallBg, {660, 390});
            // The tag comes back with the text in both callbacks, and the length limit counts
            // characters, not bytes.
            container()->add(createEditArea({.size = {400, 60}, .tag = 4, .placeholder = "名字", .maxLength = 3}));
        }
        void updateEditBoxInput(int tag, const std::string& text) override { changed[tag] = text; }
        void finishEditBoxInput(int tag, const std::string& text) override { finished[tag] = text; }
        std::map<int, std::string> changed, finished;
    };
    const auto form = show(make<Form>());
    tap("名字");
    input().getFocus()->onText("长沙麻将");
    // Four characters were typed and the limit of three cut off the last one.
    EXPECT_EQ(form->changed[4], "长沙麻");
    // A tap outside ends the input and reports the text as finished, but unlike in other dialogs
    // it does not close the form.
    tap(kCorner);
    EXPECT_EQ(form->finished[4], "长沙麻");
    EXPECT_TRUE(form->isRunning());
}

TEST_F(DialogTest, AValidatorToastsTheFirstBrokenRule) {
    using Dialog = BaseEditDialog;
    // Wrapped because the function takes a second argument with a default, so its address does not
    // fit the table's plain function pointer. Without captures the lambdas convert to it.
    const auto password = [](const std::string& text) { return Dialog::validatePassword(text); };
    const auto anyPassword = [](const std::string& text) { return Dialog::validatePassword(text, true); };
    // Twenty characters but 60 bytes in UTF-8, so the limit of 20 is shown to count characters.
    const std::string twenty = "一二三四五六七八九十一二三四五六七八九十";
    const struct {
        bool (*validate)(const std::string&);
        std::string text;
        std::string complaint;
    } cases[] = {
        {Dialog::validateStrictUserName, "a12345", ""},
        {Dialog::validateStrictUserName, "", "用户名不能为空"},
        {Dialog::validateStrictUserName, "1abcde", "用户名必须以字母开头"},
        {Dialog::validateStrictUserName, "abcde", "用户名长度不能少于6位"},
        {Dialog::validateStrictUserName, std::string(19, 'a'), "用户名长度不能大于18位"},
        {Dialog::validateStrictUserName, "a_", "用户名只能是数字字母组合"},
        {password, "abcdef", ""},
        {password, "ab de", "密码长度不能少于6位"},
        {password, std::string(17, 'a'), "密码长度不能大于16位"},
        {password, "abc def", "密码须为数字字母组合"},
        {anyPassword, "abc def", "密码不能包含空格或特殊字符"},
        {Dialog::validateRealName, twenty, ""},
        {Dialog::validateRealName, twenty + "一", "真实姓名请输入2-20个汉字！"},
        {Dialog::validateRealName, "张", "真实姓名请输入2-20个汉字！"},
        {Dialog::validateRealName, "张 三", "真实姓名不能包含特殊字符！"},
        {Dialog::validateRealName, "Zhang", "真实姓名请输入汉字！"},
        {Dialog::validateModifyEmail, "nobody", "邮箱格式不正确"},
        {Dialog::validateIDNumber, "123", "请输入正确的身份证号！"},
    };
    for (const auto& [validate, text, complaint] : cases) {
        // Removes the toast of the row before, which a valid text would otherwise seem to have
        // raised.
        promptTextHide();
        EXPECT_EQ(validate(text), complaint.empty()) << text;
        EXPECT_TRUE(complaint.empty() ? !find("bg/bg_tip_green.png") : find(complaint) != nullptr) << text;
    }
}

TEST_F(DialogTest, ADialogWaitsHiddenUntilItsPicturesAreDecodedOffTheGamesThreadAndThenFadesIn) {
    struct Card : BaseDialog {
        explicit Card(const std::string& picture = "logo/logo_big.png") {
            initBg(kSmallBg, {660, 390});
            container()->add(sprite(picture), {.at = {330, 200}});
        }
        Node* box() const { return container(); }
    };
    auto& cache = *engine::ImageCache::getInstance();
    // Remembered so that the check below can show that no picture had to be decoded at the moment
    // of its use.
    const int decodedOnUse = cache.counts().decodedOnUse;
    const auto card = make<Card>();
    runningScene()->add(card);
    EXPECT_TRUE(cache.hasUndecoded());
    EXPECT_FALSE(card->isVisible());

    engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10));
    // The worker has finished, but its results reach the game only with a frame, so waiting alone
    // would not show the card.
    engine::stepFrame();
    EXPECT_TRUE(card->isVisible());
    EXPECT_LT(card->box()->getOpacity(), 255) << "the fade begins once it shows";
    EXPECT_EQ(cache.counts().decodedOnUse, decodedOnUse) << cache.counts().lastDecodedOnUse;
    // Long enough for the fade to end at full opacity.
    engine::stepFor(0.4f);
    EXPECT_EQ(card->box()->getOpacity(), 255);

    // A card that its owner keeps behind another stays hidden when the pictures come.
    const auto front = make<Card>("bg/bg_head_default.png");
    const auto back = make<Card>("face/icon_0.png");
    back->setEnterAnimation(false);
    // Added and hidden by its owner before the front card enters the scene, so being hidden is not
    // a matter of waiting for pictures here.
    front->add(back)->setVisible(false);
    runningScene()->add(front);
    // Without a picture on its way the rest would pass and prove nothing.
    ASSERT_TRUE(cache.hasUndecoded());
    engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10));
    engine::stepFrame();
    EXPECT_TRUE(front->isVisible());
    EXPECT_FALSE(back->isVisible());
}

// A dialog and a table wait hidden for their own pictures only, and half a second at the most: past it they show with
// what has come, as a screen with a missing picture does.
TEST_F(DialogTest, ADialogOrATableWaitsOnlyForItsOwnPicturesAndHalfASecondAtTheMost) {
    struct Card : BaseDialog {
        explicit Card(const std::string& picture) {
            setEnterAnimation(false);
            container()->add(sprite(picture), {.at = {330, 200}});
        }
    };
    auto& cache = *engine::ImageCache::getInstance();
    // Drops pictures kept from before, so that the ones used below start undecoded.
    cache.removeUnused();
    // Game time passes for the timers while the decoded pictures, which come through the posted work, stay away.
    const auto timePassesWithoutPictures = [](float seconds) {
        engine::Clock::advance(seconds);
        engine::TimeTick::runTimers(seconds);
    };
    const auto table = runningScene()->add(make<Node>());
    // Opens one kind of screen with a given picture. The first picture arrives in time; the second
    // is held back to reach the time limit.
    struct Screen {
        std::string what;
        std::function<Node*(const std::string&)> open;
        std::string ownPicture, latePicture;
    };
    const std::vector<Screen> screens{
        {"a dialog", [](const std::string& picture) { return runningScene()->add(make<Card>(picture)); },
         "face/icon_3.png", "face/icon_4.png"},
        {"a table",
         [&table](const std::string& picture) {
             // This object ends with the function, while the table goes on waiting, so the wait
             // must not depend on it.
             LayersShownWhenDecoded shown;
             shown.begin();
             table->add(sprite(picture));
             shown.end({table});
             return table;
         },
         "face/icon_5.png", "face/icon_6.png"},
    };
    for (const auto& [what, open, ownPicture, latePicture] : screens) {
        {
            // While this lives, a picture that is asked for is left to be decoded later. It puts
            // one on its way that belongs to neither screen.
            const engine::ImageCache::Deferral elsewhere;
            ASSERT_FALSE(cache.requireToDraw("bg/bg_offline.jpg").image->isDecoded());
        }
        Node* screen = open(ownPicture);
        ASSERT_FALSE(screen->isVisible()) << what;
        // Looking the picture up brings it in on the spot; no frame is stepped, so the unrelated
        // one stays undecoded.
        cache.find(ownPicture);
        EXPECT_TRUE(screen->isVisible()) << what << ": its own picture is in, though another is on its way";
        EXPECT_TRUE(cache.hasUndecoded());

        screen = open(latePicture);
        ASSERT_FALSE(screen->isVisible()) << what;
        // 0.4 seconds is short of the limit, and the next 0.2 make 0.6, past the half second.
        timePassesWithoutPictures(0.4f);
        EXPECT_FALSE(screen->isVisible()) << what;
        timePassesWithoutPictures(0.2f);
        EXPECT_TRUE(screen->isVisible()) << what << ": it no longer waits for a picture that is late";
        // Now the late picture does arrive, and it must not hide or change the visible screen.
        engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10));
        engine::stepFrame();
        EXPECT_TRUE(screen->isVisible()) << what;
        EXPECT_FALSE(cache.hasUndecoded());
        // Forgotten again, so that the next screen also starts with it undecoded.
        cache.remove("bg/bg_offline.jpg");
    }
}

// A screen built across layers, such as a table, shows whole once its pictures are in, the rest of its frame included.
TEST_F(DialogTest, LayersBuiltWhilePicturesAreOnTheirWayStayHiddenUntilAllAreIn) {
    auto& cache = *engine::ImageCache::getInstance();
    cache.removeUnused();
    const auto cloth = runningScene()->add(make<Node>()), parts = runningScene()->add(make<Node>());
    const auto keptHidden = runningScene()->add(make<Node>());
    keptHidden->setVisible(false);

    LayersShownWhenDecoded table;
    table.begin();
    const auto photo = cloth->add(sprite("bg/bg_offline.jpg"));
    // Hides the layers that are still visible and leaves the third alone. Only what was hidden
    // here is shown again later, so an owner's own hiding is kept.
    table.end({cloth, parts, keptHidden});
    EXPECT_FALSE(cloth->isVisible());
    EXPECT_FALSE(parts->isVisible());
    // Added after `end` but before a frame has passed, so the same wait covers it.
    const auto later = parts->add(sprite("face/icon_1.png"));
    EXPECT_FALSE(photo->getFrame().image->isDecoded()) << "a JPEG waits with its size too";
    EXPECT_FALSE(later->getFrame().image->isDecoded()) << "what the same frame adds is waited for";

    engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10));
    engine::stepFrame();
    EXPECT_TRUE(cloth->isVisible() && parts->isVisible());
    EXPECT_TRUE(photo->getFrame().image->isDecoded() && later->getFrame().image->isDecoded());
    EXPECT_FALSE(keptHidden->isVisible()) << "a layer hidden by its owner is left so";

    // With every picture kept, nothing hides, and what follows is decoded for the next drawing.
    LayersShownWhenDecoded again;
    again.begin();
    // This picture was decoded above and is still in use, so there is nothing to wait for and the
    // layer stays visible.
    cloth->add(sprite("bg/bg_offline.jpg"));
    again.end({cloth});
    EXPECT_TRUE(cloth->isVisible());
    const auto afterwards = parts->add(sprite("face/icon_2.png"));
    EXPECT_FALSE(engine::ImageCache::getInstance()->hasUndecoded());
    // No frame is stepped here, so the wanted picture is decoded by this direct call.
    engine::ImageCache::getInstance()->decodeWanted();
    EXPECT_TRUE(afterwards->getFrame().image->isDecoded());
}
