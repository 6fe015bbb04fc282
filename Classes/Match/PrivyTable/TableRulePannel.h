#pragma once

#include "Shared/Records/PrivyRecords.h"
#include "UI/Kit.h"

// The rules of a private room, on a panel that slides in from the right edge. It places itself, beyond that edge; its
// picture lies to the left of its position, centred on it in height. A tap elsewhere sends it away.
class TableRulePannel : public Node {
public:
    TableRulePannel(PLAY_TYPE playType, const std::vector<QYCUSTOMRULEDATA>& rules);

    static std::vector<std::string> calculateContent(PLAY_TYPE playType, const std::vector<QYCUSTOMRULEDATA>& rules);

    void updateView(PLAY_TYPE playType, const std::vector<QYCUSTOMRULEDATA>& rules);
    void moveInOut();
    void moveIn();
    // True while the panel rests on screen.
    bool getMovedOut() const { return m_movedOut; }
    void setMovedOut(bool movedOut) { m_movedOut = movedOut; }

protected:
    bool onTouchBegan(const Touch& touch) override { return !m_background->containsWorldPoint(touch.location); }
    void onTouchEnded(const Touch& touch) override;

private:
    void slide(bool out, float seconds);

    Node* m_background = nullptr;
    bool m_movedOut = false;
};
