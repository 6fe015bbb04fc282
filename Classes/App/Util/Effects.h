#pragma once

#include "Engine/Scene/Node.h"

// Grays a node out with everything below it. A null node is ignored.
struct ColorUtil {
    static void gray(engine::Node* node);
    static void clear(engine::Node* node);
};

// The entrances and exits that the screens share. A null node is ignored.
struct EffectUtil {
    using Callback = std::function<void()>;

    // Rises by `distance` into its place while it fades in.
    static void doFadeInAndMoveAction(engine::Node* node, float duration, int opacity, float distance,
                                      Callback done = {});
    static void doFadeInAndScaleTo(engine::Node* node, float duration, int opacity, float fromScale, float toScale);
    static void doFadeOutAction(engine::Node* node, float duration, int opacity, Callback done = {});
    static engine::Action getCurveAction(float duration, engine::Vec2 from, engine::Vec2 to, float height);
    static void setEnableRecursiveCascading(engine::Node* node, bool enable);
};
