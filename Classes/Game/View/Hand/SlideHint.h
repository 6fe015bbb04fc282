#pragma once

#include "App/Framework/View.h"

// A finger that slides a tile upwards, to teach the gesture. It gives up after five showings.
class SlideHint : public Node {
public:
    SlideHint();

    // A hint that is not revealed still uses up a showing.
    void showSliderHand(bool reveals);
    void hideSliderHand();

private:
    float shiftClearOfTheRightSeat(float rightEdge) const;

    int m_showings = 0;
};
