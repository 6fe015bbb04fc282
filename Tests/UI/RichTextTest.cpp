/*
 * Appends pieces of rich text to a scrolling history and to a one-line marquee, then taps, scrolls
 * and steps time to check the events sent and the places of the lines. Lines are located by their
 * text, so the cases use short unique words and compare the middles of their boxes.
 */
#include "Account/Model/RemoteModel.h"
#include "App/Framework/AppModel.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/HornEvents.h"
#include "Tests/UI/KitFixture.h"
#include "UI/RichText/RichTextScrollPanel.h"
#include "UI/RichText/SingleLine.h"

using RichTextTest = KitTest;
using engine::stepFor;

namespace {

// A picture's caption is its path, so this also serves to find and tap it.
constexpr auto kJoinPicture = "txt/txt_click_join.png";

QYRICHTEXT words(const std::string& text) {
    return {.text = text};
}

QYRICHTEXT player(const std::string& name, const std::string& id) {
    return {Colors::White, name, RICH_ELEMENT_TYPE::Custom, "", RICH_CUSTOM_TYPE::Player, {0, id}};
}

QYRICHTEXT invitation(const std::string& message) {
    return {Colors::White, "", RICH_ELEMENT_TYPE::Custom, kJoinPicture, RICH_CUSTOM_TYPE::Privy, {1, message}};
}

}  // namespace

TEST_F(RichTextTest, ATappedPieceSendsItsEventOnlyWhenItsDataParses) {
    std::vector<UserId> players;
    std::vector<int> rooms;
    keep(EVT_HORN_USER_INFO, players);
    keep(EVT_HORN_JOIN_PRIVY, rooms);
    listenTo(NTF_FEEDBACK_DIALOG);
    const auto history = show(make<RichTextScrollPanel>(Size{700, 400}, 10), {.at = {640, 100}});
    history->append({player("张三", "10000000001"), words("和"), player("李四", "abc")});

    tap("张三");
    EXPECT_EQ(heard(), Names{"NTF_FEEDBACK_DIALOG"});

    model<RemoteModel>().setIsOnline(true);
    tap("李四");
    drag(middleOf("张三"), middleOf("张三") + Vec2{60, 0});
    drag(middleOf("张三"), middleOf("张三") + Vec2{40, 0});
    // One id comes out of five tries: the offline tap asks for the feedback dialog instead, "abc"
    // is no number, and a finger that moved 60 is dragging, while 40 still counts as a tap.
    EXPECT_EQ(players, std::vector<UserId>{10000000001});

    // Room 42, an empty message and one that is cut short.
    for (const auto* message : {"\x08\x2a", "", "\x08"}) {
        history->append({words("来玩"), invitation(message)});
        tap(kJoinPicture);
    }
    // The empty message sends nothing, not a room 0.
    EXPECT_EQ(rooms, std::vector{42});
}

TEST_F(RichTextTest, TheHistoryDropsItsOldestAndKeepsTheReadersPlace) {
    constexpr auto kTip = "icon/icon_tip_new.png";
    const auto history = show(make<RichTextScrollPanel>(Size{700, 200}, 10), {.at = {640, 100}});
    for (int i = 0; i < 10; ++i) history->append({words(std::to_string(i))});
    history->append({invitation("")});
    // The invitation without words takes no row and does not count towards the ten, so "0"
    // survives until "10" arrives and "9" is still the bottom line below.
    EXPECT_TRUE(find("0"));
    EXPECT_FALSE(find(kTip));

    const Vec2 newestPlace = middleOf("9");
    input().wheel({640, 200}, 1);
    const Vec2 readersPlace = middleOf("6");
    history->append({words("10")});
    EXPECT_FALSE(find("0"));
    EXPECT_EQ(middleOf("6"), readersPlace);

    tap(kTip);
    EXPECT_FALSE(find(kTip));
    // Only y is compared, because two digits are wider than one and their middle lies elsewhere.
    EXPECT_EQ(middleOf("10").y, newestPlace.y);
}

TEST_F(RichTextTest, TheMarqueeRestsOnEachLineAndThenReportsItsEnd) {
    int ends = 0;
    const auto marquee = show(make<SingleLine>(26 * 4, 26, [&] { ++ends; }), {.at = {640, 600}});
    marquee->showText({words("被替换")});
    marquee->showText({words("一二三四五六"), invitation("")});
    EXPECT_FALSE(find(kJoinPicture));

    // Four characters fit the width, so six make two lines. The checks fall at 2 s and 5 s, and
    // the end is reported between 6.9 s and 7.1 s.
    stepFor(2);
    EXPECT_NEAR(middleOf("一二三四").y, 600, 0.1);
    stepFor(3);
    EXPECT_NEAR(middleOf("五六").y, 600, 0.1);
    stepFor(1.9f);
    EXPECT_EQ(ends, 0);
    stepFor(0.2f);
    EXPECT_EQ(ends, 1);
}
