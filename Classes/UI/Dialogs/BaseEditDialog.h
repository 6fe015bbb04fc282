#pragma once

#include "Engine/Widgets/EditBox.h"
#include "UI/Dialogs/BaseDialog.h"

enum class EditInput { Text, Numeric, Password };

// One input field of a dialog.
struct EditField {
    Size size;
    int tag = 0;
    std::string placeholder;
    std::string text;
    int maxLength = 0;
    std::string icon;
    EditInput input = EditInput::Text;
    bool enabled = true;
};

// A dialog with input fields, known by their tags, and the checks that they share. A blank tap never closes it.
class BaseEditDialog : public BaseDialog, public EventWrapper {
public:
    // Null, and an empty text, for an unknown tag.
    engine::EditBox* getEditBox(int tag) const;
    std::string getEditText(int tag) const;

    // Each shows a toast that says what is wrong and returns false, or returns true.
    static bool validateTelNum(const std::string& text);
    static bool validateVerifyCode(const std::string& text);
    static bool validateModifyEmail(const std::string& text);
    static bool validateUserNameEmpty(const std::string& text);
    static bool validateStrictUserName(const std::string& text);
    static bool validatePasswordEmpty(const std::string& text);
    static bool validatePassword(const std::string& text, bool allowsAnyCharacter = false);
    static bool validateRealName(const std::string& text);
    static bool validateIDNumber(const std::string& text);

protected:
    // The field on its background, anchored at (0, 0), for the caller to place. The first box of a tag keeps the tag.
    RefPtr<Node> createEditArea(const EditField& field);

    // The player has changed the text; the player has left the field or pressed the return key.
    virtual void updateEditBoxInput(int /*tag*/, const std::string& /*text*/) {}
    virtual void finishEditBoxInput(int /*tag*/, const std::string& /*text*/) {}

    void onTouchBlank() override {}

private:
    std::map<int, RefPtr<engine::EditBox>> m_editBoxes;
};
