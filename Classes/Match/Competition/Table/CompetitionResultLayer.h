#pragma once

#include "Shared/Records/CompetitionRecords.h"
#include "UI/Dialogs/BaseDialog.h"

// The end of a stage for the player: the final place, the elimination, or a short cheer for a promotion.
class CompetitionResultLayer : public BaseDialog {
public:
    CompetitionResultLayer(const std::string& title, const std::string& prizeText, QYCOMPETITIONRESULT result);

protected:
    void enterSceneAnimation() override;
    void onPressKeyBack() override;

private:
    Vec2 fromMiddle(float x, float y) const { return containerSize().center() + Vec2{x, y}; }
    Node* addTextBar();
    void addFinalPlace(const std::string& prizeText);
    void addElimination();
    void addButtons(const std::string& shareCaption);
    void share();

    QYCOMPETITIONRESULT m_result;
    // Both are left out of a shared picture.
    Node* m_buttons = nullptr;
    Node* m_brokeIcon = nullptr;
};
