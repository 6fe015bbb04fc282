/*
 * Tests the guessing model alone: which offers it keeps and in what order it hands them out, when
 * a guess is free, and how long a placed guess lasts.
 */
#include "SideGames/Model/GuessCardsModel.h"

#include <gmock/gmock.h>

namespace {

using enum GUESS_CARDS_TYPE;

QYGUESSCARDS offer(GUESS_CARDS_TYPE type, int mul) {
    QYGUESSCARDS item;
    item.type = type;
    item.mul = mul;
    item.nums = {200, 1000};
    item.totals = {10, 20};
    return item;
}

}  // namespace

TEST(GuessCardsModel, GoesRoundTheKnownOffersInOrder) {
    GuessCardsModel guess;
    EXPECT_EQ(guess.getNextGuess().type, None);

    // The unknown type 42 is dropped, and the second FourPairs does not replace the first, so 6
    // never shows up.
    guess.updateData({offer(TenOfASuit, 90), offer(FourPairs, 5), offer(GUESS_CARDS_TYPE{42}, 1), offer(TwoTriplets, 8),
                      offer(FourPairs, 6)},
                     {});
    std::string muls;
    for (int i = 0; i < 6; ++i) muls += std::to_string(guess.getNextGuess().mul) + " ";
    // The order is fixed but the starting point is not, so each of the three rotations is
    // accepted.
    EXPECT_THAT(muls, testing::AnyOf("5 8 90 5 8 90 ", "8 90 5 8 90 5 ", "90 5 8 90 5 8 "));
    EXPECT_EQ(guess.getGuessData(FourPairs).name, "4个对子");
    EXPECT_EQ(guess.getMulByGuessType(ThreePairs), kNoGuessMul);
}

TEST(GuessCardsModel, OnlyTheCheapestChoiceIsFree) {
    GuessCardsModel guess;
    guess.updateData({offer(FourPairs, 5)}, {});
    EXPECT_FALSE(guess.isFreeGuess(FourPairs, 200, 10));

    guess.setFreeCntLeft(1);
    // Free means a known offer with its lowest stake, 200, and its lowest count, 10.
    EXPECT_TRUE(guess.isFreeGuess(FourPairs, 200, 10));
    EXPECT_FALSE(guess.isFreeGuess(FourPairs, 200, 20));
    EXPECT_FALSE(guess.isFreeGuess(FourPairs, 1000, 10));
    EXPECT_FALSE(guess.isFreeGuess(ThreePairs, 200, 10));
}

TEST(GuessCardsModel, AGuessRunsForItsGamesUnlessRefused) {
    GuessCardsModel guess;
    const QYNEXTGUESSCARD twoGames{FourPairs, "", 200, 5, 0, 2};
    guess.setNextGuessCard(twoGames);
    guess.withdrawGuess();
    EXPECT_FALSE(guess.isShowGuessedTip());

    guess.setNextGuessCard(twoGames);
    guess.updateGurGuessGame();
    EXPECT_TRUE(guess.isShowGuessedTip());
    // The guess covers two games: the first update leaves the tip showing, the second ends it.
    guess.updateGurGuessGame();
    EXPECT_FALSE(guess.isShowGuessedTip());
}
