#pragma once

#include "UI/Dialogs/BaseDialog.h"

// The switches for music, sound effects and single-tap play; in the hall also the account and a row of services. Every
// switch acts at once, and the sound settings are stored when the dialog goes, whichever way.
class SettingDialog : public BaseDialog {
public:
    enum class SHOWTYPE { Hall = 0, Game = 1 };

    explicit SettingDialog(SHOWTYPE type);

    // These two fill the hall's form.
    void updateLeftContent(bool isOnline, bool isGuest, const std::string& name);
    void setUpdateVersion(bool hasUpdate);

protected:
    void onExit() override;

private:
    void initFrame(Size size, float lineWidth);
    void initHallView();
    void initGameView();
    void initAccountPanel();
    void initServices();
    Button::Callback closingAfter(std::function<void()> action);

    Label* m_name = nullptr;
    Button* m_switchButton = nullptr;
    Button* m_upgradeButton = nullptr;
    Button* m_updateButton = nullptr;
    Node* m_newBadge = nullptr;
    Node* m_upToDate = nullptr;
};
