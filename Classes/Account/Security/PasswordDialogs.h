#pragma once

#include "Account/Security/SecurityForm.h"
#include "Shared/Records/SecurityRecords.h"

// Asks whether a password is to be recovered, or changed, by phone or by e-mail.
class ModeSelectDialog : public AccountFrame<BaseDialog> {
public:
    explicit ModeSelectDialog(ResetPosition position);

private:
    void choose(RESET_PASSWORD_METHOD method);

    bool m_isRecovery;
};

// Takes the new password. A change asks for the verification code here; a recovery has had it checked already.
class ResetPasswordDialog : public CodeForm {
public:
    static constexpr int kPasswordTag = 3;

    explicit ResetPasswordDialog(const PasswordResetForm& form);

private:
    bool isChange() const { return m_form.position == ResetPosition::Change; }
    bool isByPhone() const { return m_form.method == RESET_PASSWORD_METHOD::Phone; }
    const std::string& contact() const { return isByPhone() ? m_form.phone : m_form.email; }

    void requestCode() const override;
    void onMenuConfirm();

    PasswordResetForm m_form;
};
