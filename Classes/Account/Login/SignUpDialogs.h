#pragma once

#include "Account/Login/CredentialsForm.h"

// The form for a new user name and password, with the service agreement to accept.
class SignUpForm : public CredentialsForm {
protected:
    explicit SignUpForm(const std::string& title);

    // Tells the player what is missing, if anything is.
    bool validate() const;

private:
    Node* m_checkMark;
};

// Creates an account. It closes as soon as the request is out.
class RegistDialog : public SignUpForm {
public:
    RegistDialog();

private:
    void regist();
};

// Gives the guest's account a name. It stays open until the server has agreed.
class UpgradeDialog : public SignUpForm {
public:
    UpgradeDialog();
};
