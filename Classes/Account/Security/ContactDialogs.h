#pragma once

#include "Account/Security/SecurityForm.h"
#include "Shared/Events/SecurityEvents.h"

// What differs between a phone number and an e-mail address on a form.
struct ContactKind {
    const char* caption;
    const char* placeholder;
    const char* emptyTip;
    int tag;
    int maxLength;
    bool (*validate)(const std::string& text);
};

inline constexpr ContactKind kPhoneContact{
    "手机号：", "请输入手机号", "手机号不能为空", 5, 11, BaseEditDialog::validateTelNum};
inline constexpr ContactKind kEmailContact{
    "邮    箱：", "请输入邮箱", "邮箱不能为空", 4, 320, BaseEditDialog::validateModifyEmail};

// Proves that a phone number or an address is the player's, with a code that is sent to it. The mediator removes it.
class ContactForm : public CodeForm {
public:
    struct Purpose {
        SecurityDialog dialog;
        const char* title;
        ContactKind kind;
        Event<std::string> codeRequest;
        const char* hint = "";
    };

protected:
    explicit ContactForm(const Purpose& purpose) : CodeForm(purpose.title), m_purpose(purpose) {}

    void addContactField(float offset);

    // The button sends the contact and the code, once both have passed their checks.
    template <class Payload>
    void addSubmitButton(const std::string& text, float y, Event<Payload> request) {
        CodeForm::addSubmitButton(text, y, [this, request] {
            if (m_purpose.kind.validate(contact()) && validateVerifyCode(typedCode())) {
                dispatchEvent(request, Payload{.contact = contact(), .code = typedCode()});
            }
        });
    }

    virtual std::string contact() const { return getEditText(m_purpose.kind.tag); }
    bool mayRequestCode() const override { return m_purpose.kind.validate(contact()); }
    void requestCode() const override { dispatchEvent(m_purpose.codeRequest, contact()); }
    void dismiss() override { dispatchEvent(NTF_ACCOUNT_SECURITY_REMOVE, m_purpose.dialog); }

    const Purpose m_purpose;
};

// Binds what the player types to the account.
class BindForm : public ContactForm {
protected:
    BindForm(const Purpose& purpose, Event<ContactCode> request, const std::string& accountName);
};

// Releases what is bound.
class UnbindForm : public ContactForm {
protected:
    UnbindForm(const Purpose& purpose, Event<ContactCode> request, std::string bound);

private:
    std::string contact() const override { return m_bound; }
    bool mayRequestCode() const override;

    std::string m_bound;
};

// Finds the account whose password is forgotten.
class VerifyForm : public ContactForm {
protected:
    VerifyForm(const Purpose& purpose, Event<PasswordResetCheck> request);
};

struct BindPhoneDialog : BindForm {
    explicit BindPhoneDialog(const std::string& accountName);
};

struct BindEmailDialog : BindForm {
    explicit BindEmailDialog(const std::string& accountName);
};

struct UnbindPhoneDialog : UnbindForm {
    explicit UnbindPhoneDialog(const std::string& number);
};

struct UnbindEmailDialog : UnbindForm {
    explicit UnbindEmailDialog(const std::string& address);
};

struct PhoneVerifyDialog : VerifyForm {
    PhoneVerifyDialog();
};

struct EmailVerifyDialog : VerifyForm {
    EmailVerifyDialog();
};
