#pragma once

#include <string>
#include <vector>

#include "Engine/Services/Audio.h"

namespace util {

// The one gate to the sound. It applies the player's switches and volumes, and remembers the track that the screen has
// asked for, so that switching the music back on brings it back.
class MusicUtil {
public:
    static void initialize();
    static void SaveSettings();
    static void End();

    // `gain` scales the player's volume for this track only.
    static void PlayBackgroundMusic(const std::string& file, bool loops = true, float gain = 1);
    static void PauseBackgroundMusic();
    static void ResumeBackgroundMusic();
    static void RewindBackgroundMusic();
    static void StopBackgroundMusic();
    static void EnterForeground();
    // Decodes a track ahead, whether the music is on or off, so that it plays from memory when asked for.
    static void PreloadBackgroundMusic(const std::string& file);

    // Gives the id that StopEffect() takes, 0 while the effects are off, or -1 when the sound cannot play.
    static int PlayEffectMusic(const std::string& file);
    static void PauseEffect();
    static void ResumeEffect();
    static void StopEffect(int id);
    static void StopAllEffect();
    static void PreloadEffect(const std::string& file);
    // An effect of a downloaded game, charged to it while it is held decoded, as the switch allows.
    static int PlayGuestEffect(const std::string& file, const engine::Audio::GuestCharge& charge);
    // While a downloaded game runs, a sound that a name leads to in its folders is the game's, whoever plays it, and is
    // charged to it in the same way.
    static void SetGuestFolders(std::vector<std::string> folders, const engine::Audio::GuestCharge& charge);
    // Once the game is over: its effects stop, what they held goes, and its folders are forgotten.
    static void ForgetGuestEffects();

    static bool is_background_music_on();
    static void set_is_background_music_on(bool on);
    static bool is_effect_music_on();
    static void set_is_effect_music_on(bool on);
    // Stored, but nothing depends on it.
    static bool is_Silent_Mode();
    static void set_Silent_Mode(bool on);

    static float GetMusicVolume();
    static void SetMusicVolume(float volume);
    static void SetEffectVolume(float volume);
};

}  // namespace util
