#pragma once

#include <string>
#include <vector>

// The multiplier of a pattern that is not on offer.
inline constexpr int kNoGuessMul = -65535;

// A pattern that the next starting hand may hold.
enum class GUESS_CARDS_TYPE {
    None = 0,
    ThreePairs = 1,
    FourPairs = 2,
    FivePairs = 3,
    OneTriplet = 4,
    TwoTriplets = 5,
    SevenOfASuit = 6,
    EightOfASuit = 7,
    NineOfASuit = 8,
    TenOfASuit = 9,
};

// The player's first free guess is forced on the panel; later ones are only marked.
enum class GUESS_FREE_STATUS { None = 0, Forced = 1, Optional = 2 };

// The server's answer to a guess.
enum class GUESS_RESULT { Accepted = 0, Failed = 1, Rejected = 2, Unavailable = 3, AlreadyGuessed = 4 };

// A pattern on offer, or the outcome of a guess on it.
struct QYGUESSCARDS {
    GUESS_CARDS_TYPE type = GUESS_CARDS_TYPE::None;
    std::string name;
    std::string text;
    std::vector<int> nums;    // the stakes on offer, in bean tickets a game
    std::vector<int> totals;  // the numbers of games that a guess may cover
    int mul = 0;
    int num = 0;  // the stake of a settled guess
    bool win = false;
};

// The guess that is running or being placed.
struct QYNEXTGUESSCARD {
    GUESS_CARDS_TYPE type = GUESS_CARDS_TYPE::None;
    std::string name;
    int num = 0;
    int mul = 0;
    int guessed = 0;
    int total = 0;
};
