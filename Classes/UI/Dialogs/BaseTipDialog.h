#pragma once

#include "UI/Dialogs/BaseDialog.h"

// A dialog that stays leaves its removal to someone else, mostly to the change of scene that its action asks for.
enum class AfterClick { Close, Stay };

// One button of a tip dialog. A click plays the sound, runs the action, if any, and then closes the dialog or not.
struct ButtonElement {
    std::string text;
    LabelButtonStyle style = LabelButtonStyle::BorderGreenM;
    std::function<void()> action = {};
    AfterClick after = AfterClick::Close;
};

// An action that sends an event: `sends(NTF_SHOP_SHOW, SHOP_TYPE::Beans)`.
template <class Payload, class... Value>
std::function<void()> sends(Event<Payload> event, Value... payload) {
    return [=] { dispatchEvent(event, payload...); };
}

// A button that asks for another scene, whose coming takes the dialog away.
inline ButtonElement leavesBy(Event<> event, const std::string& text,
                              LabelButtonStyle style = LabelButtonStyle::BorderGreenM) {
    return {text, style, sends(event), AfterClick::Stay};
}

// A tip of a table, by its id.
struct QYBASETIPINFO {
    int id = 0;
    std::string text;
    std::vector<ButtonElement> buttons;
    std::string title = "提 示";  // No dialog shows it.
};

enum class CloseButton { Hidden, Shown };

// The small message box: a centred text over a row of up to three buttons.
class BaseTipDialog : public BaseDialog, public EventWrapper {
public:
    BaseTipDialog(const std::string& text, const std::vector<ButtonElement>& buttons,
                  CloseButton close = CloseButton::Shown);

    // Counted from the left; null when there is no such button.
    LabelButton* getTipButton(int index) const;

protected:
    // An empty box, for a dialog that calls initContent() or initButton() itself.
    BaseTipDialog();

    Label* initContent(const std::string& text, const std::vector<ButtonElement>& buttons, CloseButton close);
    void initButton(const std::vector<ButtonElement>& buttons, CloseButton close);

private:
    void onButtonClick(const ButtonElement& button);

    std::map<int, RefPtr<LabelButton>> m_tipButtons;
};
