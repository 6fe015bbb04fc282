/*
 * Tests the bet model without the app or a server: updateData() gets grades and prizes, and the
 * getters show what the model made of them. The cases cover filling the ring, the texts of the
 * grades, and a spin that outlasts a change of tables.
 */
#include "SideGames/Model/BetModel.h"

#include <gmock/gmock.h>

#include <numeric>

#include "App/Config/Props.h"
#include "Shared/Records/Basics.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

BetGrades grades(BET_GRADE type, std::vector<int> awards, int interval = 0) {
    QYBETTYPEINFO grade;
    grade.type = type;
    grade.awards = std::move(awards);
    grade.interval = interval;
    return {{type, grade}};
}

// Both ends are included, so sequence(5, 20) has sixteen numbers.
std::vector<int> sequence(int first, int last) {
    std::vector<int> numbers(static_cast<std::size_t>(last - first + 1));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

}  // namespace

TEST(BetModel, BringsEveryRingToSixteenCells) {
    BetModel bet;
    const auto ringOf = [&bet](std::vector<int> awards) {
        bet.updateData(grades(BET_GRADE::Tycoon, std::move(awards)), {});
        return bet.getSeqs(BET_GRADE::Tycoon);
    };
    EXPECT_THAT(ringOf({}), IsEmpty());
    // Sixteen cells for three awards give five each, and the one left over goes to the first
    // award.
    EXPECT_THAT(ringOf({1, 2, 3}), UnorderedElementsAreArray({1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3}));
    // Of twenty awards the first four are dropped.
    EXPECT_THAT(ringOf(sequence(1, 20)), UnorderedElementsAreArray(sequence(5, 20)));

    // The ring now holds 5 to 20, and every four awards make a level: 5 to 8 is level 1, 9 to 12
    // level 2. The 99 is not in the ring and gets level 1.
    for (const auto& [seq, level] : {std::pair{5, 1}, {8, 1}, {9, 2}, {16, 3}, {20, 4}, {99, 1}}) {
        EXPECT_EQ(bet.getWinLevel(BET_GRADE::Tycoon, seq), level) << seq;
    }
}

TEST(BetModel, DescribesItsGrades) {
    BetModel bet;
    // The interval is in seconds, so 5400 reads as one hour and thirty minutes.
    for (const auto& [interval, text] : {std::pair{1800, ""},
                                         {3600, "每小时免费啪一次，试试吧！"},
                                         {5400, "每1小时30分钟免费啪一次，试试吧！"},
                                         {7200, "每2小时免费啪一次，试试吧！"}}) {
        bet.updateData(grades(BET_GRADE::Free, {1}, interval), {});
        EXPECT_EQ(bet.getBetInfo(BET_GRADE::Free).text, text);
    }

    bet.updateData(grades(BET_GRADE::Tycoon, {9, 2}), {{2, {PropId::Beans, 2, 100}}, {9, {PropId::Horn, 9, 1}}});
    EXPECT_EQ(bet.getBetInfo(BET_GRADE::Tycoon).text, "有" + config::getPropName(PropId::Horn) + "才是真土豪呢！");
    EXPECT_THAT(bet.getPropIds(), ElementsAre(PropId::Horn));
}

TEST(BetModel, ARunningSpinKeepsItsStateAndPrizeThroughNewTables) {
    BetModel bet;
    bet.updateData(grades(BET_GRADE::Beans, {4}), {{4, {PropId::Beans, 4, 5000}}});
    bet.setBetting(true);
    bet.setBetedItemSeq(4);

    bet.updateData(grades(BET_GRADE::Beans, {4}), {{4, {PropId::Horn, 4, 1}}});
    EXPECT_TRUE(bet.isBetting());
    // Even reset() keeps the prize of the table that the spin began with.
    bet.reset();
    EXPECT_EQ(bet.getBetedItem().id, PropId::Beans);
    EXPECT_EQ(bet.getBetedItem().num, 5000);
}
