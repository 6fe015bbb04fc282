/*
 * Builds the update question and turns the answer into an event. Accepting requests the download,
 * whose own result later frees the icon; declining sends a result right away, since no download
 * will.
 */
#include "SideGames/Attached/NewVersionTipDialog.h"

#include "Shared/Events/AttachedGameEvents.h"
#include "UI/Kit.h"

namespace {

constexpr Color kTextColor{109, 56, 28};
constexpr float kButtonWidth = 220;
constexpr float kButtonGap = 25;
constexpr float kButtonY = 90;

}  // namespace

NewVersionTipDialog::NewVersionTipDialog(int gameId) : m_gameId(gameId) {
    initBg(kBigBg, {660, 385});
    // With the close button and blank touches off, the player leaves by one of the two buttons or
    // the back key.
    setCloseMenuEnable(false);
    setTouchBlankEnable(false);

    const float middle = containerWidth() / 2;
    container()->add(label("检测到新版本，是否更新？", 32, kTextColor), {.at = {middle, containerHeight() / 2 + 50}});
    // Each button ends 25 from the middle, so the two are 50 apart and take 490 of the width.
    container()->add(
        labelButton(
            LabelButtonStyle::BorderGreen, "更新", kButtonWidth, [this] { onUpdate(); }, LabelButtonFontType::Bitmap),
        {.at = {middle - kButtonGap, kButtonY}, .anchor = Anchor::Right});
    container()->add(
        labelButton(
            LabelButtonStyle::BorderYellow, "取消", kButtonWidth, [this] { onClose(); }, LabelButtonFontType::Bitmap),
        {.at = {middle + kButtonGap, kButtonY}, .anchor = Anchor::Left});
}

void NewVersionTipDialog::onUpdate() {
    playClick();
    dispatchEvent(EVT_ATTACHED_GAME_DOWNLOAD, m_gameId);
    removeFromParent();
}

void NewVersionTipDialog::onClose() {
    playClick();
    onPressKeyBack();
}

// Leaving without an answer is a "取消" too, or the icon would stay disabled.
void NewVersionTipDialog::onPressKeyBack() {
    // Nothing was downloaded; the event serves to enable the icon and hide its progress.
    dispatchEvent(NTF_DOWNLOAD_RESULT, DownloadResult{m_gameId, DOWNLOAD_CODE::Success});
    removeFromParent();
}
