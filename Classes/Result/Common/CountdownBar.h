#pragma once

#include "App/Framework/View.h"

// The bar along the bottom of a result between two hands of a series. It places itself, counts down while it is on the
// scene, and has a button that starts the next hand at once.
class CountdownBar : public NineSlice {
public:
    // `onEnd` runs one second after the bar has shown 0.
    CountdownBar(const std::string& caption, int seconds, std::function<void()> onEnd);

    int getSeconds() const { return m_seconds; }
    // Hands what is left of the wait, if anything, to the table.
    void reportTimeLeft(bool started) const;

protected:
    void onEnter() override { tick(&CountdownBar::onContinueTip, 1); }

private:
    void onContinueTip();
    void onStartClick() const;

    int m_seconds;
    std::function<void()> m_onEnd;
    Label* m_number;
};
