#pragma once

#include "App/Framework/View.h"
#include "Shared/Records/UserRecords.h"

namespace engine {
class EditBox;
}

// The nickname and the gender at the top of the information page, which turn into a form while they are edited. The
// form stays open until the server has taken the change.
class ProfileRow : public Node {
public:
    ProfileRow();

    void update(const QYDISPLAYEDINFO& info);
    void setEditing(bool isEditing);

private:
    void initDisplay();
    void initForm();
    void initGenderChoices();
    void selectGender(int gender);
    void updateDisplayTip(int days);
    std::string typedNickname() const;
    void onModify();
    void onSave();

    Node* m_display;
    Label* m_nickname;
    Node* m_gender;
    Button* m_modifyButton;
    Label* m_tip;

    Node* m_form;
    engine::EditBox* m_editBox;
    std::vector<Node*> m_genderBoxes;
    Node* m_checkMark;
    int m_selectedGender = Gender::Undisclosed;
};
