#pragma once

#include "UI/Dialogs/BaseEditDialog.h"

// The hidden dialog with which a tester points the game at another web server, or back at the deployment's.
class ChangeServerDialog : public BaseEditDialog {
public:
    explicit ChangeServerDialog(bool isRegistered);

private:
    void onConfirm();
    void switchTo(const std::string& host, const std::string& message);

    bool m_isRegistered;
};
