/*
 * Puts single widgets on an empty scene and works them with a simulated finger: a slide bar, a
 * button inside a scroll view, a drop-down list, a nickname and a money bar. Results are read from
 * world boxes, colours, captions and recorded callbacks. Where an animation or a layout step lies
 * between cause and effect, the clock is stepped first.
 */
#include "Shared/Events/ShopEvents.h"
#include "Tests/UI/KitFixture.h"
#include "UI/Menus/ListMenu.h"
#include "UI/Widgets/MoneyBar.h"
#include "UI/Widgets/Nickname.h"
#include "UI/Widgets/SlideModule.h"

using WidgetTest = KitTest;
using engine::stepFor;

TEST_F(WidgetTest, TheSlideThumbFollowsTheContentIsSqueezedAtItsEndAndFadesAtRest) {
    auto* view = addWithSlideBar(runningScene(), make<engine::ScrollView>(Size{300, 400}), {0, 0}, {310, 200});
    stepFor(0.1f);  // The content fits exactly, which must not divide by zero.
    view->setContentSize({300, 1000});
    engine::stepFrame();
    // Kept as a pointer because find passes over hidden nodes, and the last check needs the thumb
    // after it has faded.
    const Node* thumb = find(SlideModule::kThumb);
    ASSERT_TRUE(thumb);

    const auto spanAt = [&](float offset) {
        view->setOffset({0, offset});
        engine::stepFrame();
        return std::pair{thumb->getWorldBox().y, thumb->getWorldBox().top()};
    };
    // With 1000 of content in a view of 400, the offset runs from -600 at the top to 0 at the
    // foot. The thumb is 150 long, so it travels 250 and stands at 125 halfway. Pulled 40 past the
    // foot it shrinks to 110, and at 140 it shrinks no further.
    EXPECT_EQ(spanAt(-600), std::pair(250.0f, 400.0f));
    EXPECT_EQ(spanAt(-300), std::pair(125.0f, 275.0f));
    EXPECT_EQ(spanAt(40), std::pair(0.0f, 110.0f));
    EXPECT_EQ(spanAt(140), std::pair(0.0f, 110.0f));
    stepFor(0.4f);
    EXPECT_FALSE(thumb->isVisible());
}

TEST_F(WidgetTest, AButtonInAScrollViewIgnoresDragsAndTouchesOutsideTheView) {
    int clicks = 0;
    const auto view = show(make<engine::ScrollView>(Size{300, 400}));
    view->setContentSize({300, 1000});
    view->content()->add(make<Button>([&] { ++clicks; }, Size{300, 1000}), {.anchor = Anchor::BottomLeft});
    view->scrollToEnd();
    drag({100, 200}, {100, 189});
    // The button is 1000 high and reaches far above the view's 400, so this point lies on the
    // button but outside the part that shows.
    tap(Vec2{100, 500});
    EXPECT_EQ(clicks, 0);
    // A finger that moved 10 still clicks; the 11 above was already a drag.
    drag({100, 200}, {100, 190});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AListMenuTakesAChoiceOnlyWhileItStandsOpen) {
    std::vector<int> choices;
    const ListMenuPanel::Look look{
        {170, 142}, {150, 55}, "bg/bg_brown_deep_round.png", "button/btn_flat_green.png", "button/btn_flat_yellow.png"};
    const auto panel = make<ListMenuPanel>(look, [&](int index) { choices.push_back(index); });
    panel->updateListInfo({"三局", "五局"}, 32);
    const auto list = show(make<ListMenuNode>(), {.at = {400, 200}});
    list->setListPanel(panel, 63);

    list->doPanelAnimation();
    stepFor(0.15f);
    // The panel is still unfolding at 0.15 s, so this choice is ignored. The one at 0.35 s is
    // taken as index 1 and folds the panel up again.
    tap("三局");
    stepFor(0.2f);
    tap("五局");
    stepFor(0.3f);
    EXPECT_EQ(choices, std::vector{1});
    EXPECT_FALSE(panel->isVisible());

    list->doPanelAnimation();
    stepFor(0.3f);
    tap(kCorner);
    stepFor(0.3f);
    EXPECT_FALSE(panel->isVisible());
}

// The title of a drop-down list stays darkened wherever the finger goes, and opens only where the finger lifts on it.
TEST_F(WidgetTest, AListTitleStaysPressedUntilTheFingerLifts) {
    int clicks = 0;
    const ListMenu::Look look{.background = sprite("button/btn_flat_green.png"), .size = {150, 55}};
    const auto title = show(make<ListMenu>("三局", look, [&] { ++clicks; }), {.at = {400, 200}});
    const Vec2 on{400, 200}, off{400, 300};
    for (const auto& [lift, expected] : {std::pair{off, 0}, std::pair{on, 1}}) {
        input().touchBegan(on);
        // The finger leaves, returns and leaves again before it is lifted, so the click can depend
        // only on where the lift happens.
        for (const Vec2 step : {off, on, off}) {
            input().touchMoved(step);
            EXPECT_EQ(title->getColor(), Palette::Pressed);
        }
        input().touchMoved(lift);
        input().touchEnded(lift);
        EXPECT_EQ(title->getColor(), Colors::White);
        EXPECT_EQ(clicks, expected);
    }
}

TEST_F(WidgetTest, ANicknameIsCutAfterFiveWideCharacters) {
    // Five wide characters are the limit itself and stay whole.
    const auto name = show(make<Nickname>("一二三四五", 26));
    EXPECT_TRUE(find("一二三四五"));
    name->update("一二三四五六");
    EXPECT_TRUE(find("一二三四五..."));
}

TEST_F(WidgetTest, ThePlusOfAMoneyBarLeadsToTheShopOrToAPurchase) {
    std::vector<SHOP_TYPE> tabs;
    std::vector<QYCURRENCYLACKDATA> offers;
    std::vector<int> props;
    keep(NTF_SHOP_SHOW, tabs);
    keep(NTF_CURRENCY_LACK_BUY, offers);
    keep(NTF_BUY_PROP, props);
    for (const auto kind : {CurrencyKind::Beans, CurrencyKind::Coins, CurrencyKind::Prop}) {
        // Earlier bars stay on the scene, but find searches from the last child back, so the taps
        // reach the newest bar.
        const auto bar = show(make<MoneyBar>(MoneyBar::QYBARINFO{.type = kind,
                                                                 .background = "bg/bg_gray_round.png",
                                                                 .width = 180,
                                                                 .autoWiden = true,
                                                                 .propId = PropId::Horn}));
        // A number this long has to widen the bar, or it would run under the plus.
        bar->update(123456789012345, false);
        EXPECT_LT(find("123456789012345")->getWorldBox().right(), find("icon/icon_add_money.png")->getWorldBox().x);
        tap("icon/icon_add_money.png");
        bar->updateBuyInfo(false, GoodsName::Coins50);
        tap("icon/icon_add_money.png");
    }
    // Six taps, two for each bar, come out as three shop tabs, two offers and one purchase of a
    // prop.
    EXPECT_EQ(tabs, (std::vector{SHOP_TYPE::Beans, SHOP_TYPE::Coins, SHOP_TYPE::Coins}));
    ASSERT_EQ(offers.size(), 2);
    EXPECT_TRUE(offers[0].includeSmallest);
    EXPECT_EQ(offers[1].kind, CurrencyKind::Coins);
    EXPECT_EQ(offers[1].goods, GoodsName::Coins50);
    EXPECT_EQ(props, std::vector<int>{PropId::Horn});
}
