#include "Account/Security/CertificationDialog.h"

#include "App/Util/Text.h"
#include "Shared/Events/SecurityEvents.h"

namespace {

constexpr FrameLayout kFrame{{685, 530}, 45, 600};

std::string maskedName(const std::string& name) {
    return CharsetUtil::getBlockedUTF8Text(name, 1) + "* *";
}

std::string maskedId(const std::string& id) {
    constexpr std::size_t kShownAtEachEnd = 4;
    const auto characters = CharsetUtil::getUTF8CharVector(id);
    const std::size_t count = characters.size();
    std::string masked;
    for (std::size_t at = 0; at < count; ++at) {
        const bool isShown = count >= 2 * kShownAtEachEnd && (at < kShownAtEachEnd || at >= count - kShownAtEachEnd);
        masked += isShown ? characters[at] : "*";
    }
    return masked;
}

}  // namespace

CertificationDialog::CertificationDialog(const QYREALNAMEINFO& record, QYEVENTINFO resume)
    : SecurityForm("实名注册", kFrame), m_resume(std::move(resume)) {
    switch (record.status) {
        case RealNameStatus::NotSubmitted:
        case RealNameStatus::Rejected: addForm(); break;
        case RealNameStatus::UnderReview: addRecord(record, "icon/icon_realname_audited_big.png"); break;
        case RealNameStatus::Certified: addRecord(record, "icon/icon_realname_success_big.png"); break;
    }
}

void CertificationDialog::addForm() {
    container()->add(nineSlice("bg/bg_brown_light_round.png", Size{658, 320}, {18, 18, 1, 1}),
                     {.at = {middle(), 20}, .anchor = Anchor::Bottom});
    const auto* first = addCaption("根据文化部《网络游戏管理暂行办法》要求，网络游戏用", {35, belowTop(120)}, 24);
    addCaption("户需使用有效身份证件进行实名注册，请如实填写。", {35, first->getY() - first->getHeight()}, 24);
    container()->add(label("*您填写的信息仅用于实名注册，绝不会移作他用。", 22, Palette::LightBrown),
                     {.at = {20, belowTop(205)}, .anchor = Anchor::TopLeft});
    addField("真实姓名：", {20, 250},
             {.size = {445, 60}, .tag = kNameTag, .placeholder = "请输入真实姓名", .maxLength = 30}, 24);
    addField("身份证号：", {20, 170},
             {.size = {445, 60}, .tag = kIdTag, .placeholder = "请输入身份证号", .maxLength = 20}, 24);
    addSubmitButton("提交信息", 40, [this] { onMenuConfirm(); });
}

void CertificationDialog::addRecord(const QYREALNAMEINFO& record, const std::string& image) {
    container()->add(sprite(image), {.at = {middle(), belowTop(125)}, .anchor = Anchor::Top});
    const auto* name = addCaption("姓        名：" + maskedName(record.name), {85, 185});
    addCaption("身份证号：" + maskedId(record.id), {85, name->getY() - name->getHeight() - 10});
}

void CertificationDialog::onMenuConfirm() {
    const RealNameSubmission typed{.id = getEditText(kIdTag), .name = getEditText(kNameTag)};
    if (validateRealName(typed.name) && validateIDNumber(typed.id)) dispatchEvent(EVT_REAL_NAME, typed);
}

void CertificationDialog::dismiss() {
    if (!m_resume.name.empty()) dispatchEvent(Event<engine::ValueMap>{m_resume.name}, m_resume.data);
    dispatchEvent(NTF_ACCOUNT_SECURITY_REMOVE, SecurityDialog::Certification);
}
