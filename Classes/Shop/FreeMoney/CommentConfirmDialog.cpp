/*
 * Words the review prompt from the two rewards and gives it a button that opens the store page.
 */
#include "Shop/FreeMoney/CommentConfirmDialog.h"

#include "App/Util/Links.h"
#include "App/Util/PlatformFunction.h"
#include "Shared/Events/FreeMoneyEvents.h"

namespace {

void goToReview() {
    PlatformFunction::openURL(version::getIOSDownloadLink());
    // Sent right after the link is opened; FreeMoneyController waits a while before it claims the
    // reward.
    dispatchEvent(EVT_COMMENT);
}

}  // namespace

CommentConfirmDialog::CommentConfirmDialog(Money reward, Money extraReward) {
    std::string text = engine::format("五星好评蓝橙zozi，即可领取%llu豆。", reward);
    // Without an extra reward the text ends after the first promise.
    if (extraReward != 0) {
        text +=
            engine::format("另外，认真评论15字以上，并在评论里留下蓝橙号的，审核确认后额外获赠%llu豆哦！", extraReward);
    }
    Label* content = initContent(text, {{"去好评", LabelButtonStyle::BorderYellowM, goToReview}}, CloseButton::Shown);
    content->setColor(Palette::Brown);
    content->setAlignment(TextAlign::Left);
}
