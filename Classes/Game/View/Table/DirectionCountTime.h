#pragma once

#include "App/Framework/View.h"

// The wind plate of one side of the compass.
class DirectionSet : public Node {
public:
    enum class Blink { Once, Forever };

    explicit DirectionSet(int direction);

    int getDirection() const { return m_direction; }
    void setBright(bool bright);
    void divergingBlink(Blink blink);

private:
    int m_direction;
    Node* m_dark;
    Node* m_bright;
    Node* m_glow;
};

// The compass in the middle of the table: it lights the seat whose turn it is and counts that turn's seconds down.
// Running out of time is only shown.
class DirectionCountTime : public Node {
public:
    explicit DirectionCountTime(int seatCount);

    void reset();
    // `seat` is a screen seat; kNoCountdown shows "00".
    void setBrightAndCountTime(int seat, int seconds);

private:
    enum class Digits { Blue, Red };

    void setBrightVisible(int seat);
    void setBlink(DirectionSet::Blink blink);
    void showCount(Digits digits);
    void countTimeDelay();

    std::vector<DirectionSet*> m_plates;  // By screen seat.
    Sprite* m_tens;
    Sprite* m_units;
    int m_count = 0;
    int m_seat = -1;
};
