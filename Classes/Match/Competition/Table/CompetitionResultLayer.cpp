/*
 * Shows one of three endings, picked by the type of the result. For a promotion the constructor
 * leaves the container empty, and enterSceneAnimation() plays a cheer and then removes the layer.
 * A final place and an elimination share the banner, picture, text bar and buttons, and differ in
 * images and wording. These two do not remove themselves: leaving is announced by an event, and
 * sharing hides the buttons for the time of the shot.
 */
#include "Match/Competition/Table/CompetitionResultLayer.h"

#include "App/Model/Profile.h"
#include "Engine/Scene/Armature.h"
#include "Result/Share/ShareLayer.h"
#include "Shared/Events/CompetitionEvents.h"
#include "UI/Widgets/LabelRow.h"

namespace {

void leaveTournament() {
    dispatchEvent(EVT_LEAVE_COMPETITION_GAME);
}

// Each picture starts where the row so far ends. Place 12 gives the first character, a gap of 20,
// the digits 1 and 2 side by side, another gap of 20 and the last character.
RefPtr<Node> placeInPictures(int place) {
    const auto row = make<Node>();
    const auto append = [&row](const std::string& image, float gap) {
        const Rect box =
            row->add(sprite(image), {.at = {row->getWidth(), 0}, .anchor = Anchor::BottomLeft})->getBoundingBox();
        row->setSize({box.right() + gap, std::max(row->getHeight(), box.height)});
    };
    append("txt/txt_character_di.png", 20);
    // A negative place counts as 0, because a minus sign has no picture: '-' - '0' would put -3
    // into the file name.
    for (const char digit : std::to_string(std::max(place, 0))) {
        append(engine::format("num/num_compete_rank_%d.png", digit - '0'), 0);
    }
    // The digits are appended without a gap, so the space before the last character comes from
    // widening the row here.
    row->setSize(row->getSize() + Size{20, 0});
    append("txt/txt_character_ming.png", 0);
    return row;
}

}  // namespace

CompetitionResultLayer::CompetitionResultLayer(const std::string& title, const std::string& prizeText,
                                               QYCOMPETITIONRESULT result)
    : m_result(std::move(result)) {
    const Size device = WindowUtil::sizeDevice;
    // Size times scaleFit gives the screen size again. Squarer screens are enlarged on top of
    // that: 1024 x 768 has the ratio 0.75 and gets 1.1, while 1280 x 720 has 0.5625 and gets 1.
    setContainerSize(device * (1 / WindowUtil::scaleFit));
    setContainerScale(WindowUtil::scaleFit * (device.height / device.width >= 0.75f ? 1.1f : 1));
    setTouchBlankEnable(false);
    // On this path m_buttons and m_brokeIcon stay null, and the title and prize text are not used.
    if (m_result.type == COMPETE_RESULT::Promoted) return;

    // A type that is neither Promoted nor Placed is shown as an elimination.
    const bool isPlaced = m_result.type == COMPETE_RESULT::Placed;
    auto* banner =
        container()->add(sprite(isPlaced ? "bg/bg_decorate_title_red.png" : "bg/bg_decorate_title_purple.png"),
                         {.at = fromMiddle(0, 220), .anchor = Anchor::Bottom});
    banner->add(label(title, 40), {.at = banner->getSize().at(Anchor::Top) - Vec2{0, 19}, .anchor = Anchor::Top});
    container()->add(sprite(isPlaced ? "icon/icon_competition_win.png" : "icon/icon_competition_lose.png"),
                     {.at = fromMiddle(0, 60), .scale = 0.9f});
    if (isPlaced) {
        addFinalPlace(prizeText);
    } else {
        addElimination();
    }
    addButtons(isPlaced ? "秀一下" : "求安慰");
}

Node* CompetitionResultLayer::addTextBar() {
    constexpr auto kImage = "bg/bg_tip_green.png";
    return container()->add(nineSlice(kImage, Size{800, 80}, {imageSize(kImage).center(), {2, 3}}),
                            {.at = fromMiddle(0, -170)});
}

void CompetitionResultLayer::addFinalPlace(const std::string& prizeText) {
    container()->add(placeInPictures(m_result.rank), {.at = fromMiddle(0, -85), .anchor = Anchor::Center});
    Node* bar = addTextBar();
    bar->add(label(prizeText, 28, Palette::Gold), {.at = bar->getCenter()});
}

void CompetitionResultLayer::addElimination() {
    container()->add(sprite("txt/txt_eliminate.png"), {.at = fromMiddle(0, -85)});
    const float y = addTextBar()->getY();
    const auto brokeIcon = sprite("icon/icon_result_broke.png");
    // The sentence goes into the container at the height of the bar, not into the bar, so its
    // position is in container coordinates.
    LabelRow(container(), {435, y})
        .add(label("获得第 ", 28))
        .add(label(std::to_string(m_result.rank), 28, {42, 217, 255}))
        .add(label(" 名，差一点点就获得大奖了！", 28))
        .add(brokeIcon, -20);
    m_brokeIcon = brokeIcon;
    m_brokeIcon->setVisible(m_result.bust);
}

void CompetitionResultLayer::addButtons(const std::string& shareCaption) {
    const bool canShare = profile::isShareEnabled();
    m_buttons = container()->add(make<Node>());
    // With sharing, the two buttons end and begin 60 to either side of the middle. Without it, the
    // confirm button takes the middle and the share button is made but hidden.
    m_buttons->add(labelButton(LabelButtonStyle::BorderGreenM, "确 定", 200, withClick(leaveTournament)),
                   {.at = fromMiddle(canShare ? -60 : 0, -270), .anchor = canShare ? Anchor::Right : Anchor::Center});
    m_buttons->add(labelButton(LabelButtonStyle::BorderYellowM, shareCaption, 200, withClick([this] { share(); })),
                   {.at = fromMiddle(60, -270), .anchor = Anchor::Left, .visible = canShare});
    // Dividing by the container's scale cancels the enlargement: x is 540 normally and 540 / 1.1 =
    // 490.9 on a squarer screen, so the button keeps its distance from the middle on screen.
    m_buttons->add(
        pictureButton("button/btn_blue_rank.png", withClick([] { dispatchEvent(NTF_COMPETITION_RANK_SHOW); })),
        {.at = fromMiddle(540 / containerScale() * WindowUtil::scaleFit, -280), .anchor = Anchor::Left});
}

// The callback hides the buttons at any stage but SHOT_AFTER, which brings them back. m_buttons is
// set by then, since the share button itself hangs on it, but m_brokeIcon is null for a final
// place. The icon returns only if the player went bust.
void CompetitionResultLayer::share() {
    ShareLayer::getInstance()->showScreenshotShare(
        {SocialPlatform::WECHAT_TIMELINE, SocialPlatform::QQ_ZONE, SocialPlatform::SINA_WEIBO},
        ShareImage::COMPETE_RESULT_VIEW, this, [this](ShareShot shot) {
            const bool isOver = shot == ShareShot::SHOT_AFTER;
            m_buttons->setVisible(isOver);
            if (m_brokeIcon) m_brokeIcon->setVisible(isOver && m_result.bust);
        });
}

void CompetitionResultLayer::enterSceneAnimation() {
    EffectUtil::doFadeInAndMoveAction(this, 0.3f, 191, 0);
    EffectUtil::doFadeInAndMoveAction(container(), 0.3f, 255, 20);
    // Opacity has to pass down to the children, or they would not fade in with the container.
    EffectUtil::setEnableRecursiveCascading(container(), true);
    if (m_result.type != COMPETE_RESULT::Promoted) return;

    auto* cheer = container()->add(make<engine::Armature>("gongxijinji"), {.at = containerSize().center()});
    cheer->setSpeed(0.6f);
    // Set before play(), so that the end of the animation finds the callback in place.
    cheer->onComplete = [this] { removeFromParent(); };
    cheer->play(0, false);
}

void CompetitionResultLayer::onPressKeyBack() {
    leaveTournament();
}
