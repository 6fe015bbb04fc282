/*
 * Shows, checks and submits the player's address, and offers a reminder that leads to the form.
 * The form keeps two overlapping nodes, one with the stored values and one with the edit boxes,
 * and setEditing() shows one of them at a time. Saving reads the boxes, stops at the first mistake
 * and otherwise dispatches the data; storing and closing are left to the listeners.
 */
#include "Match/Competition/ParticipantInfoDialogs.h"

#include "App/Util/Validators.h"
#include "Shared/Events/CompetitionEvents.h"

namespace {

// Counts bytes, not characters, and includes both limits. In UTF-8 a common Chinese character
// takes three bytes, so five of them reach a least length of 15.
bool hasBytes(const std::string& text, std::size_t least, std::size_t most) {
    return text.size() >= least && text.size() <= most;
}

// Null when all is well.
const char* firstMistake(const QYPARTICIPANTINFO& info) {
    // The checks follow the order of the fields on the form, so the player hears of the topmost
    // mistake first.
    if (!hasBytes(info.name, 2, 25)) return "姓名填写不正确";
    if (!hasBytes(info.tel, 1, 15) || HasSpecialChars(info.tel)) return "手机号码填写不正确";
    if (!hasBytes(info.address, 15, 96)) return "地址填写不正确";
    return nullptr;
}

}  // namespace

// Captions go straight into the container because both modes share them; values and boxes go into
// their own nodes. The two buttons can have the same place since just one node is visible. Without
// stored info the form starts in editing mode.
ParticipantInfoEnterDialog::ParticipantInfoEnterDialog(const QYPARTICIPANTINFO& info)
    : m_userId(info.userid), m_showing(container()->add(make<Node>())), m_editing(container()->add(make<Node>())) {
    initBg(kBigBg, {747, 551});
    initStripeTitle("参赛信息", 46, 36, Palette::DarkRed);
    const engine::Placement buttonPlace{.at = {containerWidth() / 2, 85}};
    m_editing->add(labelButton(LabelButtonStyle::BorderYellowM, "保 存", 225, withClick([this] { onSave(); })),
                   buttonPlace);
    m_showing->add(labelButton(LabelButtonStyle::GreenM, "修 改", 225, withClick([this] { setEditing(true); })),
                   buttonPlace);
    initLabels(info);
    initEditAreas(info);
    setEditing(!info.hasInfo);
}

void ParticipantInfoEnterDialog::initLabels(const QYPARTICIPANTINFO& info) {
    auto* note =
        container()->add(label("注：参赛信息的收集用于向您发放游戏实物奖品, 请您认真填写", 22, Palette::LightBrown),
                         {.at = {containerWidth() / 2, 450}});
    // The left edge of the centred note serves as the margin for the disclaimer and the rows below
    // it.
    const float left = note->getBoundingBox().x;
    auto* disclaimer =
        container()->add(label("说明：请您认真确认，若因参赛信息不全或者不正确而造成的奖品发放不成功，本公司概不负责",
                               22, Palette::Brown),
                         {.at = {left, 165}, .anchor = Anchor::Left});
    // The disclaimer wraps at the note's width, so the two share both edges.
    disclaimer->setDimensions(note->getWidth());
    disclaimer->setAlignment(TextAlign::Left);

    const auto addRow = [&](const std::string& caption, const std::string& value, float y) {
        const Rect box = container()
                             ->add(label(caption, 30, Palette::Brown), {.at = {left, y}, .anchor = Anchor::Left})
                             ->getBoundingBox();
        // The value hangs from the top of its caption, so a text of several lines grows downwards
        // and its first line stays level with the caption.
        auto* text = m_showing->add(label(value, 30, Palette::DarkRed),
                                    {.at = {box.right() + 15, box.top()}, .anchor = Anchor::TopLeft});
        text->setAlignment(TextAlign::Left);
        return text;
    };
    addRow("姓        名:", info.name, 400);
    addRow("手机号码:", info.tel, 341);
    // The address is the one value with a set width, which makes it wrap at 470.
    addRow("详细地址:", info.address, 282)->setDimensions(470);
}

void ParticipantInfoEnterDialog::initEditAreas(const QYPARTICIPANTINFO& info) {
    constexpr auto kIcon = "icon/icon_edit.png";
    // The number beside each field is its y. The tag links the field to its edit box here and to
    // its text in onSave().
    const std::pair<EditField, float> fields[]{
        {{{486, 46}, Name, "长度不超过25个字符", info.name, 20, kIcon}, 377},
        {{{486, 46}, Tel, "请填写11位手机号码", info.tel, 20, kIcon, EditInput::Numeric}, 317},
        {{{486, 96}, Address, "建议您如实填写详细地址，例如街道\n名称，门牌号码等信息", info.address, 32, kIcon}, 209},
    };
    for (const auto& [field, y] : fields) {
        m_editing->add(createEditArea(field), {.at = {205, y}});
        // The box can be looked up by its tag because createEditArea() has just made it.
        engine::EditBox* box = getEditBox(field.tag);
        box->setFontSize(26);
        box->setTextColor(Palette::DarkRed);
        box->setPlaceholderStyle(26, {221, 221, 221});
    }
}

// The node being hidden keeps its contents, so switching modes does not rebuild anything.
void ParticipantInfoEnterDialog::setEditing(bool isEditing) {
    m_editing->setVisible(isEditing);
    m_showing->setVisible(!isEditing);
}

// The user id comes from the info the form was opened with, as the player cannot edit it. After a
// mistake nothing is dispatched and the form stays open with the typed text.
void ParticipantInfoEnterDialog::onSave() {
    const QYPARTICIPANTINFO info{
        .userid = m_userId, .name = getEditText(Name), .tel = getEditText(Tel), .address = getEditText(Address)};
    if (const char* mistake = firstMistake(info)) return toastAt(290, mistake, 6);
    dispatchEvent(EVT_SAVE_PARTICIPANT_INFO, info);
}

void ParticipantInfoEnterDialog::onClose() {
    playClick();
    // The form asks to be closed instead of removing itself, because the mediator's slot refers to
    // it and has to be emptied along with it.
    dispatchEvent(NTF_PARTICIPANT_INFO_ENTER_CLOSE);
}

void ParticipantInfoEnterDialog::onPressKeyBack() {
    dispatchEvent(NTF_PARTICIPANT_INFO_ENTER_CLOSE);
}

ParticipantInfoTipDialog::ParticipantInfoTipDialog() {
    initBg(kBigBg, {600, 400});
    initStripeTitle("提 示", 46, 36, Palette::DarkRed);
    const float middle = containerWidth() / 2;
    container()
        ->add(label("您还未填写参赛信息，会造成实物奖品无法成功发放，是否现在填写？", 32, Palette::Brown),
              {.at = {middle, containerHeight() - 170}})
        ->setDimensions(545);
    const auto fillIn = [this] {
        // The request goes out before the removal: removing the dialog may destroy it, and with it
        // the callback that is running.
        dispatchEvent(NTF_PARTICIPANT_INFO_ENTER);
        removeFromParent();
    };
    container()->add(labelButton(LabelButtonStyle::BorderYellowM, "现在填写", 224, withClick(fillIn)),
                     {.at = {middle, 83}});
}
