/*
 * Builds node animations from closures in two stages. Starting an action reads what it needs from
 * the node and returns a Seek, which is then called with the elapsed time. Simple actions go
 * through gradual, which turns time into a fraction of the way; sequence, repeat and forever share
 * inTurn, while spawn drives its parts side by side. Progress lives in the Seek, so an action can
 * be started again, but times given to one Seek should go forward. The node is held by reference
 * and must outlive the Seek.
 */
#include "Engine/Scene/Action.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Engine/Scene/Sprite.h"

namespace engine {

Action Action::eased(Ease ease) const {
    return {duration, [inner = *this, ease = std::move(ease)](Node& node) -> Seek {
                return [seek = inner.start(node), ease, whole = inner.duration](float time) {
                    // From the end on, the inner action gets its exact duration whatever the ease
                    // returns there, which also avoids dividing by a zero duration. With a
                    // duration of 2, an ease giving 0.25 at time 1 seeks to 0.5.
                    seek(time >= whole ? whole : ease(std::max(0.0f, time) / whole) * whole);
                };
            }};
}

namespace act {
namespace {

using Seek = Action::Seek;

constexpr float kTolerance = 1e-4f;
constexpr float kEndless = std::numeric_limits<float>::infinity();

// An action whose `begin` looks at the node and gives what to do at each fraction of the way.
Action gradual(float duration, auto begin) {
    duration = std::max(0.0f, duration);
    return {duration, [duration, begin](Node& node) -> Seek {
                // A zero duration goes straight to fraction 1. Fractions are not clamped, so an
                // ease that overshoots reaches the step as a value outside 0 to 1.
                return [duration, step = begin(node)](float time) mutable { step(duration > 0 ? time / duration : 1); };
            }};
}

Action instant(auto change) {
    return gradual(0, [change](Node& node) { return [change, &node](float) { change(node); }; });
}

// Moves along `pathFrom(start)`, keeping whatever else has moved the node since the last frame.
Action travel(float duration, auto pathFrom) {
    return gradual(duration, [pathFrom](Node& node) {
        return
            [&node, path = pathFrom(node.getPosition()), last = node.getPosition(), drift = Vec2{}](float t) mutable {
                // Any difference from the position set last time came from elsewhere. If the node
                // was left at (10, 0) and is now at (10, 5), drift grows by (0, 5) and shifts the
                // rest of the path.
                drift += node.getPosition() - last;
                node.setPosition(last = path(t) + drift);
            };
    });
}

Vec2 between(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

int between(int from, int to, float t) {
    // The clamp keeps overshooting fractions within a byte: from 0 to 255 at 1.1 would otherwise
    // give about 280.
    return std::clamp<int>(std::lround(from + (to - from) * t), 0, 255);
}

// Runs `count` steps one after the other, each to its very end before the next begins.
Seek inTurn(Node& node, double count, float whole, std::function<const Action&(std::size_t)> stepAt) {
    // Steps start lazily, so a step reads the node as its predecessor left it. The count is a
    // double so that it can be infinite.
    return [=, &node, index = std::size_t{0}, beganAt = 0.0, seek = Seek{}](float time) mutable {
        while (index < count) {
            const Action& step = stepAt(index);
            if (!seek) seek = step.start(node);
            // A step within the tolerance of its end counts as finished, which absorbs rounding in
            // the summed durations. Once the whole time is reached, the remaining steps are run to
            // their ends regardless.
            if (time < whole && time + kTolerance < beganAt + step.duration) return seek(std::max(0.0, time - beganAt));
            ++index;
            // Adds the nominal duration, not the current time, so a late frame causes no lag: with
            // steps of 0.1, a first call at 0.25 finishes two and enters the third at about 0.05.
            beganAt += step.duration;
            // Emptying the slot makes the next pass of the loop start the following step.
            std::exchange(seek, nullptr)(step.duration);
            // Endless steps without duration would never leave the loop, so they run once per
            // call.
            if (count == kEndless && step.duration == 0) return;
        }
    };
}

}  // namespace

Action moveTo(float duration, Vec2 position) {
    return travel(duration, [=](Vec2 from) { return [=](float t) { return between(from, position, t); }; });
}

Action moveBy(float duration, Vec2 offset) {
    return travel(duration, [=](Vec2 from) { return [=](float t) { return from + offset * t; }; });
}

Action bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return travel(duration, [=](Vec2 from) {
        return [=](float t) {
            const float u = 1 - t;
            return from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
        };
    });
}

Action scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(float duration, float scaleX, float scaleY) {
    return gradual(duration, [=](Node& node) {
        return [=, &node, x = node.getScaleX(), y = node.getScaleY()](float t) {
            node.setScale(std::lerp(x, scaleX, t), std::lerp(y, scaleY, t));
        };
    });
}

Action scaleBy(float duration, float factor) {
    return {duration, [=](Node& node) {
                // The target is worked out at the start, so repeating a factor of 2 twice takes a
                // scale of 1 to 4.
                return scaleTo(duration, node.getScaleX() * factor, node.getScaleY() * factor).start(node);
            }};
}

Action rotateTo(float duration, float degrees) {
    return {duration, [=](Node& node) {
                // The remainder lies between -180 and 180, giving the shorter way round: from 350
                // to 10 degrees turns by 20 and ends at 370.
                return rotateBy(duration, std::remainder(degrees - node.getRotation(), 360.0f)).start(node);
            }};
}

Action rotateBy(float duration, float degrees) {
    return gradual(duration, [=](Node& node) {
        return [=, &node, from = node.getRotation()](float t) { node.setRotation(from + degrees * t); };
    });
}

Action fadeTo(float duration, int opacity) {
    return gradual(duration, [=](Node& node) {
        return [=, &node, from = node.getOpacity()](float t) { node.setOpacity(between(from, opacity, t)); };
    });
}

Action fadeIn(float duration) {
    return fadeTo(duration, 255);
}

Action fadeOut(float duration) {
    return fadeTo(duration, 0);
}

Action tintTo(float duration, Color color) {
    return gradual(duration, [=](Node& node) {
        return [=, &node, from = node.getColor()](float t) {
            const auto mix = [t](int a, int b) { return static_cast<std::uint8_t>(between(a, b, t)); };
            node.setColor({mix(from.r, color.r), mix(from.g, color.g), mix(from.b, color.b)});
        };
    });
}

Action blink(float duration, int times) {
    return gradual(duration, [=](Node& node) {
        return [=, &node, wasVisible = node.isVisible()](float t) {
            // The first half of a blink is hidden: with two blinks, 0.1 gives 0.2 and hides, 0.3
            // gives 0.6 and shows. The end restores the visibility found at the start.
            node.setVisible(t >= 1 ? wasVisible : std::fmod(t * times, 1.0f) > 0.5f);
        };
    });
}

Action progressFromTo(float duration, float fromPercent, float toPercent) {
    return gradual(duration, [=](Node& node) {
        return [=, progress = dynamic_cast<RadialProgress*>(&node)](float t) {
            // On a node of another type nothing changes, yet the action still takes its full
            // duration.
            if (progress) progress->setPercent(std::lerp(fromPercent, toPercent, t));
        };
    });
}

Action animate(std::vector<SpriteFrame> frames, float frameDuration, bool restoresFrame) {
    const int count = static_cast<int>(frames.size());
    return gradual(count * frameDuration, [=](Node& node) {
        auto* shown = dynamic_cast<Sprite*>(&node);
        return [=, before = shown ? shown->getFrame() : SpriteFrame{}](float t) {
            if (!shown || count == 0) return;
            // With four frames, 0.6 gives index 2; at 1 the index would be 4, so the clamp holds
            // it at the last frame.
            shown->setFrame(t >= 1 && restoresFrame ? before : frames[std::clamp<int>(t * count, 0, count - 1)]);
        };
    });
}

Action tween(float duration, std::function<void(float)> step) {
    return gradual(duration, [step = std::move(step)](Node&) { return step; });
}

Action delay(float duration) {
    return tween(duration, [](float) {});
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
    // Steps without a start are dropped before the sum, so they add no duration.
    std::erase_if(steps, [](const Action& step) { return !step.start; });
    float whole = 0;
    for (const auto& step : steps) whole += step.duration;
    // Seeks share one list, which stays alive for the references that inTurn takes from it.
    return {whole, [whole, shared = std::make_shared<const std::vector<Action>>(std::move(steps))](Node& node) {
                return inTurn(node, shared->size(), whole,
                              [shared](std::size_t i) -> const Action& { return (*shared)[i]; });
            }};
}

Action spawn(std::vector<Action> together) {
    std::erase_if(together, [](const Action& part) { return !part.start; });
    float whole = 0;
    for (const auto& part : together) whole = std::max(whole, part.duration);
    return {whole, [whole, together = std::move(together)](Node& node) -> Seek {
                std::vector<std::pair<float, Seek>> parts;
                // Parts are started together, before any of them is advanced by the returned Seek.
                for (const auto& part : together) parts.emplace_back(part.duration, part.start(node));
                return [whole, parts](float time) mutable {
                    for (auto& [duration, seek] : parts) {
                        // The longest parts follow an ease even past their end; the others end once.
                        const bool ends = duration < whole && time + kTolerance >= duration;
                        // With durations 1 and 3, a call at 1.2 gives the short part its exact
                        // end, 1, and drops it, while the long one gets 1.2.
                        if (seek) ends ? std::exchange(seek, nullptr)(duration) : seek(time);
                    }
                };
            }};
}

Action repeat(Action action, int times) {
    // A negative count becomes zero, leaving an empty sequence of no duration.
    return sequence(std::vector(std::max(0, times), action));
}

Action forever(Action action) {
    // The same action is started afresh for each round, so relative moves add up from round to
    // round.
    return {kEndless, [action = std::move(action)](Node& node) {
                return inTurn(node, kEndless, kEndless, [action](std::size_t) -> const Action& { return action; });
            }};
}

}  // namespace act
}  // namespace engine
