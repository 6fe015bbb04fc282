#pragma once

#include "Shared/Records/Basics.h"
#include "UI/Dialogs/BaseDialog.h"

// Announces a won guess and offers to save a picture of it. One that is not animated is the still for that picture.
class GuessCardAwardDialog : public BaseDialog {
public:
    GuessCardAwardDialog(Money award, std::string pattern, bool animated = true);

    void hideSaveImageMenu() { m_save->setVisible(false); }

protected:
    void onShown() override;
    void onClose() override;
    void onPressKeyBack() override;

private:
    void onSaveCall();

    Money m_award;
    std::string m_pattern;
    Node* m_save;
};
