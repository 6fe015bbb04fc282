/*
 * Keeps two views of the same data, a display and a form, and shows one of them at a time.
 * update() fills both from the player's record, and setEditing() switches between them. Saving
 * compares the form with the user model and sends an event only for a real change; the form is not
 * closed here in that case, so the owner has to call setEditing(false).
 */
#include "Hall/UserCenter/ProfileRow.h"

#include "Account/Model/RemoteModel.h"
#include "App/Model/Profile.h"
#include "App/Model/UserModel.h"
#include "App/Util/Text.h"
#include "Engine/Widgets/EditBox.h"
#include "Hall/PlayerCard/PlayerFacts.h"
#include "Hall/UserCenter/UserCenterSheet.h"
#include "Shared/Events/AccountEvents.h"
#include "UI/Widgets/LabelRow.h"

namespace {

// Indexed by the gender's value, as m_genderBoxes is, so the order here and the order of the loop
// in initGenderChoices() must both follow those values.
constexpr std::array kGenderNames{"男", "女", "保密"};
constexpr int kLongestNickname = 10;
constexpr float kLeft = 456;

// A gender counts as known if it has an icon. This check guards the lookups by gender against
// values that come from a record.
bool isKnownGender(int gender) {
    return !genderIcon(gender).empty();
}

// The icon stands by its middle at x; its text follows its right edge.
LabelRow addGender(Node* parent, int gender, float x) {
    const auto icon = sprite(genderIcon(gender));
    return LabelRow(parent, fromTop(x - icon->getWidth() / 2, 115))
        .add(icon)
        .add(label(kGenderNames[gender], 28, Palette::DarkRed), 7);
}

Button* addAction(Node* parent, const std::string& text, std::function<void()> action) {
    return parent->add(labelButton(LabelButtonStyle::YellowS, text, 165, withClick(std::move(action))),
                       {.at = fromTop(kUserCenterSheet.width - 96, 75), .anchor = Anchor::Right});
}

}  // namespace

ProfileRow::ProfileRow() {
    initDisplay();
    // The form has to exist before the first update() or setEditing(), which use its edit box, its
    // gender boxes and its check mark.
    initForm();
    add(nineSlice("bg/bg_brown_line.png", Size{786, 10}), {.at = fromTop(450, 150), .anchor = Anchor::Left});
    setEditing(false);
}

void ProfileRow::initDisplay() {
    m_display = add(make<Node>());
    m_nickname = m_display->add(label("", 30, Palette::DarkRed), {.at = fromTop(kLeft, 66), .anchor = Anchor::Left});
    m_gender = m_display->add(make<Node>());
    m_modifyButton = addAction(m_display, "修  改", [this] { onModify(); });
    const Rect button = m_modifyButton->getBoundingBox();
    m_tip =
        m_display->add(label("", 22, Palette::DarkRed), {.at = {button.center().x, button.y}, .anchor = Anchor::Top});
}

void ProfileRow::initForm() {
    m_form = add(make<Node>());
    auto* field = m_form->add(nineSlice("bg/bg_edit_white.png", Size{460, 45}, {16, 20, 1, 1}),
                              {.at = fromTop(kLeft, 66), .anchor = Anchor::Left});
    const float y = field->getHeight() / 2;
    field->add(sprite("icon/icon_pencil.png"), {.at = {field->getWidth() - 33, y}});
    m_editBox = field->add(make<engine::EditBox>(Size{390, 45}), {.at = {10, y}, .anchor = Anchor::Left});
    m_editBox->setTextColor(Colors::Black);
    m_editBox->setPlaceholderStyle(28, Colors::Black);
    m_editBox->setMaxLength(kLongestNickname);
    // Puts the filtered text back into the box, so that the player sees the nickname that onSave()
    // would send.
    m_editBox->onEditingEnded = [this] { m_editBox->setText(typedNickname()); };
    initGenderChoices();
    addAction(m_form, "保  存", [this] { onSave(); });
}

void ProfileRow::initGenderChoices() {
    for (const int gender : {Gender::Male, Gender::Female, Gender::Undisclosed}) {
        const auto box = make<ImageButton>(nineSlice("bg/bg_brown_light_round.png", Size{45, 45}, {17, 17, 1, 1}),
                                           nullptr, withClick([this, gender] { selectGender(gender); }));
        // The choices stand 169 apart by their value: 456 for 0, 625 for 1 and 794 for 2.
        addGender(m_form, gender, kLeft + 169 * gender).add(box, 7);
        m_genderBoxes.push_back(box);
    }
    m_checkMark = m_form->add(sprite("icon/icon_check_mark.png"));
}

// Overwrites the form's nickname and gender as well, so a call during editing replaces what the
// player has entered.
void ProfileRow::update(const QYDISPLAYEDINFO& info) {
    m_nickname->setText(info.nickName);
    m_editBox->setText(info.nickName);
    m_editBox->setPlaceholder(info.nickName);
    m_gender->removeAllChildren();
    if (isKnownGender(info.gender)) addGender(m_gender, info.gender, kLeft);
    selectGender(info.gender);
    updateDisplayTip(info.userInfoDays);
}

void ProfileRow::setEditing(bool isEditing) {
    m_display->setVisible(!isEditing);
    m_form->setVisible(isEditing);
}

void ProfileRow::selectGender(int gender) {
    m_selectedGender = gender;
    // A gender without an icon puts the check mark on the Male box, while m_selectedGender keeps
    // the value as it was given.
    const Node* box = m_genderBoxes[isKnownGender(gender) ? gender : Gender::Male];
    m_checkMark->setPosition(box->getBoundingBox().center() + Vec2{2, 0});
}

void ProfileRow::updateDisplayTip(int days) {
    // The days count down to the next permitted change: 0 enables the button, while 3 greys it and
    // puts the 3 into the tip.
    const bool mayModify = days < 1;
    m_tip->setText(mayModify ? "30天可修改一次" : engine::format("%d天后可修改", days));
    m_modifyButton->setEnabled(mayModify);
    m_modifyButton->setGray(!mayModify);
}

std::string ProfileRow::typedNickname() const {
    return CharsetUtil::getBlockedUniversalUTF8Text(m_editBox->getText(), kLongestNickname);
}

void ProfileRow::onModify() {
    // A guest has to upgrade before editing, but only where accounts are enabled; elsewhere the
    // form opens for guests too.
    if (model<RemoteModel>().getIsGuest() && profile::isAccountEnabled()) {
        return dispatchEvent(NTF_ACCOUNT_DIALOG_SHOW, AccountDialog::Upgrade);
    }
    setEditing(true);
}

void ProfileRow::onSave() {
    const ProfileChange change{typedNickname(), m_selectedGender};
    const QYDISPLAYEDINFO me = model<UserModel>().getMyDisplayedInfo();
    // Without a change the form just closes and no request is sent. The comparison uses the model
    // as it is now, not the record of the last update().
    if (change.nickname == me.nickName && change.gender == me.gender) return setEditing(false);
    dispatchEvent(EVT_MODIFY_USERINFO, change);
}
