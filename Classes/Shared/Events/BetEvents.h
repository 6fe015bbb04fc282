#pragma once

#include "Shared/Events/Event.h"
#include "Shared/Records/BetRecords.h"

#include <string>

// Opens the board on the given grade; `BET_GRADE::None` leaves the choice to the board.
inline constexpr Event<BET_GRADE> EVT_BET_CONFIG{"EVT_BET_CONFIG"};
inline constexpr Event<> EVT_BET_RED_CHECK{"EVT_BET_RED_CHECK"};
inline constexpr Event<BET_GRADE> EVT_BET_BET{"EVT_BET_BET"};
inline constexpr Event<BET_GRADE> EVT_BET_AUTO{"EVT_BET_AUTO"};
inline constexpr Event<> EVT_BET_ADD{"EVT_BET_ADD"};
inline constexpr Event<> EVT_BET_RECORD{"EVT_BET_RECORD"};

// The board and its dialogs.
inline constexpr Event<BET_GRADE> NTF_BETLAYER_SHOW{"NTF_BETLAYER_SHOW"};
inline constexpr Event<BetOutcome> NTF_BETLAYER_UPDATEVIEW{"NTF_BETLAYER_UPDATEVIEW"};
inline constexpr Event<> NTF_BETLAYER_COLSE{"NTF_BETLAYER_COLSE"};
inline constexpr Event<> NTF_BETEDITEM_CLOSE{"NTF_BETEDITEM_CLOSE"};
inline constexpr Event<> NTF_BET_HORN_DISPLAYED{"NTF_BET_HORN_DISPLAYED"};
inline constexpr Event<> NTF_BETHISTORY_SHOW{"NTF_BETHISTORY_SHOW"};
inline constexpr Event<> NTF_BETHISTORY_CLOSE{"NTF_BETHISTORY_CLOSE"};
inline constexpr Event<std::string> NTF_BETINVALIDDIAOG_SHOW{"NTF_BETINVALIDDIAOG_SHOW"};  // the server's reason

// The entry buttons and the minimised board.
inline constexpr Event<> NTF_CHECK_HALL_BET_RED{"NTF_CHECK_HALL_BET_RED"};
inline constexpr Event<> NTF_BETBUTTON_UPDATE{"NTF_BETBUTTON_UPDATE"};
inline constexpr Event<> NTF_CHECK_AUTO_BET{"NTF_CHECK_AUTO_BET"};
inline constexpr Event<std::string> NTF_HIDDEN_BET{"NTF_HIDDEN_BET"};  // the prize won unseen
inline constexpr Event<> NTF_HIDDEN_BET_OPEN{"NTF_HIDDEN_BET_OPEN"};
inline constexpr Event<> NTF_HIDDEN_BET_NOTICE{"NTF_HIDDEN_BET_NOTICE"};
