/*
 * Lays out the tournament list as a scrolling grid of cards, with two buttons at the right edge of
 * the screen. Each card is built from one configuration, and a click on it dispatches the match
 * id, from which CompetitionMediator opens the details. Sizes inside the list are in unscaled
 * units, because the view as a whole is scaled by scaleFit.
 */
#include "Match/Competition/CompetitionLayer.h"

#include "App/Model/Profile.h"
#include "App/Model/ShopLookups.h"
#include "App/Util/TextLayout.h"
#include "Engine/Widgets/ScrollView.h"
#include "Match/Model/CompetitionModel.h"
#include "Net/Web/ImageLoader.h"
#include "Shared/Events/CompetitionEvents.h"

namespace {

constexpr auto kCard = "competition/bg_select_item.png";
constexpr auto kRecordButton = "button/btn_privy_record.png";

}  // namespace

CompetitionItem::CompetitionItem(const QYCOMPETITIONCFG& competition) : Node(imageSize(kCard)) {
    setCascade(true);
    add(sprite(kCard), {.anchor = Anchor::BottomLeft});
    add(label(competition.title, 32, Palette::DarkRed),
        {.at = {getWidth() / 2, getHeight() - 17}, .anchor = Anchor::Top});
    addLine("开赛：", competition.desc, 75);
    // Entry counts as free when the cost has neither props nor tickets; goods are not looked at
    // here. The free line puts its whole text in the caption and leaves the value empty.
    if (competition.cost.props.empty() && competition.cost.tickets.empty()) {
        addLine("报名：免费", "", 33);
    } else {
        addLine("报名：", CompetitionModel::getConditionDes(competition.cost, false), 33);
    }

    // An empty node marks the place of the icon, so that a picture loaded from the web can be put
    // into it later. Without a URL a local shop icon fills it.
    auto* icon = add(make<Node>(), {.at = {106, 75}});
    icon->setCascade(true);
    if (competition.matchiconurl.empty()) {
        icon->add(sprite(config::getShopIcon(GoodsName::Beans5)));
    } else {
        ImageLoader::getInstance()->loadImage(icon, competition.matchiconurl, Anchor::Center,
                                              "competition/bg_small_load.png");
    }
}

// The value starts where the caption ends: a caption 84 wide at x 190 puts it at 274. The full
// text is set first because its measured width is needed to cut it to 199, so that it stays within
// the card.
void CompetitionItem::addLine(const std::string& caption, const std::string& text, float y) {
    constexpr float kFontSize = 28;
    auto* head = add(label(caption, kFontSize, Palette::Gold), {.at = {190, y}, .anchor = Anchor::BottomLeft});
    auto* value = add(label(text, kFontSize, Palette::Gold),
                      {.at = {head->getBoundingBox().right(), y}, .anchor = Anchor::BottomLeft});
    value->setText(getMaxLengthString(text, 199, value->getWidth(), kFontSize));
}

CompetitionLayer::CompetitionLayer(const std::vector<QYCOMPETITIONCFG>& competitions, bool hasRealAward) {
    initSelectList(competitions);

    const float fit = WindowUtil::scaleFit;
    // The margin and half the button's width are both scaled: with a fit of 1 and a button 100
    // wide, the centre lies 70 from the right edge.
    const float x = WindowUtil::sizeDevice.width - fit * (imageSize(kRecordButton).width / 2 + 20);
    add(pictureButton(kRecordButton, withClick([] { dispatchEvent(EVT_GET_COMPETITION_RECORD); })),
        {.at = {x, fit * 60}, .scale = fit});
    // This button is added in any case but stays hidden unless there are real prizes and the
    // mobile fee setting is enabled.
    add(pictureButton("competition/btn_participant_info.png",
                      withClick([] { dispatchEvent(EVT_GET_PARTICIPANT_INFO); })),
        {.at = {x, fit * 160}, .scale = fit, .visible = hasRealAward && profile::isMobileFeeEnabled()});
}

void CompetitionLayer::initSelectList(const std::vector<QYCOMPETITIONCFG>& competitions) {
    // The view is scaled by scaleFit afterwards, so dividing by it here leaves a height of 420 *
    // scaleY on the screen.
    const Size area{1055, 420 * WindowUtil::scaleY / WindowUtil::scaleFit};
    auto* view =
        add(make<engine::ScrollView>(area), {.at = WindowUtil::sizeDevice.center() - Vec2{0, 23 * WindowUtil::scaleY},
                                             .anchor = Anchor::Center,
                                             .scale = WindowUtil::scaleFit});
    const int count = static_cast<int>(competitions.size());
    // Rounds up, so that an odd last card gets a row: 5 tournaments make (5 + 1) / 2 = 3 rows.
    const int rows = (count + 1) / 2;
    const float gap = area.height / 16;
    const float pitch = imageSize(kCard).height + gap;
    // The last row needs no gap after it. With no tournaments the sum would be minus one gap,
    // which the maximum turns into 0.
    const float height = std::max(0.0f, rows * pitch - gap);
    view->setContentSize({area.width, height});
    // A list too short to fill the view does not bounce.
    view->setBounces(height >= area.height);

    for (int i = 0; i < count; ++i) {
        const QYCOMPETITIONCFG& competition = competitions[i];
        const bool isLeft = i % 2 == 0;
        // The id is copied into the callback, which runs long after this loop's reference has
        // gone.
        const auto open = withClick([id = competition.matchid] { dispatchEvent(NTF_COMPETITION_DETAIL, id); });
        // Rows count from the top while y grows upwards. With 5 cards, numbers 0 and 1 sit at 2 *
        // pitch and number 4 at 0. Right-hand cards hang from their right corner, so both columns
        // touch the edges of the area. The button takes two separate copies of the card.
        view->content()->add(LabelButton::createClickedGrayButtonBySprite(make<CompetitionItem>(competition),
                                                                          make<CompetitionItem>(competition), open),
                             {.at = {isLeft ? 0 : area.width, (rows - 1 - i / 2) * pitch},
                              .anchor = isLeft ? Anchor::BottomLeft : Anchor::BottomRight});
    }
}

void CompetitionLayer::onExitAnimation() {
    // Cascading has to be on before the fade starts, or the children would keep their full opacity
    // while the layer fades.
    EffectUtil::setEnableRecursiveCascading(this, true);
    EffectUtil::doFadeOutAction(this, 0.5f, 0);
}
