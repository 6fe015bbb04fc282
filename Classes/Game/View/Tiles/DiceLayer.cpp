/*
 * Rolls two dice through timed actions and reports the end with an event. Both play methods go
 * through roll, which stores the values and starts a sequence on each die; diceFinish closes the
 * roll, called by the right die's sequence or directly. The tumbling frames are shared by both
 * dice.
 */
#include "Game/View/Tiles/DiceLayer.h"

#include "App/Util/MusicUtil.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/ImageCache.h"
#include "Game/View/Screen.h"
#include "Shared/Events/TableEvents.h"

namespace {

constexpr std::array kFaces{"action/dice/dice_1.png", "action/dice/dice_2.png", "action/dice/dice_3.png",
                            "action/dice/dice_4.png", "action/dice/dice_5.png", "action/dice/dice_6.png"};
constexpr int kSides = kFaces.size();
constexpr int kTumbleFrames = 9;

}  // namespace

DiceLayer::DiceLayer() {
    const Vec2 apart{50 * WindowUtil::scaleX, 0};
    // These faces, 2 and 6, are pictures only; the stored values stay 0 until a roll.
    m_dice[0].view = add(sprite(kFaces[1]), {.at = getCenter() - apart, .scale = WindowUtil::scaleFit});
    m_dice[1].view = add(sprite(kFaces[5]), {.at = getCenter() + apart, .scale = WindowUtil::scaleFit});
}

void DiceLayer::onEnter() {
    tickOnce(&DiceLayer::readTumbleFrames, screen::kQuietAfterOpening);
}

void DiceLayer::playAnimation(int first, int second) {
    // Lowered before the event, so that a listener asking getDiceFinish already finds a roll under
    // way.
    m_isFinished = false;
    dispatchEvent(NTF_SHOW_TILET);
    roll(first, second);
}

void DiceLayer::playKongYaoAnimation(int first, int second) {
    roll(first, second);
}

void DiceLayer::roll(int first, int second) {
    auto& [left, right] = m_dice;
    left.value = first;
    right.value = second;
    showDice();

    // A sequence left from an earlier roll would otherwise reach its diceFinish and hide the dice
    // in the middle of this one.
    for (const Die& die : m_dice) die.view->stopAllActions();
    const Action showValues = act::call([this] { showDiceValue(); });
    left.view->run(act::sequence(act::delay(1), tumble(), showValues));
    // Only this die carries the sound and the end, so each happens once. The end comes after 1 s
    // of waiting, 2 × 9 frames at 1/30 s = 0.6 s of tumbling and 1 s of values, 2.6 s in all.
    right.view->run(act::sequence(act::delay(1), act::call([this] { playSound(); }), tumble(), showValues,
                                  act::delay(1), act::call([this] { diceFinish(true); })));
}

// The tumbling frames are read from their sheet while the table waits for its first hand, or at the first roll if that
// comes sooner, and kept for the later rolls at this table.
void DiceLayer::readTumbleFrames() {
    if (!m_tumbleFrames.empty()) return;
    engine::ImageCache::getInstance()->addSheet("action/dice/action_dice.plist");
    for (int i = 0; i < kTumbleFrames; ++i) {
        m_tumbleFrames.push_back(util::GetFrameFromPlist(engine::format("sice%d.png", i)));
    }
}

Action DiceLayer::tumble() {
    readTumbleFrames();
    return act::repeat(act::animate(m_tumbleFrames, 1 / 30.0f), 2);
}

void DiceLayer::diceFinish(bool notify) {
    for (const Die& die : m_dice) die.view->stopAllActions();
    stopAllActions();
    // Sent before the values are replaced: a listener run during the dispatch can still read the
    // rolled total, while later getDiceTotalValue gives a random one from 2 to 12.
    if (notify) dispatchEvent(NTF_DICE_END);

    hideDice();
    for (Die& die : m_dice) die.value = engine::Random::between(1, kSides);
    m_isFinished = true;
}

void DiceLayer::showDiceValue() {
    for (const Die& die : m_dice) {
        // Faces count from 0 and values from 1, so a 5 takes kFaces[4].
        if (die.value >= 1 && die.value <= kSides) die.view->setImage(kFaces[die.value - 1]);
    }
}

void DiceLayer::playSound() {
    util::MusicUtil::PlayEffectMusic("music/sfx_game_dice.mp3");
}

void DiceLayer::setDiceVisible(bool visible) {
    for (const Die& die : m_dice) die.view->setVisible(visible);
}
