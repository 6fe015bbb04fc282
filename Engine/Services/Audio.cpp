#include "Engine/Services/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__GLIBC__) || defined(__ANDROID__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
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
#include "Engine/Services/Files.h"
#include "Engine/Services/GuestSoundDecoder.h"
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

// What a guest's track's decoder may hold beside the client, as its program opens and streams it: its state, its
// comments and tags, and the whole of a module with its samples.
constexpr std::uint64_t kTrackBytes = 8 << 20;
// What the client holds of a guest's track as it streams: the pipe that its program fills ahead of the mixer, about
// a second and a half of the device's sound, and what the mixer takes at a time.
constexpr std::size_t kTrackPipeBytes = 256 << 10;
constexpr std::size_t kTrackMixBytes = 16 << 10;
// The processor time that a guest's track may take as it plays, hours of sound for any decoder.
constexpr int kTrackCpuSeconds = 600;

// A tune is played by a synthesizer that loads the client's instruments for each tune that it decodes: room beside
// what the game is charged, taken in the program that decodes it.
constexpr std::size_t kInstrumentsRoom = 24 << 20;

// The names that a guest plays its sounds by are resolved once while it runs, but only short ones and only so many,
// so that what is kept of them stays small whatever it plays.
constexpr std::size_t kLongestKeptName = 256;
constexpr std::size_t kMostKeptNames = 1024;

// Whether a guest's track streams now, which keeps the mixer's thread from resting.
std::atomic<bool> g_streamsGuestTrack = false;

// The file that a path leads to, written one way: "./a.mp3", "././a.mp3" and "a.mp3" in one folder are one file.
std::string fileOf(const std::string& path) {
    std::error_code ignored;
    const auto whole = std::filesystem::absolute(path, ignored);
    return whole.empty() ? path : whole.lexically_normal().string();
}

// Whether an effect or the music is playing and not paused.
bool isSounding() {
    if (g_streamsGuestTrack || (Mix_PlayingMusic() && !Mix_PausedMusic())) return true;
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

// A guest's effect, its headers read and then decoded by its program, and then held by the main thread. Its charge is
// what the guest is charged for it, and lives as long as what it decoded.
struct Audio::GuestEffect {
    ~GuestEffect() {
        if (chunk) Mix_FreeChunk(chunk);
    }

    // Until its samples, or why there are none, have come back.
    bool isOnItsWay = false;
    Mix_Chunk* chunk = nullptr;
    std::shared_ptr<const void> charge = std::make_shared<const char>();
    bool playsOnceDecoded = false;
};

// A guest's track, decoded by a program of its own into a pipe that the mixer's thread reads as it mixes, never
// waiting on it: what has not come yet is silence. A program that ends, or sends nothing for longer than a sound may
// take to decode while the track plays, ends the track, and the main thread is told.
struct Audio::GuestTrack : std::enable_shared_from_this<GuestTrack> {
    ~GuestTrack() {
        firstHeard();
        if (pipe >= 0) close(pipe);
    }
    // What the client holds of it as it streams.
    std::size_t heldBytes() const { return program > 0 ? kTrackPipeBytes + kTrackMixBytes : 0; }

    static void SDLCALL mix(void* self, Uint8* stream, int length) {
        static_cast<GuestTrack*>(self)->mixInto(stream, length);
    }
    void mixInto(Uint8* stream, int length) {
        const auto now = std::chrono::steady_clock::now();
        if (ended) return;
        if (paused) {
            lastHeard = now;
            return;
        }
        const std::size_t wanted = std::min<std::size_t>(static_cast<std::size_t>(length), buffer.size());
        std::size_t have = carried;
        bool closed = false;
        while (have < wanted) {
            const ssize_t got = read(pipe, buffer.data() + have, wanted - have);
            if (got > 0) {
                have += static_cast<std::size_t>(got);
            } else if (got == 0) {
                closed = true;
                break;
            } else if (errno != EINTR) {
                break;
            }
        }
        const std::size_t whole = have - have % frame;
        if (whole > 0) {
            SDL_MixAudioFormat(stream, buffer.data(), format, static_cast<Uint32>(whole), volume);
            if (heard.fetch_add(whole) == 0) firstHeard();
            lastHeard = now;
        }
        std::memmove(buffer.data(), buffer.data() + whole, have - whole);
        carried = have - whole;
        if (closed || now - lastHeard > GuestSoundDecoder::decodeTime()) end(!closed);
    }
    // On any thread: a stepped run need no longer wait for it. The driver waits for such work before the main thread
    // runs again, so the mixer's thread lets go of it itself.
    void firstHeard() { untilHeard.store(nullptr); }
    // On the mixer's thread, once.
    void end(bool starved) {
        ended = true;
        g_streamsGuestTrack = false;
        firstHeard();
        MainQueue::post([audio = this->audio, rest = this->rest, track = weak_from_this(), starved] {
            if (!rest.lock()) return;
            if (const auto ending = track.lock()) audio->endGuestTrack(ending, starved);
        });
    }

    bool isBeingTold = false;
    std::shared_ptr<const void> charge = std::make_shared<const char>();
    std::string path;
    std::string file;
    // What its decoder may take beside what it may hold, of the client's own.
    std::size_t room = 0;
    pid_t program = 0;
    int pipe = -1;
    Uint16 format = 0;
    std::size_t frame = 4;
    std::atomic<int> volume = MIX_MAX_VOLUME;
    std::atomic<bool> paused = false;
    std::atomic<bool> ended = false;
    std::atomic<std::uint64_t> heard = 0;
    // From its start until it is first heard, so that a stepped run waits for its program meanwhile.
    std::atomic<std::shared_ptr<BackgroundWork>> untilHeard;
    // The mixer's alone.
    std::vector<Uint8> buffer = std::vector<Uint8>(kTrackMixBytes);
    std::size_t carried = 0;
    std::chrono::steady_clock::time_point lastHeard = std::chrono::steady_clock::now();
    Audio* audio = nullptr;
    std::weak_ptr<Rest> rest;
};

bool Audio::isMixerResting() const {
    const std::lock_guard lock(m_rest->mutex);
    return m_rest->isResting;
}

// Effects are played again and again, and without a device none is kept loaded, so the disk is asked once for each
// file while the folders searched stay the same. A missing file is still reported on every play. The names that a
// guest plays, by `charge` or while its folders are searched, are its own: few are remembered, only for as long as it
// runs, and one that leads to no sound is the guest's to mend, not a fault of the client's.
const std::string& Audio::findSound(const std::string& file, const GuestCharge& charge) {
    if (auto searched = Files::getSearchPaths(); m_foundIn != searched) {
        m_foundIn = std::move(searched);
        m_paths.clear();
        m_guestPaths.clear();
    }
    if (charge) {
        if (const auto found = m_guestPaths.find(file); found != m_guestPaths.end()) return found->second;
        const auto path = Files::find(file);
        m_unkeptPath = path ? fileOf(*path) : "";
        if (file.size() > kLongestKeptName || m_guestPaths.size() >= kMostKeptNames) return m_unkeptPath;
        return m_guestPaths.emplace(file, m_unkeptPath).first->second;
    }
    auto found = m_paths.find(file);
    if (found == m_paths.end()) {
        const auto path = Files::find(file);
        found = m_paths.emplace(file, path ? fileOf(*path) : "").first;
    }
    if (found->second.empty() && !file.empty()) Faults::report("missing sound " + file);
    return found->second;
}

Audio::Audio() : m_rest(std::make_shared<Rest>()) {}

Audio::~Audio() {
    closeDevice();
}

void Audio::openDevice() {
    if (m_hasDevice) return;
    const Awake awake(*m_rest);
    m_hasDevice = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) == 0;
    if (!m_hasDevice) return log("Audio::openDevice >>> playing without sound: %s", SDL_GetError());
    // The decoders' libraries are made ready here, each kind that the mixer decodes, so that a track decoded on
    // another thread never readies one at the same time as a sound loaded on this one.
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
    m_decoder.reset();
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
    const std::string& path = findSound(file, m_guestCharge);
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
    const std::string& path = findSound(file, m_guestCharge);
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

GuestSoundDecoder* Audio::guestDecoder() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!m_decoder && m_hasDevice && Mix_QuerySpec(&rate, &format, &channels))
        m_decoder = std::make_unique<GuestSoundDecoder>(GuestSoundDecoder::Format{rate, format, channels});
    return m_decoder.get();
}

// A guest's track is streamed by a program of its own: its headers read off this thread, charged what the client
// holds of it as it streams, and then heard as its program decodes it.
void Audio::playGuestMusic(const std::string& path, const std::string& file) {
    if (path.empty() || !m_guestCharge) return;
    auto track = std::make_shared<GuestTrack>();
    track->path = path;
    track->file = file;
    track->audio = this;
    track->rest = m_rest;
    m_guestTrack = track;
    const std::weak_ptr<GuestTrack> waiting = track;
    track->isBeingTold = tellOffThisThread(path, true, [this, waiting, charge = m_guestCharge](const Told& told) {
        if (const auto track = waiting.lock()) openGuestTrack(track, told, charge);
    });
}

void Audio::openGuestTrack(const std::shared_ptr<GuestTrack>& track, const Told& told, const GuestCharge& charge) {
    track->isBeingTold = false;
    if (!track->charge || m_guestTrack != track) return;
    if (told.refusal) {
        m_guestTrack.reset();
        return log("Audio::playMusic >>> not played, %s: %s", told.refusal, track->file.c_str());
    }
    if (!charge(track->charge, kTrackPipeBytes + kTrackMixBytes)) {
        m_guestTrack.reset();
        return;
    }
    track->room = told.room;
    startGuestTrack(*track);
}

void Audio::startGuestTrack(GuestTrack& track) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    const int file = open(track.path.c_str(), O_RDONLY | O_CLOEXEC);
    int pipes[2] = {-1, -1};
    if (!Mix_QuerySpec(&rate, &format, &channels) || file < 0 || pipe2(pipes, O_CLOEXEC) != 0) {
        if (file >= 0) close(file);
        return log("Audio::playMusic >>> not played, its file cannot be read: %s", track.file.c_str());
    }
    fcntl(pipes[0], F_SETPIPE_SZ, static_cast<int>(kTrackPipeBytes));
    fcntl(pipes[0], F_SETFL, O_NONBLOCK);
    track.program = GuestSoundDecoder::start(
        {"", "music", std::to_string(rate), std::to_string(format), std::to_string(channels), m_musicLoops ? "1" : "0",
         std::to_string(kTrackBytes + track.room), std::to_string(kTrackCpuSeconds)},
        file, pipes[1]);
    close(file);
    close(pipes[1]);
    if (track.program <= 0) {
        close(pipes[0]);
        return log("Audio::playMusic >>> not played, its decoder cannot be started: %s", track.file.c_str());
    }
    track.pipe = pipes[0];
    track.format = format;
    track.frame = static_cast<std::size_t>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    track.volume = static_cast<int>(m_musicVolume * MIX_MAX_VOLUME);
    track.paused = m_isMusicPaused;
    track.lastHeard = std::chrono::steady_clock::now();
    if (!m_isMusicPaused) track.untilHeard.store(std::make_shared<BackgroundWork>());
    const Awake awake(*m_rest);
    Mix_HookMusic(&GuestTrack::mix, &track);
    g_streamsGuestTrack = !m_isMusicPaused;
}

void Audio::endGuestTrack(const std::shared_ptr<GuestTrack>& track, bool starved) {
    if (m_guestTrack != track) return;
    if (starved)
        log("Audio::playMusic >>> stopped, its decoder sent nothing for longer than a sound may take: %s",
            track->file.c_str());
    // What the track holds goes; the music, as the client's does when it ends, stays the music until it is stopped.
    unhookGuestTrack(*track, starved);
    track->charge.reset();
}

void Audio::unhookGuestTrack(GuestTrack& track, bool kills) {
    {
        const Awake awake(*m_rest);
        Mix_HookMusic(nullptr, nullptr);
    }
    g_streamsGuestTrack = false;
    track.firstHeard();
    const pid_t program = std::exchange(track.program, 0);
    if (track.pipe >= 0) close(std::exchange(track.pipe, -1));
    if (program <= 0) return;
    if (kills) kill(program, SIGKILL);
    const std::string file = track.file;
    if (GuestSoundDecoder* decoder = guestDecoder()) {
        decoder->reap(program, [file, kills](const std::string& why) {
            if (!kills && why != "ended with status 0")
                log("Audio::playMusic >>> stopped, its decoder %s: %s", why.c_str(), file.c_str());
        });
    } else {
        kill(program, SIGKILL);
        waitpid(program, nullptr, 0);
    }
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
    if (m_music) Mix_PauseMusic();
    if (m_guestTrack) {
        m_guestTrack->paused = m_isMusicPaused;
        m_guestTrack->firstHeard();
        g_streamsGuestTrack = false;
    }
    if (m_playsDecoded) Mix_Pause(kMusicChannel);
}

void Audio::resumeMusic() {
    const Awake awake(*m_rest);
    m_isMusicPaused = false;
    if (m_music) Mix_ResumeMusic();
    if (m_guestTrack) {
        m_guestTrack->paused = false;
        g_streamsGuestTrack = m_guestTrack->program > 0 && !m_guestTrack->ended;
    }
    if (m_playsDecoded) Mix_Resume(kMusicChannel);
}

void Audio::rewindMusic() {
    const Awake awake(*m_rest);
    if (m_music) Mix_RewindMusic();
    // A guest's track starts again from its file, in a program of its own.
    if (m_guestTrack && m_guestTrack->program > 0) {
        const auto track = m_guestTrack;
        unhookGuestTrack(*track, true);
        track->ended = false;
        track->carried = 0;
        track->heard = 0;
        startGuestTrack(*track);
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
    unhookGuestTrack(*track, true);
}

int Audio::playEffect(const std::string& file) {
    const std::string& path = findSound(file, m_guestCharge);
    if (isGuests(path)) return playGuestEffect(file, m_guestCharge);
    if (onEffect) onEffect(file);
    Mix_Chunk* effect = loadEffect(path);
    if (!effect) return kAnyChannel;
    const Awake awake(*m_rest);
    return Mix_PlayChannel(kAnyChannel, effect, 0);
}

void Audio::preload(const std::string& file) {
    if (const std::string& path = findSound(file, m_guestCharge); !isGuests(path)) loadEffect(path);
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
    const std::string& path = findSound(file, charge);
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
    effect->isOnItsWay = tellOffThisThread(path, false, [this, path, file, waiting, charge](const Told& told) {
        if (const auto effect = waiting.lock()) decodeGuestEffect(effect, path, file, told, charge);
    });
}

Audio::Told Audio::tell(const std::string& path, int rate, std::uint16_t format, int channels, bool streams) {
    Told told;
    const auto length = soundLengthOf(path);
    if (streams)
        told.bytes = kTrackBytes;
    else
        told.bytes = length ? length->bytesHeldDecoded(rate, format, channels) : kUntoldSoundBytes;
    // A cheap first check: comments and files that no sound needs are not handed to the decoder at all.
    told.refusal = refusalOfSound(path, length, told.bytes.value_or(0));
    told.room = isTune(path) ? kInstrumentsRoom : 0;
    return told;
}

bool Audio::tellOffThisThread(const std::string& path, bool streams, std::function<void(const Told& told)> whenTold) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    GuestSoundDecoder* decoder = guestDecoder();
    if (!decoder || !Mix_QuerySpec(&rate, &format, &channels)) return false;
    // Its headers may lead through the whole of a long file: they are read on the decoder's thread, in turn with the
    // sounds asked before it. Marked from the moment that it is asked for, so that a stepped run cannot go on before
    // it is read.
    decoder->queue([path, rate, format, channels, streams, rest = std::weak_ptr<Rest>(m_rest),
                    whenTold = std::move(whenTold), work = std::make_shared<BackgroundWork>()] {
        const Told told = tell(path, rate, format, channels, streams);
        MainQueue::post([told, rest, whenTold] {
            if (rest.lock()) whenTold(told);
        });
    });
    return true;
}

namespace {

// An effect's samples on their way to the main thread, freed unless a chunk takes them.
struct SamplesOnTheirWay {
    ~SamplesOnTheirWay() { SDL_free(samples.bytes); }
    Mix_Chunk* intoChunk() {
        auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
        if (!chunk) return nullptr;
        chunk->allocated = 1;
        chunk->abuf = std::exchange(samples.bytes, nullptr);
        chunk->alen = static_cast<Uint32>(samples.size);
        chunk->volume = MIX_MAX_VOLUME;
        return chunk;
    }
    GuestSoundDecoder::Samples samples;
};

}  // namespace

void Audio::decodeGuestEffect(const std::shared_ptr<GuestEffect>& effect, const std::string& path,
                              const std::string& file, const Told& told, const GuestCharge& charge) {
    const auto& bytes = told.bytes;
    effect->isOnItsWay = false;
    if (!effect->charge) return;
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
    GuestSoundDecoder* decoder = guestDecoder();
    if (!decoder || !charge(effect->charge, ceiling)) {
        m_guestEffects.erase(path);
        return;
    }
    const std::size_t room = std::min(told.room, SIZE_MAX - ceiling);
    effect->isOnItsWay = true;
    decoder->queue([this, decoder, path, file, ceiling, room, waiting = std::weak_ptr<GuestEffect>(effect),
                    rest = std::weak_ptr<Rest>(m_rest), charge, work = std::make_shared<BackgroundWork>()] {
        auto held = std::make_shared<SamplesOnTheirWay>();
        held->samples = decoder->decode(path, ceiling + room);
        if (held->samples.bytes && held->samples.size > ceiling) {
            held->samples.why = "it holds more decoded than the " + std::to_string(ceiling) + " bytes it may";
            SDL_free(std::exchange(held->samples.bytes, nullptr));
        }
        MainQueue::post([this, held, waiting, rest, charge, file] {
            if (!rest.lock()) return;
            const auto effect = waiting.lock();
            if (!effect || !effect->charge) return;
            effect->isOnItsWay = false;
            const bool plays = std::exchange(effect->playsOnceDecoded, false);
            if (!held->samples.bytes) {
                log("Audio::playGuestEffect >>> not played, %s: %s", held->samples.why.c_str(), file.c_str());
                // One that does not decode holds nothing.
                charge(effect->charge, 0);
                return;
            }
            effect->chunk = held->intoChunk();
            // What it holds decoded may differ from what its headers told.
            if (!charge(effect->charge, effect->chunk ? heldBytes(*effect->chunk) : 0) || !effect->chunk) return;
            if (plays) {
                const Awake awake(*m_rest);
                Mix_PlayChannel(kAnyChannel, effect->chunk, 0);
            }
        });
    });
}

int Audio::playGuest(GuestEffect& effect) {
    if (effect.isOnItsWay) {
        effect.playsOnceDecoded = true;
        return kAnyChannel;
    }
    if (!effect.chunk || !effect.charge) return kAnyChannel;
    const Awake awake(*m_rest);
    return Mix_PlayChannel(kAnyChannel, effect.chunk, 0);
}

void Audio::setGuestFolders(std::vector<std::string> folders, GuestCharge charge) {
    m_guestFolders.clear();
    m_guestPaths.clear();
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
    m_guestPaths.clear();
    const Awake awake(*m_rest);
    // The guest's track stops with it, streamed or on its way.
    if (m_guestTrack) stopMusic();
    for (auto& [path, effect] : m_guestEffects) effect->charge.reset();
    // Freeing a track halts the channels that play it.
    m_guestEffects.clear();
    // What is queued for it goes, and its program ends; what is on its way is let go of as it comes.
    if (m_decoder) m_decoder->endGuest();
}

std::size_t Audio::guestEffectBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, effect] : m_guestEffects) bytes += effect->chunk ? heldBytes(*effect->chunk) : 0;
    if (m_guestTrack) bytes += m_guestTrack->heldBytes();
    return bytes;
}

std::uint64_t Audio::guestTrackHeard() const {
    return m_guestTrack ? m_guestTrack->heard.load() : 0;
}

bool Audio::holdsGuestEffects() const {
    return !m_guestEffects.empty() || m_guestTrack || (m_decoder && m_decoder->pending() > 0);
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
    if (m_guestTrack) m_guestTrack->volume = level;
}

void Audio::setEffectsVolume(float volume) {
    const Awake awake(*m_rest);
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (!m_hasDevice) return;
    const int level = static_cast<int>(m_effectsVolume * MIX_MAX_VOLUME);
    for (int channel = kFirstEffectChannel; channel < kChannels; ++channel) Mix_Volume(channel, level);
}

}  // namespace engine
