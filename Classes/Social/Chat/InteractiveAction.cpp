/*
 * Animates props thrown from one seat to another. InteractiveAction starts one CIExpression at
 * once and another every 0.2 seconds until the count is used up, then waits and removes itself.
 * Each CIExpression runs its own sequence of wind-up, flight and stay, with times, clips and sound
 * taken from its row in kFlights. The flights overlap, and each removes itself when its stay ends.
 */
#include "Social/Chat/InteractiveAction.h"

#include <array>

#include "App/Config/ChatTables.h"
#include "App/Util/MusicUtil.h"
#include "Engine/Scene/Armature.h"

namespace {

constexpr float kRepeatSeconds = 0.2f;
// Counted from the start of the last flight, so it must outlast the longest one: the kiss takes
// 1.2 + 1 + 1.75 = 3.95 seconds.
constexpr float kClearSeconds = 4;
constexpr float kFrameRate = 60;

struct Clip {
    const char* animation;
    float framesPerSecond;
    const char* movement = nullptr;  // Played once; without one, the first movement plays as the asset has it.
};

enum class Moment { Throw, TakeOff, Landing };

struct Flight {
    Clip thrown;
    Clip landed;
    float windUp;
    float flightTime;
    float stay;
    const char* sound;
    Moment soundAt;
    const char* missile = nullptr;  // A picture that spins along the path in place of the thrown animation.
    bool staysWhereLanded = false;
};

// By expression id: the kiss, the brick, the rose and the bomb.
constexpr std::array<Flight, 4> kFlights{{
    {{"feiwen_shang", 15}, {"feiwen_xia", 30}, 1.2f, 1, 1.75f, "music/interactprop/sfx_kiss.mp3", Moment::Throw},
    {{"rengzhuantou_shang", 30},
     {"rengzhuantou_xia", 30},
     0.5f,
     1,
     2.4f,
     "music/interactprop/sfx_brick.mp3",
     Moment::TakeOff,
     "icon/icon_brick.png"},
    {{"flash- 7", 10, "flower1"},
     {"flash- 7", 30, "flower2"},
     0.4f,
     0.4f,
     2.72f,
     "music/interactprop/sfx_rose.mp3",
     Moment::Landing},
    {{"zhadan/zhadanzong", 30, "bomb1"},
     {"zhadan/zhadanzong", 30, "bomb2"},
     0.4f,
     0.45f,
     2.3f,
     "music/interactprop/sfx_bomb.mp3",
     Moment::Landing,
     nullptr,
     true},
}};

Action moveWithParabola(float seconds, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    // From (100, 100) to (500, 300) the bend lies at (220, 400). Between seats straight above each
    // other there is no lift, and the prop moves in a straight line.
    const float lift = way.x == 0 ? 0 : 200;
    return act::bezierTo(seconds, from, from + Vec2{0.3f * way.x, 0.5f * way.y + lift}, to);
}

// One prop on its way from seat to seat.
class CIExpression : public Node {
public:
    CIExpression(const Flight& flight, Vec2 from, Vec2 to) : m_flight(flight), m_from(from), m_to(to) {
        m_flying = play(flight.thrown, from);
        soundAt(Moment::Throw);
        run(act::sequence(act::delay(flight.windUp), act::call([this] { takeOff(); }), act::delay(flight.flightTime),
                          act::call([this] { land(); }), act::delay(flight.stay), act::removeSelf()));
    }

private:
    void takeOff() {
        soundAt(Moment::TakeOff);
        if (m_flight.missile) {
            // The thrown animation is only hidden; the picture takes its place in m_flying and
            // makes three turns on the way.
            m_flying->setVisible(false);
            m_flying = add(sprite(m_flight.missile), {.at = m_from, .scale = 0.8f * WindowUtil::scaleFit});
            m_flying->run(act::rotateBy(m_flight.flightTime, 1080));
        }
        m_flying->run(moveWithParabola(m_flight.flightTime, m_from, m_to));
    }

    void land() {
        soundAt(Moment::Landing);
        m_flying->setVisible(m_flight.staysWhereLanded);
        play(m_flight.landed, m_to);
    }

    Node* play(const Clip& clip, Vec2 at) {
        auto* animation = add(make<engine::Armature>(clip.animation), {.at = at, .scale = WindowUtil::scaleFit});
        // A clip at 15 frames per second gets the speed 15 / 60 = 0.25.
        animation->setSpeed(clip.framesPerSecond / kFrameRate);
        if (clip.movement) {
            animation->play(clip.movement, false);
        } else {
            animation->play();
        }
        return animation;
    }

    void soundAt(Moment moment) const {
        if (moment == m_flight.soundAt) util::MusicUtil::PlayEffectMusic(m_flight.sound);
    }

    // A reference is enough, as kFlights lasts as long as the program.
    const Flight& m_flight;
    Vec2 m_from;
    Vec2 m_to;
    Node* m_flying;
};

}  // namespace

void InteractiveAction::runExpAction(Vec2 from, Vec2 to, int expressionId, int count) {
    if (!config::isValidInteractExp(expressionId)) return removeFromParent();
    m_from = from;
    m_to = to;
    m_expressionId = expressionId;
    m_flightsLeft = count;
    // The timer must be set first, because with a count of 1 the call below already cancels it.
    tick(&InteractiveAction::runActionOneTime, kRepeatSeconds);
    runActionOneTime();
}

void InteractiveAction::runActionOneTime() {
    add(make<CIExpression>(kFlights.at(m_expressionId - config::kFirstInteractExp), m_from, m_to));
    // A count of 3 gives flights at about 0, 0.2 and 0.4 seconds; zero or less still gives one.
    if (m_flightsLeft-- > 1) return;
    unTick(&InteractiveAction::runActionOneTime);
    run(act::sequence(act::delay(kClearSeconds), act::removeSelf()));
}
