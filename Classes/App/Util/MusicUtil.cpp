/*
 * Plays music and effects through the engine's audio service, subject to the player's sound
 * settings. The settings live in one SoundState, read from storage when it is created; setters
 * change only memory and the audio service until SaveSettings() writes them back. initialize()
 * must run for the stored volumes to reach the audio service. The state also remembers the wanted
 * track, so that music switched off and on again can pick it up.
 */
#include "App/Util/MusicUtil.h"

#include <utility>

#include "Engine/Services/Audio.h"
#include "LocalStorage/ReaderWriter.h"

namespace util {
namespace {

constexpr auto kMusicKey = "kMusicKey";
constexpr auto kEffectKey = "kEffectKey";
constexpr auto kSilentModeKey = "kSilentModeKey";
constexpr auto kMusicVolumeKey = "kMusicVolumeKey";
constexpr auto kEffectVolumeKey = "kEffectVolumeKey";

struct SoundState : engine::Singleton<SoundState> {
    bool isMusicOn = ReaderWriter::LoadBooleanFromXML(kMusicKey, true);
    bool areEffectsOn = ReaderWriter::LoadBooleanFromXML(kEffectKey, true);
    bool isSilentMode = ReaderWriter::LoadBooleanFromXML(kSilentModeKey, false);
    float musicVolume = ReaderWriter::LoadFloatFromXML(kMusicVolumeKey, 1);
    float effectVolume = ReaderWriter::LoadFloatFromXML(kEffectVolumeKey, 1);

    // Empty while no screen wants music.
    std::string wantedTrack;
    // Belongs to the current track and is not saved. A volume of 0.8 with a gain of 0.5 plays at
    // 0.4.
    float trackGain = 1;
};

SoundState& state() {
    return *SoundState::getInstance();
}

engine::Audio& audio() {
    return *engine::Audio::getInstance();
}

}  // namespace

void MusicUtil::initialize() {
    // The setters store the same values again, but their real effect here is to pass them to the
    // audio service.
    SetMusicVolume(state().musicVolume);
    SetEffectVolume(state().effectVolume);
}

void MusicUtil::SaveSettings() {
    ReaderWriter::SaveBooleanToXML(kMusicKey, state().isMusicOn);
    ReaderWriter::SaveBooleanToXML(kEffectKey, state().areEffectsOn);
    ReaderWriter::SaveBooleanToXML(kSilentModeKey, state().isSilentMode);
    ReaderWriter::SaveFloatFromXML(kMusicVolumeKey, state().musicVolume);
    ReaderWriter::SaveFloatFromXML(kEffectVolumeKey, state().effectVolume);
    ReaderWriter::Flush();
}

void MusicUtil::End() {
    SaveSettings();
    audio().closeDevice();
}

void MusicUtil::PlayBackgroundMusic(const std::string& file, bool loops, float gain) {
    // The track is remembered even while music is off, so that set_is_background_music_on() can
    // start it later.
    state().wantedTrack = file;
    state().trackGain = gain;
    // Applies the new gain before the track starts, so that it does not begin at the volume of the
    // one before.
    SetMusicVolume(state().musicVolume);
    state().isMusicOn ? audio().playMusic(file, loops) : audio().stopMusic();
}

void MusicUtil::PreloadBackgroundMusic(const std::string& file) {
    audio().preloadMusic(file);
}

void MusicUtil::PauseBackgroundMusic() {
    audio().pauseMusic();
}

void MusicUtil::ResumeBackgroundMusic() {
    if (state().isMusicOn) audio().resumeMusic();
}

void MusicUtil::RewindBackgroundMusic() {
    if (state().isMusicOn) audio().rewindMusic();
}

void MusicUtil::StopBackgroundMusic() {
    // Forgetting the track keeps a later switch-on from starting it again; pausing leaves it
    // remembered.
    state().wantedTrack.clear();
    audio().stopMusic();
}

void MusicUtil::EnterForeground() {
    ResumeBackgroundMusic();
}

int MusicUtil::PlayEffectMusic(const std::string& file) {
    // With effects off nothing is played and the id is 0.
    return state().areEffectsOn ? audio().playEffect(file) : 0;
}

int MusicUtil::PlayGuestEffect(const std::string& file, const engine::Audio::GuestCharge& charge) {
    return state().areEffectsOn ? audio().playGuestEffect(file, charge) : 0;
}

void MusicUtil::SetGuestFolders(std::vector<std::string> folders, const engine::Audio::GuestCharge& charge) {
    audio().setGuestFolders(std::move(folders), charge);
}

void MusicUtil::ForgetGuestEffects() {
    audio().forgetGuestEffects();
}

void MusicUtil::PauseEffect() {
    if (state().areEffectsOn) audio().pauseEffects();
}

void MusicUtil::ResumeEffect() {
    if (state().areEffectsOn) audio().resumeEffects();
}

void MusicUtil::StopEffect(int id) {
    // Stopping ignores the effects switch, since an effect may have started before it was turned
    // off.
    audio().stopEffect(id);
}

void MusicUtil::StopAllEffect() {
    audio().stopEffects();
}

void MusicUtil::PreloadEffect(const std::string& file) {
    audio().preload(file);
}

bool MusicUtil::is_background_music_on() {
    return state().isMusicOn;
}

void MusicUtil::set_is_background_music_on(bool on) {
    // Setting the same value again does nothing, so music that is already on is not restarted.
    if (std::exchange(state().isMusicOn, on) == on) return;
    if (!on) return audio().pauseMusic();
    // A track the audio service still counts as playing goes on from where it was. Otherwise the
    // wanted one starts anew, for instance when it was requested while music was off, and it loops
    // whatever PlayBackgroundMusic() was told.
    if (audio().isMusicPlaying()) return audio().resumeMusic();
    if (!state().wantedTrack.empty()) audio().playMusic(state().wantedTrack, true);
}

bool MusicUtil::is_effect_music_on() {
    return state().areEffectsOn;
}

void MusicUtil::set_is_effect_music_on(bool on) {
    // Affects only later calls; effects already sounding go on until they end or are stopped.
    state().areEffectsOn = on;
}

bool MusicUtil::is_Silent_Mode() {
    return state().isSilentMode;
}

void MusicUtil::set_Silent_Mode(bool on) {
    state().isSilentMode = on;
}

float MusicUtil::GetMusicVolume() {
    return state().musicVolume;
}

void MusicUtil::SetMusicVolume(float volume) {
    state().musicVolume = volume;
    // The stored volume stays free of the gain, so the player's setting carries over unchanged to
    // the next track.
    audio().setMusicVolume(volume * state().trackGain);
}

void MusicUtil::SetEffectVolume(float volume) {
    state().effectVolume = volume;
    audio().setEffectsVolume(volume);
}

}  // namespace util
