/*
 * Checks on a bare model how recorded draws lower the pot and select the prize.
 */
#include "SideGames/Model/MammonModel.h"

#include <gtest/gtest.h>

TEST(MammonModel, EveryGradeSharesOnePotThatStopsAtZero) {
    MammonModel mammon;
    mammon.updateData({{MAMMON_TYPE::Primary, {}}, {MAMMON_TYPE::Middle, {}}}, {{9, {9, {{800, 20000}}}}});
    mammon.setPot(8000);

    mammon.recordDraw(9, 5000);
    EXPECT_EQ(mammon.getConfig(MAMMON_TYPE::Primary).savemoney, 3000);
    EXPECT_EQ(mammon.getConfig(MAMMON_TYPE::Middle).savemoney, 3000);
    EXPECT_EQ(mammon.getMammonedItems().items.at(0).num, 20000);

    // 3000 - 5000 is held at 0, and sequence 1 has no entry in the table, so nothing is won.
    mammon.recordDraw(1, 5000);
    EXPECT_EQ(mammon.getConfig(MAMMON_TYPE::Primary).savemoney, 0);
    EXPECT_TRUE(mammon.getMammonedItems().items.empty());
}
