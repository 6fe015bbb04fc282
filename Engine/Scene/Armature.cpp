/*
 * Reads keyframe animations from description files and draws them as posed picture frames. Loading
 * turns each animation into movements made of tracks of poses and files it in the library by name.
 * An armature looks its name up once, in its constructor, so the animation must be loaded before
 * that. Playing picks a movement and resets the time; advancing moves the time on, and drawing
 * works out the pose of each track at that time.
 */
#include "Engine/Scene/Armature.h"

#include <algorithm>

#include "Engine/Core/Faults.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/ImageCache.h"
#include "Engine/Graphics/Recipe.h"

namespace engine {

struct ArmatureData {
    struct Pose {
        float time = 0, x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
        std::string frame;
    };
    using Track = std::vector<Pose>;
    struct Movement {
        std::string name;
        float duration;
        bool loops;
        std::vector<Track> tracks;
    };

    Size size;
    std::vector<Movement> movements;
};

namespace {

using namespace recipe;
using Pose = ArmatureData::Pose;

// Serves both reading and blending, so a number added here is read from the keys and interpolated
// as well. The frame is a name and cannot be blended.
constexpr std::pair<const char*, float Pose::*> kPoseNumbers[] = {
    {"t", &Pose::time},    {"x", &Pose::x},          {"y", &Pose::y},         {"sx", &Pose::scaleX},
    {"sy", &Pose::scaleY}, {"rot", &Pose::rotation}, {"alpha", &Pose::alpha},
};

// What a key leaves out stays as the key before had it.
ArmatureData::Track readTrack(const Json& track) {
    ArmatureData::Track poses;
    Pose pose;
    for (const auto& key : elements(member(track, "keys"))) {
        for (const auto& [name, field] : kPoseNumbers) pose.*field = number(member(key, name), pose.*field);
        if (member(key, "frame").IsString()) pose.frame = text(member(key, "frame"));
        poses.push_back(pose);
    }
    return poses;
}

ArmatureData readAnimation(const Json& animation) {
    const Vec2 size = pair(member(animation, "size"));
    ArmatureData data{{size.x, size.y}};
    for (const auto& movement : elements(member(animation, "movements"))) {
        data.movements.push_back(
            {text(member(movement, "name")), number(member(movement, "duration")), member(movement, "loop").IsTrue()});
        for (const auto& track : elements(member(movement, "tracks")))
            data.movements.back().tracks.push_back(readTrack(track));
    }
    return data;
}

// Blends the two keys around the time; before the first key and after the last, that key's pose
// holds. The search needs the keys in order of time. With x going from 0 at time 0 to 10 at time
// 0.5, time 0.2 gives t = 0.4 and x = 4, while the frame stays the earlier key's.
Pose poseAt(const ArmatureData::Track& track, float time) {
    const auto next = std::ranges::upper_bound(track, time, {}, &Pose::time);
    if (next == track.begin()) return track.empty() ? Pose{} : track.front();
    Pose pose = *(next - 1);
    if (next == track.end()) return pose;
    // The next key is later than the time and this one is not, so the divisor is above zero. Must
    // come before the loop, which overwrites pose.time too.
    const float t = (time - pose.time) / (next->time - pose.time);
    for (const auto& [name, field] : kPoseNumbers) pose.*field = std::lerp(pose.*field, (*next).*field, t);
    return pose;
}

}  // namespace

bool ArmatureLibrary::load(const std::string& path) {
    const auto description = read(path + ".xml");
    if (!description.IsObject() || !ImageCache::getInstance()->addSheet(path + ".plist")) {
        Faults::report("missing animation " + path);
        return false;
    }
    for (const auto& [name, animation] : members(member(description, "animations"))) {
        // A later load of the same name replaces the entry; armatures already made keep the data
        // they hold.
        m_animations[text(name)] = std::make_shared<ArmatureData>(readAnimation(animation));
    }
    return true;
}

void ArmatureLibrary::loadAsync(const std::string& path, std::function<void(float)> onProgress) {
    ++m_loadsStarted;
    ImageCache::getInstance()->loadAsync(
        path + ".png", [this, path, onProgress = std::move(onProgress)](const ImagePtr&) {
            load(path);
            const float progress = static_cast<float>(++m_loadsDone) / static_cast<float>(m_loadsStarted);
            // Reset before the callback, so that loads it starts count from zero again. Three
            // loads begun together report 1/3, 2/3 and 1.
            if (m_loadsDone == m_loadsStarted) m_loadsDone = m_loadsStarted = 0;
            if (onProgress) onProgress(progress);
        });
}

std::shared_ptr<const ArmatureData> ArmatureLibrary::find(const std::string& name) const {
    const auto found = m_animations.find(name);
    return found == m_animations.end() ? nullptr : found->second;
}

Armature::Armature(const std::string& name)
    : m_animationName(name), m_data(ArmatureLibrary::getInstance()->find(name)) {
    if (!m_data) {
        Faults::report("unknown animation " + name);
        m_data = std::make_shared<ArmatureData>();
    }
    setSize(m_data->size);
    setAnchor(Anchor::Center);
}

void Armature::play(int movement, std::optional<bool> loops) {
    const bool exists = movement >= 0 && movement < std::ssize(m_data->movements);
    // One past the last index stands for no movement: nothing is drawn, and the first advance
    // finds a duration of 0 and ends it.
    m_movement = exists ? movement : static_cast<int>(m_data->movements.size());
    // The check must come first, since value_or has its argument looked up even when loops is
    // given.
    m_loops = exists && loops.value_or(m_data->movements[movement].loops);
    m_time = 0;
    tick(&Armature::advance, 0);
    invalidate();
}

void Armature::play(const std::string& movement, std::optional<bool> loops) {
    const auto found = std::ranges::find(m_data->movements, movement, &ArmatureData::Movement::name);
    if (found == m_data->movements.end())
        Faults::report("animation " + m_animationName + " has no movement " + movement);
    play(static_cast<int>(found - m_data->movements.begin()), loops);
}

void Armature::stop() {
    unTick(&Armature::advance);
}

void Armature::advance(float elapsed) {
    const float duration = m_movement < std::ssize(m_data->movements) ? m_data->movements[m_movement].duration : 0;
    m_time += elapsed * m_speed;
    invalidate();
    if (m_time < duration) return;
    if (m_loops && duration > 0) {
        // Keeps the excess, so that loops stay in time: 2.3 seconds into a movement of 1 goes on
        // from 0.3.
        m_time = std::fmod(m_time, duration);
        return;
    }
    m_time = duration;
    stop();
    // Runs after stop, which would otherwise undo a play begun by the callback. The copy lets the
    // callback replace onComplete while it runs.
    if (const auto callback = onComplete) callback();
}

void Armature::draw(Canvas& canvas, const Paint& paint) const {
    if (m_movement >= std::ssize(m_data->movements)) return;
    for (const auto& track : m_data->movements[m_movement].tracks) {
        const Pose pose = poseAt(track, m_time);
        const SpriteFrame frame = ImageCache::getInstance()->findFrame(pose.frame);
        Paint posed = paint;
        // Read from the right: the frame, centred on the origin, is scaled, turned, moved off the
        // node's middle and then placed as the node is.
        posed.transform = paint.transform * Transform::translation(getCenter() + Vec2{pose.x, pose.y}) *
                          Transform::rotation(pose.rotation) * Transform::scaling(pose.scaleX, pose.scaleY);
        posed.color.a = static_cast<std::uint8_t>(paint.color.a * std::clamp(pose.alpha, 0.0f, 1.0f));
        canvas.drawFrame(frame, {-frame.size().center(), frame.size()}, posed);
    }
}

}  // namespace engine
