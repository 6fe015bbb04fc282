#include <algorithm>

#include "Game/View/Seats/SeatBadges.h"
#include "Tests/Game/Table/TableFixture.h"

namespace {

using SeatParts = TableFixture;

void mark(ROLE_MARK kind, int value, int seat) {
    dispatchEvent(NTF_ROLE_MARK, QYROLEMARK{kind, value, seat});
}

// A seat makes its beans with the first kong it shows, but they stand under its name where they would have stood had
// they been made with the seat, whatever the name holds by then.
TEST_F(SeatParts, BeansStandInTheSamePlaceUnderANamedSeatAndAnEmptyOne) {
    WholeTable table(game, PLAY_TYPE::RoreDi);
    game.step();
    dispatchEvent(NTF_SEAT_CLEAR, SEAT::Right);
    mark(ROLE_MARK::AddedKong, 1, SEAT::Left);
    mark(ROLE_MARK::AddedKong, 1, SEAT::Right);

    const auto beans = game.shown<BeanInfoSprite>();
    ASSERT_EQ(beans.size(), 2u);
    EXPECT_EQ(beans[0]->getPosition(), beans[1]->getPosition());
}

// The marks come after the rest of the seat, yet draw behind its action icon as they did when made with it.
TEST_F(SeatParts, AMarkMadeLateDrawsBehindTheActionIcon) {
    WholeTable table(game, PLAY_TYPE::RoreDi);
    game.step();
    dispatchEvent(NTF_SHOW_ACTION, QYACTIONTYPE{.seat = SEAT::Left, .action = ACTION_TYPE::Pong});
    mark(ROLE_MARK::Banker, 0, SEAT::Left);
    game.wait(0.5f);

    const auto shown = game.shownNodes();
    const auto drawn = [&](const std::string& picture) {
        return std::ranges::find_if(shown, [&](const Node* node) { return node->getCaption() == picture; });
    };
    ASSERT_NE(drawn("icon/icon_bank.png"), shown.end());
    ASSERT_NE(drawn("icon/icon_action_pong.png"), shown.end());
    EXPECT_LT(drawn("icon/icon_bank.png"), drawn("icon/icon_action_pong.png"));
}

}  // namespace
