#pragma once

#include <vector>

#include "Engine/Core/Geometry.h"
#include "Shared/Events/Event.h"
#include "Shared/Records/TableRecords.h"

// The events between a game, the table mediators and the table views. They are the same at every table.

// What the player asks of the game.
inline constexpr Event<QYTILEPLAY> EVT_TILE_PLAY{"EVT_TILE_PLAY"};  // Taken only with the seat set to SEAT::Self.
inline constexpr Event<OptionChoice> EVT_OPTION{"EVT_OPTION"};
inline constexpr Event<bool> EVT_OPTION_AUTO{"EVT_OPTION_AUTO"};
inline constexpr Event<> EVT_DEAL_END{"EVT_DEAL_END"};

// The course of a hand.
inline constexpr Event<ProcessStep> NTF_PROCESS{"NTF_PROCESS"};
inline constexpr Event<> NTF_TABLE_CLEAR{"NTF_TABLE_CLEAR"};
inline constexpr Event<int> NTF_TILE_REMAIN{"NTF_TILE_REMAIN"};  // The tiles left in the wall.
inline constexpr Event<> NTF_SHOW_BOARD_TILES{"NTF_SHOW_BOARD_TILES"};
inline constexpr Event<> NTF_UPDATE_AFTER_HU{"NTF_UPDATE_AFTER_HU"};
inline constexpr Event<ChickCount> NTF_STORE_CHICK_DATA{"NTF_STORE_CHICK_DATA"};

// The dice and the deal.
inline constexpr Event<> NTF_DICE_BEGIN{"NTF_DICE_BEGIN"};
inline constexpr Event<> NTF_DICE_END{"NTF_DICE_END"};
inline constexpr Event<> NTF_SHOW_TILET{"NTF_SHOW_TILET"};  // The wall appears.
inline constexpr Event<DiceRoll> NTF_DEAL_BEGIN{"NTF_DEAL_BEGIN"};
inline constexpr Event<> NTF_DEAL_END{"NTF_DEAL_END"};
inline constexpr Event<> NTF_CHECK_DEAL_END{"NTF_CHECK_DEAL_END"};    // Play has overtaken the deal animation.
inline constexpr Event<> NTF_DRAW_HAND_TILET{"NTF_DRAW_HAND_TILET"};  // The own hand stands up.
// The hands are drawn from the model. An offline game takes it for the end of the deal.
inline constexpr Event<> NTF_UPDATE_DECK{"NTF_UPDATE_DECK"};

// The seats.
inline constexpr Event<QYSEAT> NTF_SEAT_UPDATE{"NTF_SEAT_UPDATE"};
inline constexpr Event<int> NTF_SEAT_CLEAR{"NTF_SEAT_CLEAR"};  // A screen seat.
inline constexpr Event<UserId> NTF_INFO_UPDATE_OFFLINE{"NTF_INFO_UPDATE_OFFLINE"};
inline constexpr Event<QYSEAT> NTF_HEAD_CLICK{"NTF_HEAD_CLICK"};
inline constexpr Event<> NTF_REMOVE_USER_INFO{"NTF_REMOVE_USER_INFO"};  // Closes the player card.
inline constexpr Event<QYACTIONTYPE> NTF_SHOW_ACTION{"NTF_SHOW_ACTION"};
inline constexpr Event<QYROLEMARK> NTF_ROLE_MARK{"NTF_ROLE_MARK"};
inline constexpr Event<> NTF_ROLE_MARK_CLEAR{"NTF_ROLE_MARK_CLEAR"};
inline constexpr Event<int> NTF_KONG_MARK_CLEAR{"NTF_KONG_MARK_CLEAR"};  // A screen seat.
inline constexpr Event<bool> NTF_WAIT_MISSING_SUIT{"NTF_WAIT_MISSING_SUIT"};

// Draws, discards and claims. Another seat's draw may come without its tile.
inline constexpr Event<QYTILEPLAY> NTF_TILE_GRAB{"NTF_TILE_GRAB"};
inline constexpr Event<QYTILEPLAY> NTF_TILE_PLAY_BEGIN{"NTF_TILE_PLAY_BEGIN"};  // A discard starts to fly.
inline constexpr Event<QYTILEPLAY> NTF_TILE_PLAY{"NTF_TILE_PLAY"};              // The game has taken it.
inline constexpr Event<QYTILEPLAY> NTF_TILE_PLAY_END{"NTF_TILE_PLAY_END"};      // It goes to its row.
inline constexpr Event<int> NTF_TILE_FALL_END{"NTF_TILE_FALL_END"};             // It has landed; a screen seat.
inline constexpr Event<QYTILEPLAY> NTF_TILE_PONG{"NTF_TILE_PONG"};
inline constexpr Event<QYTILEPLAY> NTF_TILE_KONG{"NTF_TILE_KONG"};
inline constexpr Event<QYTILEPLAY> NTF_TILE_CHOW{"NTF_TILE_CHOW"};
inline constexpr Event<QYTILEPLAY> NTF_PONGKONG_ACTION_END{"NTF_PONGKONG_ACTION_END"};
inline constexpr Event<QYTILEPLAY> NTF_UPDATE_KONGGRAB{"NTF_UPDATE_KONGGRAB"};  // A robbed kong is a pong again.

// The tiles in front of the seats.
inline constexpr Event<int> NTF_TILE_REFRESH_OUT{"NTF_TILE_REFRESH_OUT"};      // A real seat.
inline constexpr Event<int> NTF_RESET_DECK{"NTF_RESET_DECK"};                  // The own real seat.
inline constexpr Event<int> NTF_REMOVE_ARROW{"NTF_REMOVE_ARROW"};              // The screen seat that keeps its arrow.
inline constexpr Event<int> NTF_REMOVE_TILESTAND{"NTF_REMOVE_TILESTAND"};      // A screen seat.
inline constexpr Event<int> NTF_USER_TILES_CLEAR{"NTF_USER_TILES_CLEAR"};      // A screen seat.
inline constexpr Event<int> NTF_UPDATE_BRIGHTTILES{"NTF_UPDATE_BRIGHTTILES"};  // A screen seat.
inline constexpr Event<int> NTF_UPDATE_N2HANDREADY{"NTF_UPDATE_N2HANDREADY"};  // A screen seat.
inline constexpr Event<> NTF_DECK_CLEAR{"NTF_DECK_CLEAR"};
inline constexpr Event<> NTF_PLAYED_CLEAR{"NTF_PLAYED_CLEAR"};

// Touches on the own hand, in the coordinates of its row.
inline constexpr Event<engine::Vec2> NTF_CARD_BEGIN{"NTF_CARD_BEGIN"};
inline constexpr Event<engine::Vec2> NTF_CARD_UPDATE{"NTF_CARD_UPDATE"};
inline constexpr Event<engine::Vec2> NTF_CARD_FINISH{"NTF_CARD_FINISH"};
inline constexpr Event<std::vector<int>> NTF_CARD_UP{"NTF_CARD_UP"};      // The tiles to raise.
inline constexpr Event<> NTF_UPDATE_TOUCH_PLAY{"NTF_UPDATE_TOUCH_PLAY"};  // The single-tap setting has changed.

// The light on the open tiles that equal the touched one.
inline constexpr Event<QYTOUCHTILEINFO> NTF_SHOW_SAME_TILE{"NTF_SHOW_SAME_TILE"};
inline constexpr Event<QYTOUCHTILEINFO> NTF_RESET_SHOW_SAMETILE{"NTF_RESET_SHOW_SAMETILE"};
inline constexpr Event<> NTF_RESET_SAME_TILES{"NTF_RESET_SAME_TILES"};
inline constexpr Event<> NTF_SHOW_SAMETILE_MYTOKEN{"NTF_SHOW_SAMETILE_MYTOKEN"};

// The player's options.
inline constexpr Event<QYTOKENOPTION> NTF_OPTION_TOKEN{"NTF_OPTION_TOKEN"};
inline constexpr Event<OptionChoice> NTF_OPTION{"NTF_OPTION"};  // A button of the option panel was tapped.
inline constexpr Event<> NTF_OPTION_CLEAR{"NTF_OPTION_CLEAR"};
inline constexpr Event<> NTF_OPTION_DISCARD{"NTF_OPTION_DISCARD"};
inline constexpr Event<int> NTF_OPTION_MISSING{"NTF_OPTION_MISSING"};         // The suit that the player chose.
inline constexpr Event<bool> NTF_OPTION_AUTO_CLICK{"NTF_OPTION_AUTO_CLICK"};  // Automatic play is asked for.
inline constexpr Event<bool> NTF_OPTION_AUTO{"NTF_OPTION_AUTO"};              // The game has switched it.
inline constexpr Event<> NTF_UPDATE_TRUSTEESHIP{"NTF_UPDATE_TRUSTEESHIP"};

// Ready-hand hints and tips.
inline constexpr Event<> NTF_READY_HAND_TILE{"NTF_READY_HAND_TILE"};
inline constexpr Event<> NTF_READY_HAND_PANEL{"NTF_READY_HAND_PANEL"};
inline constexpr Event<int> NTF_READY_TILEID{"NTF_READY_TILEID"};  // The tile that the player is about to discard.
// The tiles whose discard leaves a ready hand.
inline constexpr Event<std::vector<int>> NTF_SHOW_READ_OUT_TILE{"NTF_SHOW_READ_OUT_TILE"};
inline constexpr Event<> NTF_HIDE_READ_OUT_TILE{"NTF_HIDE_READ_OUT_TILE"};
inline constexpr Event<> NTF_CLEAR_READY_TIP{"NTF_CLEAR_READY_TIP"};
inline constexpr Event<> NTF_HU_GENERAL_TIP{"NTF_HU_GENERAL_TIP"};
inline constexpr Event<> NTF_TABLE_TIP_CLEAR{"NTF_TABLE_TIP_CLEAR"};

// The table's menus.
inline constexpr Event<FUNC_MENU> NTF_SET_FUNCMENUSET_VISIBLE{"NTF_SET_FUNCMENUSET_VISIBLE"};
inline constexpr Event<> NTF_SET_FUNCMENU_FOLD{"NTF_SET_FUNCMENU_FOLD"};
inline constexpr Event<> NTF_HIDE_GAME_MOREMENU{"NTF_HIDE_GAME_MOREMENU"};

// Changsha only.
inline constexpr Event<> NTF_HANDHU_TIP{"NTF_HANDHU_TIP"};
inline constexpr Event<QYVIEWHANDTILES> NTF_HANDHU_ACTION{"NTF_HANDHU_ACTION"};
inline constexpr Event<QYCSBEANRESULTACTION> NTF_BEAN_CHANGE_ACTION{"NTF_BEAN_CHANGE_ACTION"};
inline constexpr Event<> NTF_OTHER_OPT_TIP{"NTF_OTHER_OPT_TIP"};
inline constexpr Event<> NTF_KONGYAO_DEIC{"NTF_KONGYAO_DEIC"};  // The dice of a kong-yao roll.
inline constexpr Event<QYKONGYAOINFO> NTF_KONGYAO_GET_TILED{"NTF_KONGYAO_GET_TILED"};
// The name ends with a blank.
inline constexpr Event<> NTF_KONGYAO_GET_TILED_CLEAR{"NTF_KONGYAO_GET_TILED_CLEAR "};
inline constexpr Event<int> NTF_HAIDI_ACTION{"NTF_HAIDI_ACTION"};  // The last tile, which is shown face down.
inline constexpr Event<> NTF_HAIDI_ACTION_CLEAR{"NTF_HAIDI_ACTION_CLEAR"};
inline constexpr Event<BirdHits> NTF_STORE_BIRDS_DATA{"NTF_STORE_BIRDS_DATA"};
inline constexpr Event<> NTF_BIRD_CLEAR{"NTF_BIRD_CLEAR"};
