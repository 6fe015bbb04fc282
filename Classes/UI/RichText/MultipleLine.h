#pragma once

#include "UI/RichText/RichCustomNode.h"

// A rich text wrapped to a width, whose tappable pieces send their events. Anchored in its middle.
class MultipleLine : public Node {
public:
    MultipleLine(float width, float fontSize, const std::vector<QYRICHTEXT>& elements);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    std::vector<RefPtr<RichCustomNode>> m_tappables;
    RefPtr<RichCustomNode> m_touched;
};
