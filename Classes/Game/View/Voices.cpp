/*
 * Chooses sound files for spoken tiles and claims from a set of voices made for the table. The two
 * factories fill in the folder, the file names and the last suit that has recordings; the say
 * methods then work alike for both. The folder is put straight before the file name and so must
 * end with a slash.
 */
#include "Game/View/Voices.h"

#include "App/Config/PlayTypes.h"
#include "App/Model/UserModel.h"
#include "App/Util/MusicUtil.h"
#include "ChangSha/Rules/TileFunctions.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "UI/Tiles/TileCard.h"

void TableVoices::sayTile(int tile) const {
    // Stays silent for an invalid id or a suit above lastSuit. Otherwise suit 1 and face 5 give
    // sfx_tile_15.mp3.
    if (!TileCard::isValidId(tile) || game::suitOf(tile) > lastSuit) return;
    util::MusicUtil::PlayEffectMusic(
        engine::format("%ssfx_tile_%d%d.mp3", folder, game::suitOf(tile), game::faceOf(tile)));
}

void TableVoices::sayClaim(TILE_PATTERN pattern) const {
    // Any pattern other than Pong and Kong speaks as a chow. The chosen list must not be empty,
    // since one of its entries is drawn at random.
    const auto& names = pattern == TILE_PATTERN::Pong ? pong : pattern == TILE_PATTERN::Kong ? kong : chow;
    util::MusicUtil::PlayEffectMusic(folder + names[engine::Random::between(0, static_cast<int>(names.size()) - 1)]);
}

TableVoices genericVoices(PLAY_TYPE playType) {
    // Only the two-player game has winds and dragons.
    return {.folder = config::getSfxPath(playType),
            .pong = {"sfx_pong_1.mp3", "sfx_pong_2.mp3"},
            .kong = {"sfx_kong_1.mp3", "sfx_kong_2.mp3"},
            .chow = {"sfx_chi_1.mp3", "sfx_chi_2.mp3", "sfx_chi_3.mp3"},
            .lastSuit = playType == PLAY_TYPE::TwoPlayer ? 4 : 2};
}

TableVoices changShaVoices() {
    // The gender is read here, so a set made earlier keeps the folder it was given.
    return {.folder = changShaVoiceFolder(model<UserModel>().getMyUserInfo().gender),
            .pong = {"sfx_pong1.mp3", "sfx_pong2.mp3"},
            .kong = {"sfx_kong.mp3"},
            .chow = {"sfx_chow1.mp3", "sfx_chow2.mp3"},
            .lastSuit = 2};
}

std::string changShaVoiceFolder(int gender) {
    return gender == Gender::Male ? "changsha/music/boysound/" : "changsha/music/girlsound/";
}
