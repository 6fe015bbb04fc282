/*
 * Builds the panel for a won guess in two forms: a live dialog with a dimmed background, an
 * entrance and a save button, or a bare still. Saving a live one goes through
 * GuessCardScreenShots, which builds a second dialog in the still form and places it in the
 * picture. Closing merely dispatches an event, and the listener has to take the dialog away.
 */
#include "SideGames/Guess/GuessCardAwardDialog.h"

#include "App/Framework/AppModel.h"
#include "App/Model/ShopLookups.h"
#include "App/Util/MusicUtil.h"
#include "App/Util/NumberText.h"
#include "ChangSha/Model/CSGameModel.h"
#include "Game/Model/GameModel.h"
#include "Game/Model/OnlineModel.h"
#include "Shared/Events/GuessCardsEvents.h"
#include "SideGames/Guess/GuessCardScreenShots.h"
#include "UI/Widgets/SaveImage.h"

namespace {

constexpr Size kSize{894, 290};
constexpr float kMiddle = kSize.width / 2;

std::vector<int> myHand() {
    // ChangSha games keep the player's hand in a model of their own. The hand is read when the
    // picture is saved, not when the dialog opens.
    if (model<OnlineModel>().getPlayType() == PLAY_TYPE::ChangSha) return model<CSGameModel>().getMyHandTiles().tiles;
    return model<GameModel>().getMyHandTiles().tiles;
}

}  // namespace

GuessCardAwardDialog::GuessCardAwardDialog(Money award, std::string pattern, bool animated)
    : BaseDialog(animated ? kDim : Colors::Transparent), m_award(award), m_pattern(std::move(pattern)) {
    setEnterAnimation(animated);
    setContainerSize(kSize);
    Node* panel = container();
    panel->add(nineSlice("bg/bg_stripe_orange.png", kSize), {.at = kSize.center()});

    constexpr auto kOrnament = "bg/bg_decorate_title.png";
    // The two halves of the ornament meet at this point, the right one being the same picture
    // mirrored.
    const Vec2 meeting{kMiddle, kSize.height - 20};
    panel->add(sprite(kOrnament), {.at = meeting, .anchor = Anchor::BottomRight});
    panel->add(sprite(kOrnament), {.at = meeting, .anchor = Anchor::BottomLeft})->setFlippedX(true);
    panel->add(sprite("txt/txt_guess_success.png"), {.at = {kMiddle, kSize.height}, .anchor = Anchor::Bottom});

    // Uses the member, because the `pattern` parameter has already been moved from.
    const auto line = label("起手牌" + m_pattern, 28);
    line->setOutline(Palette::Brown, 2);
    const Vec2 lineAt{kMiddle, kSize.height - 40};
    panel->add(nineSlice("bg/bg_orange.png", Size{line->getWidth() + 50, 37}, {22, 13, 1, 1}), {.at = lineAt});
    panel->add(line, {.at = lineAt});

    // The icon is chosen by an int, so an award above 2,147,483,647 is cut to that here. The
    // number beside it still shows the full award.
    const int amount = static_cast<int>(std::min<Money>(award, std::numeric_limits<int>::max()));
    const auto* beans = panel->add(sprite(config::getMoneyIcon(amount, true)), {.at = {kMiddle - 85, 130}});
    panel->add(bitmapLabel(util::getCalculateMoney(award), "fonts/common_fnt_7.fnt"),
               {.at = {beans->getBoundingBox().right() + 20, 133}, .anchor = Anchor::Left, .scale = 1.3f});

    // Hidden in the still, so that the button does not appear in the saved picture.
    m_save =
        panel->add(labelButton(LabelButtonStyle::BorderYellowM, "截图保存", 200, withClick([this] { onSaveCall(); })),
                   {.at = {kMiddle, -75}, .visible = animated});
}

void GuessCardAwardDialog::onShown() {
    util::MusicUtil::PlayEffectMusic("music/sfx_get_money.mp3");
}

void GuessCardAwardDialog::onClose() {
    playClick();
    dispatchEvent(NTF_GUESS_CARDS_AWARD_REMOVE);
}

void GuessCardAwardDialog::onPressKeyBack() {
    dispatchEvent(NTF_GUESS_CARDS_AWARD_REMOVE);
}

void GuessCardAwardDialog::onSaveCall() {
    SaveImage::saveImage(GuessCardScreenShots::screenShots(m_award, m_pattern, myHand()), NTF_GUESS_CARDS_SAVE_IMAGE);
}
