// The rounds of the long seeded runs, on a clock of the test's own.

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <string>
#include <vector>

#include "Tests/Support/Soak.h"

using testing::HasSubstr;

namespace {

// A run whose every round takes `secondsARound` on a clock that moves only as its rounds are played.
struct TimedRun {
    std::vector<int> play(RoundsWanted wanted, double secondsARound, SeededRounds::Options options) {
        options.clock = [this] { return now; };
        options.tell = [this](const std::string& line) { told = line; };
        std::vector<int> numbers;
        for (SeededRounds round("hands", wanted, std::move(options)); round.next(); now += secondsARound)
            numbers.push_back(round.number());
        return numbers;
    }
    std::vector<int> soak(RoundsWanted wanted, double secondsARound, double testSeconds) {
        return play(wanted, secondsARound, {.testSeconds = testSeconds, .isSoaking = true, .areFramesChecked = false});
    }

    double now = 1000;
    std::string told;
};

TEST(SeededRounds, UnderTheSoakStopBeforeARoundThatWouldPassAThirdOfTheTestsTime) {
    struct Case {
        double secondsARound, testSeconds;
        int floor;
        int played;
    };
    const Case cases[] = {
        {1, 30, 1, 10},                       // a third of 30 s: ten rounds of a second end on it
        {3, 30, 1, 3},                        // a fourth would end at 12 s
        {0.5, 600, 5, 400}, {100, 30, 3, 3},  // a slow machine still plays the floor
        {0.25, 3, 2, 4},
    };
    for (const Case& tried : cases) {
        TimedRun run;
        const auto numbers =
            run.soak({.usually = 2, .soakingAtLeast = tried.floor}, tried.secondsARound, tried.testSeconds);
        ASSERT_EQ(std::ssize(numbers), tried.played) << tried.secondsARound << " s a round";
        EXPECT_EQ(numbers.front(), 1);
        EXPECT_EQ(numbers.back(), tried.played);
        EXPECT_LE(tried.played * tried.secondsARound,
                  std::max(tried.testSeconds / 3, tried.floor * tried.secondsARound));
        EXPECT_THAT(run.told, HasSubstr(engine::format("hands: %d rounds played in ", tried.played)));
        EXPECT_THAT(run.told, HasSubstr(engine::format("at least %d, then as many as fit", tried.floor)));
    }
}

TEST(SeededRounds, OutsideTheSoakPlayTheUsualNumberHoweverLongTheyTake) {
    TimedRun run;
    EXPECT_EQ(run.play({.usually = 4, .soakingAtLeast = 100}, 1000, {.testSeconds = 30, .isSoaking = false}).size(),
              4U);
    EXPECT_EQ(run.told, "hands: 4 rounds played in 4000.0 s");
}

TEST(SeededRounds, WithFramesCheckedTheSoakMayPromiseFewer) {
    TimedRun run;
    const RoundsWanted wanted{.usually = 1, .soakingAtLeast = 50, .soakingCheckedAtLeast = 2};
    EXPECT_EQ(run.play(wanted, 500, {.testSeconds = 600, .isSoaking = true, .areFramesChecked = true}).size(), 2U);
    EXPECT_EQ(run.play(wanted, 500, {.testSeconds = 600, .isSoaking = true, .areFramesChecked = false}).size(), 50U);
}

TEST(SeededRounds, AreReplayedByTheirNumbersWhateverTheSoakOrTheClock) {
    TimedRun run;
    const RoundsWanted wanted{.usually = 3, .soakingAtLeast = 10};
    EXPECT_EQ(run.play(wanted, 1, {.isSoaking = true, .replayed = "5"}), (std::vector{1, 2, 3, 4, 5}));
    EXPECT_EQ(run.play(wanted, 1000, {.isSoaking = true, .replayed = "7-7"}), (std::vector{7}));
    EXPECT_EQ(run.play(wanted, 1, {.isSoaking = false, .replayed = "4-6"}), (std::vector{4, 5, 6}));
    EXPECT_EQ(run.told, "hands: 3 rounds played in 3.0 s");
}

// A failure within a round names it and how to play it again: alone for rounds that stand apart, with those before it
// for rounds that follow from them.
TEST(SeededRounds, AFailureNamesItsRoundAndHowToPlayItAgain) {
    for (const bool standsApart : {true, false}) {
        testing::TestPartResultArray failures;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            for (SeededRounds round("hands", {.usually = 5}, {.standsApart = standsApart, .isSoaking = false});
                 round.next();) {
                EXPECT_NE(round.number(), 3);
            }
            ADD_FAILURE() << "after the run";
        }
        ASSERT_EQ(failures.size(), 2);
        EXPECT_THAT(failures.GetTestPartResult(0).message(),
                    HasSubstr(standsApart ? "hands: round 3; play it again with ZOZI_ROUNDS=3-3 "
                                          : "hands: round 3; play it again with ZOZI_ROUNDS=3 "));
        EXPECT_THAT(failures.GetTestPartResult(1).message(), testing::Not(HasSubstr("round")));
    }
}

}  // namespace
