/*
 * Composes pictures for sharing by adding sprites, labels and a capture to a node that the caller
 * supplies. The views here start from `defaultView`, which renders the subject into an image, and
 * then put their own layers behind or above it. `framedHead` and `addQRCode` are the building
 * blocks for the player's face and the link to the game.
 */
#include "Result/Share/SharePictures.h"

#include "App/Config/RobotNames.h"
#include "App/Model/OnlineParams.h"
#include "App/Model/UserModel.h"
#include "Shared/Events/ResultEvents.h"
#include "UI/Palette.h"
#include "UI/Widgets/Avatar.h"

namespace share {

namespace {

constexpr auto kTitleLogo = "logo/logo_title_hor.png";

// A player's face, cut to the shape of the default head and centred on its position.
class UserImage : public engine::ClipStencil {
public:
    // The same sprite serves as the stencil and as the first child, so the default shape lies
    // under the avatar and shows wherever the avatar leaves a gap.
    UserImage(const QYDISPLAYEDINFO& info, bool offline) : ClipStencil(sprite(kShape)) {
        add(sprite(kShape));
        auto* avatar = add(make<Avatar>());
        // Brings an avatar of any size to a width of 105: one that is 210 wide is scaled by 0.5.
        avatar->setScale(105 / avatar->getWidth());
        offline ? avatar->updateOfflineName(config::getOfflineIconRes(0)) : avatar->update(info.avatar, info.faceUrl);
    }

private:
    static constexpr auto kShape = "bg/bg_head_default.png";
};

// The subject is drawn into the picture first, before pictures that are still on their way are asked for; what lies
// under it goes behind it.
constexpr int kBehindSubject = -1;

// Each axis is scaled by its own factor, so the image follows the screen's proportions and may be
// stretched.
void addBackdrop(Node& picture, const std::string& image) {
    picture.add(sprite(image), {.anchor = Anchor::BottomLeft, .z = kBehindSubject})
        ->setScale(WindowUtil::scaleX, WindowUtil::scaleY);
}

}  // namespace

RefPtr<Node> framedHead(bool offline) {
    const auto frame = sprite("bg/bg_head_out_round.png");
    frame->add(make<UserImage>(model<UserModel>().getMyDisplayedInfo(), offline), {.at = frame->getCenter()});
    return frame;
}

void addQRCode(Node& picture, float side) {
    const auto code = util::GetQRNode(app->onlineParams->getDynamicRedirectLink("resultshare"));
    // Without a code the picture simply goes out without one.
    if (!code) return;
    // `side` is turned into a scale by the code's own width: for a side of 150, a code 300 wide
    // gets 0.5 times `scaleY`. The one factor on both axes keeps the code square.
    picture.add(code, {.at = {picture.getWidth() - 10 * WindowUtil::scaleX, 5 * WindowUtil::scaleY},
                       .anchor = Anchor::BottomRight,
                       .scale = side / code->getWidth() * WindowUtil::scaleY});
}

void defaultView(Node& picture, const Node& subject) {
    const engine::ImagePtr capture = engine::renderToImage(subject, picture.getSize());
    picture.add(make<Sprite>(engine::SpriteFrame{capture}), {.at = picture.getCenter()});
}

void inviteView(Node& picture, const Node& subject) {
    const float fit = WindowUtil::scaleFit;
    defaultView(picture, subject);
    addBackdrop(picture, "bg/bg_hall.jpg");
    picture.add(sprite(kTitleLogo), {.at = {5 * fit, WindowUtil::sizeDevice.height - 5 * fit},
                                     .anchor = Anchor::TopLeft,
                                     .scale = 0.7f * fit,
                                     .z = kBehindSubject});
}

void competeResultView(Node& picture, const Node& subject) {
    const float fit = WindowUtil::scaleFit;
    // A 1024 by 768 screen gives exactly 0.75 and counts as tall; 1136 by 640 gives about 0.56 and
    // gets the smaller logo.
    const bool isTall = WindowUtil::sizeDevice.height / WindowUtil::sizeDevice.width >= 0.75f;
    defaultView(picture, subject);
    addBackdrop(picture, "bg/bg_table_green.png");
    picture.add(sprite(kTitleLogo), {.at = {5 * WindowUtil::scaleX, picture.getHeight() - 15 * WindowUtil::scaleY},
                                     .anchor = Anchor::TopLeft,
                                     .scale = (isTall ? 0.9f : 0.8f) * fit});

    // The width is divided by `fit` because the whole strip is scaled by `fit` afterwards, which
    // brings it back to the picture's full width.
    picture.add(nineSlice("bg/bg_share_info.png", Size{picture.getWidth() / fit, 122}, {13.5, 60.5, 1, 1}),
                {.anchor = Anchor::BottomLeft, .scale = fit});
    const auto* head = picture.add(framedHead(false), {.at = Vec2{60, 60} * fit, .scale = fit});
    picture.add(
        label(model<UserModel>().getMyDisplayedInfo().nickName, 30),
        {.at = head->getPosition() + Vec2{head->getWidth() / 2 + 20 * fit, 0}, .anchor = Anchor::Left, .scale = fit});
    picture.add(sprite("bg/bg_white_split_line.png"), {.at = Vec2{370, 61} * fit, .scale = fit});
    picture.add(label("经典捉鸡麻将约你来战！", 38, Palette::Gold),
                {.at = {picture.getWidth() / 2 + 30 * fit, 61 * fit}, .scale = fit});
    addQRCode(picture, 150);
}

void changShaResultView(Node& picture, const Node& subject) {
    // The capture has to stay between the two events: it records the subject as listeners leave it
    // after `false`, and `true` then tells them that the capture is done.
    dispatchEvent(NTF_SHARE_UPDATA_RESULT_INFO, false);
    defaultView(picture, subject);
    dispatchEvent(NTF_SHARE_UPDATA_RESULT_INFO, true);
    addQRCode(picture, 170);
}

}  // namespace share
