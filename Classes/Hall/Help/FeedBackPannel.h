#pragma once

#include "App/Framework/View.h"

// The about page. Its channel number hides two gestures: a hold of ten seconds opens the server dialog, and ten quick
// taps end review mode.
class FeedBackPannel : public Node {
public:
    FeedBackPannel();

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { unTickAll(); }

private:
    void initLeftContent();
    void initTeamMember();
    void initMenu();
    void checkReview();

    Label* m_channel;
    int m_tapCount = 0;
    std::optional<double> m_lastTapAt;
};
