#pragma once

#include "Shared/Records/SignRecords.h"
#include "UI/Dialogs/BaseDialog.h"

class NoticePanel;
class SignNode;

// The sign-in sheet and the operator's notice, on two tabs. A tap outside never closes it.
class SignDialog : public BaseDialog {
public:
    explicit SignDialog(SIGN_TYPE page);

    void resetSign(const QYSIGNDATAINFO& sheet, const std::string& notice);
    void setType(SIGN_TYPE page);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onClose() override;
    void onPressKeyBack() override;

private:
    // A tab is a button until it is the active one.
    struct Tab {
        Node* button = nullptr;
        Node* highlight = nullptr;

        void setActive(bool isActive) const;
    };

    Tab addTab(SIGN_TYPE page, const std::string& caption, float y);

    Tab m_signTab;
    Tab m_noticeTab;
    Node* m_noticeDot;
    NoticePanel* m_noticePage;
    SignNode* m_signPage;
};
