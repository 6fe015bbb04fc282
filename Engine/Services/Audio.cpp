#include "Engine/Services/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <system_error>
#include <utility>

#include "Engine/Core/Faults.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
// A decoded track plays on the first channel, which effects never take.
constexpr int kMusicChannel = 0;
constexpr int kFirstEffectChannel = 1;
constexpr int kChannels = kFirstEffectChannel + kEffectChannels;
constexpr int kAnyChannel = -1;
// SDL itself may take the mixer's lock, as when a phone's app goes to the background: it waits at most this long.
constexpr auto kLongestRest = std::chrono::milliseconds(250);

// Whether an effect or the music is playing and not paused.
bool isSounding() {
    if (Mix_PlayingMusic() && !Mix_PausedMusic()) return true;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel) && !Mix_Paused(channel)) return true;
    }
    return false;
}

void forEachEffectChannel(void (*change)(int channel)) {
    for (int channel = kFirstEffectChannel; channel < kChannels; ++channel) change(channel);
}

}  // namespace

// The mixer's thread mixes the next few milliseconds of sound, and then, while nothing sounds, waits here for a call
// into the mixer rather than mix silence dozens of times a second, though never more than a quarter of a second at a
// time. It holds the mixer's lock while it waits, which every call takes, so a caller first wakes it. The silence it
// had mixed is played before what the call starts.
struct Audio::Rest {
    static void SDLCALL afterMix(void* rest, Uint8*, int) { static_cast<Rest*>(rest)->waitWhileSilent(); }

    void waitWhileSilent() {
        std::unique_lock lock(mutex);
        isResting = callers == 0 && !isSounding();
        if (isResting) wake.wait_for(lock, kLongestRest, [&] { return callers > 0; });
        isResting = false;
    }

    mutable std::mutex mutex;
    std::condition_variable wake;
    int callers = 0;
    bool isResting = false;
};

Audio::Awake::Awake(Rest& rest) : m_rest(rest) {
    {
        const std::lock_guard lock(m_rest.mutex);
        ++m_rest.callers;
    }
    m_rest.wake.notify_one();
}

Audio::Awake::~Awake() {
    const std::lock_guard lock(m_rest.mutex);
    --m_rest.callers;
}

// A track decoded whole costs its decoding once, where one streamed from its file is decoded again on every pass.
struct Audio::Decoded {
    ~Decoded() {
        if (Mix_Chunk* track = chunk.valid() ? chunk.get() : nullptr) Mix_FreeChunk(track);
    }

    std::shared_future<Mix_Chunk*> chunk;
};

bool Audio::isMixerResting() const {
    const std::lock_guard lock(m_rest->mutex);
    return m_rest->isResting;
}

// Effects are played again and again, and without a device none is kept loaded, so the disk is asked once for each
// file while the folders searched stay the same. A missing file is still reported on every play.
const std::string& Audio::findSound(const std::string& file) {
    if (auto searched = Files::getSearchPaths(); m_foundIn != searched) {
        m_foundIn = std::move(searched);
        m_paths.clear();
    }
    auto found = m_paths.find(file);
    if (found == m_paths.end()) found = m_paths.emplace(file, Files::find(file).value_or("")).first;
    if (found->second.empty() && !file.empty()) Faults::report("missing sound " + file);
    return found->second;
}

Audio::Audio() : m_rest(std::make_unique<Rest>()) {}

Audio::~Audio() {
    closeDevice();
}

void Audio::openDevice() {
    if (m_hasDevice) return;
    const Awake awake(*m_rest);
    m_hasDevice = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) == 0;
    if (!m_hasDevice) return log("Audio::openDevice >>> playing without sound: %s", SDL_GetError());
    // The decoder's library is made ready here, so that a track decoded on another thread never does it at the same
    // time as an effect loaded on this one.
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kFirstEffectChannel);
    Mix_SetPostMix(&Rest::afterMix, m_rest.get());
    setMusicVolume(m_musicVolume);
    setEffectsVolume(m_effectsVolume);
}

void Audio::closeDevice() {
    const Awake awake(*m_rest);
    stopMusic();
    stopEffects();
    m_effects.clear();
    // Waits for any decoding, which reads the device's format.
    m_decoded.clear();
    if (std::exchange(m_hasDevice, false)) Mix_CloseAudio();
}

void Audio::playMusic(const std::string& file, bool loops) {
    const Awake awake(*m_rest);
    stopMusic();
    m_musicFile = file;
    const std::string& path = findSound(file);
    if (!m_hasDevice) return;
    m_musicLoops = loops;
    if (Mix_Chunk* track = decodedMusic(file)) {
        m_playsDecoded = Mix_PlayChannel(kMusicChannel, track, loops ? -1 : 0) == kMusicChannel;
        return;
    }
    m_music.reset(Mix_LoadMUS(path.c_str()), Mix_FreeMusic);
    if (m_music) Mix_PlayMusic(m_music.get(), loops ? -1 : 1);
}

void Audio::preloadMusic(const std::string& file) {
    if (!m_hasDevice || m_decoded.contains(file)) return;
    const std::string& path = findSound(file);
    if (path.empty()) return;
    auto decoded = std::make_shared<Decoded>();
    try {
        decoded->chunk = std::async(std::launch::async, [path] { return Mix_LoadWAV(path.c_str()); }).share();
    } catch (const std::system_error& error) {
        // Without a thread to decode it on, the track is decoded as it plays.
        return log("Audio::preloadMusic >>> %s", error.what());
    }
    m_decoded.emplace(file, std::move(decoded));
}

bool Audio::isMusicDecoded(const std::string& file) const {
    return decodedMusic(file) != nullptr;
}

Mix_Chunk* Audio::decodedMusic(const std::string& file) const {
    const auto found = m_decoded.find(file);
    if (found == m_decoded.end()) return nullptr;
    const auto& chunk = found->second->chunk;
    return chunk.wait_for(std::chrono::seconds(0)) == std::future_status::ready ? chunk.get() : nullptr;
}

void Audio::pauseMusic() {
    const Awake awake(*m_rest);
    m_isMusicPaused = isMusicPlaying();
    if (m_music) Mix_PauseMusic();
    if (m_playsDecoded) Mix_Pause(kMusicChannel);
}

void Audio::resumeMusic() {
    const Awake awake(*m_rest);
    m_isMusicPaused = false;
    if (m_music) Mix_ResumeMusic();
    if (m_playsDecoded) Mix_Resume(kMusicChannel);
}

void Audio::rewindMusic() {
    const Awake awake(*m_rest);
    if (m_music) Mix_RewindMusic();
    if (Mix_Chunk* track = m_playsDecoded ? Mix_GetChunk(kMusicChannel) : nullptr) {
        Mix_PlayChannel(kMusicChannel, track, m_musicLoops ? -1 : 0);
        if (m_isMusicPaused) Mix_Pause(kMusicChannel);
    }
}

void Audio::stopMusic() {
    const Awake awake(*m_rest);
    m_music.reset();
    if (std::exchange(m_playsDecoded, false)) Mix_HaltChannel(kMusicChannel);
    m_musicFile.clear();
    m_isMusicPaused = false;
}

int Audio::playEffect(const std::string& file) {
    if (onEffect) onEffect(file);
    Mix_Chunk* effect = loadEffect(file);
    if (!effect) return kAnyChannel;
    const Awake awake(*m_rest);
    return Mix_PlayChannel(kAnyChannel, effect, 0);
}

void Audio::preload(const std::string& file) {
    loadEffect(file);
}

// Kept by the file that the name leads to: while an attached game runs, its folders may lead a name of the client's
// to a sound of the game's, which must not stay in the client's place.
Mix_Chunk* Audio::loadEffect(const std::string& file) {
    const std::string& path = findSound(file);
    if (!m_hasDevice) return nullptr;
    if (const auto found = m_effects.find(path); found != m_effects.end()) return found->second.get();
    const Awake awake(*m_rest);
    return (m_effects[path] = {Mix_LoadWAV(path.c_str()), Mix_FreeChunk}).get();
}

void Audio::pauseEffects() {
    const Awake awake(*m_rest);
    if (m_hasDevice) forEachEffectChannel([](int channel) { Mix_Pause(channel); });
}

void Audio::resumeEffects() {
    const Awake awake(*m_rest);
    if (m_hasDevice) forEachEffectChannel([](int channel) { Mix_Resume(channel); });
}

void Audio::stopEffect(int id) {
    const Awake awake(*m_rest);
    if (m_hasDevice && id >= kFirstEffectChannel && id < kChannels) Mix_HaltChannel(id);
}

void Audio::stopEffects() {
    const Awake awake(*m_rest);
    if (m_hasDevice) forEachEffectChannel([](int channel) { Mix_HaltChannel(channel); });
}

void Audio::setMusicVolume(float volume) {
    const Awake awake(*m_rest);
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (!m_hasDevice) return;
    const int level = static_cast<int>(m_musicVolume * MIX_MAX_VOLUME);
    Mix_VolumeMusic(level);
    Mix_Volume(kMusicChannel, level);
}

void Audio::setEffectsVolume(float volume) {
    const Awake awake(*m_rest);
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (!m_hasDevice) return;
    const int level = static_cast<int>(m_effectsVolume * MIX_MAX_VOLUME);
    for (int channel = kFirstEffectChannel; channel < kChannels; ++channel) Mix_Volume(channel, level);
}

}  // namespace engine
