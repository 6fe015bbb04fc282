#pragma once

#include <map>

#include "Engine/Core/Singleton.h"
#include "Engine/Scene/Node.h"

namespace engine {

struct ArmatureData;

// The keyframe animations that have been loaded, by their inner names.
class ArmatureLibrary : public Singleton<ArmatureLibrary> {
public:
    // Loads `path`.png, `path`.plist and `path`.xml.
    bool load(const std::string& path);
    // `onProgress` runs once per call, on failure too, with the share of all loads that is done; the last gets 1.
    void loadAsync(const std::string& path, std::function<void(float progress)> onProgress);

    std::shared_ptr<const ArmatureData> find(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<const ArmatureData>> m_animations;
    int m_loadsStarted = 0;
    int m_loadsDone = 0;
};

// Plays the movements of a loaded animation, centred in its content size. An unknown name is a fault; it shows nothing
// and its movements end at once.
class Armature : public Node {
public:
    explicit Armature(const std::string& name);

    // Without `loops` the movement's own setting holds.
    void play(int movement = 0, std::optional<bool> loops = {});
    void play(const std::string& movement, std::optional<bool> loops = {});
    void stop();
    void setSpeed(float speed) { m_speed = speed; }

    // Runs when a movement that does not loop has ended.
    std::function<void()> onComplete;

    std::string getCaption() const override { return m_animationName; }

protected:
    void draw(Canvas& canvas, const Paint& paint) const override;

private:
    void advance(float elapsed);

    std::string m_animationName;
    std::shared_ptr<const ArmatureData> m_data;
    int m_movement = 0;
    bool m_loops = false;
    float m_time = 0;
    float m_speed = 1;
};

}  // namespace engine
