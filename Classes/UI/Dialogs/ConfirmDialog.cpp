/*
 * Asks a question with one confirming and one cancelling button, both laid out from a
 * QYCONFIRMINFO. The confirming button carries the question's kind to onMenuConfirm(), which picks
 * the work to do; cancelling goes through onClose(). The work itself leaves as events, so the
 * dialog holds no result and waits for none.
 */
#include "UI/Dialogs/ConfirmDialog.h"

#include "Account/Model/RemoteModel.h"
#include "App/Framework/AppModel.h"
#include "Shared/Events/AccountEvents.h"
#include "Shared/Events/HallEvents.h"
#include "Shared/Events/MailEvents.h"
#include "Social/Model/MailModel.h"

namespace {

constexpr float kTextWidth = 510;
constexpr float kButtonWidth = 214;

void deleteChosenMail() {
    const std::string id = model<MailModel>().getCurDelId();
    // With no mail chosen the confirmation sends nothing.
    if (id != kNoMailId) dispatchEvent(EVT_MAIL_DELETE, id);
}

void switchAccount() {
    // A guest has no account to switch from and is led to the login dialog instead.
    const bool isGuest = model<RemoteModel>().getIsGuest();
    dispatchEvent(NTF_ACCOUNT_DIALOG_SHOW, isGuest ? AccountDialog::Login : AccountDialog::SwitchAccount);
    dispatchEvent(NTF_REMOVE_CONFIRM);
}

}  // namespace

ConfirmDialog::ConfirmDialog(const QYCONFIRMINFO& info) {
    initBg(kSmallBg, {660, 390});

    // The main text moves up to make room for a second line. At a height of 390 it stands at 260
    // with the second line at 190, or alone at 235.
    const float textY = containerHeight() - (info.subText.empty() ? 155 : 130);
    addLine(label(info.text, 30, Colors::Black), textY);
    addLine(label(info.subText, 24, Palette::LightBrown), textY - 70);

    // Only the kind is copied: `info` is a reference that need not outlive the constructor, and
    // onMenuConfirm() is static and needs no `this`.
    const auto confirm = [kind = info.kind] { onMenuConfirm(kind); };
    container()->add(labelButton(LabelButtonStyle::BorderYellowM, info.confirmText, kButtonWidth, confirm),
                     {.at = {75, 100}, .anchor = Anchor::Left});
    container()->add(labelButton(LabelButtonStyle::BorderGreenM, info.cancelText, kButtonWidth, [this] { onClose(); }),
                     {.at = {containerWidth() - 75, 100}, .anchor = Anchor::Right});
}

void ConfirmDialog::addLine(const RefPtr<Label>& line, float y) {
    line->setDimensions(kTextWidth);
    line->setAlignment(TextAlign::Left);
    // With the left anchor, this x centres the text block in the box although its lines are
    // aligned left.
    container()->add(line, {.at = {(containerWidth() - kTextWidth) / 2, y}, .anchor = Anchor::Left});
}

void ConfirmDialog::onMenuConfirm(ConfirmKind kind) {
    playClick();
    if (kind == ConfirmKind::DeleteMail) deleteChosenMail();
    if (kind == ConfirmKind::SwitchAccount) switchAccount();
}

void ConfirmDialog::onClose() {
    playClick();
    dispatchEvent(NTF_REMOVE_CONFIRM);
}
