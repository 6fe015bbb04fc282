/*
 * Creates the input fields of a dialog, finds them again by tag and checks what was typed. Each
 * box reports to the two virtual functions for changed and finished input, with its tag to tell
 * the fields apart. The checks are lists of rules with a message each; check() shows the message
 * of the first broken rule as a toast, so the order of a list decides what the player reads.
 */
#include "UI/Dialogs/BaseEditDialog.h"

#include "App/Util/Text.h"
#include "App/Util/Validators.h"

namespace {

// Conditions are computed while the list is being built, before check() looks at the first one. A
// test that cannot stand an empty text therefore needs a separate check ahead of the list.
struct Rule {
    bool isBroken;
    const char* message;
};

// The first broken rule speaks.
bool check(std::initializer_list<Rule> rules) {
    const auto broken = std::ranges::find(rules, true, &Rule::isBroken);
    if (broken != rules.end()) BaseDialog::tip(broken->message);
    return broken == rules.end();
}

}  // namespace

RefPtr<Node> BaseEditDialog::createEditArea(const EditField& field) {
    const auto area = make<Node>(field.size);
    const float middle = field.size.height / 2;
    area->add(nineSlice("bg/bg_edit_white.png", field.size), {.anchor = Anchor::BottomLeft});
    const bool hasIcon = !field.icon.empty();
    if (hasIcon) area->add(sprite(field.icon), {.at = {27, middle}});

    // With an icon the box leaves 46 points on the left and 4 on the right, without one 13 on each
    // side. A field 400 wide gets a box of 350 or 374.
    const Size boxSize{field.size.width - (hasIcon ? 50 : 26), field.size.height};
    auto* box = area->add(make<engine::EditBox>(boxSize, 30),
                          {.at = {hasIcon ? 46 : 13, middle}, .anchor = Anchor::Left, .tag = field.tag});
    box->setTextColor(Colors::Black);
    box->setPlaceholder(field.placeholder);
    box->setMaxLength(field.maxLength);
    box->setMasked(field.input == EditInput::Password);
    box->setNumeric(field.input == EditInput::Numeric);
    box->setText(field.text);
    box->setEnabled(field.enabled);
    // Set after setText(), so the initial text does not arrive as a change by the player. The tag
    // is copied because `field` belongs to the caller and may be gone when the player types.
    box->onChanged = [this, tag = field.tag](const std::string& text) { updateEditBoxInput(tag, text); };
    box->onEditingEnded = guarded([this, box] { finishEditBoxInput(box->getTag(), box->getText()); });

    // A second box with the same tag is still shown and reports that tag, but getEditBox() keeps
    // returning the first.
    m_editBoxes.emplace(field.tag, box);
    return area;
}

engine::EditBox* BaseEditDialog::getEditBox(int tag) const {
    const auto found = m_editBoxes.find(tag);
    // The map holds the reference; the caller gets a plain pointer that it does not own.
    return found == m_editBoxes.end() ? nullptr : found->second.get();
}

std::string BaseEditDialog::getEditText(int tag) const {
    const auto* box = getEditBox(tag);
    return box ? box->getText() : std::string();
}

bool BaseEditDialog::validateTelNum(const std::string& text) {
    return check({{text.empty(), "手机号不能为空！"}, {HasSpecialChars(text), "手机号不能包含空格或特殊字符"}});
}

bool BaseEditDialog::validateVerifyCode(const std::string& text) {
    return check({{text.empty(), "验证码不能为空！"}, {HasSpecialChars(text), "验证码不能包含空格或特殊字符"}});
}

bool BaseEditDialog::validateModifyEmail(const std::string& text) {
    return check({{text.empty(), "邮箱不能为空"}, {!IsValidEmail(text), "邮箱格式不正确"}});
}

bool BaseEditDialog::validateUserNameEmpty(const std::string& text) {
    return check({{text.empty(), "用户名不能为空"}});
}

bool BaseEditDialog::validateStrictUserName(const std::string& text) {
    // Must return before the list below, where text.front() is evaluated in any case and is
    // undefined for an empty string.
    if (!validateUserNameEmpty(text)) return false;
    return check({
        {!IsNumberAndChars(text), "用户名只能是数字字母组合"},
        {text.size() < 6, "用户名长度不能少于6位"},
        {text.size() > 18, "用户名长度不能大于18位"},
        {!IsInAlphabet(text.front()), "用户名必须以字母开头"},
    });
}

bool BaseEditDialog::validatePasswordEmpty(const std::string& text) {
    return check({{text.empty(), "密码不能为空"}});
}

// 6 to 16 bytes are accepted, both included. `allowsAnyCharacter` lifts the demand for digits and
// letters, but not the ban on spaces and special characters.
bool BaseEditDialog::validatePassword(const std::string& text, bool allowsAnyCharacter) {
    if (!validatePasswordEmpty(text)) return false;
    return check({
        {text.size() < 6, "密码长度不能少于6位"},
        {text.size() > 16, "密码长度不能大于16位"},
        {!allowsAnyCharacter && !IsComplexPassword(text), "密码须为数字字母组合"},
        {HasSpecialChars(text), "密码不能包含空格或特殊字符"},
    });
}

bool BaseEditDialog::validateRealName(const std::string& text) {
    // The limits of 4 and 40 stand for the 2 to 20 characters of the message, so a Chinese
    // character has to count as two here.
    const int length = GetStringLength(text);
    return check({
        {text.empty(), "真实姓名不能为空！"},
        {HasSpecialChars(text), "真实姓名不能包含特殊字符！"},
        {!IsInChinese(text), "真实姓名请输入汉字！"},
        {length < 4 || length > 40, "真实姓名请输入2-20个汉字！"},
    });
}

bool BaseEditDialog::validateIDNumber(const std::string& text) {
    // The empty rule stands first, so an empty number gets its own message whatever IsValidId()
    // says about it.
    return check({{text.empty(), "身份证号不能为空！"}, {!IsValidId(text), "请输入正确的身份证号！"}});
}
