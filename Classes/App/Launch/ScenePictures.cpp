/*
 * Builds the lists of picture paths that the scene recipes hand on for decoding ahead. Each public
 * function keeps its list in a local static, so it is put together on the first call and then
 * shared. The two Changsha lists start from the same helper and differ in what they add: the
 * offline one the robots' avatars, the online one the built-in faces and the parts that only a
 * matched room shows. A recipe refers to these functions by address, so no list is built until a
 * scene asks for it.
 */
#include "App/Launch/ScenePictures.h"

#include "App/Config/Faces.h"
#include "App/Config/RobotNames.h"
#include "Engine/Core/Format.h"

namespace scene_pictures {
namespace {

// Dice pictures are numbered from 1, so the faces run from dice_1 to dice_6.
constexpr int kDiceFaces = 6;
// Digits are numbered from 0, so ten of them end at 9.
constexpr int kDigits = 10;
// Suits count from 0, which gives the indices 0 to 2 in the tile paths.
constexpr int kSuits = 3;
// Faces count from 0 too, so their indices are 0 to 8. Suit and face stay single digits, which
// keeps the two numbers readable in a path that sets them side by side without a separator.
constexpr int kFacesInASuit = 9;

// Appends one path for each number from first up to, but not including, first + count. The last
// argument is therefore an amount and not the last number: first 1 and count 6 give 1 to 6. A
// count of zero adds nothing. The pattern needs exactly one %d, since one integer is passed for
// it.
void addNumbered(std::vector<std::string>& pictures, const char* pattern, int first, int count) {
    for (int number = first; number < first + count; ++number) pictures.push_back(engine::format(pattern, number));
}

// What either kind of Changsha table shows, without the players' avatars.
std::vector<std::string> changShaTable() {
    // The fixed paths come first and the numbered families are appended below. Each string is a
    // resource path and has to match its file letter for letter, so an odd spelling such as
    // bg_cs_reslut_green_back can change only together with the file. A new picture belongs near
    // the others that appear at the same moment, as the position in the list stands for the time
    // of first use.
    std::vector<std::string> all{"bg/bg_blue_black_order.png",
                                 "icon/icon_east_dark.png",
                                 "icon/icon_east_bright.png",
                                 "icon/icon_east_diverging.png",
                                 "icon/icon_south_dark.png",
                                 "icon/icon_south_bright.png",
                                 "icon/icon_south_diverging.png",
                                 "icon/icon_west_dark.png",
                                 "icon/icon_west_bright.png",
                                 "icon/icon_west_diverging.png",
                                 "icon/icon_north_dark.png",
                                 "icon/icon_north_bright.png",
                                 "icon/icon_north_diverging.png",
                                 "bg/bg_func_menu_green.png",
                                 "button/btn_function_arrow.png",
                                 "button/btn_chat.png",
                                 "bg/bg_chat_dark.png",
                                 "fonts/common_fnt_9.png",
                                 "competition/btn_competition_rank.png",
                                 "competition/bg_rank_cup.png",
                                 "fonts/common_fnt_7.png",
                                 "button/btn_game_result_detail.png",
                                 "button/btn_border_yellow_m.png",
                                 "button/btn_duelmatch.png",
                                 "button/btn_task_game.png",
                                 "icon/icon_guess_card.png",
                                 "icon/icon_guess_card_light.png",
                                 "bg/bg_purple_arrow.png",
                                 "bet/bg_bet_outline.png",
                                 "button/btn_bet_game.png",
                                 "mammon/mammon_btn_bg.png",
                                 "mammon/mammon_btn_bg_outline.png",
                                 "bg/bg_flower_border_message.png",
                                 "button/btn_hand_ready_small.png",
                                 "bg/bg_deep_green_round.png",
                                 "icon/icon_func_tile.png",
                                 "fonts/roredi_fnt_1.png",
                                 "changsha/bg/bg_cs_table_back.jpg",
                                 "changsha/txt/txt_table_title_changsha.png",
                                 "icon/icon_battery_side.png",
                                 "icon/icon_battery_level.png",
                                 "tilecard/tile_back_side_stand.png",
                                 "tilecard/tile_back_up_stand.png",
                                 "icon/icon_money_small.png",
                                 "txt/txt_ready.png",
                                 "competition/bg_score_rect.png",
                                 "competition/icon_competition_score.png",
                                 "icon/icon_dot_bean.png",
                                 "icon/icon_stuffy_bean.png",
                                 "icon/icon_climb_bean.png",
                                 "icon/icon_bank.png",
                                 "icon/icon_charge.png",
                                 "icon/icon_duty.png",
                                 "icon/icon_ready_flag.png",
                                 "icon/icon_miss_character.png",
                                 "bg/bg_move_play_line.png",
                                 "button/btn_border_yellow.png",
                                 "icon/icon_action_open.png",
                                 "tilecard/tile_back_side_lie.png",
                                 "tilecard/tile_back_up_lie.png",
                                 "action/dice/spark.png",
                                 "tilecard/tile_back_bottom_lie_large.png",
                                 "tilecard/tile_face_bottom_stand.png",
                                 "button/btn_up_arrow.png",
                                 "bg/bg_gray_scale9.png",
                                 "bg/bg_tip_green.png",
                                 "changsha/fonts/cs_game_fnt_1.png",
                                 "changsha/icon/icon_cs_action_handhu.png",
                                 "tilecard/tile_face_side_white.png",
                                 "icon/icon_action_slide_finger.png",
                                 "fonts/common_fnt_2.png",
                                 "bg/bg_tile_scale_gold.png",
                                 "action/sweepshine/bg_sweep_shine0.png",
                                 "action/sweepshine/bg_sweep_shine1.png",
                                 "action/sweepshine/bg_sweep_shine2.png",
                                 "action/sweepshine/bg_sweep_shine3.png",
                                 "action/sweepshine/bg_sweep_shine4.png",
                                 "action/sweepshine/bg_sweep_shine5.png",
                                 "tilecard/tile_face_lie_white.png",
                                 "icon/icon_play_arrow.png",
                                 "changsha/icon/icon_cs_action_chow.png",
                                 "icon/icon_action_pong.png",
                                 "button/btn_pass.png",
                                 "button/btn_pong.png",
                                 "button/btn_kong.png",
                                 "button/btn_chow.png",
                                 "button/btn_hu.png",
                                 "tilecard/tile_face_bottom_lie.png",
                                 "icon/icon_action_common_grab.png",
                                 "icon/icon_yellow_circle.png",
                                 "changsha/icon/icon_cs_zhabird.png",
                                 "changsha/icon/icon_cs_bird.png",
                                 "changsha/bg/bg_cs_zhabird.png",
                                 "changsha/icon/icon_cs_small_bird.png",
                                 "changsha/txt/txt_cs_zhong.png",
                                 "changsha/txt/txt_cs_bird.png",
                                 "button/btn_result_close.png",
                                 "changsha/button/btn_cs_result_table.png",
                                 "button/btn_border_green.png",
                                 "bg/bg_yellow_tip.png",
                                 "bg/bg_yellow_arrow.png",
                                 "changsha/fonts/fnt_7.png",
                                 "changsha/bg/bg_cs_reslut_green_back.png",
                                 "changsha/bg/bg_cs_reslut_yellow_back.png",
                                 "changsha/bg/bg_cs_result_my_back.png",
                                 "changsha/num/num_cs_result_lose.png",
                                 "changsha/txt/txt_cs_result_lose_total.png",
                                 "changsha/txt/txt_cs_result_lose_mult.png",
                                 "changsha/num/num_cs_result_win.png",
                                 "changsha/txt/txt_cs_result_win_total.png",
                                 "changsha/txt/txt_cs_result_win_mult.png",
                                 "changsha/bg/bg_cs_reslut_bean_back.png",
                                 "icon/icon_result_grab.png",
                                 "changsha/txt/txt_cs_result_zhaniao.png",
                                 "changsha/bg/bg_cs_reslut_green_line.png",
                                 "changsha/button/btn_cs_chow.png",
                                 "tilecard/tile_face_lie_yellow.png",
                                 "tilecard/tile_face_side_yellow.png",
                                 "changsha/icon/icon_cs_action_kongyao.png",
                                 "changsha/txt/txt_cs_kongyao.png",
                                 "icon/icon_action_fire.png",
                                 "icon/icon_action_hu.png",
                                 "changsha/txt/txt_cs_result_pingju.png",
                                 "changsha/icon/icon_cs_result_hu.png",
                                 "icon/icon_result_fire.png",
                                 "bg/bg_tip_deep_green.png",
                                 "bg/bg_tip_deep_green_triangle.png",
                                 "bg/bg_trusteeship.png",
                                 "changsha/txt/txt_cs_haidi.png",
                                 "tilecard/tile_back_bottom_lie.png",
                                 "changsha/button/btn_cs_need.png",
                                 "bg/bg_result_nowin_logo_small.png",
                                 "icon/icon_action_kong.png",
                                 "bg/bg_square_cloud.png",
                                 "icon/icon_txt_hu.png",
                                 "bg/bg_septal_line.png",
                                 "tilecard/tile_plane_white.png",
                                 "bg/bg_light_brown_circle.png"};
    // Adds ten paths, num_blue_order_0 to num_blue_order_9.
    addNumbered(all, "num/num_blue_order_%d.png", 0, kDigits);
    // Adds six paths and starts at 1, unlike the digits above; starting at 0 would name a dice_0
    // and leave out dice_6.
    addNumbered(all, "action/dice/dice_%d.png", 1, kDiceFaces);
    // The faces of the tiles, lying across and along.
    for (const char* side : {"h", "v"}) {
        // Each direction gets 3 × 9 = 27 paths, so both together add 54, from tile_h_00 through
        // tile_h_28 to tile_v_28.
        for (int suit = 0; suit < kSuits; ++suit) {
            for (int face = 0; face < kFacesInASuit; ++face) {
                // The first digit is the suit and the second the face: suit 2 and face 4 lying
                // across give tiletxt/tile_h_24.png. Swapping the two arguments would still
                // compile, but would name other tiles or none.
                all.push_back(engine::format("tiletxt/tile_%s_%d%d.png", side, suit, face));
            }
        }
    }
    // Returned by value, so each caller gets a list of its own that it may extend or empty without
    // touching the other table's.
    return all;
}

}  // namespace

// The hall's recipe uses this list, so the room's pictures are prepared while the player is still
// in the hall.
const engine::PictureListPtr& offlineRoom() {
    // The static is initialised once, even if two threads arrive together, and lives until the
    // program ends. That is what allows a reference to be returned.
    static const auto pictures =
        engine::pictureList({"bg/bg_offline.jpg", "logo/logo_big.png", "button/btn_arrow_back.png",
                             "changsha/button/btn_offline_changsha.png", "bg/bg_deep_green_slide.png",
                             "bg/bg_head_default.png", "face/icon_0.png"});
    return pictures;
}

// Named by the recipe of the offline room, the screen before this table.
const engine::PictureListPtr& changShaOfflineTable() {
    // The lambda lets a list that needs loops initialise a constant in one step. It runs only on
    // the first call, so the number of robots and their icons are read from the configuration
    // once, and a later change there would not reach the list.
    static const auto pictures = [] {
        std::vector<std::string> all = changShaTable();
        // Covers the seats from 0 to one below the configured total; with a total of zero the list
        // is just the table. The avatars go after all the table's pictures.
        for (int seat = 0; seat < config::getTotalOfflineNick(); ++seat) all.push_back(config::getOfflineIconRes(seat));
        // The local vector is not needed any more, so its strings are handed over instead of
        // copied.
        return engine::pictureList(std::move(all));
    }();
    return pictures;
}

// Named by the Changsha recipe of the room list. Its order differs from the offline list: the
// waiting controls and faces come before the table, because they are on screen before the first
// deal.
const engine::PictureListPtr& changShaOnlineTable() {
    // Built once like the offline list, so the number of built-in faces is fixed at the first
    // call.
    static const auto pictures = [] {
        // The start button, the search for company and its tip.
        std::vector<std::string> all{"button/btn_border_green_m.png", "fonts/common_fnt_6.png",
                                     "icon/icon_action_zoom.png", "bg/bg_top_bar_tip.png"};
        // Any built-in face may sit at the table.
        for (int face = 0; face < config::getCommonFaceTotal(); ++face) all.push_back(config::getCommonFaceName(face));
        // changShaTable() returns a temporary, so its strings can be moved out rather than copied.
        // The back inserter makes the vector grow; a plain iterator to its end would write past
        // the elements.
        std::ranges::move(changShaTable(), std::back_inserter(all));
        // The dice thrown at the deal come from a sheet that the splash has already decoded.
        all.push_back("action/dice/action_dice.png");
        // The panel of the tiles that would win, with its switch for automatic play.
        all.insert(all.end(),
                   {"bg/bg_square_cloud_bicolors.png", "bg/bg_brown_round_tip.png", "icon/icon_check_mark.png"});
        // From here on the list is shared by all callers through the pointer and is no longer
        // changed in this function.
        return engine::pictureList(std::move(all));
    }();
    // Hands out a reference to the shared pointer, so asking again costs neither a new list nor
    // another round of formatting.
    return pictures;
}

}  // namespace scene_pictures
