#pragma once

#include <deque>

#include "Engine/Widgets/ScrollView.h"
#include "UI/RichText/MultipleLine.h"

// A history of rich texts, the newest at the bottom. A reader who has scrolled back keeps the place and gets a tip when
// a text arrives. Its position is the middle of its bottom edge.
class RichTextScrollPanel : public Node {
public:
    // With `maxLines` above 0 only so many texts are kept.
    RichTextScrollPanel(Size size, int maxLines);

    // Elements that hold no text at all are ignored.
    void append(const std::vector<QYRICHTEXT>& elements);
    void showNewTip() { m_newTip->setVisible(true); }
    void hideNewTip() { m_newTip->setVisible(false); }

private:
    void stackBlocks();
    bool isAtNewest() const;
    void onTipCall();

    int m_maxLines;
    engine::ScrollView* m_view;
    Node* m_newTip;
    std::deque<RefPtr<MultipleLine>> m_blocks;
};
