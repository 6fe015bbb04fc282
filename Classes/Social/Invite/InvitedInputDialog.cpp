/*
 * Reads an inviter's code and sends it as a number with EVT_INVITED_VERIFY. Confirming does not
 * close the dialog: InvitedMediator removes it when NTF_INVITED_VERIFY arrives, so a refused code
 * can be corrected and sent again.
 */
#include "Social/Invite/InvitedInputDialog.h"

#include <cstdlib>

#include "Shared/Events/InvitedEvents.h"

namespace {

// Tag shared by the edit area and getEditText; both must use the same value.
constexpr int kCodeField = 2;

}  // namespace

InvitedInputDialog::InvitedInputDialog() {
    initBg(kBigBg, {760, 500});
    initStripeTitle("温馨提示", 50, 36, Palette::DarkRed);
    const Vec2 middle = containerSize().center();
    container()->add(label("输入邀请码，即可获得邀请奖励！", 36, Palette::LightBrown),
                     {.at = {middle.x, containerHeight() - 145}});
    container()->add(createEditArea({.size = {460, 80},
                                     .tag = kCodeField,
                                     .placeholder = "请填写邀请码",
                                     .maxLength = 10,
                                     .icon = "icon/icon_edit.png",
                                     .input = EditInput::Numeric}),
                     {.at = middle + Vec2{0, 10}, .anchor = Anchor::Center});
    container()->add(labelButton(LabelButtonStyle::BorderYellow, "确 认", 230, withClick([this] { onConfirm(); })),
                     {.at = {middle.x, 80}});
}

void InvitedInputDialog::onConfirm() const {
    const std::string code = getEditText(kCodeField);
    if (code.empty()) return toastAt(300, "邀请码为空");
    // Ten digits can reach 9999999999, beyond 32 bits, so the text is parsed as a 64-bit number.
    // The empty check above matters because strtoull turns empty text into 0.
    dispatchEvent(EVT_INVITED_VERIFY, std::uint64_t{std::strtoull(code.c_str(), nullptr, 10)});
}
