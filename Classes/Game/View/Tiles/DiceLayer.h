#pragma once

#include "App/Framework/View.h"

// The pair of dice in the middle of the table. A roll waits a second, tumbles, shows its values for another second and
// then announces its end.
class DiceLayer : public Layer {
public:
    DiceLayer();
    void onEnter() override;

    // The opening roll, which also calls for the wall.
    void playAnimation(int first, int second);
    void playKongYaoAnimation(int first, int second);
    void diceFinish(bool notify);
    bool getDiceFinish() const { return m_isFinished; }

    void showDice() { setDiceVisible(true); }
    void hideDice() { setDiceVisible(false); }
    // A value that no die has leaves that face as it is.
    void showDiceValue();
    int getDiceTotalValue() const { return m_dice[0].value + m_dice[1].value; }

private:
    struct Die {
        Sprite* view = nullptr;
        int value = 0;
    };

    void roll(int first, int second);
    void readTumbleFrames();
    Action tumble();
    void playSound();
    void setDiceVisible(bool visible);

    std::array<Die, 2> m_dice;
    std::vector<engine::SpriteFrame> m_tumbleFrames;
    bool m_isFinished = false;
};
