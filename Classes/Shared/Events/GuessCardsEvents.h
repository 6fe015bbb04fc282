#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/GuessCardsRecords.h"

inline constexpr Event<> EVT_GUESS_CARDS_CHECK{"EVT_GUESS_CARDS_CHECK"};
inline constexpr Event<QYNEXTGUESSCARD> EVT_GUESS_CARDS{"EVT_GUESS_CARDS"};
inline constexpr Event<GUESS_RESULT> NTF_GUESS_CARDS_COMMIT{"NTF_GUESS_CARDS_COMMIT"};
inline constexpr Event<QYGUESSCARDS> NTF_GUESS_CARDS{"NTF_GUESS_CARDS"};  // the outcome of the player's own guess

// The panel and the table's button.
inline constexpr Event<> NTF_GUESS_CARDS_BEGIN{"NTF_GUESS_CARDS_BEGIN"};
inline constexpr Event<> NTF_GUESS_CARDS_END{"NTF_GUESS_CARDS_END"};
inline constexpr Event<> NTF_GUESS_CARDS_LIGHT{"NTF_GUESS_CARDS_LIGHT"};
inline constexpr Event<> NTF_GUESS_FREE_TIP{"NTF_GUESS_FREE_TIP"};

// The award dialog.
inline constexpr Event<bool> NTF_GUESS_CARDS_SAVE_IMAGE{"NTF_GUESS_CARDS_SAVE_IMAGE"};  // whether the picture was saved
inline constexpr Event<> NTF_GUESS_CARDS_AWARD_REMOVE{"NTF_GUESS_CARDS_AWARD_REMOVE"};
