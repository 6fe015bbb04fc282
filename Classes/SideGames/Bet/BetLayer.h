#pragma once

#include "Shared/Records/BetRecords.h"
#include "Shared/Records/HornRecords.h"
#include "UI/Overlays/ModalLayer.h"
#include "UI/Overlays/ShownWhenDecoded.h"

class BetGradeBar;
class BetInfoBar;
class BetRing;
class BetTipLine;

// The lottery's board. One opened at a table is `hiddable`: instead of closing it shrinks into the table's lottery
// button, where it goes on spinning unseen. It shows once the pictures that it asked for as it was built are decoded.
class BetLayer : public util::ModalLayer {
public:
    BetLayer(bool hiddable, BET_GRADE grade);

    void onBeted(const BetOutcome& outcome);
    void onBetedItemClose() { showBetedEnd(); }
    void onHiddenBetOpen();
    // Makes a fresh board a minimised one that soon takes up automatic spinning.
    void onAutoBetHidden();
    void onNewHorn(const QYHORNINFO& horn);
    void onHornPopDisplayEnd();
    void updateAsset();
    void updateRedFlag();

protected:
    void onEnter() override;
    void onExit() override { m_shield->removeFromParent(); }
    bool onTouchBegan(const Touch&) override { return isVisible(); }
    bool onKeyReleased(Key) override;

private:
    void addFrame();
    void addSpinButtons();
    void addCornerButton();
    // A callback that clicks, and acts unless the board is shrinking or growing.
    Button::Callback unlessLocked(void (BetLayer::*action)());

    void preselect();
    void onSelect(BET_GRADE grade);

    void onStart();
    void resumeAutoBet();
    bool isBetable();
    void onSpinEnd(int seq);
    void showBetedEnd();
    void returnToIdle();

    void onAuto();
    void onPause();
    void enableAuto(bool on);
    void showAutos(bool show);
    void showPause(bool show);

    void onClose();
    void onRecord();
    void onHidden();
    void hideMenu();
    void showMenu();

    ShownWhenDecoded m_shown;
    bool m_hiddable;
    bool m_locked = false;
    BET_GRADE m_grade;

    Node* m_root;
    Node* m_menuLayer;
    RefPtr<Node> m_shield;  // Covers the whole scene while prizes are revealed.
    BetRing* m_ring;
    BetTipLine* m_tipLine;
    BetGradeBar* m_gradeBar;
    BetInfoBar* m_infoBar;
    Button* m_start;
    Button* m_pause;
    Button* m_autoOff;
    Button* m_autoOn;
};
