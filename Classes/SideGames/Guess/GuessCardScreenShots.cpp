/*
 * Composes the picture of a won guess from a background, the still form of the award dialog, the
 * hand, the player and an invitation. Offsets are stretched with the window in each direction,
 * while most pictures and texts use one uniform scale and so keep their proportions. Later parts
 * are drawn over earlier ones, which is why the background comes first. A hand or a link code that
 * cannot be made is left out, and the rest is still drawn.
 */
#include "SideGames/Guess/GuessCardScreenShots.h"

#include "App/Model/OnlineParams.h"
#include "App/Model/UserModel.h"
#include "App/Util/TimeUtil.h"
#include "Result/Share/SharePictures.h"
#include "SideGames/Guess/GuessCardAwardDialog.h"
#include "UI/Overlays/ShownWhenDecoded.h"
#include "UI/Tiles/TileSet.h"

namespace {

// Put on a screen, the picture shows once its own pictures are decoded; drawn into a file, they are read as it is
// drawn.
class GuessPicture : public Layer {
protected:
    void onEnter() override { m_shown.enter(*this, {}); }

private:
    ShownWhenDecoded m_shown;
};

Vec2 stretched(float x, float y) {
    return {x * WindowUtil::scaleX, y * WindowUtil::scaleY};
}

std::string today() {
    using util::TimeUtil;
    const std::time_t now = TimeUtil::SecondToNow();
    // Month and day are padded to two digits, the year is not.
    return engine::format("%d-%02d-%02d", TimeUtil::GetYearBySecond(now), TimeUtil::GetMonthBySecond(now),
                          TimeUtil::GetDayBySecond(now));
}

void addHand(Node& picture, const std::vector<int>& tiles) {
    const auto row = TileSet::create(tiles);
    // Also keeps a row without tiles from reaching the division by its width below.
    if (!row || tiles.empty()) return;
    const float sy = WindowUtil::scaleY;
    // The row is scaled to the picture's width less 200 units and ends 170 from the right, which
    // leaves 30 on the left whatever the number of tiles.
    picture.add(row, {.at = {picture.getWidth() - 170 * sy, 135 * sy},
                      .anchor = Anchor::BottomRight,
                      .scale = (picture.getWidth() - 200 * sy) / row->getWidth()});
}

void addPlayer(Node& picture) {
    const float fit = WindowUtil::scaleFit;
    const auto* frame = picture.add(share::framedHead(false), {.at = stretched(50, 55), .scale = fit});
    // Measured from the placed head, so that the name and the date start 10 scaled units to its
    // right.
    const float left = frame->getBoundingBox().right() + 10 * fit;
    picture.add(label(model<UserModel>().getMyUserInfo().nickName, 30),
                {.at = {left, 70 * WindowUtil::scaleY}, .anchor = Anchor::Left, .scale = fit});
    picture.add(label(today(), 24), {.at = {left, 30 * WindowUtil::scaleY}, .anchor = Anchor::Left, .scale = fit});
}

void addInvitation(Node& picture) {
    picture.add(bitmapLabel("有鸡又有豆，跟我一起麻翻天！", "fonts/common_fnt_7.fnt"),
                {.at = Vec2{picture.getWidth() / 2, 0} + stretched(10, 58), .scale = WindowUtil::scaleFit * 1.2f});
    // Without a code the slogan stands alone.
    if (const auto code = util::GetQRNode(app->onlineParams->getDynamicRedirectLink("guesscardsshare"))) {
        picture.add(code, {.at = Vec2{picture.getWidth(), 0} + stretched(-10, 5),
                           .anchor = Anchor::BottomRight,
                           .scale = 150 * WindowUtil::scaleY / code->getWidth()});
    }
}

}  // namespace

RefPtr<Node> GuessCardScreenShots::screenShots(Money award, const std::string& pattern, const std::vector<int>& tiles) {
    const float fit = WindowUtil::scaleFit;
    const auto picture = make<GuessPicture>();
    const Size size = picture->getSize();
    // Scaled separately in width and height to follow the window's shape, at the cost of some
    // distortion.
    picture->add(sprite("bg/bg_screenshots.png"), {.at = size.center()})
        ->setScale(WindowUtil::scaleX, WindowUtil::scaleY);
    // The `false` asks for the still form, without dimming, entrance or save button.
    picture->add(make<GuessCardAwardDialog>(award, pattern, false), {.at = stretched(25, 75)});
    picture->add(sprite("txt/txt_god_operator.png"),
                 {.at = Vec2{0, size.height} + stretched(185, -17), .anchor = Anchor::Top, .scale = fit});
    picture->add(sprite("logo/logo_app.png"),
                 {.at = {size.width - 15, size.height - 10}, .anchor = Anchor::TopRight, .scale = fit});
    addHand(*picture, tiles);
    addPlayer(*picture);
    addInvitation(*picture);
    return picture;
}
