#pragma once

#include "Shared/Records/MammonRecords.h"
#include "UI/Overlays/ModalLayer.h"
#include "UI/Overlays/ShownWhenDecoded.h"

class MammonWheel;

// The god of wealth's wheel, with the pot under it and the grades beside it. It starts inside the table's button, and
// closing only shrinks it back there, so that a draw runs on. The first time, it flies out once its pictures are in.
class MammonDialog : public util::ModalLayer {
public:
    MammonDialog(MammonGrades grades, MammonAwards groups);

    void extendRootNode();
    void updateView(MammonGrades grades);
    void onStartDraw(int seq);

protected:
    bool onTouchBegan(const Touch&) override { return isVisible(); }
    bool onKeyReleased(Key) override;
    void onEnter() override;

private:
    struct GradeButton {
        MAMMON_TYPE grade;
        Button* button;
        Label* name;
    };

    void initView();
    void initGradeButtons();
    void addGradeButton(MAMMON_TYPE grade, Vec2 top);
    void initProgress();

    void selectMenuClick(MAMMON_TYPE grade);
    void showGrade(MAMMON_TYPE grade);
    QYMAMMONCONFIG selected() const;
    bool canDraw() const { return selected().savemoney >= selected().cost; }
    void updateProgress();
    void updateMenuState();
    void updateTips();

    void onDraw();
    void onTimerEnd(int seq);
    void onHelp();
    void onClose();

    ShownWhenDecoded m_shown;
    bool m_isAppearing = false;
    bool m_extendsOnAppearing = false;
    MammonGrades m_grades;
    MammonAwards m_groups;
    MAMMON_TYPE m_grade = MAMMON_TYPE::Primary;

    Node* m_root;
    Node* m_background;
    MammonWheel* m_wheel;
    std::vector<GradeButton> m_gradeButtons;
    Node* m_halo;
    Node* m_bubble;
    Label* m_tip;
    Node* m_bar;
    Label* m_progress;
    Button* m_draw;
    Label* m_drawLabel;
};
