#pragma once

#include "Account/AccountFrame.h"
#include "UI/Dialogs/BaseEditDialog.h"

// A security dialog of captioned fields over one submit button.
class SecurityForm : public AccountFrame<BaseEditDialog> {
protected:
    using AccountFrame::AccountFrame;

    void addField(const std::string& caption, Vec2 at, EditField field, float captionSize = kCaptionSize);
    void addSubmitButton(const std::string& text, float y, Button::Callback submit);
};

// A form that may ask for a verification code. Its get-code button is locked from the tap until the request has failed
// or a minute has passed. A form without a code row ignores the countdown.
class CodeForm : public SecurityForm {
public:
    static constexpr int kCodeTag = 2;

    void onVerifyCodeCountDownStart();
    void onVerifyCodeCountDownStop();

protected:
    explicit CodeForm(const std::string& title) : SecurityForm(title, kSecurityFrame) {}

    void addCodeRow(Vec2 at);
    std::string typedCode() const { return getEditText(kCodeTag); }

    virtual bool mayRequestCode() const { return true; }
    virtual void requestCode() const = 0;

private:
    void onMenuGetCode();
    void onUpdateTimeBySecond();
    void setGetCodeLocked(bool locked);

    Button* m_getCodeButton = nullptr;
    Label* m_getCodeLabel = nullptr;
    int m_secondsLeft = 0;
};
