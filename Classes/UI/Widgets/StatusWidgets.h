#pragma once

#include "App/Framework/View.h"

// The device's battery as four bars, read once a minute. Its position is the middle of its left end.
class Battery : public Node {
public:
    Battery();

protected:
    void onEnter() override;

private:
    void onUpdateTime();

    std::vector<Node*> m_bars;
};

// The device's hours and minutes, read once a minute, centred on its position.
class CurrentTime : public Node {
public:
    explicit CurrentTime(float fontSize);

protected:
    void onEnter() override;

private:
    void onUpdate();

    Label* m_label;
};
