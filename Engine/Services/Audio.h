#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Singleton.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class GuestSoundDecoder;

// One music track and any number of effects. Until a device is opened, and where there is none, it keeps its state
// and stays silent. While nothing sounds, the mixer's thread waits for the next sound rather than mix silence.
// A track that was decoded beforehand plays from memory on a channel of its own; any other is decoded as it plays.
class Audio : public Singleton<Audio> {
public:
    Audio();
    ~Audio();

    void openDevice();
    void closeDevice();

    void playMusic(const std::string& file, bool loops);
    // Decodes a track on a thread of its own, so that it later plays without being decoded again and again. It stays
    // decoded while the device is open.
    void preloadMusic(const std::string& file);
    // Whether the track that the name leads to now is decoded, so that playMusic() plays it from memory.
    bool isMusicDecoded(const std::string& file);
    void pauseMusic();
    void resumeMusic();
    void rewindMusic();
    void stopMusic();
    // True from playMusic() to stopMusic(), pauses included.
    bool isMusicPlaying() const { return !m_musicFile.empty(); }
    bool isMusicPaused() const { return m_isMusicPaused; }
    const std::string& getMusicFile() const { return m_musicFile; }

    // Gives the id that stopEffect() takes.
    int playEffect(const std::string& file);
    void preload(const std::string& file);
    void pauseEffects();
    void resumeEffects();
    void stopEffect(int id);
    void stopEffects();

    // Volumes run from 0 to 1.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float getMusicVolume() const { return m_musicVolume; }
    float getEffectsVolume() const { return m_effectsVolume; }

    // Whether the mixer's thread waits for something to sound.
    bool isMixerResting() const;

    // Hears the name of every effect that is played, with or without a device.
    std::function<void(const std::string& file)> onEffect;

    // Asked, before a guest's effect is decoded and once it is, whether the guest may hold so many bytes of it
    // decoded, for as long as `sound` lives; an effect refused is not played.
    using GuestCharge = std::function<bool(const std::shared_ptr<const void>& sound, std::size_t bytes)>;
    // Effects of a guest, such as a downloaded game, that the client does not keep for good. Each file is decoded
    // once, in a program of the guest's own that the system bounds, one file after another, after the charge has
    // agreed to what its headers tell that it takes decoded, or to an allowance where they do not tell it; a sound
    // that would hold more, or whose program crashes, ends or runs past its time, is not played, and the log says why.
    // One asked for meanwhile plays once it is decoded. Gives the id that stopEffect() takes, or -1 while it is decoded
    // or when it does not play.
    int playGuestEffect(const std::string& file, const GuestCharge& charge);
    // While a guest runs, a sound that a name leads to in one of its folders is the guest's, whoever plays it:
    // playEffect() plays it as playGuestEffect() does, charged by `charge`; playMusic() reads its headers off this
    // thread and streams it from a program of its own, charged what the client holds of it as it streams; preload()
    // and preloadMusic() leave it to be decoded when it is played. Until forgetGuestEffects().
    void setGuestFolders(std::vector<std::string> folders, GuestCharge charge);
    // Stops the guest's effects and its track, lets go of them, of their charges and of the guest's folders, drops
    // what is queued for it and ends its programs; one on its way is let go of as it comes.
    void forgetGuestEffects();
    // The bytes that the guest's decoded effects take, and what the client holds of its track as it streams.
    std::size_t guestEffectBytes() const;
    // Whether any sound of the guest is held, streamed or on its way, one let go of on its way included.
    bool holdsGuestEffects() const;
    // The bytes of the guest's track that have been heard since it last started, its pauses apart.
    std::uint64_t guestTrackHeard() const;

private:
    struct Rest;
    // Keeps the mixer's thread from resting while this lives, as every call into the mixer needs.
    class Awake {
    public:
        explicit Awake(Rest& rest);
        ~Awake();
        Awake(const Awake&) = delete;
        Awake& operator=(const Awake&) = delete;

    private:
        Rest& m_rest;
    };

    struct Decoded;
    struct GuestEffect;
    struct GuestTrack;
    int playGuest(GuestEffect& effect);
    // Has the guest's effect of the file of that full path read, charged and decoded, to be played once decoded, unless
    // it is held already.
    void askForGuestEffect(const std::string& path, const std::string& file, const GuestCharge& charge);
    // What a guest's sound's headers told, read off this thread.
    struct Told {
        // What it takes decoded, or what a track may hold as it is opened; none where it cannot be converted for the
        // device.
        std::optional<std::uint64_t> bytes;
        // Why it is not decoded at all, where it is not.
        const char* refusal = nullptr;
        // What its decoder may take beside what the guest is charged, of the client's own.
        std::size_t room = 0;
    };
    // Reads the headers of a guest's sound, of a track where it `streams`, in the device's format.
    static Told tell(const std::string& path, int rate, std::uint16_t format, int channels, bool streams);
    // Reads them on the decoder's thread, and hands what they tell to `whenTold` on this thread, unless this has gone
    // meanwhile. Whether they are to be read: not without a device.
    bool tellOffThisThread(const std::string& path, bool streams, std::function<void(const Told& told)> whenTold);
    // Once the guest's effect's headers have told what it takes decoded: charged, and then decoded in its program.
    void decodeGuestEffect(const std::shared_ptr<GuestEffect>& effect, const std::string& path, const std::string& file,
                           const Told& told, const GuestCharge& charge);
    void playGuestMusic(const std::string& path, const std::string& file);
    // Once the guest's track's headers have told what it may hold: charged, and then streamed.
    void openGuestTrack(const std::shared_ptr<GuestTrack>& track, const Told& told, const GuestCharge& charge);
    // Starts its program and hears it.
    void startGuestTrack(GuestTrack& track);
    // Once its program has ended by itself, or sent nothing for too long.
    void endGuestTrack(const std::shared_ptr<GuestTrack>& track, bool starved);
    // No longer heard, and its program ended, killed where it `kills`.
    void unhookGuestTrack(GuestTrack& track, bool kills);
    // Stops the guest's track and lets go of it.
    void letGoOfGuestTrack();
    // On the music's channel, as the track loops and is paused.
    void playDecodedMusic(Mix_Chunk* track);
    // Made at the first sound of a guest's that is asked for; none without a device.
    GuestSoundDecoder* guestDecoder();

    // Of the full path of its file.
    Mix_Chunk* loadEffect(const std::string& path);
    // Whether the file of that full path is in the running guest's folders.
    bool isGuests(const std::string& path) const;
    // The decoded track of the file of that full path, null until its decoding has ended.
    Mix_Chunk* decodedMusic(const std::string& path) const;
    void forgetDecodedMusic();
    // The full path of a sound file, or empty where there is none; a guest's name where there is a `charge`.
    const std::string& findSound(const std::string& file, const GuestCharge& charge);

    std::shared_ptr<Rest> m_rest;
    bool m_hasDevice = false;
    std::string m_musicFile;
    bool m_isMusicPaused = false;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    std::shared_ptr<_Mix_Music> m_music;
    // Whether the music plays from a decoded track, on the music's channel.
    bool m_playsDecoded = false;
    // The guest's track that streams, or is to stream once opened.
    std::shared_ptr<GuestTrack> m_guestTrack;
    bool m_musicLoops = false;
    // By the full path of their files, so that a name that the folders searched lead elsewhere plays that file.
    std::map<std::string, std::shared_ptr<Decoded>, std::less<>> m_decoded;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> m_effects;  // by the full path of their files
    // The full paths of the files that the client's names lead to, by the names.
    std::map<std::string, std::string, std::less<>> m_paths;
    std::map<std::string, std::shared_ptr<GuestEffect>, std::less<>> m_guestEffects;  // by the full path
    std::vector<std::string> m_guestFolders;                                          // each ending in a slash
    GuestCharge m_guestCharge;
    std::vector<std::string> m_foundIn;
    // The full paths that the guest's names lead to, by the names, of those that are kept; and the last of the others.
    std::map<std::string, std::string, std::less<>> m_guestPaths;
    std::string m_unkeptPath;
    std::unique_ptr<GuestSoundDecoder> m_decoder;
};

}  // namespace engine
