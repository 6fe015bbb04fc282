#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Graphics/Image.h"

namespace engine {

class Node;

// Bends time: from the fraction of the duration that has passed to the fraction of the way.
using Ease = std::function<float(float)>;

// A change of a node over time. An action is a plain value: copy it, combine it, run it on any number of nodes.
//
//     node->run(act::sequence(act::moveTo(0.3, home).eased(ease::backOut), act::call([this] { onLanded(); })));
struct Action {
    // Puts a run at so many seconds from its start. The last call passes exactly the duration.
    using Seek = std::function<void(float time)>;

    Action eased(Ease ease) const;

    float duration = 0;
    std::function<Seek(Node&)> start;
};

namespace ease {
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backIn(float t);
float backOut(float t);
float quadraticIn(float t);
float quadraticOut(float t);
float quinticIn(float t);
float quinticOut(float t);
float exponentialOut(float t);
Ease in(float rate);
Ease out(float rate);
Ease inOut(float rate);
}  // namespace ease

namespace act {

// Moves add up with whatever else moves the node meanwhile.
Action moveTo(float duration, Vec2 position);
Action moveBy(float duration, Vec2 offset);
// All three points are in the parent's space.
Action bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float scaleX, float scaleY);
Action scaleBy(float duration, float factor);
// Takes the shorter way round.
Action rotateTo(float duration, float degrees);
Action rotateBy(float duration, float degrees);
Action fadeTo(float duration, int opacity);
Action fadeIn(float duration);
Action fadeOut(float duration);
Action tintTo(float duration, Color color);
Action blink(float duration, int times);
// For a RadialProgress.
Action progressFromTo(float duration, float fromPercent, float toPercent);
// For a Sprite.
Action animate(std::vector<SpriteFrame> frames, float frameDuration, bool restoresFrame = false);
// Calls `step` on every frame with the fraction done.
Action tween(float duration, std::function<void(float fraction)> step);

Action delay(float duration);
Action show();
Action hide();
Action place(Vec2 position);
Action call(std::function<void()> callback);
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action spawn(std::vector<Action> together);
Action repeat(Action action, int times);
// May be run by itself or as the last step of a sequence.
Action forever(Action action);

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}
template <class... More>
Action spawn(Action first, More... more) {
    return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}

}  // namespace act

// Moves every running action on. The frame loop calls it.
void runActions(float elapsed);

}  // namespace engine
