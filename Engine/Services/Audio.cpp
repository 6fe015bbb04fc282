#include "Engine/Services/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#if defined(__GLIBC__) || defined(__ANDROID__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <string_view>
#include <system_error>
#include <utility>

#include "Engine/Core/Faults.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MainQueue.h"
#include "Engine/Services/DecodingMeter.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/SoundLength.h"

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
// What a guest's effect may hold while it is decoded and after, where its file's headers do not tell how long it is:
// about 20 seconds of the device's sound, which a decoder that would hold more is stopped at.
constexpr std::uint64_t kUntoldSoundBytes = 8 << 20;

// What a guest's track may hold as it is opened: its decoder's state, its comments and tags, and the whole of a module
// with its samples. Opened, it is charged what it holds and what its decoder may hold more as it plays, at a link of
// another rate or width: an ordinary track's decoder holds a few hundred kilobytes.
constexpr std::uint64_t kTrackBytes = 8 << 20;
constexpr std::size_t kTrackGrowth = 512 << 10;

// A tune is played by a synthesizer that loads the client's instruments for each tune that it decodes, and lets go of
// them once it is decoded: room beside what the game is charged, the client's own, and taken for one tune at a time.
constexpr std::size_t kInstrumentsRoom = 24 << 20;

// The mixer's decoders of some kinds keep what they decode with in one place for every file, so that two files of
// such a kind decoded at once break each other: a guest's effects are decoded one at a time.
std::mutex g_guestDecoding;
// A guest's files are read for their headers one at a time too.
std::mutex g_guestTelling;

// The file that a path leads to, written one way: "./a.mp3", "././a.mp3" and "a.mp3" in one folder are one file.
std::string fileOf(const std::string& path) {
    std::error_code ignored;
    const auto whole = std::filesystem::absolute(path, ignored);
    return whole.empty() ? path : whole.lexically_normal().string();
}

// Whether an effect or the music is playing and not paused.
bool isSounding() {
    if (Mix_PlayingMusic() && !Mix_PausedMusic()) return true;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel) && !Mix_Paused(channel)) return true;
    }
    return false;
}

// What a decoded track's samples take in the heap, which may be more than they fill.
std::size_t heldBytes(const Mix_Chunk& track) {
#if defined(__GLIBC__) || defined(__ANDROID__)
    return std::max<std::size_t>(track.alen, malloc_usable_size(track.abuf));
#else
    return track.alen;
#endif
}

// Whether the file is a tune, which a synthesizer plays.
bool isTune(const std::string& path) {
    char head[12] = {};
    std::ifstream(path, std::ios::binary).read(head, sizeof head);
    const std::string_view bytes(head, sizeof head);
    return bytes.starts_with("MThd") || (bytes.starts_with("RIFF") && bytes.substr(8) == "RMID");
}

// Whether this is the mixer's thread, which decodes the music as it mixes.
thread_local bool t_mixes = false;

SDL_RWops* innerOf(SDL_RWops* file) {
    return static_cast<SDL_RWops*>(file->hidden.unknown.data1);
}

// A guest's track's file, which its decoder reads as it plays: once the mixer's thread reads or seeks in it, the thread
// counts against the track's meter until the mix ends, so that what the decoder allocates as it decodes the next
// samples is counted. Other threads count against it while they take their turns at it.
SDL_RWops* meteredFile(const std::string& path, DecodingMeter& meter) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    SDL_RWops* metered = SDL_AllocRW();
    if (!metered) {
        SDL_RWclose(file);
        return nullptr;
    }
    metered->type = SDL_RWOPS_UNKNOWN;
    metered->hidden.unknown.data1 = file;
    metered->hidden.unknown.data2 = &meter;
    static constexpr auto decodes = [](SDL_RWops* self) {
        if (t_mixes) DecodingMeter::takeUp(static_cast<DecodingMeter*>(self->hidden.unknown.data2));
        return innerOf(self);
    };
    metered->size = [](SDL_RWops* self) { return SDL_RWsize(innerOf(self)); };
    metered->seek = [](SDL_RWops* self, Sint64 offset, int whence) {
        return SDL_RWseek(decodes(self), offset, whence);
    };
    metered->read = [](SDL_RWops* self, void* into, size_t size, size_t count) {
        return SDL_RWread(decodes(self), into, size, count);
    };
    metered->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
    metered->close = [](SDL_RWops* self) {
        const int closed = SDL_RWclose(innerOf(self));
        SDL_FreeRW(self);
        return closed;
    };
    return metered;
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
    static void SDLCALL afterMix(void* rest, Uint8*, int) {
        // The mixer's thread counts against a guest's track's meter only while it decodes the track, within a mix.
        t_mixes = true;
        DecodingMeter::takeUp(nullptr);
        static_cast<Rest*>(rest)->waitWhileSilent();
    }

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

// A guest's effect, its headers read and then decoded on threads of their own, and then held by the main thread. Its
// charge is what the guest is charged for it, and lives as long as what it decoded.
struct Audio::GuestEffect {
    ~GuestEffect() {
        // Waits for a decoding that is still on its way, as the device closes.
        if (Mix_Chunk* track = decoding.valid() ? decoding.get() : nullptr) Mix_FreeChunk(track);
    }
    bool isDecoded() const {
        return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    // Whether its headers are still read, or it is still decoded.
    bool isOnItsWay() const { return isBeingTold || (decoding.valid() && !isDecoded()); }

    // Until the main thread has what its headers tell.
    bool isBeingTold = false;
    std::future<void> telling;
    std::shared_future<Mix_Chunk*> decoding;
    std::shared_ptr<const void> charge = std::make_shared<const char>();
    bool playsOnceDecoded = false;
};

// A guest's track, its headers read and then opened on threads of their own, and then streamed by the mixer's thread.
// Its meter counts what it holds on every thread that opens or decodes it, and its charge is what the guest is charged
// for it.
struct Audio::GuestTrack {
    ~GuestTrack() {
        // Waits for an opening that is still on its way, as the device closes. Freed, it stops.
        if (Mix_Music* music = opening.valid() ? opening.get() : nullptr) Mix_FreeMusic(music);
    }
    bool isOpened() const {
        return opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    bool isOnItsWay() const { return isBeingTold || (opening.valid() && !isOpened()); }
    // What it holds of the guest's, the client's instruments that a tune is played with apart.
    std::size_t heldBytes() const { return meter ? meter->held() - std::min(meter->held(), room) : 0; }

    bool isBeingTold = false;
    std::future<void> telling;
    std::shared_ptr<DecodingMeter> meter;
    std::size_t room = 0;
    std::shared_future<Mix_Music*> opening;
    // Whether it was opened within its charge, and streams.
    bool streams = false;
    std::shared_ptr<const void> charge = std::make_shared<const char>();
};

bool Audio::isMixerResting() const {
    const std::lock_guard lock(m_rest->mutex);
    return m_rest->isResting;
}

// Effects are played again and again, and without a device none is kept loaded, so the disk is asked once for each
// file while the folders searched stay the same. A missing file is still reported on every play. The names that a
// guest plays, by `charge` or while its folders are searched, are its own: none is remembered, so that nothing of them
// is held for it, and one that leads to no sound is the guest's to mend, not a fault of the client's.
std::string Audio::findSound(const std::string& file, const GuestCharge& charge) {
    if (charge) {
        const auto path = Files::find(file);
        return path ? fileOf(*path) : "";
    }
    if (auto searched = Files::getSearchPaths(); m_foundIn != searched) {
        m_foundIn = std::move(searched);
        m_paths.clear();
    }
    auto found = m_paths.find(file);
    if (found == m_paths.end()) {
        const auto path = Files::find(file);
        found = m_paths.emplace(file, path ? fileOf(*path) : "").first;
    }
    if (found->second.empty() && !file.empty()) Faults::report("missing sound " + file);
    return found->second;
}

Audio::Audio() : m_rest(std::make_shared<Rest>()) {
    // Before any guest's effect is decoded under its meter, and from the thread that calls into SDL.
    DecodingMeter::install();
}

Audio::~Audio() {
    closeDevice();
}

void Audio::openDevice() {
    if (m_hasDevice) return;
    const Awake awake(*m_rest);
    m_hasDevice = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) == 0;
    if (!m_hasDevice) return log("Audio::openDevice >>> playing without sound: %s", SDL_GetError());
    // The decoders' libraries are made ready here, each kind that the mixer decodes, so that a sound decoded on
    // another thread never readies one at the same time as a sound loaded on this one: two sounds of a kind decoded
    // first at once break what the mixer keeps of them.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_OPUS | MIX_INIT_MOD | MIX_INIT_MID);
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
    m_guestEffects.clear();
    m_forgottenGuestEffects.clear();
    m_forgottenGuestTracks.clear();
    if (!std::exchange(m_hasDevice, false)) return;
    // The mixer keeps what runs after each mix past its closing, and would call it as it opens again, before it is
    // told anew: for another Audio, whose rest this one's is not.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
}

void Audio::playMusic(const std::string& file, bool loops) {
    const Awake awake(*m_rest);
    stopMusic();
    m_musicFile = file;
    const std::string path = findSound(file, m_guestCharge);
    if (!m_hasDevice) return;
    m_musicLoops = loops;
    if (isGuests(path)) return playGuestMusic(path, file);
    if (Mix_Chunk* track = decodedMusic(path)) return playDecodedMusic(track);
    m_music.reset(Mix_LoadMUS(path.c_str()), Mix_FreeMusic);
    if (m_music) Mix_PlayMusic(m_music.get(), loops ? -1 : 1);
}

void Audio::preloadMusic(const std::string& file) {
    if (!m_hasDevice) return;
    // A guest's track is not decoded for the client to keep: it is decoded as it plays.
    const std::string path = findSound(file, m_guestCharge);
    if (path.empty() || isGuests(path) || m_decoded.contains(path)) return;
    auto decoded = std::make_shared<Decoded>();
    try {
        decoded->chunk = std::async(std::launch::async, [path] { return Mix_LoadWAV(path.c_str()); }).share();
    } catch (const std::system_error& error) {
        // Without a thread to decode it on, the track is decoded as it plays.
        return log("Audio::preloadMusic >>> %s", error.what());
    }
    m_decoded.emplace(path, std::move(decoded));
}

void Audio::playDecodedMusic(Mix_Chunk* track) {
    m_playsDecoded = Mix_PlayChannel(kMusicChannel, track, m_musicLoops ? -1 : 0) == kMusicChannel;
    if (m_playsDecoded && m_isMusicPaused) Mix_Pause(kMusicChannel);
}

// A guest's track is streamed as the client's are, but the guest's way: its headers read and then opened off this
// thread, charged, and decoded by the mixer's thread under the meter that it was opened under, so that it never holds
// more than the guest is charged for it. It starts once opened.
void Audio::playGuestMusic(const std::string& path, const std::string& file) {
    if (path.empty() || !m_guestCharge) return;
    auto track = std::make_shared<GuestTrack>();
    m_guestTrack = track;
    const std::weak_ptr<GuestTrack> waiting = track;
    track->telling =
        tellOffThisThread(path, true, [this, path, file, waiting, charge = m_guestCharge](const Told& told) {
            if (const auto track = waiting.lock()) openGuestTrack(track, path, file, told, charge);
        });
    track->isBeingTold = track->telling.valid();
}

void Audio::openGuestTrack(const std::shared_ptr<GuestTrack>& track, const std::string& path, const std::string& file,
                           const Told& told, const GuestCharge& charge) {
    track->isBeingTold = false;
    if (!track->charge) {
        // Let go of while its headers were read.
        std::erase(m_forgottenGuestTracks, track);
        return;
    }
    if (told.refusal) return log("Audio::playMusic >>> not played, %s: %s", told.refusal, file.c_str());
    const std::size_t ceiling = static_cast<std::size_t>(std::min<std::uint64_t>(told.bytes.value_or(0), SIZE_MAX));
    if (!charge(track->charge, ceiling)) {
        if (m_guestTrack == track) m_guestTrack.reset();
        return;
    }
    track->room = told.room;
    track->meter =
        std::make_shared<DecodingMeter>(ceiling + std::min(told.room, SIZE_MAX - ceiling), DecodingMeter::Apart{});
    const std::weak_ptr<GuestTrack> waiting = track;
    const std::weak_ptr<Rest> rest = m_rest;
    auto work = std::make_unique<BackgroundWork>();
    try {
        track->opening = std::async(std::launch::async, [this, path, file, ceiling, meter = track->meter, waiting, rest,
                                                         charge, work = std::move(work)]() mutable {
                             const std::unique_ptr<BackgroundWork> ending = std::move(work);
                             Mix_Music* music = nullptr;
                             bool fits = true;
                             {
                                 const std::lock_guard oneAtATime(g_guestDecoding);
                                 const DecodingMeter::Turn turn(*meter);
                                 music = Mix_LoadMUS_RW(meteredFile(path, *meter), 1);
                                 fits = !meter->wasRefused();
                             }
                             SDL_TLSCleanup();
                             if (!fits) {
                                 log("Audio::playMusic >>> not played, it holds more opened than the %zu bytes it may: "
                                     "%s",
                                     ceiling, file.c_str());
                                 if (music) Mix_FreeMusic(std::exchange(music, nullptr));
                             }
                             MainQueue::post([this, waiting, rest, charge] {
                                 if (!rest.lock()) return;
                                 if (const auto track = waiting.lock()) streamGuestTrack(track, charge);
                             });
                             return music;
                         }).share();
    } catch (const std::system_error& error) {
        log("Audio::playMusic >>> %s", error.what());
    }
}

void Audio::streamGuestTrack(const std::shared_ptr<GuestTrack>& track, const GuestCharge& charge) {
    // What the track holds may be freed here, which the mixer must be awake for.
    const Awake awake(*m_rest);
    if (!track->charge) {
        // Let go of while it was opened: what it opened goes now.
        std::erase(m_forgottenGuestTracks, track);
        return;
    }
    Mix_Music* music = track->opening.get();
    // One that did not open holds nothing; what the meter still counts was freed on another thread.
    if (!music) track->meter.reset();
    // What it holds opened, and room for what its decoder holds more as it plays, which it may hold no more than.
    const std::size_t held = track->heldBytes();
    const std::size_t charged = music ? held + kTrackGrowth : 0;
    if (!charge(track->charge, charged) || !music || m_guestTrack != track) return;
    track->meter->setCeiling(charged + track->room);
    track->streams = true;
    // What the decoder allocates as it starts counts as the mixer's does.
    const DecodingMeter::Turn turn(*track->meter);
    if (Mix_PlayMusic(music, m_musicLoops ? -1 : 1) == 0 && m_isMusicPaused) Mix_PauseMusic();
}

bool Audio::isMusicDecoded(const std::string& file) {
    return decodedMusic(findSound(file, m_guestCharge)) != nullptr;
}

Mix_Chunk* Audio::decodedMusic(const std::string& path) const {
    const auto found = m_decoded.find(path);
    if (found == m_decoded.end()) return nullptr;
    const auto& chunk = found->second->chunk;
    return chunk.wait_for(std::chrono::seconds(0)) == std::future_status::ready ? chunk.get() : nullptr;
}

void Audio::pauseMusic() {
    const Awake awake(*m_rest);
    m_isMusicPaused = isMusicPlaying();
    if (m_music || m_guestTrack) Mix_PauseMusic();
    if (m_playsDecoded) Mix_Pause(kMusicChannel);
}

void Audio::resumeMusic() {
    const Awake awake(*m_rest);
    m_isMusicPaused = false;
    if (m_music || m_guestTrack) Mix_ResumeMusic();
    if (m_playsDecoded) Mix_Resume(kMusicChannel);
}

void Audio::rewindMusic() {
    const Awake awake(*m_rest);
    if (m_music) Mix_RewindMusic();
    if (m_guestTrack && m_guestTrack->streams) {
        const DecodingMeter::Turn turn(*m_guestTrack->meter);
        Mix_RewindMusic();
    }
    if (Mix_Chunk* track = m_playsDecoded ? Mix_GetChunk(kMusicChannel) : nullptr) {
        Mix_PlayChannel(kMusicChannel, track, m_musicLoops ? -1 : 0);
        if (m_isMusicPaused) Mix_Pause(kMusicChannel);
    }
}

void Audio::stopMusic() {
    const Awake awake(*m_rest);
    m_music.reset();
    letGoOfGuestTrack();
    if (std::exchange(m_playsDecoded, false)) Mix_HaltChannel(kMusicChannel);
    m_musicFile.clear();
    m_isMusicPaused = false;
}

void Audio::letGoOfGuestTrack() {
    auto track = std::exchange(m_guestTrack, nullptr);
    if (!track) return;
    track->charge.reset();
    // One on its way goes once it has come; any other goes here, and stops.
    if (track->isOnItsWay()) m_forgottenGuestTracks.push_back(std::move(track));
}

int Audio::playEffect(const std::string& file) {
    const std::string path = findSound(file, m_guestCharge);
    if (isGuests(path)) return playGuestEffect(file, m_guestCharge);
    if (onEffect) onEffect(file);
    Mix_Chunk* effect = loadEffect(path);
    if (!effect) return kAnyChannel;
    const Awake awake(*m_rest);
    return Mix_PlayChannel(kAnyChannel, effect, 0);
}

void Audio::preload(const std::string& file) {
    if (const std::string path = findSound(file, m_guestCharge); !isGuests(path)) loadEffect(path);
}

// Kept by the file that the name leads to, so that a name that the folders searched lead elsewhere plays that file.
Mix_Chunk* Audio::loadEffect(const std::string& path) {
    if (!m_hasDevice) return nullptr;
    if (const auto found = m_effects.find(path); found != m_effects.end()) return found->second.get();
    const Awake awake(*m_rest);
    return (m_effects[path] = {Mix_LoadWAV(path.c_str()), Mix_FreeChunk}).get();
}

int Audio::playGuestEffect(const std::string& file, const GuestCharge& charge) {
    if (onEffect) onEffect(file);
    const std::string path = findSound(file, charge);
    if (!m_hasDevice || path.empty()) return kAnyChannel;
    if (const auto found = m_guestEffects.find(path); found != m_guestEffects.end()) return playGuest(*found->second);
    askForGuestEffect(path, file, charge);
    return kAnyChannel;
}

void Audio::askForGuestEffect(const std::string& path, const std::string& file, const GuestCharge& charge) {
    if (path.empty() || !charge || m_guestEffects.contains(path)) return;
    auto effect = std::make_shared<GuestEffect>();
    // One that cannot be played is remembered as such, so that its file is read once.
    m_guestEffects.emplace(path, effect);
    effect->playsOnceDecoded = true;
    const std::weak_ptr<GuestEffect> waiting = effect;
    effect->telling = tellOffThisThread(path, false, [this, path, file, waiting, charge](const Told& told) {
        if (const auto effect = waiting.lock()) decodeGuestEffect(effect, path, file, told, charge);
    });
    effect->isBeingTold = effect->telling.valid();
}

Audio::Told Audio::tell(const std::string& path, int rate, std::uint16_t format, int channels, bool streams) {
    Told told;
    const auto length = soundLengthOf(path);
    if (streams)
        told.bytes = kTrackBytes;
    else
        told.bytes = length ? length->bytesHeldDecoded(rate, format, channels) : kUntoldSoundBytes;
    told.refusal = refusalOfSound(path, length, told.bytes.value_or(0));
    told.room = isTune(path) ? kInstrumentsRoom : 0;
    return told;
}

std::future<void> Audio::tellOffThisThread(const std::string& path, bool streams,
                                           std::function<void(const Told& told)> whenTold) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) return {};
    const std::weak_ptr<Rest> rest = m_rest;
    // Its headers may lead through the whole of a long file: they are read off this thread, one file at a time, so that
    // a guest that asks for many long ones at once takes no more than a thread's time of the client's. Marked from the
    // moment that it is asked for, so that a stepped run cannot go on before the thread has begun.
    auto work = std::make_unique<BackgroundWork>();
    try {
        return std::async(std::launch::async, [path, rate, format, channels, streams, rest,
                                               whenTold = std::move(whenTold), work = std::move(work)]() mutable {
            const std::unique_ptr<BackgroundWork> ending = std::move(work);
            Told told;
            {
                const std::lock_guard oneAtATime(g_guestTelling);
                told = tell(path, rate, format, channels, streams);
            }
            MainQueue::post([told, rest, whenTold = std::move(whenTold)] {
                if (rest.lock()) whenTold(told);
            });
        });
    } catch (const std::system_error& error) {
        log("Audio::playGuestEffect >>> %s", error.what());
        return {};
    }
}

void Audio::decodeGuestEffect(const std::shared_ptr<GuestEffect>& effect, const std::string& path,
                              const std::string& file, const Told& told, const GuestCharge& charge) {
    const auto& bytes = told.bytes;
    effect->isBeingTold = false;
    if (!effect->charge) {
        // Let go of while its headers were read.
        std::erase(m_forgottenGuestEffects, effect);
        return;
    }
    if (!bytes) {
        log("Audio::playGuestEffect >>> not played, it cannot be converted for the device: %s", file.c_str());
        return;
    }
    if (told.refusal) {
        log("Audio::playGuestEffect >>> not played, %s: %s", told.refusal, file.c_str());
        return;
    }
    // The decoder may hold no more than the game is charged for, whatever the file then holds.
    const std::size_t ceiling = static_cast<std::size_t>(std::min<std::uint64_t>(*bytes, SIZE_MAX));
    if (!charge(effect->charge, ceiling)) {
        m_guestEffects.erase(path);
        return;
    }
    const std::size_t metered = ceiling + std::min(told.room, SIZE_MAX - ceiling);
    const std::weak_ptr<GuestEffect> waiting = effect;
    const std::weak_ptr<Rest> rest = m_rest;
    auto work = std::make_unique<BackgroundWork>();
    try {
        effect->decoding = std::async(std::launch::async, [this, path, file, ceiling, metered, waiting, rest, charge,
                                                           work = std::move(work)]() mutable {
                               // It ends with the thread's work, not with the decoded track that the lambda is kept
                               // beside.
                               const std::unique_ptr<BackgroundWork> ending = std::move(work);
                               Mix_Chunk* decoded = nullptr;
                               bool fits = true;
                               {
                                   const std::lock_guard oneAtATime(g_guestDecoding);
                                   const DecodingMeter meter(metered);
                                   decoded = Mix_LoadWAV(path.c_str());
                                   fits = !meter.wasRefused();
                               }
                               // What SDL kept for this thread, such as the text of an error a decoder set, which a
                               // thread that SDL did not start would leave behind.
                               SDL_TLSCleanup();
                               if (!fits) {
                                   log("Audio::playGuestEffect >>> not played, it holds more decoded than the %zu "
                                       "bytes it may: %s",
                                       ceiling, file.c_str());
                                   if (const auto awake = rest.lock(); decoded && awake) {
                                       const Awake wake(*awake);
                                       Mix_FreeChunk(std::exchange(decoded, nullptr));
                                   }
                               }
                               MainQueue::post([this, waiting, rest, charge] {
                                   const auto awake = rest.lock();
                                   if (!awake) return;
                                   // What the effect holds may be freed here, which the mixer must be awake for.
                                   const Awake wake(*awake);
                                   auto effect = waiting.lock();
                                   if (!effect) return;
                                   Mix_Chunk* track = effect->decoding.get();
                                   if (!effect->charge) {
                                       // Let go of while it was decoded: what it decoded goes now.
                                       std::erase(m_forgottenGuestEffects, effect);
                                       return;
                                   }
                                   const bool plays = std::exchange(effect->playsOnceDecoded, false);
                                   // What it holds decoded may differ from what its headers told; one that does not
                                   // decode holds nothing.
                                   if (!charge(effect->charge, track ? heldBytes(*track) : 0) || !track) return;
                                   if (plays) Mix_PlayChannel(kAnyChannel, track, 0);
                               });
                               return decoded;
                           }).share();
    } catch (const std::system_error& error) {
        log("Audio::playGuestEffect >>> %s", error.what());
    }
}

int Audio::playGuest(GuestEffect& effect) {
    if (effect.isOnItsWay()) {
        effect.playsOnceDecoded = true;
        return kAnyChannel;
    }
    if (!effect.isDecoded()) return kAnyChannel;
    Mix_Chunk* track = effect.decoding.get();
    if (!track || !effect.charge) return kAnyChannel;
    const Awake awake(*m_rest);
    return Mix_PlayChannel(kAnyChannel, track, 0);
}

void Audio::setGuestFolders(std::vector<std::string> folders, GuestCharge charge) {
    m_guestFolders.clear();
    for (std::string& folder : folders) {
        if (folder.empty()) continue;
        // As the paths of the sounds found in it are written.
        folder = fileOf(folder);
        if (!folder.ends_with('/')) folder += '/';
        m_guestFolders.push_back(std::move(folder));
    }
    m_guestCharge = std::move(charge);
}

bool Audio::isGuests(const std::string& path) const {
    return m_guestCharge &&
           std::ranges::any_of(m_guestFolders, [&path](const auto& folder) { return path.starts_with(folder); });
}

void Audio::forgetGuestEffects() {
    m_guestFolders.clear();
    m_guestCharge = nullptr;
    const Awake awake(*m_rest);
    // The guest's track stops with it, streamed or on its way.
    if (m_guestTrack) stopMusic();
    std::erase_if(m_forgottenGuestEffects, [](const auto& effect) { return !effect->isOnItsWay(); });
    std::erase_if(m_forgottenGuestTracks, [](const auto& track) { return !track->isOnItsWay(); });
    for (auto& [path, effect] : m_guestEffects) {
        effect->charge.reset();
        effect->playsOnceDecoded = false;
        if (effect->isOnItsWay()) m_forgottenGuestEffects.push_back(std::move(effect));
    }
    // Freeing a track halts the channels that play it.
    m_guestEffects.clear();
}

std::size_t Audio::guestEffectBytes() const {
    std::size_t bytes = 0;
    const auto add = [&bytes](const GuestEffect& effect) {
        if (effect.isDecoded()) bytes += effect.decoding.get() ? heldBytes(*effect.decoding.get()) : 0;
    };
    for (const auto& [path, effect] : m_guestEffects) add(*effect);
    for (const auto& effect : m_forgottenGuestEffects) add(*effect);
    if (m_guestTrack) bytes += m_guestTrack->heldBytes();
    for (const auto& track : m_forgottenGuestTracks) bytes += track->heldBytes();
    return bytes;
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
