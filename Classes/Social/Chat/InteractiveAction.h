#pragma once

#include "App/Framework/View.h"

// One throw of kisses, bricks, roses or bombs, which fly one after the other. It removes itself when all is over.
class InteractiveAction : public Node {
public:
    void runExpAction(Vec2 from, Vec2 to, int expressionId, int count);

private:
    void runActionOneTime();

    Vec2 m_from;
    Vec2 m_to;
    int m_expressionId = 0;
    int m_flightsLeft = 0;
};
