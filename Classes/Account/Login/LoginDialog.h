#pragma once

#include "Account/Login/CredentialsForm.h"

// Logs in by name, or leads on to registration and to password recovery. It stays open while the login runs.
class LoginDialog : public CredentialsForm {
public:
    LoginDialog();

private:
    void logIn();
    void recoverPassword();
    void dismiss() override;
};
