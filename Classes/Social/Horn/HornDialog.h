#pragma once

#include <array>

#include "Shared/Records/HornRecords.h"
#include "UI/Dialogs/BaseDialog.h"

class RichTextScrollPanel;
struct MessageRow;

// The record of the loudspeaker over a row to write in. It lasts the whole run, and keeps its lines while it is closed.
class HornDialog : public BaseDialog {
public:
    static HornDialog* getInstance() { return Singleton<HornDialog>::getInstance(); }

    HornDialog();

    void appendHorn(const QYHORNINFO& message);
    void updateHornNum(int count);
    void clearEditBox();
    // An empty text hides the tip.
    void showTipText(const std::string& text, float seconds);

protected:
    void onShown() override;
    void onClose() override;
    void onPressKeyBack() override;

private:
    RichTextScrollPanel* m_record;
    MessageRow* m_row;
};

// The same as a card at the table.
class HornInGameDialog : public HornDialog {
public:
    static HornInGameDialog* getInstance() { return Singleton<HornInGameDialog>::getInstance(); }

    HornInGameDialog();

protected:
    void onClose() override;
};

std::array<HornDialog*, 2> hornDialogs();
// A second's tip in whichever of the two is open.
void showHornTip(const std::string& text);
// A tip for a message that was typed in a dialog; a toast for an invitation, whose dialog is gone.
void tellHornSender(PLAYER_HORN_TYPE kind, const std::string& text, float toastSeconds = 1);
