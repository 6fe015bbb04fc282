/*
 * Grays nodes and runs the shared fades, moves and scalings on them; an entrance first puts the
 * node into its starting state and then runs the actions that bring it to its final one.
 */
#include "App/Util/Effects.h"

using namespace engine;

void ColorUtil::gray(Node* node) {
    if (node) node->setGray(true);
}

void ColorUtil::clear(Node* node) {
    if (!node) return;
    node->setGray(false);
    // Children are cleared one by one, so a descendant that was grayed on its own is reset too.
    for (const auto& child : node->getChildren()) clear(child);
}

void EffectUtil::doFadeInAndMoveAction(Node* node, float duration, int opacity, float distance, Callback done) {
    if (!node) return;
    // The position at the call is the resting place: with y 100 and a distance of 30 the node
    // starts at 70 and rises to 100.
    node->place({.at = node->getPosition() - Vec2{0, distance}, .opacity = 0, .visible = true});
    node->run(act::sequence(act::spawn(act::moveBy(duration, {0, distance}), act::fadeTo(duration, opacity)),
                            act::call(std::move(done))));
}

void EffectUtil::doFadeInAndScaleTo(Node* node, float duration, int opacity, float fromScale, float toScale) {
    if (!node) return;
    node->place({.scale = fromScale, .opacity = 0, .visible = true});
    node->run(act::spawn(act::fadeTo(duration, opacity).eased(ease::sineIn),
                         act::scaleTo(duration, toScale).eased(ease::backOut)));
}

void EffectUtil::doFadeOutAction(Node* node, float duration, int opacity, Callback done) {
    if (node) node->run(act::sequence(act::fadeTo(duration, opacity), act::call(std::move(done))));
}

Action EffectUtil::getCurveAction(float duration, Vec2 from, Vec2 to, float height) {
    // From (0, 0) to (100, 0) with height 50, the control points are (25, 50) and (50, 50).
    const auto raised = [&](float share) { return from + Vec2{(to.x - from.x) * share, height}; };
    return act::bezierTo(duration, raised(0.25f), raised(0.5f), to).eased(ease::inOut(0.5f));
}

void EffectUtil::setEnableRecursiveCascading(Node* node, bool enable) {
    if (!node) return;
    node->setCascade(enable);
    for (const auto& child : node->getChildren()) setEnableRecursiveCascading(child, enable);
}
