#pragma once

#include "Shared/Records/CompetitionRecords.h"
#include "UI/Dialogs/BaseEditDialog.h"

// The form for the address to which real prizes are sent. A stored address is only shown until the player asks to
// change it. The form never removes itself; its mediator does.
class ParticipantInfoEnterDialog : public BaseEditDialog {
public:
    enum Field { Name = 1, Tel = 2, Address = 3 };

    explicit ParticipantInfoEnterDialog(const QYPARTICIPANTINFO& info);

protected:
    void onClose() override;
    void onPressKeyBack() override;

private:
    void initLabels(const QYPARTICIPANTINFO& info);
    void initEditAreas(const QYPARTICIPANTINFO& info);
    void setEditing(bool isEditing);
    void onSave();

    UserId m_userId;
    Node* m_showing;
    Node* m_editing;
};

// Reminds a player who has not given an address yet, and leads to the form.
class ParticipantInfoTipDialog : public BaseDialog {
public:
    ParticipantInfoTipDialog();
};
