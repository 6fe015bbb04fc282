#pragma once

#include "App/Framework/View.h"
#include "App/Framework/ViewSlot.h"
#include "Shared/Records/ResultRecords.h"

// The pop-up list of a winner's patterns and their multiples.
class CSResultMinusPanel : public Node {
public:
    explicit CSResultMinusPanel(const std::vector<QYCSWINITEM>& wins);

    void updateContenInfo(const std::vector<QYCSWINITEM>& wins);
    void changePanelState(bool visible) { setVisible(visible); }

private:
    Node* m_background;
};

// An opponent's share of a Changsha result; `index` counts the three from the left. A winner with several patterns has
// a button that lists them until the next tap.
class CSResultOtherPanel : public Node {
public:
    CSResultOtherPanel(bool online, int index, const QYCSRESULTITEM& item, const QYCSRESULTDATA& hand);

protected:
    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch&) override { m_patternList.remove(); }

private:
    void initMarks(const Node* name, const QYCSRESULTITEM& item, const QYCSRESULTDATA& hand);
    void initMoneyBox(Vec2 at, bool online, int change);
    void initWinnerBox(Vec2 at, const std::vector<QYCSWINITEM>& wins);
    void initCaughtBirds(const std::vector<int>& birds);
    void showPatternList(const std::vector<QYCSWINITEM>& wins);

    ViewSlot<CSResultMinusPanel> m_patternList;
};
