#pragma once

#include "Shared/Records/PropRecords.h"
#include "UI/Dialogs/BaseTipDialog.h"

// A question of two lines about a clearing card. Either answer, like closing it, sends the event that removes it.
class PropQuestionDialog : public BaseTipDialog {
protected:
    struct Texts {
        std::string firstLine;
        std::string secondLine;
        std::string decline;
        std::string accept;
    };

    PropQuestionDialog(const Texts& texts, Event<> removal, std::function<void()> onAccept);

    void onClose() override;

private:
    Event<> m_removal;
};

// Confirms spending a clearing card.
class PropUseDialog : public PropQuestionDialog {
public:
    explicit PropUseDialog(const PropUsePrompt& prompt);
};

// Offers to use the clearing card that has just been bought.
class PropUseTipDialog : public PropQuestionDialog {
public:
    explicit PropUseTipDialog(int propId);
};
