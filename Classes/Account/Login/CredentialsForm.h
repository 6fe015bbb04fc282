#pragma once

#include "Account/AccountFrame.h"
#include "Shared/Records/AccountRecords.h"
#include "UI/Dialogs/BaseEditDialog.h"

// A dialog that asks for a user name and a password.
class CredentialsForm : public AccountFrame<BaseEditDialog> {
public:
    static constexpr int kUserNameTag = 1;
    static constexpr int kPasswordTag = 3;

    void setUserName(const std::string& name) { getEditBox(kUserNameTag)->setText(name); }

protected:
    CredentialsForm(const std::string& title, const std::string& userNameHint, const std::string& passwordHint);

    Credentials typed() const { return {getEditText(kUserNameTag), getEditText(kPasswordTag)}; }
    void addSharedAccountNote();
    static RefPtr<Button> link(const std::string& text, Button::Callback action);
};

// Opens an account dialog in the place of another.
void replaceAccountDialog(AccountDialog current, AccountDialog next);
